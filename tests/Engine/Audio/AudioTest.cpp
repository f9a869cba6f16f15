/*
 * Checks the generated sound files sample by sample, and the mixer's account of what is playing.
 * Most mixer tests pass no device, so sounds start and end purely by the time given to Update. The
 * last two open SDL's dummy driver, which needs no sound card.
 */
#include "Engine/Audio/Audio.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Engine/Audio/Mixer.h"
#include "Platform/Log.h"

namespace {

// Opening at the end makes tellg give the file's length, from which the count of two-byte samples
// follows. A missing file gives an empty list, which the caller asserts against.
std::vector<float> ReadTake(const Audio::Cue& cue, int take) {
    constexpr int headerSize = 44;
    std::ifstream file(Audio::SoundFolder() + cue.FileName(take), std::ios::binary | std::ios::ate);
    if (!file) return {};
    std::vector<int16_t> raw((static_cast<size_t>(file.tellg()) - headerSize) / 2);
    file.seekg(headerSize).read(reinterpret_cast<char*>(raw.data()), raw.size() * 2);
    std::vector<float> samples(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) samples[i] = raw[i] / 32768.0f;
    return samples;
}

/// In dB, of the loudest fifth of a second.
float Loudness(const std::vector<float>& samples) {
    constexpr size_t window = Audio::sampleRate / 5;
    double sum = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum of squares by adding the newest sample and dropping the one that
        // leaves the window. A steady 0.1 gives a mean of 0.01, or -20 dB. A sound that fills half
        // the window is still divided by all of it and reads about 3 dB lower.
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / window);
}

