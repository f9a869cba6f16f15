/*
 * Resolves the names of tracks into channels that read and write an object's pose or a component's
 * fields. Find narrows a dotted name to an object, then perhaps a component, and passes the
 * remainder to FindPose or FindField. Both get their channels from Share, which makes one channel
 * per target, field and lane. Clips that animate the same thing thus share its rest value and its
 * fade, whichever state is current.
 */
#include "Engine/Animation/Rig.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/UiRect.h"

namespace Animation {
namespace {

// The order matters: `lane % 2` picks x or y, lanes above Y that reach the vector code are scales,
// and FindPose uses positions in its list of names as lanes.
enum PoseLane { X, Y, ScaleX, ScaleY, Angle, Active };

class PoseChannel final : public Channel {
public:
    PoseChannel(Object& object, int lane)
        : Channel(object, KindOf(lane)), object(object), rect(object.Get<UiRect>()), lane(lane) {}

private:
    // Positions and angles add to rest and scales multiply it: at rest x 3 a key of 2 shows 5, and
    // at rest scale 2 a key of 1.5 shows 3.
    static Kind KindOf(int lane) {
        if (lane == Active) return Kind::Stepped;
        return lane == ScaleX || lane == ScaleY ? Kind::Factor : Kind::Offset;
    }

    float Read() override {
        if (lane == Active) return object.ActiveSelf();
        if (lane == Angle) return object.LocalAngle();
        return Vector()[lane % 2];
    }

    void Write(float value) override {
        if (lane == Active) return object.SetActive(value != 0);
        if (lane == Angle) return object.SetLocalAngle(value);
        // The vector is read afresh because the other axis belongs to another channel, whose value
        // must survive this write.
        Vec3 vector = Vector();
        vector[lane % 2] = value;
        if (lane > Y) return object.SetLocalScale(vector);
        rect ? rect->SetAnchoredPosition(Vec2(vector)) : object.SetLocalPosition(vector);
    }

    Vec3 Vector() const {
        if (lane > Y) return object.LocalScale();
        return rect ? Vec3(rect->AnchoredPosition(), 0) : object.LocalPosition();
    }

    Object& object;
    /// A rectangle rests relative to its anchors, which move when the window is resized.
    Handle<UiRect> rect;
    int lane;
};

class NumberChannel final : public Channel {
public:
    NumberChannel(Component& component, int lane, const FieldInfo* field)
        : Channel(component, Kind::Absolute), component(component), field(*field), lane(lane) {}

private:
    float Read() override { return field.Numbers(&component)[lane]; }

    void Write(float value) override {
        // The other lanes are read back first, so that channels of the same field do not undo each
        // other.
        Vec4 numbers = field.Numbers(&component);
        numbers[lane] = value;
        field.SetNumbers(&component, numbers);
    }

    Component& component;
    const FieldInfo& field;
    int lane;
};

/// A field that is not made of numbers. The channel's number is an index into the values of its keys.
class ChoiceChannel final : public Channel {
public:
    // The unnamed lane is there because Share passes one to each kind of channel.
    ChoiceChannel(Component& component, int, const FieldInfo* field)
        : Channel(component, Kind::Stepped), component(component), field(*field) {}

    // Checks the value as the key is read, so that a bad one fails at load and not in play. The
    // third value added gets index 2, which is the number that the track then keys.
    float Add(const Node& value) {
        field.Check(value, {&component.Owner()});
        values.push_back(value);
        return static_cast<float>(values.size() - 1);
    }

private:
    // No index is negative, so this can stand for the state before any key. Read hands it out as
    // the rest value, and a release writes it back, which runs `restore`.
    static constexpr float atRest = -1;

    float Read() override {
        // Taken when the channel is first driven, before a keyed value replaces the field's own.
        restore = field.Snapshot(&component);
        return atRest;
    }

    void Write(float index) override {
        if (index != atRest)
            field.Apply(&component, values[static_cast<size_t>(index)], {&component.Owner()});
        else if (restore)
            restore();
    }

