/*
 * Makes up the next input of a random player, as lines of text for something else to carry out.
 * NextMove keeps a mood for a while, and either rests or chooses among pressing buttons, drawing,
 * scribbling and disturbing the game, by the state that it finds. It does not act on the game
 * itself, so a move should be carried out before the next is asked for. The same seed gives the
 * same moves only while the game answers alike.
 */
#include "playtest/Monkey/Monkey.h"

#include <fmt/format.h>

#include "Engine/Core/Input.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/Player.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using Tandrel::Game;

constexpr int framesToSettle = 45;
const char* const windowSizes[] = {"1280x720", "1920x1080", "1024x768", "2400x1080",
                                   "640x360",  "900x900",   "700x1000", "1600x400"};

bool Shown(PanelID screen) { return PanelManager::Instance->IsScreenShown(screen); }

bool CanDraw() {
    return Shown(PanelID::HUD) && !Shown(PanelID::Popups) && Game::CurrentLevelSegment &&
           Game::PlayerInstance && DrawingManager::Inst->Enabled() && !Fader::Inst->Owner().IsActive();
}

bool HasHintToTrace() {
    const LevelSegment& level = *Game::CurrentLevelSegment;
    return level.CurrentHintIndex() < std::ssize(level.hintLineRenderers);
}

/// Where the pointer does more than press buttons.
bool OnCanvas() {
    return !Shown(PanelID::Popups) && (Shown(PanelID::ColourIt) || Shown(PanelID::DrawIn) ||
                                       Shown(PanelID::Scratchie) || Shown(PanelID::PencilSelect));
}

