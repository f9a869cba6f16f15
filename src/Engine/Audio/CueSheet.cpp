/*
 * Finds the folder of generated sounds and parses its cue sheet, one cue a line, skipping lines
 * that do not parse.
 */
#include "Engine/Audio/CueSheet.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "Platform/Log.h"

namespace Audio {

std::string SoundFolder() {
    // SDL allocates this path, so it must be released with `SDL_free`. If it is null, the folder
    // is relative to the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::string(base ? base.get() : "") + "Sound/";
}

std::vector<Cue> ReadCueSheet(const std::string& folder) {
    const std::string path = folder + cueSheetName;
    std::ifstream file(path);
    if (!file) Log::Error("{}: cannot be read, so there are no sounds", path);

    std::vector<Cue> cues;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        Cue cue;
        std::istringstream fields(line);
        fields >> cue.name >> cue.category >> cue.seconds >> cue.loops >> cue.fadeOut >> cue.takes;
        // `loops` must be written as 0 or 1, or the stream fails. At least one take is required
        // because the mixer picks takes modulo this count.
        if (fields && cue.takes > 0) {
            cues.push_back(std::move(cue));
        } else {
            Log::Error("{}:{}: not a cue", path, number);
        }
    }
    return cues;
}

}  // namespace Audio
