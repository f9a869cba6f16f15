/*
 * Reads a state's map into tracks and timed moments, and poses the rig from them. The constructor
 * takes the settings first, because tracks need the easing and the given length, then lets tracks
 * and timed entries stretch the length, and reads the moments last, once it is final. Show
 * releases the channels that the clip does not drive before its tracks drive the rest.
 */
#include "Engine/Animation/Clip.h"

#include <algorithm>

#include "Engine/Assets/Event.h"
#include "Engine/Assets/Values.h"
#include "Engine/Audio/Audio.h"

namespace Animation {

Clip::Clip(const Node& map, Rig& rig, std::span<const std::string_view> otherKeys) : rig(rig) {
    constexpr std::string_view ownKeys[] = {"length", "loop", "ease", "events", "sounds"};
    Easing easing = Easing::smooth;
    if (const Node* given = map.Find("ease")) Read(*given, easing);
    if (const Node* given = map.Find("loop")) Read(*given, loops);
    if (const Node* given = map.Find("length")) Read(*given, length);
    if (length < 0) map.At("length").Fail("a length cannot be negative");

    // Kept apart because `reach` raises `length`. With no length given, ends at 0.5 and 1.5 make
    // it 1.5; with 1 given, the second fails.
    const float givenLength = length;
    const auto reach = [&](const Node& entry, float time) {
        if (givenLength > 0 && time > givenLength) entry.Fail("'{}' goes past the state's length", entry.key);
        length = std::max(length, time);
    };
    for (const Node& entry : map.Entries()) {
        if (entry.IsNull() || std::ranges::count(ownKeys, entry.key) ||
            std::ranges::count(otherKeys, entry.key))
            continue;
        BlamingNode(entry, [&] { tracks.emplace_back(entry, rig, easing, givenLength); });
        reach(entry, tracks.back().End());
        driven.insert(driven.end(), tracks.back().Channels().begin(), tracks.back().Channels().end());
    }
    // Show finds channels in this list by binary search.
    std::ranges::sort(driven);

    // The length is not settled yet, so times are read against 0 here and again in ReadMoments.
    for (const char* key : {"events", "sounds"})
        if (const Node* timed = map.Find(key))
            for (const Node& entry : timed->Entries()) reach(entry, ReadTime(entry, entry.key, 0));
    // StateMachine::Play divides by the length of a loop.
    if (loops && length == 0) map.Fail("the loop '{}' has no length", map.key);
    ReadMoments(map, rig.Top());
}

void Clip::ReadMoments(const Node& map, Object& object) {
    // Sounds come first, because a call at the same time may end the state.
    if (const Node* sounds = map.Find("sounds")) {
        for (const Node& entry : sounds->Entries()) {
            for (const std::string& cue : ReadAs<std::vector<std::string>>(entry)) {
                if (!Audio::HasCue(cue)) entry.Fail("there is no sound cue '{}'", cue);
                moments.push_back({ReadTime(entry, entry.key, length), [cue] { Audio::Play(cue); }});
            }
        }
    }
    if (const Node* events = map.Find("events"))
        for (const Node& entry : events->Entries())
            for (const Binding& call : ReadAs<std::vector<Binding>>(entry, {&object}))
                moments.push_back({ReadTime(entry, entry.key, length), [call] { call.Invoke(); }});
    // A stable sort keeps sounds ahead of calls at the same time.
    std::ranges::stable_sort(moments, {}, &Moment::time);
}

void Clip::Show(float time, float weight) const {
    // The rig is shared by all states, so this includes channels that only other clips drive.
    for (const auto& channel : rig.Channels())
        if (!std::ranges::binary_search(driven, channel.get())) channel->Release(weight);
    for (const Track& track : tracks) track.Show(time, weight);
}

}  // namespace Animation
