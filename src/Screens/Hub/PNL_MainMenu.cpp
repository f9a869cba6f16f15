/*
 * Decides where a tap on the title leads. Without valid save data it goes to OfferReset and no
 * further; otherwise it records the first interaction and then picks the hub or the first level by
 * that level's star rating.
 */
#include "Screens/Hub/PNL_MainMenu.h"

#include "Engine/Assets/Schema.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Game.h"
#include "Game/LevelLaunch.h"
#include "Game/SaveData/SaveProfile.h"
#include "Platform/Log.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_MainMenu);

namespace {
constexpr std::string_view firstInteractionKey = "FirstInteraction";
}

void PNL_MainMenu::Describe(Schema<PNL_MainMenu>& schema) {
    schema.Inherit<BasicPanel>().Operation("BtnTapToPlay", &PNL_MainMenu::BtnTapToPlay);
}

bool PNL_MainMenu::FirstInteraction() { return Game::Data().ReadKeyedBool(firstInteractionKey); }

void PNL_MainMenu::SetFirstInteraction(bool interacted) {
    Game::Data().WriteKeyedBool(firstInteractionKey, interacted);
    Game::Data().Save();
}

void PNL_MainMenu::OfferReset() {
    PanelManager::Instance->popupController->PopupOrQueue({.titleLabelsID = LocIDs::Failed,
                                                           .messageLabelsID = LocIDs::SaveDataLoadFail,
                                                           .confirmLabelsID = {LocIDs::Reset},
                                                           .popupId = PopupIDs::YesNo,
                                                           .messageSubstrings = {Game::SaveDataFailure()},
                                                           .confirmCallback = {[] {
                                                               Game::ResetSaveData();
                                                               // A failed reset brings the popup back, now with the
                                                               // failure text as it stands after that attempt. The
                                                               // loop ends once the save data is valid.
                                                               if (!Game::IsSaveDataValid()) OfferReset();
                                                           }}});
}

void PNL_MainMenu::BtnTapToPlay() {
    PanelManager& panels = *PanelManager::Instance;
    // Must come first, since the steps below read and write the save data.
    if (!Game::IsSaveDataValid()) {
        OfferReset();
        Log::Error("Unable to start the game, there is no save data to use: {}", Game::SaveDataFailure());
        return;
    }
    // Tested before writing, because the setter saves at once and later taps have nothing new to
    // store.
    if (!FirstInteraction()) SetFirstInteraction(true);
    // A rating of 0 for the first level of the first sketchbook in the first season means it is
    // not yet won, so the player goes straight into it.
    if (Game::Inst->GetStarRating(0, 0, 0) != 0) {
        panels.SwitchToScreen(PanelID::MainMenu, PanelID::GameSelect);
    } else {
        Tandrel::LaunchQuickPlay(PanelID::MainMenu, 0, 0, 0);
    }
}
