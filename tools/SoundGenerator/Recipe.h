#pragma once

#include <vector>

#include "Engine/Audio/CueSheet.h"

namespace Sound {

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(seconds * Audio::sampleRate + 0.5); }

/// Something that swings to and fro `rate` times a second.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// Sine partials plus a band of noise around the note, under one envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        float ratio;
        float level;
    };

    std::vector<Partial> partials;
    float attack = 0.003f;
    /// The time in which the lowest partial fades by 60 dB; 0 holds the note.
    float ring = 0;
    /// Higher partials fade faster, by their ratio to this power.
    float damping = 0.7f;
    /// How long the sound outlasts the written note.
    float release = 0.05f;
    float noise = 0;
    /// The noise band's frequency over its width: 1 is a hiss, 20 nearly a whistle.
    float focus = 1;
    /// Depth in semitones.
    Wobble vibrato;
    /// Depth from 0 to 1.
    Wobble tremolo;
    /// A tremolo that is random.
    Wobble rough;
};

/// Pitches are in semitones, with 69 for the A of 440 Hz.
struct Note {
    const Instrument* instrument = nullptr;
    double start = 0;
    double seconds = 0;
    float pitch = 0;
    /// Where the pitch has glided to by the end of the note.
    float endPitch = 0;
    float gain = 1;
};

struct Recipe {
    /// Its length is known beforehand only for a loop.
    Audio::Cue cue;
    std::vector<Note> notes;
    /// The share of room sound, 0 to 1.
    float reverb = 0;
    /// Of the loudest stretch, in dB below full scale.
    float loudness = 0;
};

}  // namespace Sound
