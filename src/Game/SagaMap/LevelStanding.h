#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

/// Whether that level of the current sketchbook may be played: both it and the sketchbook are unlocked.
bool IsLevelOpen(int levelIndex);

/// Shows how the player stands with a level of the current sketchbook: a fill for each star earned, and one
/// set of objects or the other by whether it is open.
void ShowLevelStanding(int levelIndex, const std::vector<Handle<Object>>& starFills,
                       const std::vector<Handle<Object>>& whenLocked,
                       const std::vector<Handle<Object>>& whenUnlocked);
