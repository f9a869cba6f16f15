#pragma once

#include <vector>

#include "Engine/Animation/Easing.h"
#include "Engine/Animation/Rig.h"

namespace Animation {

/// The keys of one property in one clip.
class Track {
public:
    /// From an entry `name [easing]: keys`. A list of values is spread evenly over `length`.
    Track(const Node& entry, Rig& rig, Easing easing, float length);

    /// The time of its last key.
    float End() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Channel*>& Channels() const { return channels; }
    void Show(float time, float weight) const;

private:
    struct Key {
        float time;
        Vec4 value;
        Easing easing;  // of the way to this key
    };

    Vec4 ValueAt(float time) const;

    std::vector<Channel*> channels;
    std::vector<Key> keys;
};

/// The seconds that the key of a map's entry spells: a number, or `end` when the length is given.
float ReadTime(const Node& entry, std::string_view word, float length);

}  // namespace Animation
