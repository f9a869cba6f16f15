#pragma once

#include "Engine/Core/Time.h"
#include "Game/Game.h"

/// In the first frames after a hint pause, thawed bodies meet anew whatever they were already touching.
inline bool JustUnpaused() { return Time::Frame() - Tandrel::Game::LastUnpauseFrame() <= 2; }
