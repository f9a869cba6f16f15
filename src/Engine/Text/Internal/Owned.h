#pragma once

#include <memory>

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// A C library's object, given back with `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
