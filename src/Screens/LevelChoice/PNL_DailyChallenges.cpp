/*
 * Lays out one card for each open challenge, starting with today's, and moves between them by
 * button or by card selection, which share currentIndex. UpdateLevels rebuilds the cards, and
 * OnFrame keeps the countdown to the next challenge running.
 */
#include "Screens/LevelChoice/PNL_DailyChallenges.h"

#include "Engine/Assets/Schema.h"
#include "Engine/UI/Label.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Game/DailyChallenges.h"
#include "Screens/LevelChoice/UI_LevelButton_Challenge.h"

REGISTER_COMPONENT(PNL_DailyChallenges);

void PNL_DailyChallenges::Describe(Schema<PNL_DailyChallenges>& schema) {
    schema.Inherit<CarouselPanel>()
        .Field("levelButtonPrefab", &PNL_DailyChallenges::levelButtonPrefab)
        .Field("comingSoonTimerText", &PNL_DailyChallenges::comingSoonTimerText)
        .Operation("BtnNext", [](PNL_DailyChallenges& screen) { screen.BtnNext(); })
        .Operation("BtnPrev", &PNL_DailyChallenges::BtnPrev)
        .Operation("Refresh", &PNL_DailyChallenges::Refresh)
        .Operation("ToggleAnims", &PNL_DailyChallenges::ToggleAnims);
}

int PNL_DailyChallenges::CurrentMaxLevelIndex() {
    // Offsets start at 0 for today, so with 7 days to show the last one is offset 6.
    return DailyChallenges::Inst->GetOverallLevelIndex(DailyChallenges::Inst->daysToShow - 1);
}

void PNL_DailyChallenges::OnEnable() {
    CarouselPanel::OnEnable();
    ShowStarDisplay(false);
}

void PNL_DailyChallenges::UpdateLevels() {
    const DailyChallenges& challenges = *DailyChallenges::Inst;
    const int today = challenges.GetOverallLevelIndex(0);
    int days = 0;
    // Counts forward from today and stops at the first day with daysToShow or more whole days
    // left. With 7 days to show, a day with 6 left is counted and one with 7 ends the loop.
    while (days < challenges.daysToShow &&
           challenges.GetExpiryTime(today + days).Days() < challenges.daysToShow)
        ++days;

    currentButtons.Show(days, levelButtonPrefab, *buttonHolder);
    for (int day = 0; day < days; ++day) currentButtons[day].Init(today + day);
    StartAt(0);
}

void PNL_DailyChallenges::OnFrame() {
    if (currentButtons.Count() == 0) return;
    const DateTime now = TimeUtils::Now();
    // At 22:15:30 this leaves 1:44:30. At midnight exactly it is a full day, which TotalHours
    // shows as 24.
    const TimeSpan left = now.Date() + TimeSpan::FromDays(1) - now;
    comingSoonTimerText->SetText(
        fmt::format("{}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
}

void PNL_DailyChallenges::Step(int direction) {
    // The upper limit is applied before the lower one, so that an empty list, whose limit is -1,
    // still gives 0. With three cards, a step on from index 2 stays at 2.
    currentIndex = std::max(0, std::min(currentIndex + direction, currentButtons.Count() - 1));
    GlideTo(currentIndex);
}

void PNL_DailyChallenges::BtnNext(bool force) {
    if (force || !ScrollLocked()) Step(+1);
}

void PNL_DailyChallenges::BtnPrev() {
    if (!ScrollLocked()) Step(-1);
}

void PNL_DailyChallenges::ToggleAnims(bool on) {
    currentButtons.SetVisible(on);
    // Hiding the cards leaves currentIndex alone, so showing them returns to the same card.
    if (on) GlideTo(currentIndex);
}
