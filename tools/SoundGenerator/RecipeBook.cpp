/*
 * Reads the instruments and cues of a sound folder from YAML and turns each cue into a recipe with
 * finished notes. Instruments are loaded first, then each cue file hands its common settings to
 * its cues, whose layers pass through an Arranger. Mistakes travel as YAML exceptions that carry a
 * position, and ReadFile turns them into messages with path and line. The notes hold pointers into
 * the instrument map, which therefore has to outlive them.
 */
#include "SoundGenerator/RecipeBook.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>

#include "SoundGenerator/Arranger.h"

namespace Sound {
namespace {

using Instruments = std::map<std::string, Instrument>;

[[noreturn]] void Fail(const YAML::Node& node, const std::string& cause) {
    throw YAML::Exception(node.Mark(), cause);
}

// Without this check a misspelt key would be ignored and its default would quietly apply.
void AllowKeys(const YAML::Node& node, const std::set<std::string>& keys) {
    if (!node.IsMap()) Fail(node, "expected a map");
    for (const auto& entry : node) {
        if (!keys.contains(entry.first.Scalar())) Fail(entry.first, "unknown key " + entry.first.Scalar());
    }
}

YAML::Node Required(const YAML::Node& node, const char* key) {
    if (!node[key]) Fail(node, fmt::format("{} is missing", key));
    return node[key];
}

/// Unlike the library's own fallback, this one does not hide a value of the wrong kind.
template <class T>
T Get(const YAML::Node& node, const char* key, T fallback) {
    return node[key] ? node[key].as<T>() : fallback;
}

template <class T>
T GetPositive(const YAML::Node& node, const char* key, T fallback) {
    // The fallback itself goes unchecked, so 0 can stand for a setting left out, as with `ring`,
    // even though a file may not write 0.
    const T value = Get(node, key, fallback);
    if (node[key] && !(value > 0)) Fail(node[key], fmt::format("{} must be above 0", key));
    return value;
}

// Written as a pair of rate and depth. Without the key both are 0, and a depth of 0 leaves the
// sound unchanged.
Wobble ReadWobble(const YAML::Node& node, const char* key) {
    const auto [rate, depth] = Get(node, key, std::pair<float, float>());
    return {rate, depth};
}

Instrument ReadInstrument(const YAML::Node& node) {
    AllowKeys(node, {"partials", "attack", "ring", "damping", "release", "noise", "focus", "vibrato",
                     "tremolo", "rough"});
    Instrument instrument;
    for (const auto& partial : node["partials"]) {
        instrument.partials.push_back({partial.first.as<float>(), partial.second.as<float>()});
    }
    instrument.attack = GetPositive(node, "attack", instrument.attack);
    instrument.ring = GetPositive(node, "ring", instrument.ring);
    instrument.damping = Get(node, "damping", instrument.damping);
    // This must follow the reading of `ring`, its fallback: a ring of 2 s also gives a release of
    // 2 s, while an instrument that does not ring gets 0.05 s.
    instrument.release = GetPositive(node, "release", std::max(instrument.ring, instrument.release));
    instrument.noise = Get(node, "noise", instrument.noise);
    instrument.focus = GetPositive(node, "focus", instrument.focus);
    instrument.vibrato = ReadWobble(node, "vibrato");
    instrument.tremolo = ReadWobble(node, "tremolo");
    instrument.rough = ReadWobble(node, "rough");
    return instrument;
}

Layer ReadLayer(const YAML::Node& node, const Instruments& instruments, double step, double loop) {
    AllowKeys(node, {"play", "notes", "pattern", "from", "step", "at", "repeat", "transpose", "gain",
                     "scatter", "over", "spread"});
    const auto instrument = instruments.find(Required(node, "play").as<std::string>());
    if (instrument == instruments.end()) Fail(node, "unknown instrument " + node["play"].Scalar());

    // The layer, and later its notes, keep this address. A std::map does not move its elements
    // when others are added, so the address holds while the entry exists.
    Layer layer{&instrument->second};
    // The key decides how the words are read: a `pattern` holds degrees of chords, `notes` holds
    // pitches.
    layer.followsChords = node["pattern"].IsDefined();
    layer.phrase = Required(node, layer.followsChords ? "pattern" : "notes").as<std::string>();
    layer.lowest = ParsePitch(Get<std::string>(node, "from", "F3"));
    layer.step = GetPositive(node, "step", step);
    layer.at = GetPositive(node, "at", layer.at);
    layer.repeat = GetPositive(node, "repeat", layer.repeat);
    layer.transpose = Get(node, "transpose", layer.transpose);
    layer.gain = GetPositive(node, "gain", layer.gain);
    layer.scatter = GetPositive(node, "scatter", layer.scatter);
    layer.over = GetPositive(node, "over", loop);
    layer.spread = Get(node, "spread", layer.spread);
    return layer;
}

/// `recipe` comes in with what the cue's file says about all of its cues.
Recipe ReadRecipe(const YAML::Node& node, const Instruments& instruments, Recipe recipe) try {
    AllowKeys(node, {"layers", "step", "loop", "chords", "bar", "swing", "reverb", "louder", "takes"});
    const double step = GetPositive(node, "step", 0.1);
    Arranger arranger(Get<std::string>(node, "chords", ""), GetPositive(node, "bar", 8), step,
                      Get(node, "swing", 0.0));
    // Chords imply a loop of their own length: two bars of 8 steps of 0.1 s give 1.6 s. With
    // neither chords nor `loop` the length is 0, which marks a cue that does not loop.
    recipe.cue.seconds = GetPositive(node, "loop", arranger.Seconds());
    recipe.cue.loops = recipe.cue.seconds > 0;
    recipe.cue.takes = GetPositive(node, "takes", 1);
    recipe.reverb = Get(node, "reverb", recipe.reverb);
    // A cue's reverb replaces that of its file, but `louder` is added: a loudness of -20 and a
    // louder of 3 give -17.
    recipe.loudness += Get(node, "louder", 0.0f);

    for (const auto& layer : Required(node, "layers")) {
        try {
            arranger.AddNotes(ReadLayer(layer, instruments, step, recipe.cue.seconds), recipe.notes);
        } catch (const std::invalid_argument& mistake) {
            // A bad word in a layer is reported at that layer, while one in the chords reaches the
            // outer handler and is reported at the cue. YAML exceptions are of another type and
            // pass through both with their own position.
            Fail(layer, mistake.what());
        }
    }
    if (recipe.notes.empty()) Fail(node, "there are no layers");
    return recipe;
} catch (const std::invalid_argument& mistake) {
    Fail(node, mistake.what());
}

std::string ReadName(const YAML::Node& node) {
    const auto name = node.as<std::string>();
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain))
        Fail(node, "a name has only letters, digits and _");
    return name;
}

