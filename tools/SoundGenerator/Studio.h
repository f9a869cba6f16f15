#pragma once

#include "SoundGenerator/Recipe.h"

namespace Sound {

/// One finished take of a cue: played, set in its room, looped or trimmed, and brought to its loudness.
Samples Record(const Recipe& recipe, int take);

}  // namespace Sound
