#include "SoundGenerator/Studio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SoundGenerator/Synth.h"

namespace Sound {
namespace {

/// Leaves room for several cues to sound at once.
constexpr float highestPeak = 0.45f;

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void HighPass(Samples& samples, float hertz) {
    const float follow = 2 * std::numbers::pi_v<float> * hertz / Audio::sampleRate;
    float low = 0;
    // The tiny offset keeps the filter out of the very slow denormal numbers during silence.
    for (float& sample : samples) sample -= low += follow * (sample - low) + 1e-20f;
}

/// Damped echoes side by side, then smeared by all-pass filters.
void AddRoom(Samples& samples, float share) {
    constexpr double tail = 1.5;
    samples.resize(samples.size() + SampleCount(tail));
    Samples room(samples.size()), line(samples.size());
    for (size_t delay : {809, 877, 937, 1031, 1103, 1187}) {
        float dull = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float echo = i >= delay ? line[i - delay] : 0;
            dull += 0.6f * (echo - dull) + 1e-20f;
            line[i] = samples[i] + 0.82f * dull;
            room[i] += dull;
        }
    }
    for (size_t delay : {401, 317, 163}) {
        for (size_t i = 0; i < samples.size(); ++i) {
            const float echo = i >= delay ? line[i - delay] : 0;
            line[i] = room[i] + 0.5f * echo;
            room[i] = echo - 0.5f * line[i];
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += 0.25f * share * room[i];
}

/// What rings on past the end sounds over the beginning, which leaves no seam.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    const float quiet = Peak(samples) * 0.004f;
    while (!samples.empty() && std::abs(samples.back()) < quiet) samples.pop_back();
    const size_t fade = std::min(SampleCount(0.02), samples.size() / 4);
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

/// The root mean square of the loudest stretch, with the bass counting less, as it does to the ear.
float Loudness(Samples samples, double stretch) {
    HighPass(samples, 120);
    const size_t window = SampleCount(stretch);
    double sum = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / window));
}

}  // namespace

Samples Record(const Recipe& recipe, int take) {
    // Takes lie alternately a little above and below the written pitch.
    const float detune = 0.6f * ((take + 1) / 2) * (take % 2 ? 1 : -1);
    Dice dice(take + 1);
    Samples samples;
    for (Note note : recipe.notes) {
        note.pitch += detune;
        note.endPitch += detune;
        PlayNote(note, dice, samples);
    }
    if (recipe.reverb > 0) AddRoom(samples, recipe.reverb);
    samples.resize(samples.size() + SampleCount(0.1));
    HighPass(samples, 30);
    recipe.cue.loops ? WrapAround(samples, SampleCount(recipe.cue.seconds)) : TrimTail(samples);

    const float stretch = recipe.cue.loops ? std::min(recipe.cue.seconds, 3.0f) : 0.2f;
    const float wanted = std::pow(10.0f, recipe.loudness / 20) / Loudness(samples, stretch);
    const float gain = std::min(wanted, highestPeak / Peak(samples));
    for (float& sample : samples) sample *= gain;
    return samples;
}

}  // namespace Sound
