#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

/// How many levels the current sketchbook has: 0 when there is none.
int CurrentLevelCount();

/// The number by which the player knows that level of the current sketchbook, counted through its season
/// from 1.
int LevelNumber(int levelIndex);

/// Where the player stands in the current sketchbook: its first level not yet won, else its last. -1 when
/// it has no level.
int PlayersPlaceIndex();

/// Whether that level of the current sketchbook may be played: both it and the sketchbook are unlocked.
bool IsLevelOpen(int levelIndex);

/// The best rating of that level of the current sketchbook.
int StarsOfLevel(int levelIndex);

/// Shows a fill for each star earned.
void ShowStars(int stars, const std::vector<Handle<Object>>& starFills);
/// Shows one set of objects and hides the other.
void ShowLock(bool open, const std::vector<Handle<Object>>& whenLocked,
              const std::vector<Handle<Object>>& whenOpen);
