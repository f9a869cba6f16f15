/*
 * Plays a round to its end and taps through the screens that follow. `WinWith` needs an open level
 * that wins by itself, such as the one from `OpenQuickLevel`, and leaves the end screen up for
 * `TapToEnd` or `TapThrough`.
 */
#include "Support/RoundFixture.h"

#include <algorithm>

#include "Engine/UI/Label.h"

void RoundFixture::WinWith(int stars) {
    // Three stars take 1 pass, two take 10 and one takes 19, which spend 0.6, 6 and 11.4 of the 12
    // lead.
    const int passes = 1 + (3 - stars) * 9;  // of 0.6 lead, behind the character
    std::vector<Vec2> points;
    // Points alternate between the two ends, and each is 0.01 higher than the last.
    for (int i = 0; i <= passes; ++i) points.emplace_back(i % 2 ? -4.6f : -5.2f, -1.7f + 0.01f * i);
    Playtest::Stroke(game, points);
    ASSERT_TRUE(game.WaitFor(PNL_EOR::Active, 2));
    ASSERT_EQ(PNL_EOR::RoundEarnedStars(), stars);
}

void RoundFixture::TapToEnd() {
    for (int frame = 0; frame < 1800 && PNL_EOR::Active(); ++frame) {
        // The order is a preference: the first of these that can be tapped now is taken, and a
        // frame passes when none can.
        const auto buttons = {"BtnNextLevel", "BtnHideCurrentPopup", "SelectItem"};
        const auto ready = std::ranges::find_if(buttons, [this](const char* name) { return CanTap(name); });
        ready == buttons.end() ? game.Wait() : game.Tap(*ready);
    }
    ASSERT_FALSE(PNL_EOR::Active());
}

void RoundFixture::TapThrough() {
    TapToEnd();
    if (Shows("Scratchie")) game.Tap("NoThanks");
    Playtest::WaitUntilDrawingIsPossible(game);
}

void RoundFixture::Settle() {
    game.Wait(150);
    // Going back only when the news is up keeps the press from acting on the screen beneath.
    if (game.Popup() == "WhatsNew") game.Back();
    game.Wait(30);
}

bool RoundFixture::CanTap(const std::string& name) const { return std::ranges::count(game.Buttons(), name); }

bool RoundFixture::Shows(const std::string& screen) const {
    return std::ranges::count(game.Screens(), screen);
}

Object& RoundFixture::Part(const Component& screen, const std::string& path) {
    return *screen.Owner().Find(path);
}

std::string RoundFixture::TextOf(const Component& screen, const std::string& path) {
    return Part(screen, path).Get<Label>()->Text();
}
