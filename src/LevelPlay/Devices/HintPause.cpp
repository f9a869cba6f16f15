/*
 * True in the frame of the last unpause and the next two.
 */
#include "LevelPlay/Devices/HintPause.h"

#include "Engine/Core/Time.h"
#include "Game/Game.h"

bool JustUnpaused() { return Time::Frame() - Tandrel::Game::LastUnpauseFrame() <= 2; }
