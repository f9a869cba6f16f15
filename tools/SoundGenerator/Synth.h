#pragma once

#include "SoundGenerator/Dice.h"
#include "SoundGenerator/Recipe.h"

namespace Sound {

/// Adds a note to `mix`, which grows to hold it.
void PlayNote(const Note& note, Dice& dice, Samples& mix);

}  // namespace Sound