    Component& component;
    const FieldInfo& field;
    std::vector<Node> values;
    std::function<void()> restore;
};

Vec4 ParseOne(const Node& value) { return Vec4(ReadAs<float>(value)); }

/// The first component (of that type, when one is given) with such a field.
std::pair<Component*, const FieldInfo*> Locate(Object& object, const TypeInfo* wanted,
                                               std::string_view name) {
    for (const auto& component : object.Components()) {
        const TypeInfo* type = TypeInfo::Of(*component);
        if (!type || (wanted && !wanted->matches(*component))) continue;
        if (const FieldInfo* field = type->FindField(name)) return {component.get(), field};
    }
    return {};
}

}  // namespace

// The cast back to Made holds because the key settles the type: pose channels have no field, and a
// field has either a ChoiceChannel or NumberChannels. Channels are held by pointer, so their
// addresses stay the same as the list grows.
template <class Made, class Target, class... Args>
Made* Rig::Share(Target& target, const FieldInfo* field, int lane, Args... args) {
    Channel*& channel = known[{&target, field, lane}];
    if (!channel) channel = channels.emplace_back(std::make_unique<Made>(target, lane, args...)).get();
    return static_cast<Made*>(channel);
}

// In "Arm.x", a child called Arm is taken as the object and "x" is then a pose name. The last word
// is never taken as an object or a component, as something to animate must remain.
Property Rig::Find(std::string_view name) {
    const auto allWords = Split(name, '.');
    std::span words(allWords);
    // Returns the first remaining word and drops it from the span.
    const auto take = [&] { return std::exchange(words, words.subspan(1)).front(); };

    Handle<Object> object = top;
    if (words.size() > 1 && words[0].ends_with('?')) {
        const std::string_view path = take();
        object = top.Find(path.substr(0, path.size() - 1));
        // A name like "Arm?.x" yields a property without channels when there is no such child,
        // where a plain name would fail.
        if (!object) return {};
    } else if (words.size() > 1 && top.Find(words[0])) {
        object = top.Find(take());
    }
    const TypeInfo* type = words.size() > 1 ? TypeInfo::FindComponent(words[0]) : nullptr;
    if (type) take();

    // Naming a component skips the pose names, so its own fields of the same name can be reached.
    if (!type && words.size() == 1)
        if (Property pose = FindPose(*object, words[0]); !pose.channels.empty()) return pose;
    const auto [component, field] = Locate(*object, type, words[0]);
    if (field && words.size() <= 2) return FindField(*component, *field, words.size() == 2 ? words[1] : "");
    // Shorthand for part "a" of a `color` field, tried only when no field is itself called alpha.
    if (words.size() == 1 && words[0] == "alpha")
        if (const auto [tinted, color] = Locate(*object, type, "color"); color)
            return FindField(*tinted, *color, "a");
    Fail("cannot animate '{}': '{}' has no {} '{}'", name, object->Name(),
         type ? type->name + " with a field" : "child, component or field", words[0]);
}

Property Rig::FindPose(Object& object, std::string_view name) {
    const auto lane = [&](int which) { return Share<PoseChannel>(object, nullptr, which); };
    if (name == "at")
        return {{lane(X), lane(Y)}, [](const Node& value) { return Vec4(ReadAs<Vec2>(value), 0, 0); }};
    if (name == "scale")
        return {{lane(ScaleX), lane(ScaleY)}, [](const Node& value) { return Vec4(ReadScale(value), 0); }};
    if (name == "active") return {{lane(Active)}, [](const Node& value) { return Vec4(value.Bool()); }};

    // "angle" is at position 4, which is Angle.
    constexpr std::string_view singles[] = {"x", "y", "scaleX", "scaleY", "angle"};  // by PoseLane
    const auto single = std::ranges::find(singles, name);
    if (single == std::end(singles)) return {};
    return {{lane(static_cast<int>(single - singles))}, ParseOne};
}

Property Rig::FindField(Component& component, const FieldInfo& field, std::string_view lane) {
    const auto number = [&](int which) { return Share<NumberChannel>(component, &field, which, &field); };
    if (!lane.empty()) {
        // Both sets of letters share lanes: "g" is at 5, and 5 % 4 is 1, the same lane as "y". A
        // field of three numbers refuses "w" and "a", which are lane 3.
        const size_t letter = lane.size() == 1 ? std::string_view("xyzwrgba").find(lane) : lane.npos;
        if (letter == lane.npos || static_cast<int>(letter % 4) >= field.Channels())
            Fail("the field '{}' has no part '{}'", field.name, lane);
        return {{number(letter % 4)}, ParseOne};
    }
    if (field.Channels() == 0) {
        auto* choice = Share<ChoiceChannel>(component, &field, 0, &field);
        // Parsing a key also stores its value in the channel, so it is meant to run once for each
        // key.
        return {{choice}, [choice](const Node& value) { return Vec4(choice->Add(value)); }};
    }
    Property property{{}, [&field](const Node& value) { return field.ParseNumbers(value); }};
    for (int i = 0; i < field.Channels(); ++i) property.channels.push_back(number(i));
    return property;
}

}  // namespace Animation
