#include "Foundation/UI/Panels/PanelManager.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"
#include "SideGames/Scratchie/ScratchieDefinition.h"
#include "playtest/Bench/Scenario.h"
#include "playtest/GuessAndScratch.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

constexpr float fastScratch = 6000;  // canvas units a second

/// Each card is rubbed all over, up to the frame in which its last character is found and beyond.
const Scenario scratch("scratch", [](const Options& options) {
    Figure rubbing{"scratch", 12};
    Driver game(options);
    FrameMeter meter(game);
    for (const auto& card : std::vector(PNL_Scratchie::Inst->scratchieDefinitions)) {
        PNL_Scratchie::Inst->scratchieDefinitions = {card};
        OpenLevel(game, {});
        PanelManager::Instance->SwitchToScreen(PanelID::HUD, PanelID::Scratchie);
        game.Wait(60);
        const Handle<ScratchieDefinition> dealt = PNL_Scratchie::CurrentScratchie;
        rubbing.Raise(meter.Time([&] { ScratchOver(game, dealt->Owner(), fastScratch); }).Worst(),
                      card.Path());
        if (!dealt->AllRevealed()) Fail("{} was not scratched clear", card.Path());
        game.WaitFor([] { return !PNL_Scratchie::CurrentScratchie; }, 30);
    }
    return std::vector{rubbing};
});

}  // namespace
}  // namespace Playtest
