#pragma once
// A value that raises OnValueChanged when a different value is assigned.

#include <utility>

#include "platform/Core/Event.h"

namespace Oskelt {

template <class T>
class BindableProperty {
public:
    /// Stores `initialValue`; raises nothing.
    explicit BindableProperty(T initialValue) : value(std::move(initialValue)) {}

    /// The current value.
    const T& Value() const { return value; }
    /// Stores `newValue` and then raises OnValueChanged with it; an equal value changes nothing.
    void SetValue(T newValue)
    {
        if (newValue == value)
            return;
        value = std::move(newValue);
        OnValueChanged.Raise(value);
    }

    /// Raised with the new value after each change; handlers run in subscription order.
    Platform::Event<const T&> OnValueChanged;

private:
    T value;
};

}  // namespace Oskelt
