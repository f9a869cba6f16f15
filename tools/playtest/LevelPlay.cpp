/*
 * Opens levels, plays them by drawing strokes with the driver's pointer, and reports how that
 * went. World points go through PixelOver to pixels, and Stroke drags along them. Solve and Idle
 * each start an Attempt before their first stroke; this component looks on late in each frame,
 * also while a stroke is still being drawn, and its Finish hands back the Outcome. Solve, Idle and
 * HintPoints need an open level, so OpenLevel comes first and waits until drawing is possible.
 */
#include "playtest/LevelPlay.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/Utilities/ScreenMath.h"
#include "Game/DailyChallenges.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Game.h"
#include "LevelPlay/Drawing/DrawingManager.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "LevelPlay/Hints/HintTrigger.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "LevelPlay/Player/Player.h"

using Tandrel::Game;

namespace Playtest {
namespace {

constexpr float strokeSpeed = 4;
constexpr float worstShake = 0.08f;
constexpr float linePatience = 1;  // seconds for a released stroke to snap and settle

LevelSegment& OpenSegment() {
    if (!Game::CurrentLevelSegment) Fail("no level is open");
    return *Game::CurrentLevelSegment;
}

/// The path as an unsteady hand draws it: each axis wanders by a slow wave and a quick one.
std::vector<Vec2> Shaken(const std::vector<Vec2>& path, RandomStream& random) {
    constexpr float spacing = 0.05f;
    std::vector<Vec2> points;
    StrokeGeometry::Resample(path, spacing, points);
    std::vector<Vec2> errors(points.size());
    for (int axis = 0; axis < 2; ++axis) {
        for (const auto& [share, wavelength] : {std::pair(0.7f, 3.f), std::pair(0.3f, 1.f)}) {
            // The wave's advance from one point to the next. A wavelength of 3 at a factor of 1
            // gives about 0.105 radians, so 60 points make one wave.
            const float pace = 2 * Pi * spacing / (wavelength * random.Range(0.7f, 1.4f));
            const float phase = random.Range(0, 2 * Pi);
            for (size_t i = 0; i < points.size(); ++i)
                errors[i][axis] += share * worstShake * std::sin(phase + pace * float(i));
        }
    }
    // The two shares add up to 1, so one axis strays by 0.08 at most, but both together could
    // reach 0.113. MoveTowards holds the whole distance to 0.08.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = MoveTowards(points[i], points[i] + errors[i], worstShake);
    return points;
}

/// One attempt at the open level. It looks on from a component of its own, so that it misses nothing that
/// happens in the middle of a stroke.
class Attempt : public Component {
public:
    static Handle<Attempt> Begin() { return Object::Create("Attempt")->Add<Attempt>(); }

    bool Over() const { return outcome.end != Outcome::End::StillPlaying; }
    /// The next trigger that the character has reached and that has not been handed out yet.
    Handle<TutorialTrigger> TakeReached() { return taken < reached.size() ? reached[taken++] : nullptr; }

    Outcome Finish() {
        SetEnabled(false);  // the level may be gone before the end of the next frame
        Owner().Destroy();
        // Over is asked first, so that the level is not looked for after a win or a death, when it
        // may be closed.
        if (!Over() && !OpenSegment().PlayBegun()) outcome.end = Outcome::End::NeverStarted;
        return outcome;
    }

    Outcome outcome;

private:
    void OnLateFrame() override {
        // The first ending stands: from here on the outcome no longer changes.
        if (Over()) return;
        ++outcome.frames;
        const LevelSegment& level = OpenSegment();
        outcome.leadUsed = Game::LeadUsed();
        const Handle<Player> player = Game::PlayerInstance;
        if (!player) {
            // lastSeen and stoodStill keep the values of the last frame that still had a
            // character, and Describe tells the death from them.
            outcome.end = Outcome::End::Died;
            return;
        }
        outcome.lastSeen = player->Owner().Position();
        outcome.stoodStill = glm::length(player->rb->Velocity()) < player->minMovementSpeed;
        // Play that has begun and is no longer started counts as won. A missing character has
        // already returned above, so a death does not get this far.
        if (level.PlayBegun() && !Game::LevelStarted()) {
            outcome.end = Outcome::End::Won;
            outcome.stars = level.CurrentStarsAwarded();
        }
        for (const auto& object : level.resettableObjects)
            if (const auto trigger = object.As<TutorialTrigger>(); trigger && IsNewlyReached(*trigger))
                reached.push_back(trigger);
    }