void ReadCues(const YAML::Node& root, const Instruments& instruments, std::vector<Recipe>& recipes) {
    AllowKeys(root, {"category", "loudness", "reverb", "fadeOut", "cues"});
    Recipe common;
    common.cue.category = ReadName(Required(root, "category"));
    common.cue.fadeOut = Get(root, "fadeOut", 0.1f);
    common.loudness = Required(root, "loudness").as<float>();
    common.reverb = Get(root, "reverb", 0.0f);

    for (const auto& entry : Required(root, "cues")) {
        common.cue.name = ReadName(entry.first);
        // `recipes` already holds the cues of the files read before, so names must be unique
        // across the whole book.
        if (std::ranges::count(recipes, common.cue.name,
                               [](const Recipe& other) { return other.cue.name; })) {
            Fail(entry.first, "there is already a cue " + common.cue.name);
        }
        recipes.push_back(ReadRecipe(entry.second, instruments, common));
    }
}

template <class Reader>
void ReadFile(const std::filesystem::path& path, Reader read) {
    try {
        read(YAML::LoadFile(path));
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, and readers of the message from 1.
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), error.mark.line + 1, error.msg));
    }
}

}  // namespace

RecipeBook::RecipeBook(const std::filesystem::path& folder)
    : RecipeBook(folder / "Instruments.yaml", [&] {
          // A directory is listed in no particular order. The set sorts the paths, which keeps the
          // order of the recipes the same everywhere.
          const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
          std::vector<std::filesystem::path> cueFiles;
          for (const auto& file : files)
              if (file.extension() == ".yaml" && file.filename() != "Instruments.yaml")
                  cueFiles.push_back(file);
          return cueFiles;
      }()) {}

RecipeBook::RecipeBook(const std::filesystem::path& instrumentFile,
                       const std::vector<std::filesystem::path>& cueFiles) {
    // Instruments come first, because reading a cue looks them up by name and stores their
    // addresses.
    ReadFile(instrumentFile, [&](const YAML::Node& root) {
        if (!root.IsMap() || root.size() == 0) Fail(root, "expected a map of instruments");
        for (const auto& entry : root) instruments[ReadName(entry.first)] = ReadInstrument(entry.second);
    });
    for (const auto& file : cueFiles)
        ReadFile(file, [&](const YAML::Node& root) { ReadCues(root, instruments, recipes); });
}

}  // namespace Sound
