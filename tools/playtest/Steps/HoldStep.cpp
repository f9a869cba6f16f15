/*
 * Registers `hold`, which passes its number of frames to `Hold`.
 */
#include "playtest/GuessAndScratch.h"
#include "playtest/Script.h"

namespace Playtest {
namespace {

const Step hold("hold FRAMES", [](const Line& line) { Hold(line.game, line.Count(0)); });

}  // namespace
}  // namespace Playtest
