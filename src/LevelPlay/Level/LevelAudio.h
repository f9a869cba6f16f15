#pragma once

/// The sound categories of a level's obstacles, which fall quiet when an attempt ends.
namespace LevelAudio {

/// Stops them and, unless sound is muted, turns them almost off so that no new clatter comes through.
void Hush();
/// Turns them back up, unless sound is muted.
void Restore();

}  // namespace LevelAudio
