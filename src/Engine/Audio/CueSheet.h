#pragma once

#include <string>
#include <vector>

namespace Audio {

/// Every generated sound is 16-bit mono at this rate, so that loading one converts nothing.
inline constexpr int sampleRate = 32'000;
/// The generator's list of what it made, beside the sounds: a `Cue` a line, in the order of its fields.
inline constexpr const char* cueSheetName = "cues.txt";
/// Its cues play one at a time.
inline constexpr const char* musicCategory = "Music";

struct Cue {
    std::string name;
    std::string category;
    float seconds = 0;
    bool loops = false;
    /// Seconds over which the sound dies away when it is stopped.
    float fadeOut = 0;
    /// Slightly different recordings, played in turn so that a frequent sound does not grate.
    int takes = 1;

    std::string FileName(int take) const { return name + "." + std::to_string(take) + ".wav"; }
};

/// The folder that the build fills with sounds, beside the program; ends with a separator.
std::string SoundFolder();
/// The cues generated into a folder. A missing or damaged sheet is logged, and gives what could be read.
std::vector<Cue> ReadCueSheet(const std::string& folder);

}  // namespace Audio
