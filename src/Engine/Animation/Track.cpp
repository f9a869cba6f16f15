/*
 * Turns one content entry into keys in rising order of time, and drives the rig's channels with
 * the value between them. The constructor finds the property, which supplies both the channels and
 * the parser for the values, then adds keys from a map, a list or a single value. `Show` needs
 * nothing further: it finds the keys around the given time and eases from one to the next.
 */
#include "Engine/Animation/Track.h"

#include <algorithm>

#include "Engine/Assets/Values.h"
#include "Engine/Core/Strings.h"

namespace Animation {
namespace {

/// Splits a key such as "0.3 back" or "angle linear".
std::pair<std::string_view, Easing> SplitEasing(const Node& entry, Easing fallback) {
    const std::string_view key = entry.key;
    const size_t space = key.rfind(' ');
    // The last word is split off only when it names an easing. "0.3 back" gives "0.3" and `back`,
    // while a key whose last word is no easing stays whole and takes the fallback.
    const auto easing = space == key.npos ? std::nullopt : FindEnum<Easing>(key.substr(space + 1));
    return easing ? std::pair(key.substr(0, space), *easing) : std::pair(key, fallback);
}

}  // namespace

float ReadTime(const Node& entry, std::string_view word, float length) {
    if (word == "end") return length;
    const auto seconds = ParseNumber(word);
    if (!seconds || *seconds < 0) entry.Fail("'{}' is not a time, or a time and an easing", word);
    return static_cast<float>(*seconds);
}

Track::Track(const Node& entry, Rig& rig, Easing clipEasing, float length) {
    const auto [name, easing] = SplitEasing(entry, clipEasing);
    const Property property = rig.Find(name);
    channels = property.channels;
    // Without channels the values are not even parsed; `keys` stays empty, so `Show` does nothing
    // and `End` is 0.
    if (channels.empty()) return;

    const auto add = [&](float time, const Node& value, Easing way) {
        // Equal times are refused too, so two neighbouring keys have a span above zero to
        // interpolate over.
        if (!keys.empty() && time <= End()) value.Fail("the times of '{}' must rise", entry.key);
        keys.push_back({time, property.parse(value), channels[0]->IsStepped() ? Easing::step : way});
    };
    if (entry.IsMap()) {
        for (const Node& key : entry.items) {
            const auto [time, way] = SplitEasing(key, easing);
            add(ReadTime(key, time, length), key, way);
        }
    } else if (entry.IsList()) {
        const int count = static_cast<int>(entry.items.size());
        if (count > 1 && length == 0) entry.Fail("a list of values needs its state's length");
        // Stepped values are frames, each shown for the same time.
        const int gaps = channels[0]->IsStepped() ? count : std::max(count - 1, 1);
        // With length 1 and five values, stepped ones start at 0, 0.2, 0.4, 0.6 and 0.8, the last
        // lasting until 1. Others have four gaps and fall on 0, 0.25, 0.5, 0.75 and 1.
        for (int i = 0; i < count; ++i) add(length * (static_cast<float>(i) / gaps), entry.items[i], easing);
    } else {
        add(0, entry, easing);
    }
    if (keys.empty()) entry.Fail("'{}' has no keys", entry.key);
}

void Track::Show(float time, float weight) const {
    if (keys.empty()) return;
    const Vec4 value = ValueAt(time);
    for (int i = 0; i < std::ssize(channels); ++i) channels[i]->Drive(value[i], weight);
}

Vec4 Track::ValueAt(float time) const {
    // Finds the first key later than `time`, so a time exactly on a key yields that key's value.
    // Before the first key and after the last, the nearest value is held.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end()) return from.value;
    return LerpUnclamped(from.value, to->value, Ease(to->easing, InverseLerp(from.time, to->time, time)));
}

}  // namespace Animation
