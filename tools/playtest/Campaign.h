#pragma once

#include "playtest/LevelPlay.h"

namespace Playtest {

/// Solves the open level by its hints, and waits for the end-of-round screen. Fails unless it is won.
void WinLevel(Driver& game);

/// From a level or its end, wins level after level and presses on through what follows each, closing any
/// popup, until the condition holds. Fails when play leads back to the menus first.
void PlayOn(Driver& game, const Predicate& condition);

/// Leaves whatever is open by home buttons and the back key, until the hub is up with nothing over it.
void ReturnToHub(Driver& game);

/// Opens the level from anywhere as a player would, by way of the hub and the menus.
void ChooseLevel(Driver& game, const LevelAddress& level);

/// Wins the first `count` levels of `AllLevels` in order, by input alone, and ends at the hub.
void PlayCampaign(Driver& game, int count);

}  // namespace Playtest