/// Whether it leaves a screen, or the game, before all has been seen.
bool LeadsAway(const Ui::PressableButton& button) {
    // Words match anywhere in an operation, with upper and lower case told apart, so "Background"
    // would count as "Back".
    for (const std::string& operation : button.operations)
        for (const char* word : {"Back", "Home", "Restart", "Retry", "Quit"})
            if (operation.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

// The game's own source has the same seed.
Monkey::Monkey(const Driver& game, uint64_t seed) : game(game), random(~seed) {}

std::string Monkey::NextMove() {
    if (--movesInMood < 0) {
        mood = static_cast<Mood>(Between(0, 2));
        movesInMood = Between(20, 120);
    }
    const bool hasRested = std::exchange(rested, false);
    // Interrupt may have left the pointer down, so this move and the next one lift it first.
    if (hasRested && Chance(0.004f)) return "release\nhub";
    if (hasRested && CanDraw() && !Game::CurrentLevelSegment->PlayBegun() &&
        Chance(mood == Mood::Keen ? 0.9f : 0.15f))
        return fmt::format("release\nshaky {} {}", Between(1, 9999), Chance(0.8f) ? 1200 : Between(60, 400));
    return Chance(mood == Mood::Frantic ? 0.35f : 0.55f) && !hasRested ? Rest() : Choose();
}

std::string Monkey::Choose() {
    // The chances below are tried in turn, so each applies only if those before it failed: outside
    // the Keen mood "back" comes at 0.94 x 0.07, about 0.066.
    const float mischief = mood == Mood::Keen ? 0.3f : 1;
    if (Chance(0.06f * mischief)) return Disturb();
    if (Chance(0.07f * mischief)) return "back";
    if (Chance(0.05f * mischief)) return Interrupt();
    if (CanDraw() && Chance(0.65f)) return PlayLevel();
    if (Chance(OnCanvas() ? 0.55f : 0.15f * mischief)) return Scribble();
    return PressButton();
}

std::string Monkey::PressButton() {
    const std::vector<Ui::PressableButton> buttons = Ui::PressableButtons();
    if (buttons.empty()) return Scribble();
    // The same button counts anew on another set of screens or under another popup.
    const std::string place = fmt::format("{} {} ", fmt::join(game.Screens(), " "), game.Popup());
    const Ui::PressableButton* chosen = nullptr;
    float total = 0;
    for (const Ui::PressableButton& button : buttons) {
        // 1 for a button not pressed here yet, 0.5 after three presses; it never reaches zero, so
        // old buttons stay possible.
        const float novelty = 1 / std::sqrt(1.0f + float(presses[place + button.name]));
        const float weight = novelty * (mood != Mood::Frantic && LeadsAway(button) ? 0.25f : 1);
        total += weight;
        // Picks by weight in one pass. With weights 1 and 0.5, the second replaces the first at
        // 0.5 / 1.5, so they end at 2/3 and 1/3.
        if (!chosen || Chance(weight / total)) chosen = &button;
    }
    ++presses[place + chosen->name];
    const Vec2 at = chosen->screenPoint / Vec2(Screen::Size());
    const std::string click = fmt::format("click {:.4f} {:.4f}  # {}", at.x, at.y, chosen->name);
    return Chance(0.05f) ? click + "\n" + click : click;
}

std::string Monkey::PlayLevel() {
    if (HasHintToTrace() && Chance(0.4f)) return "trace";
    std::string stroke = "stroke";
    Vec2 at(random.Range(-5.5f, 5.5f), random.Range(-3.2f, 3.2f));
    if (Chance(0.4f)) at = Vec2(Game::PlayerInstance->Owner().Position());
    const float reach = Chance(0.2f) ? 0.1f : 1.5f;
    for (int points = Between(2, 6); points > 0; --points) {
        at += Vec2{random.Range(-reach, reach), random.Range(-reach, reach)};
        // Only the written point is held within 9; the walk itself goes on from where it was.
        stroke += fmt::format(" {:.2f} {:.2f}", Clamp(at.x, -9.0f, 9.0f), Clamp(at.y, -9.0f, 9.0f));
    }
    return stroke;
}

std::string Monkey::Interrupt() {
    // The pointer stays down, through whatever comes next.
    if (Input::PointerHeld()) return Chance(0.5f) ? "release" : "move" + Places(1);
    std::string move = "press" + Places(1);
    for (int steps = Between(0, 4); steps > 0; --steps) move += "\nmove" + Places(1);
    return move;
}

std::string Monkey::Disturb() {
    // One draw is split into bands, so each bound less the one before is that move's chance: 0.10
    // for "suspend", 0.12 for "draw".
    const float pick = random.Value();
    if (pick < 0.15f) return "focus off";
    if (pick < 0.35f) return "focus on";
    if (pick < 0.45f) return "suspend";
    if (pick < 0.6f) return fmt::format("lag {}", Between(1, 20));
    if (pick < 0.75f) return fmt::format("resize {}", windowSizes[Between(0, std::size(windowSizes) - 1)]);
    if (pick < 0.85f) return fmt::format("clock {}", Between(-30, 50));
    if (pick < 0.86f) return fmt::format("clock {}", 24 * Between(-60, 60));
    return pick < 0.88f ? "restart" : "draw";
}

std::string Monkey::Scribble() {
    if (Chance(0.45f)) return "click" + Places(1);
    if (Chance(OnCanvas() ? 0.3f : 0.1f)) return fmt::format("hold {}", Between(1, 300));
    return "drag" + Places(Between(2, OnCanvas() ? 12 : 4));
}

std::string Monkey::Rest() {
    const int frames = mood == Mood::Frantic ? Between(1, 20)
                       : Chance(0.05f)       ? Between(100, 600)
                                             : Between(20, 90);
    // A Frantic rest is at most 20 frames and so never counts.
    rested = frames >= framesToSettle;
    return fmt::format("wait {}", frames);
}

std::string Monkey::Places(int count) {
    std::string words;
    // Two numbers a point, each with a space before it so that they can follow a word. They reach
    // slightly past the window's edges.
    for (int i = 0; i < 2 * count; ++i) words += fmt::format(" {:.3f}", random.Range(-0.02f, 1.02f));
    return words;
}

}  // namespace Playtest
