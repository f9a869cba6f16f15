/*
 * Fills a daily challenge card and counts down its remaining time. Two indexes matter:
 * OverallLevelIndex is the day's running number and finds the expiry time, while LevelIndex is
 * that number wrapped to the available levels and finds the level, its stars and the round to
 * launch.
 */
#include "Screens/LevelChoice/UI_LevelButton_Challenge.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/LocIDs.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Game/DailyChallenges.h"
#include "Game/LevelLaunch.h"
#include "Screens/LevelChoice/PNL_DailyChallenges.h"

REGISTER_COMPONENT(UI_LevelButton_Challenge);

namespace {

// Cuts off instead of rounding: 1 day and 23 hours gives 1 with DaysLeft. Under a second it gives
// 0 with SecsLeft.
std::pair<int, LocIDs> InLargestWholeUnit(TimeSpan span) {
    if (span.Days() > 0) return {span.Days(), LocIDs::DaysLeft};
    if (span.Hours() > 0) return {span.Hours(), LocIDs::HrsLeft};
    if (span.Minutes() > 0) return {span.Minutes(), LocIDs::MinsLeft};
    return {span.Seconds(), LocIDs::SecsLeft};
}

}  // namespace

void UI_LevelButton_Challenge::Describe(Schema<UI_LevelButton_Challenge>& schema) {
    schema.Inherit<UI_LevelButton>()
        .Field("timerText", &UI_LevelButton_Challenge::timerText)
        .Field("timeframeText", &UI_LevelButton_Challenge::timeframeText)
        .Field("pctPlayersBeatenText", &UI_LevelButton_Challenge::pctPlayersBeatenText);
}

void UI_LevelButton_Challenge::Init(int levelIndex) {
    const DailyChallenges& challenges = *DailyChallenges::Inst;
    const int count = static_cast<int>(challenges.levelData.size());
    OverallLevelIndex = levelIndex;
    // With 7 levels, day 17 plays level 17 % 7 = 3. An empty list skips the division by zero and
    // then fails the range check below.
    LevelIndex = count > 0 ? levelIndex % count : levelIndex;
    if (LevelIndex < 0 || LevelIndex >= count) Fail("Invalid challenge level index {0}", LevelIndex);

    const LevelData& level = challenges.levelData[LevelIndex];
    pctPlayersBeatenText->SetText(
        TextFormat::Percent(level.pctPlayersBeaten / 100.0, 0, Quorvant::LocManager::Locale()));
    ShowLevel(level, challenges.GetStarRating(LevelIndex), /*open=*/true);
    ShowTimeLeft();
}

// Once the time left is negative, the panel rebuilds its list instead of this card showing a
// negative time.
void UI_LevelButton_Challenge::OnFrame() {
    if (DailyChallenges::Inst->GetExpiryTime(OverallLevelIndex) < TimeSpan{})
        PNL_DailyChallenges::Inst->UpdateLevels();
    else
        ShowTimeLeft();
}

void UI_LevelButton_Challenge::ShowTimeLeft() {
    const auto [amount, unit] = InLargestWholeUnit(DailyChallenges::Inst->GetExpiryTime(OverallLevelIndex));
    timerText->SetText(std::to_string(amount));
    if (timeframeText->CSVLineNo() != unit) timeframeText->SetCSVLineNo(unit);
}

void UI_LevelButton_Challenge::BtnPlayLevel() {
    Tandrel::LaunchRound(PanelID::DailyChallenges, LevelIndex, /*isDailyChallenge=*/true);
}
