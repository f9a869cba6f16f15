#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "Engine/Animation/Channel.h"
#include "Engine/Core/Math.h"

class Component;
class Object;
struct FieldInfo;
struct Node;

namespace Animation {

/// What a track's name stands for.
struct Property {
    /// Up to four; none for a part that is optional and absent.
    std::vector<Channel*> channels;
    /// Reads a key's value as one number for each channel.
    std::function<Vec4(const Node&)> parse;
};

/// The channels of one animator's object and of those below it, shared by all of its clips.
class Rig {
public:
    explicit Rig(Object& top) : top(top) {}

    Object& Top() const { return top; }
    /// Resolves `[Object.][Component.]field[.lane]`. Fails when there is no such thing.
    Property Find(std::string_view name);
    const std::vector<std::unique_ptr<Channel>>& Channels() const { return channels; }

private:
    Property FindPose(Object& object, std::string_view name);
    Property FindField(Component& component, const FieldInfo& field, std::string_view lane);
    template <class Made, class Target, class... Args>
    Made* Share(Target& target, const FieldInfo* field, int lane, Args... args);

    Object& top;
    std::vector<std::unique_ptr<Channel>> channels;
    std::map<std::tuple<const void*, const FieldInfo*, int>, Channel*> known;
};

}  // namespace Animation