/// How sharply a looped wave bends at a sample. A click is a bend far sharper than those around it.
float Bend(const std::vector<float>& loop, int at) {
    // Wraps at both ends, so that -1 is the last sample and the join can be measured like any
    // other place.
    const auto sample = [&](int i) { return loop[(i + loop.size()) % loop.size()]; };
    // Samples on a straight line, such as 0, 1, 2, give 0; a spike of 0, 1, 0 gives 2.
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

TEST(GeneratedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    const auto cues = Audio::ReadCueSheet(Audio::SoundFolder());
    ASSERT_FALSE(cues.empty());
    for (const Audio::Cue& cue : cues) {
        for (int take = 0; take < cue.takes; ++take) {
            SCOPED_TRACE(cue.FileName(take));
            const auto samples = ReadTake(cue, take);
            ASSERT_FALSE(samples.empty());
            EXPECT_LE(static_cast<float>(samples.size()) / Audio::sampleRate, cue.seconds + 0.001f);
            const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
            EXPECT_LT(std::max(-*lowest, *highest), 0.5f);
            const bool isMusic = cue.category == "Music";
            // Music must lie close together, from -24.5 to -19.5 dB, while other sounds may range
            // from -39 to -17.
            EXPECT_NEAR(Loudness(samples), isMusic ? -22 : -28, isMusic ? 2.5 : 11);

            if (cue.loops) {
                float around = 0;
                for (int i = 2; i < 200; ++i)
                    around = std::max({around, Bend(samples, i), Bend(samples, -i)});
                // Samples -1 and 0 meet at the join, so their bends are held against those of the
                // nearby samples. The small constant keeps a nearly silent loop from failing on
                // rounding.
                EXPECT_LE(std::max(Bend(samples, -1), Bend(samples, 0)), 1.5f * around + 1e-4f);
            } else {
                // A sound that does not loop must start and end near silence, since a sudden step
                // there is heard as a click.
                EXPECT_NEAR(samples.front(), 0, 1e-3f);
                EXPECT_NEAR(samples.back(), 0, 1e-3f);
            }
        }
    }
}

TEST(Audio, KnowsWhatIsPlayingWithoutADevice) {
    Audio::Mixer mixer(nullptr);
    for (const char* cue : {"UI_In", "Music_Menu_Lp", "Space_Whoosh_Lp", "Line_Draw_Lp"}) Audio::Play(cue);
    // A muted category still counts as playing, as the checks on the music below show.
    Audio::SetCategoryVolume("Music", 0);
    mixer.Update(0.05f);
    EXPECT_TRUE(Audio::IsPlaying("UI_In"));
    mixer.Update(100);
    EXPECT_FALSE(Audio::IsPlaying("UI_In"));
    EXPECT_TRUE(Audio::IsPlaying("Music_Menu_Lp"));

    Audio::StopCategory("Looped_SFX");
    Audio::Stop("Music_Menu_Lp");
    EXPECT_FALSE(Audio::IsPlaying("Space_Whoosh_Lp"));
    EXPECT_FALSE(Audio::IsPlaying("Music_Menu_Lp"));
    // Still playing after Looped_SFX was stopped, although its name also ends in Lp: the category
    // decides, not the name.
    EXPECT_TRUE(Audio::IsPlaying("Line_Draw_Lp"));

    Audio::Play("Music_Menu_Lp");
    // Long enough for the old fade to run out, which must not take the new start with it.
    mixer.Update(5);
    EXPECT_TRUE(Audio::IsPlaying("Music_Menu_Lp")) << "started again while it was still fading out";
}

TEST(Audio, AFloodOfOneShotsDoesNotCutOffTheMusic) {
    Audio::Mixer mixer(nullptr);
    Audio::Play("Music_Menu_Lp");
    for (const Audio::Cue& cue : Audio::ReadCueSheet(Audio::SoundFolder())) {
        if (cue.loops) continue;
        // Only a millisecond passes between cues, so they pile up. The newest must still get its
        // place, and not at the music's cost.
        mixer.Update(0.001f);
        Audio::Play(cue.name);
        EXPECT_TRUE(Audio::IsPlaying(cue.name)) << cue.name;
    }
    EXPECT_TRUE(Audio::IsPlaying("Music_Menu_Lp"));
}

TEST(Audio, ReportsUnknownNamesButNotBlankOnes) {
    Audio::Mixer mixer(nullptr);
    std::vector<std::string> lines;
    const auto previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Audio::Play(" ");
    Audio::Stop("");
    Audio::Play("Kazoo");
    Audio::StopCategory("Brass");
    // Put back before the checks, because the sink writes to a local list.
    Log::SetSink(previous);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Unknown sound cue 'Kazoo'", "Unknown sound category 'Brass'"}));
}

TEST(Audio, TheDeviceLoadsEveryCue) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    auto device = Audio::SoundDevice::Open();
    ASSERT_TRUE(device);
    Audio::Mixer mixer(std::move(device));
    // Compared with the count so far, not with zero, as earlier tests may have logged errors of
    // their own.
    const int errors = Log::ErrorCount();
    for (const Audio::Cue& cue : Audio::ReadCueSheet(Audio::SoundFolder())) {
        Audio::Play(cue.name);
        Audio::Stop(cue.name);
        mixer.Update(1);
    }
    EXPECT_EQ(Log::ErrorCount(), errors);
}

TEST(Audio, InTheBackgroundEvenNewSoundsAreSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    Audio::Mixer mixer(Audio::SoundDevice::Open());
    const auto audibleChannels = [] {
        int count = 0;
        // A volume of -1 asks SDL_mixer for the channel's volume without changing it.
        for (int i = 0; i < Audio::SoundDevice::channelCount; ++i)
            count += Mix_Playing(i) && Mix_Volume(i, -1) > 0;
        return count;
    };
    Audio::Play("Music_Menu_Lp");
    mixer.SetPaused(true);
    Audio::Play("Ambience_Outdoor_Lp");
    EXPECT_EQ(audibleChannels(), 0);
    mixer.SetPaused(false);
    // Both are heard again, so the sound begun during the pause was held silent and not dropped.
    EXPECT_EQ(audibleChannels(), 2);
}

}  // namespace
