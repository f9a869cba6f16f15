#pragma once

#include "playtest/Driver.h"

class Object;

/// Playing the line-length game and the scratch card.
namespace Playtest {

/// Holds the pointer in the middle of the window for that many frames.
void Hold(Driver& game, int frames);
/// In a round of the line-length game, grows a line of about that share of the outline, and lets go.
void GuessLength(Driver& game, float share);
/// Rubs to and fro over the rectangle of a screen's object on the scratch card, in one stroke.
void ScratchOver(Driver& game, const Object& area, float canvasUnitsPerSecond = 3000);

}  // namespace Playtest
