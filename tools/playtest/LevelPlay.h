#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

/// Where a level stands in the campaign, or among the daily challenges. Indices are from 0.
struct LevelAddress {
    bool challenge = false;
    int season = 0, book = 0, level = 0;
    std::string path;
};

/// Every level of the running game once, in play order, and then the daily challenges.
std::vector<LevelAddress> AllLevels();

/// Opens the level from any screen, locked or not, and waits until drawing is possible.
void OpenLevel(Driver& game, const LevelAddress& address);
void WaitUntilDrawingIsPossible(Driver& game);

/// The pixel over a world point of the level.
Vec2 PixelOver(Vec2 point);
/// Presses, moves along the world points at 4 units a second, and releases.
void Stroke(Driver& game, const std::vector<Vec2>& points);
/// The world points of the open level's hint line with that index, or of its current one.
std::vector<Vec2> HintPoints(std::optional<int> index = {});

/// How an attempt at a level went.
struct Outcome {
    enum class End { Won, Died, NeverStarted, StillPlaying };

    bool Won() const { return end == End::Won; }
    /// For the level's author.
    std::string Describe() const;

    End end = End::StillPlaying;
    int stars = 0;
    float leadUsed = 0;
    int frames = 0;  // from the first press
    Vec2 lastSeen;   // of the character
    bool stoodStill = false;
};

struct SolveOptions {
    /// Presses the hint button first, and so gets the level's pauses. Otherwise each further line is drawn,
    /// and each rubbing done, on the move, from the moment that the character reaches its trigger.
    bool withHint = false;
    /// Frames that the player takes to react, before the first line and at each trigger.
    int hesitation = 0;
    /// Gives every stroke a smooth error of up to 0.08 units, which differs from seed to seed.
    std::optional<uint64_t> shakeSeed;
    int maxFrames = 3600;
};

/// Plays the open level as its hints say, until the character wins or dies.
Outcome Solve(Driver& game, const SolveOptions& options = {});
/// Starts the open level with a dash at the edge of the page, and watches.
Outcome Idle(Driver& game);

}  // namespace Playtest
