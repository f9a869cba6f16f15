/*
 * Plays one note into a mix that other notes share. PlayNote works in blocks of 32 samples: for
 * each it derives the frequency from glide and vibrato, sums one oscillator per partial and the
 * noise band, and adds the result under the envelope's level. Oscillators, filters and envelope
 * keep state from block to block, so blocks must be taken in order. Noise and roughness draw from
 * the caller's dice, which makes the result depend on the order of notes.
 */
#include "SoundGenerator/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Sound {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float rate = Audio::sampleRate;
// This stays below half the sample rate, beyond which a sine would fold back to a wrong pitch and
// at which the tangent in NoiseBand has its pole.
constexpr float highestHertz = 0.45f * rate;
constexpr float inaudible = 1e-3f;

/// Pitch and level are worked out once for each block of samples.
constexpr size_t blockSize = 32;
using Block = std::array<float, blockSize>;

float Swing(const Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * pi * wobble.rate * time);
}

/// What is left after `time` of something that loses 60 dB in `ring` seconds.
float Remaining(float ring, float time) { return ring > 0 ? std::exp(-6.91f * time / ring) : 1; }

// A sine made by recurrence: the next value is 2 cos(turn) times the present one minus the one
// before, which saves a sine per sample. Each block starts afresh from `phase`, so rounding errors
// do not build up. The phase also advances through skipped blocks, so a partial that returns is
// still in step.
class Oscillator {
public:
    void AddTo(Block& block, float hertz, float level) {
        const float turn = 2 * pi * hertz / rate;
        if (level > inaudible && hertz < highestHertz) {
            const float twiceCosine = 2 * std::cos(turn);
            float previous = level * std::sin(phase - turn), now = level * std::sin(phase);
            for (float& sample : block) {
                sample += now;
                previous = std::exchange(now, twiceCosine * now - previous);
            }
        }
        phase += turn * blockSize;
        // Dropping whole turns keeps the number small and the float precise: a phase of 20 loses
        // three turns and becomes about 1.15.
        phase -= 2 * pi * static_cast<int>(phase / (2 * pi));
    }

private:
    float phase = 0;
};

/// White noise through two band-pass filters, equally strong wherever the band lies.
class NoiseBand {
public:
    void AddTo(Block& block, float hertz, float focus, float level, Dice& dice) {
        hertz = std::min(hertz, highestHertz);
        const float g = std::tan(pi * hertz / rate), width = 1 / focus;
        const float scale = 1 / (1 + g * (g + width));
        // The band is hertz / focus wide and lets through noise power in proportion, which this
        // evens out: an octave higher at the same focus, the band is twice as wide and the factor
        // falls by the square root of 2.
        level *= std::sqrt(rate * focus / hertz);
        for (float& sample : block) {
            float value = dice.Signed();
            for (Filter& filter : filters) {
                const float band = scale * (filter.band + g * (value - filter.low));
                filter.band = 2 * band - filter.band;
                filter.low += 2 * g * band;
                value = band * width;
            }
            sample += value * level;
        }
    }

private:
    struct Filter {
        float band = 0;
        float low = 0;
    };
    std::array<Filter, 2> filters;
};

/// A note's level over time, apart from its ringing out.
class Envelope {
public:
    // Both draws happen even for an instrument without roughness, so they are part of the random
    // sequence that later notes see.
    Envelope(const Note& note, Dice& dice) : note(note), dice(dice), from(dice.Unit()), to(dice.Unit()) {}

    float At(float time) {
        const Instrument& instrument = *note.instrument;
        // Quarter waves, so that a note that swells while another fades keeps the power even.
        const auto ramp = [](float share) {
            return share >= 1 ? 1 : std::sin(std::max(share, 0.0f) * pi / 2);
        };
        const float left = static_cast<float>(note.seconds) + instrument.release - time;
        return note.gain * ramp(time / instrument.attack) * ramp(left / instrument.release) *
               (1 + Swing(instrument.tremolo, time)) * (1 - instrument.rough.depth * Wander(time));
    }

private:
    // Glides between random values from 0 to 1, `rate` new ones a second. At a rate of 4 and a
    // time of 0.6 the position is 2.4: two values have passed, and the result lies 40 % of the way
    // to the next. Time must not run backwards, since passed values are gone.
    float Wander(float time) {
        const float position = time * note.instrument->rough.rate;
        for (; passed + 1 < position; ++passed) from = std::exchange(to, dice.Unit());
        return std::lerp(from, to, position - passed);
    }

    const Note& note;
    Dice& dice;
    float from, to;
    int passed = 0;
};

}  // namespace

void PlayNote(const Note& note, Dice& dice, Samples& mix) {
    const Instrument& instrument = *note.instrument;
    double seconds = note.seconds + instrument.release;
    if (instrument.ring > 0) seconds = std::min<double>(seconds, instrument.ring);
    const size_t first = SampleCount(note.start), count = SampleCount(seconds);
    // The loop writes whole blocks, hence the spare one: a count of 100 fills 128 samples. The mix
    // never shrinks, so notes may come in any order of start.
    mix.resize(std::max(mix.size(), first + count + blockSize));

    std::vector<Oscillator> oscillators(instrument.partials.size());
    std::vector<float> fading;
    // A partial of ratio 4 with a damping of 0.5 gets the factor 2, which makes its time run, and
    // so its level fade, twice as fast.
    for (const auto& partial : instrument.partials)
        fading.push_back(std::pow(partial.ratio, instrument.damping));
    NoiseBand noise;
    Envelope envelope(note, dice);
    float level = 0;

    for (size_t done = 0; done < count; done += blockSize) {
        const float time = done / rate;
        const float glide = std::min(1.0f, time / static_cast<float>(note.seconds));
        const float pitch = std::lerp(note.pitch, note.endPitch, glide) + Swing(instrument.vibrato, time);
        const float hertz = 440 * std::exp2((pitch - 69) / 12);

        Block block{};
        for (size_t i = 0; i < oscillators.size(); ++i) {
            const auto& partial = instrument.partials[i];
            oscillators[i].AddTo(block, hertz * partial.ratio,
                                 partial.level * Remaining(instrument.ring, time * fading[i]));
        }
        if (instrument.noise > 0) {
            noise.AddTo(block, hertz, instrument.focus, instrument.noise * Remaining(instrument.ring, time),
                        dice);
        }

        // The level runs in a straight line to its value at the block's end, where the next block
        // takes over. A level that jumped from block to block would be heard as clicks.
        const float nextLevel = envelope.At(time + blockSize / rate);
        const float slope = (nextLevel - level) / blockSize;
        for (size_t i = 0; i < blockSize; ++i) mix[first + done + i] += block[i] * (level + slope * i);
        level = nextLevel;
    }
}

}  // namespace Sound
