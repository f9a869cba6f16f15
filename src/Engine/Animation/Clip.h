#pragma once

#include <functional>
#include <span>
#include <vector>

#include "Engine/Animation/Track.h"

namespace Animation {

/// Tracks, and calls and sounds at set times, bound to the objects of one rig.
class Clip {
public:
    struct Moment {
        float time;
        std::function<void()> happen;
    };

    /// Every entry of the map that is no setting of a clip, and not among `otherKeys`, is a track.
    Clip(const Node& map, Rig& rig, std::span<const std::string_view> otherKeys);

    /// In seconds; 0 for a still pose.
    float Length() const { return length; }
    bool Loops() const { return loops; }
    /// By rising time.
    const std::vector<Moment>& Moments() const { return moments; }
    /// Poses the rig, `weight` of the way through a cross-fade. What the clip does not key goes to rest.
    void Show(float time, float weight) const;

private:
    void ReadMoments(const Node& map, Object& object);

    Rig& rig;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Channel*> driven;  // sorted
    std::vector<Moment> moments;
};

}  // namespace Animation
