/*
 * Stores which one-time popups have been shown and passes button presses on to the panels and
 * services that handle them. The flags go through SaveFlag, so setting one also saves the profile,
 * while reading one goes straight to the save data. Valid save data is therefore a precondition of
 * both.
 */
#include "Screens/Hub/PNL_Popups.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/UI/Label.h"
#include "Game/Game.h"
#include "Game/SaveData/SaveProfile.h"
#include "Screens/LevelChoice/PNL_SeasonSelect.h"
#include "Services/Prompts/RateMe.h"

using Tandrel::Game;

REGISTER_COMPONENT(PNL_Popups);

namespace {

// Names of values in the save data, which must stay as they are for flags already stored to be
// found. The first has no class prefix, unlike the other two.
constexpr std::string_view rateMeKey = "RateMeShown", morvikKey = "PNL_Popups.MorvikShown",
                           ausPackKey = "PNL_Popups.AusPackShown";

void SaveFlag(std::string_view key, bool value) {
    Game::Data().WriteKeyedBool(key, value);
    Game::Data().Save();
}

}  // namespace

void PNL_Popups::Describe(Schema<PNL_Popups>& schema) {
    // The two flag setters are static and take no panel, so lambdas wrap them into the form that
    // receives one.
    schema.Inherit<BasicPanel>()
        .Field("rateMe", &PNL_Popups::rateMe)
        .Field("starsNeededText", &PNL_Popups::starsNeededText)
        .Operation("SetMorvikPopupShown", [](PNL_Popups&, bool shown) { SetMorvikPopupShown(shown); })
        .Operation("SetAusPackShown", [](PNL_Popups&, bool shown) { SetAusPackShown(shown); })
        .Operation("OpenCurrentSeason", &PNL_Popups::OpenCurrentSeason)
        .Operation("OpenSeason", &PNL_Popups::OpenSeason)
        .Operation("BtnQuit", &PNL_Popups::BtnQuit);
    // Six answers share one handler, so a new answer of that kind needs just its name in this
    // list.
    for (const char* answer : {"BtnFeedbackTooEasy", "BtnFeedbackTooHard", "BtnFeedbackTooManyAds",
                               "BtnFeedbackNotEnoughVariety", "BtnNotifications", "BtnDeclineNotifications"})
        schema.Operation(answer, &PNL_Popups::Acknowledge);
}

bool PNL_Popups::RateMeShown() { return Game::Data().ReadKeyedBool(rateMeKey); }

void PNL_Popups::SetRateMeShown(bool shown) { SaveFlag(rateMeKey, shown); }

bool PNL_Popups::MorvikPopupShown() { return Game::Data().ReadKeyedBool(morvikKey); }

void PNL_Popups::SetMorvikPopupShown(bool shown) { SaveFlag(morvikKey, shown); }

bool PNL_Popups::AusPackShown() { return Game::Data().ReadKeyedBool(ausPackKey); }

void PNL_Popups::SetAusPackShown(bool shown) { SaveFlag(ausPackKey, shown); }

void PNL_Popups::SetStarsNeeded(int stars) { starsNeededText->SetText(std::to_string(stars)); }

void PNL_Popups::ShowRateMe() { rateMe->ShowRateMe(); }

// Relies on PNL_SeasonSelect::Inst being set, as does OpenSeason.
void PNL_Popups::OpenCurrentSeason() { PNL_SeasonSelect::Inst->OpenCurrentSeason(); }

void PNL_Popups::OpenSeason(int seasonIndex) { PNL_SeasonSelect::Inst->OpenSeason(seasonIndex); }

void PNL_Popups::BtnQuit() { Application::Quit(); }