    bool IsNewlyReached(const TutorialTrigger& trigger) {
        // Each trigger is handed out once, however long the character stays on it.
        if (std::count(reached.begin(), reached.end(), &trigger)) return false;
        trigger.Get<Collider>()->GetContacts(touching);
        return std::any_of(touching.begin(), touching.end(),
                           [](const auto& other) { return other->Owner().HasTag("Player"); });
    }

    std::vector<Handle<TutorialTrigger>> reached;
    size_t taken = 0;
    std::vector<Handle<Collider>> touching;
};

std::vector<Vec2> EraserPath(const EraserHintTrigger& trigger) {
    constexpr int samples = 20;
    std::vector<Vec2> path;
    for (int i = 0; i <= samples; ++i) path.emplace_back(trigger.GetEraserPos(float(i) / samples));
    return path;
}

/// The screen that was left behind may have queued some.
void DismissPopups(Driver& game) {
    // Each press gets 30 frames after it to take effect; a popup still there after 20 of them is a
    // failure.
    for (int presses = 0; !game.Popup().empty(); ++presses) {
        if (presses == 20) Fail("the popup {} does not close", game.Popup());
        game.Back();
        game.Wait(30);
    }
}

bool WaitForStart(Driver& game) {
    return game.WaitFor([] { return OpenSegment().PlayBegun(); }, linePatience);
}

}  // namespace

std::vector<LevelAddress> AllLevels() {
    std::vector<LevelAddress> levels;
    // The address is a copy, so each list counts its levels from 0. The count also rises past a
    // path that is already known, so the level keeps its true index in its own list.
    const auto add = [&](LevelAddress address, const std::vector<LevelData>& list) {
        for (const LevelData& entry : list) {
            address.path = entry.path;
            if (std::ranges::count(levels, entry.path, &LevelAddress::path) == 0) levels.push_back(address);
            ++address.level;
        }
    };
    const auto& seasons = Game::Inst->seasonDefinitions;
    for (int season = 0; season < std::ssize(seasons); ++season)
        for (int book = 0; book < seasons[season]->SketchbookCount(); ++book)
            add({.season = season, .book = book}, seasons[season]->sketchbookDefinitions[book]->levelPaths);
    if (DailyChallenges::Inst) add({.challenge = true}, DailyChallenges::Inst->levelData);
    return levels;
}

void OpenLevel(Driver& game, const LevelAddress& address) {
    const auto& seasons = Game::Inst->seasonDefinitions;
    const auto [challenge, season, book, level, path] = address;
    // The checks go from season to book to level, since each one makes the lookup in the next
    // valid.
    if (!challenge && (season >= std::ssize(seasons) || book >= seasons[season]->SketchbookCount() ||
                       level >= seasons[season]->sketchbookDefinitions[book]->LevelCount()))
        Fail("there is no level {} {} {}", season, book, level);
    // It is no failure when the fade outlasts these 10 seconds: the level is opened all the same.
    game.WaitFor([] { return !Fader::Inst->Owner().IsActive(); }, 10);
    for (PanelID screen : ValuesOf<PanelID>())
        if (screen != PanelID::HUD && screen != PanelID::Popups &&
            PanelManager::Instance->IsScreenEnabled(screen))
            PanelManager::Instance->DisableScreenInstant(screen);
    Game::Inst->LeaveDailyChallenge();
    challenge ? Game::Inst->StartRound(level, true) : Game::Inst->StartQuickPlay(season, book, level);
    WaitUntilDrawingIsPossible(game);
    DismissPopups(game);
}

void WaitUntilDrawingIsPossible(Driver& game) {
    const auto possible = [] {
        return Game::CurrentLevelSegment && Game::PlayerInstance && DrawingManager::Inst->Enabled() &&
               !Fader::Inst->Owner().IsActive();
    };
    if (!game.WaitFor(possible, 15)) Fail("drawing never became possible");
}

Vec2 PixelOver(Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); }

