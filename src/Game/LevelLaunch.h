#pragma once

#include "Foundation/UI/Panels/PanelID.h"

/// How a menu starts a level: it gives way to the in-level screen, the round begins and the cue sounds.
namespace Tandrel {

/// A level of the current sketchbook, or a daily challenge.
void LaunchRound(PanelID fromScreen, int levelIndex, bool isDailyChallenge = false);
void LaunchQuickPlay(PanelID fromScreen, int season, int sketchbook, int level);

}  // namespace Tandrel
