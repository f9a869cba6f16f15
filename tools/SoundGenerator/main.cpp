/*
 * Turns a folder of recipes into one WAV file for each take of a cue, and a cue sheet with a line
 * for each cue. The workers take recipes by a shared atomic counter and put each line in the slot
 * of its recipe, so the sheet keeps the recipes' order whichever worker ends first. Failures
 * travel as exceptions to main, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>

#include "SoundGenerator/RecipeBook.h"
#include "SoundGenerator/Studio.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing here makes a full disk show as a failure, where the destructor would swallow it.
    if (!(file << bytes << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

std::string EncodeWave(const Sound::Samples& samples) {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        // Lowest byte first: 16 in four bytes is 10 00 00 00. A negative sample wraps round, but
        // its low two bytes stay right: -1 gives FF FF.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    constexpr int formatSize = 16, plainSamples = 1, channels = 1, sampleSize = 2;
    bytes += "RIFF";
    // The size leaves out the first 8 of the header's 44 bytes. 1000 samples give 36 + 2000 =
    // 2036.
    put(36 + samples.size() * sampleSize, 4);
    bytes += "WAVEfmt ";
    put(formatSize, 4);
    put(plainSamples, 2);
    put(channels, 2);
    put(Audio::sampleRate, 4);
    put(Audio::sampleRate * sampleSize, 4);
    put(sampleSize, 2);
    put(8 * sampleSize, 2);
    bytes += "data";
    put(samples.size() * sampleSize, 4);
    for (float sample : samples) put(std::lrint(sample * 32767), sampleSize);
    return bytes;
}

/// Writes every take of a cue, and returns its line of the cue sheet.
std::string Generate(const Sound::Recipe& recipe, const fs::path& folder) {
    const Audio::Cue& cue = recipe.cue;
    size_t longest = 0;
    for (int take = 0; take < cue.takes; ++take) {
        const Sound::Samples samples = Sound::Record(recipe, take);
        longest = std::max(longest, samples.size());
        WriteFile(folder / cue.FileName(take), EncodeWave(samples));
    }
    return fmt::format("{} {} {:.3f} {:d} {} {}\n", cue.name, cue.category,
                       static_cast<double>(longest) / Audio::sampleRate, cue.loops, cue.fadeOut, cue.takes);
}

void GenerateAll(const std::vector<Sound::Recipe>& recipes, const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> lines(recipes.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < recipes.size(); i = next++) lines[i] = Generate(recipes[i], folder);
    };
    // The library may answer 0 when it cannot tell, and without workers nothing would be made.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // This throws again what a worker threw, so no sheet is written after a failed sound.
    for (auto& worker : workers) worker.get();

    // The sheet comes last: to the build, it stands for all of the sounds.
    std::string sheet;
    for (const std::string& line : lines) sheet += line;
    WriteFile(folder / Audio::cueSheetName, sheet);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: sound_generator RECIPE_FOLDER SOUND_FOLDER");
    const Sound::RecipeBook book(argv[1]);
    GenerateAll(book.Recipes(), argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