void Stroke(Driver& game, const std::vector<Vec2>& points) {
    std::vector<Vec2> pixels(points.size());
    std::ranges::transform(points, pixels.begin(), PixelOver);
    // The speed in pixels is measured as the screen distance from x 0 to x 4: at 100 pixels a
    // unit, 400 a second. All pixels are fixed before the drag, so a camera that moves meanwhile
    // is not followed.
    game.Drag(pixels, glm::distance(PixelOver({}), PixelOver({strokeSpeed, 0})));
}

std::vector<Vec2> HintPoints(std::optional<int> index) {
    const LevelSegment& level = OpenSegment();
    const int wanted = index.value_or(level.CurrentHintIndex());
    if (wanted < 0 || wanted >= std::ssize(level.hintLineRenderers))
        Fail("the level has no hint line {}", wanted);
    const std::vector<Vec3>& points = level.hintLineRenderers[wanted]->Positions();
    return {points.begin(), points.end()};
}

std::string Outcome::Describe() const {
    if (end == End::NeverStarted) return "the stroke left no line, so play never began";
    const char* what = end == End::Won            ? "won"
                       : end == End::StillPlaying ? "still playing"
                       : stoodStill               ? "died standing still"
                                                  : "died";
    return fmt::format("{} at ({:.2f}, {:.2f}) after {:.1f} s, with {:.2f} lead used", what, lastSeen.x,
                       lastSeen.y, float(frames) * Time::step, leadUsed);
}

Outcome Solve(Driver& game, const SolveOptions& options) {
    // One stream serves the whole attempt, so each stroke shakes differently while a seed still
    // repeats the same hand.
    RandomStream hand(options.shakeSeed.value_or(0));
    const auto stroke = [&](const std::vector<Vec2>& path) {
        Stroke(game, options.shakeSeed ? Shaken(path, hand) : path);
    };
    if (options.withHint && !OpenSegment().HintEnabled()) game.Tap("BtnHint");
    game.Wait(options.hesitation);

    const Handle<Attempt> attempt = Attempt::Begin();
    int hint = 0;
    stroke(HintPoints(hint));
    // When the first stroke does not start play, the loop is skipped and Finish can report
    // NeverStarted.
    for (bool begun = WaitForStart(game);
         begun && !attempt->Over() && attempt->outcome.frames < options.maxFrames;) {
        const Handle<TutorialTrigger> trigger = attempt->TakeReached();
        if (!trigger) {
            game.Wait();
            continue;
        }
        // The trigger's delay in whole frames, rounded up: 0.51 s at a step of 0.02 s makes 26,
        // plus 2 to spare.
        game.Wait(int(std::ceil(trigger->Delay() / Time::step)) + 2 + options.hesitation);
        if (attempt->Over()) break;
        if (const auto eraser = trigger.As<EraserHintTrigger>()) {
            game.Tap("BtnSetErasing");
            stroke(EraserPath(*eraser));
            // Pressed only if another hint line is still to be drawn.
            if (!attempt->Over() && hint + 1 < std::ssize(OpenSegment().hintLineRenderers))
                game.Tap("BtnSetLocked");
        } else {
            stroke(HintPoints(++hint));
        }
    }
    return attempt->Finish();
}

Outcome Idle(Driver& game) {
    const Handle<Attempt> attempt = Attempt::Begin();
    // Buttons and walls take some of the places.
    for (float x : {-5.3f, 5.3f}) {
        // Nine heights on each side, from 2.8 down to -2.8, until one dash starts play.
        for (float y = 2.8f; y > -3 && !OpenSegment().PlayBegun(); y -= 0.7f) {
            // The test for buttons asks about the pointer, so it must be moved there before.
            game.MoveTo(PixelOver({x, y}));
            if (VaskUtils::IsPointerOverUI()) continue;
            Stroke(game, {{x, y}, {x * 0.95f, y}});
            game.Wait(4);
        }
    }
    // An attempt still running after 60 seconds comes back as StillPlaying.
    if (OpenSegment().PlayBegun()) game.WaitFor([&] { return attempt->Over(); }, 60);
    return attempt->Finish();
}

}  // namespace Playtest
