#pragma once

#include <vector>

#include "playtest/Content/Literals.h"
#include "playtest/Content/Problems.h"
#include "playtest/Content/Reading.h"

/// The parts of `CheckContent`. The game's scene is loaded.
namespace Playtest {

/// Builds every template that has been referred to, then every file that nothing has asked for.
void LoadRemainingDocuments(const Reading& reading, Problems& problems);
/// Decodes every picture and video.
void CheckMedia(Problems& problems);
/// Reads the recipes of the sounds as the build does, which would otherwise find a fault only when it runs.
void CheckRecipes(Problems& problems);

// These need all documents loaded.
void CheckBindings(const Reading& reading, Problems& problems);
void CheckCues(const Reading& reading, const std::vector<Literal>& code, Problems& problems);
/// Every registered operation is bound by content, called by code (as its registration says), or listed in
/// `keptFile` with the reason why it stays unreached.
void CheckOperations(const Reading& reading, const std::string& keptFile, Problems& problems);
void CheckAnimatorStates(const Reading& reading, const std::vector<Literal>& code, Problems& problems);
/// Returns how many languages have a text in every row.
int CheckTexts(const Reading& reading, const std::vector<Literal>& code, Problems& problems);

}  // namespace Playtest
