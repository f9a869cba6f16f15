#pragma once

#include "Engine/Scene/Signal.h"

/// A signal that remembers the last value that it carried.
template <class T>
class UpdateEvent : private Signal<const T&> {
public:
    using Signal<const T&>::Connect;
    using Signal<const T&>::Disconnect;

    /// `T`'s zero until the first `Invoke`.
    const T& CurrentValue() const { return currentValue; }
    void Invoke(const T& value) {
        currentValue = value;
        this->Raise(value);
    }

private:
    T currentValue{};
};
