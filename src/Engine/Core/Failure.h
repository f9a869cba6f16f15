#pragma once

#include <fmt/core.h>

#include <stdexcept>

/// Ends the current callback or routine. The engine logs it with the object's path and carries on.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::vformat(format, fmt::make_format_args(args...)));
}
