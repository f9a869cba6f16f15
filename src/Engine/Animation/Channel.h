#pragma once

#include <optional>

#include "Engine/Scene/Handle.h"

namespace Animation {

/// One number that clips can drive: an object's x, the red of a colour, or which of its keyed values a
/// field has. It remembers its rest value for as long as it is driven.
class Channel {
public:
    /// What a keyed number means.
    enum class Kind {
        Absolute,
        Offset,  // from the rest value
        Factor,  // of the rest value
        Stepped,
    };

    Channel(Handle<Tracked> target, Kind kind) : target(target), kind(kind) {}
    virtual ~Channel() = default;

    bool IsStepped() const { return kind == Kind::Stepped; }

    /// A state begins: cross-fades start from what is shown now.
    void BeginState();
    /// Shows a keyed number, `weight` of the way through the cross-fade.
    void Drive(float keyed, float weight);
    /// Goes back to rest in the same way, and from then on leaves its target alone.
    void Release(float weight);

private:
    virtual float Read() = 0;
    virtual void Write(float value) = 0;

    void Show(float value, float weight);

    Handle<Tracked> target;
    Kind kind;
    std::optional<float> rest;
    float shown = 0, fadingFrom = 0;
    /// Within one state an unchanged value is not written again.
    bool written = false;
};

}  // namespace Animation
