/*
 * Exercises carousels, buttons, faders, hints and other widgets through simulated pointer input
 * and counted frames. Scenes are loaded from YAML, a gesture or call starts a movement, and the
 * tests then look at positions, scales, sounds and recorded callbacks. Frames last a sixtieth of a
 * second, so frame counts stand for exact durations. Several widgets keep static state, such as
 * the button lock and the shared cooldown, which links objects within a scene.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Buttons/ButtonWithCooldown.h"
#include "Foundation/UI/Buttons/SuperButton.h"
#include "Foundation/UI/Overlays/AnimatedReveal.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Overlays/SimpleFTUE.h"
#include "Foundation/UI/Overlays/UI3DBackground.h"
#include "Foundation/UI/Scrolling/HorizontalScrollSnap.h"
#include "Foundation/UI/Scrolling/ScrollSnap.h"
#include "Foundation/UI/Sound/QuorvantAudioUITrigger.h"
#include "Foundation/Utilities/RectMath.h"
#include "Platform/Host.h"
#include "Platform/Preferences.h"
#include "Support/UiFixture.h"

namespace {

using Names = std::vector<std::string>;
// Resting items are measured against this point of the screen, where the carousels and the scroll
// view have their centre.
const Vec2 middle{960, 540};

// Six cards lie 450 units apart, a cell of 400 plus 50 of spacing, so the nearest card changes
// once the strip has moved 225. Card2 is the one chosen at the start. "heard" notes a chosen card
// with "+" and one that is left with "-".
class Carousel : public UiFixture {
protected:
    void SetUp() override {
        Load(R"(
children:
  - use: UI/Carousel
    cell: 400
    spacing: 50
    children: [{use: UI/Pressable, name: Card$i, repeat: 6}]
)");
        Snap().Refresh(
            2, [this](int i) { heard.push_back(fmt::format("+{}", i)); },
            [this](int i) { heard.push_back(fmt::format("-{}", i)); });
        game.Run();
    }
    ScrollSnap& Snap() const { return Find<ScrollSnap>("Carousel"); }
    // Three seconds are ample for the strip to settle. The card's position on screen is checked as
    // well as the index, since the index alone would also fit a strip that stopped off centre.
    void ExpectToRestOn(int index) {
        game.Run(180);
        EXPECT_FALSE(Snap().Moving());
        EXPECT_EQ(Snap().ClosestIndex(), index);
        EXPECT_NEAR(PointOf(fmt::format("Card{}", index)).x, middle.x, 0.01f);
    }

    Names heard;
};

TEST_F(Carousel, OpensOnItsItemSilentlyAndIsFlungToAnother) {
    EXPECT_NEAR(PointOf("Card2").x, middle.x, 0.01f);
    // Choosing the opening card calls the callback but must not tick.
    EXPECT_FALSE(Audio::IsPlaying("UI_Tick"));

    // 200 units is less than the 225 at which Card3 gets nearer, so only the speed of the release
    // can carry the strip on.
    Pull(middle, {-200, 0}, 5);
    Release();
    EXPECT_EQ(heard, Names{"+2"}) << "the finger let go before half way";
    ASSERT_GT(game.RunUntil([&] { return heard.size() > 1; }), 0);
    EXPECT_TRUE(Audio::IsPlaying("UI_Tick"));
    ExpectToRestOn(3);
    // Card3 is reported twice, so the callback for a chosen card must bear being called again with
    // the same index.
    EXPECT_EQ(heard, (Names{"+2", "-2", "+3", "+3"}));
}

TEST_F(Carousel, StopsAtItsEndsAndNeverPicksAnInactiveItem) {
    // 900 units are exactly the two cards down to Card0, and the speed of the pull would carry the
    // strip beyond it.
    Pull(middle, {900, 0}, 4);
    Release();
    ExpectToRestOn(0);

    // An index past the end is clamped to the last card, 5.
    Snap().SnapToIndex(10, /*immediate=*/false);
    ExpectToRestOn(5);

    // The strip is resting on the card that disappears. The pull goes towards the end, where Card4
    // is now the last one that can be chosen.
    Find("Card5").SetActive(false);
    Pull(middle, {-100, 0}, 10);
    Release();
    ExpectToRestOn(4);
}

TEST_F(Carousel, TheWheelStepsAndALockHoldsItStill) {
    MoveTo(middle);
    // Two quick turns add up, from Card2 to Card4, even though the first step has not finished.
    TurnWheel(-1);
    TurnWheel(-1);
    ExpectToRestOn(4);

    Pull(middle, {300, 0}, 10);
    // The lock comes in the middle of a drag. The strip must still settle: 300 of 450 units back
    // from Card4 is nearest to Card3.
    Snap().SetLocked(true);
    Release();
    ExpectToRestOn(3);
    Pull(middle, {900, 0}, 4);
    Release();
    TurnWheel(1);
    ExpectToRestOn(3);
}

using Widgets = UiFixture;

TEST_F(Widgets, AStripSnapsAndReportsWhileItMoves) {
    // ScrollSnap: false takes the carousel's own snapping off, so that HorizontalScrollSnap alone
    // moves the strip. Items are 300 units apart.
    Load(R"(
children:
  - use: UI/Carousel
    cell: 300
    spacing: 0
    ScrollSnap: false
    HorizontalScrollSnap: {}
    children: [{name: Day$i, repeat: 5, UiRect: {}}]
)");
    auto& strip = Find<HorizontalScrollSnap>("Carousel");
    std::map<std::string, float> distances;
    strip.OnItemPosChanged.Connect([&](UiRect& item, float distance) { distances[item.Name()] = distance; });
    const auto idle = [&] { return strip.ScrollState() == HorizontalScrollSnap::ScrollStates::Idle; };
    strip.RefreshItemList();
    strip.SetTargetItem(1, /*immediate=*/true);
    game.Run();
    EXPECT_NEAR(PointOf("Day1").x, middle.x, 0.01f);
    // An immediate jump reports no positions; reports belong to movement.
    EXPECT_TRUE(distances.empty());

    // The slow pull leaves the strip about 500 / 300 = 1.67 items past Day1, which is closer to
    // Day3. The next item is still counted from Day1, so the strip ends on index 2.
    Pull(middle, {-500, 0}, 50);
    strip.NextItem();  // pressed while the strip is off its last resting place
    Release();
    game.RunUntil(idle);
    EXPECT_EQ(strip.SnapIndex(), 2);
    // 200 of 300 units is more than half way, so even a slow release goes on to Day3.
    Pull(middle, {-200, 0}, 30);
    Release();
    game.RunUntil(idle);
    EXPECT_EQ(strip.GetSnappedItem()->Name(), "Day3");
    // Distances are measured from the snapped item and are positive on the left too: Day1 is two
    // items of 300 away from Day3.
    EXPECT_NEAR(distances["Day1"], 600, 0.01f);

    strip.NextItem();
    EXPECT_EQ(game.RunUntil(idle), 6);  // 300 units at 3000 a second
    // Day4 is the last item, so the strip stays there and does not go round.
    strip.NextItem();
    game.Run(30);
    EXPECT_NEAR(PointOf("Day4").x, middle.x, 0.01f);
}

TEST_F(Widgets, ItemsShrinkNearTheEndsAndARowGoesRound) {
    // The view reaches 200 units to either side. The item at 300 is outside it and is held at
    // minScale rather than shrinking to nothing.
    Load(R"(
children:
  - UiRect: {size: 400}
    ScrollView: {content: List, movement: Unrestricted}
    ScrollShrink: {minScale: 0.2}
    children:
      - name: List
        UiRect: {}
        children: [{name: At$item, repeat: [0, -150, 300], at: [$item, 0], ScrollShrinkItem: {}}]
  - name: Row
    use: UI/Row
    spacing: 0
    ItemScroller: {layoutGroup: ., speed: 600, scrollDepth: 100}
    children: [{name: Item$i, repeat: 3, UiRect: {size: 100}}]
)");
    for (const auto& [name, scale] : {std::pair{"At0", 1.0f}, {"At-150", 0.5f}, {"At300", 0.2f}})
        EXPECT_FLOAT_EQ(Find(name).LocalScale().x, scale) << name;

    const float before = PointOf("Item1").x;
    // 15 frames at 600 a second move the row by 150 units. Item0 is 100 wide, so it has gone past
    // and been put last.
    game.Run(15);
    EXPECT_EQ(Find("Item0").SiblingIndex(), 2);
    // Moving Item0 to the end would by itself shift the others by its width. The smooth 150 shows
    // that the scroller makes up for it.
    EXPECT_NEAR(PointOf("Item1").x, before - 150, 0.1f);
}

class Buttons : public UiFixture {
protected:
    void SetUp() override {
        Load(R"(
children:
  - {name: A, at: [-600, 0], UiRect: {size: 100}, SuperButton: {}}
  - {name: B, at: [-400, 0], UiRect: {anchor: Top, size: 100}, SuperButton: {animationType: MoveUpDown}}
  - {name: Cool$i, repeat: 2, at: [$(400 + i * 200), 0], UiRect: {size: 100}, ButtonWithCooldown: {}}
  - {use: UI/Button, name: Kit, text: Play}
)");
        // Every button notes its name when its action runs, not when it is pressed, so "acted"
        // shows which clicks were let through and in which order.
        for (const auto& button : scene->GetAllBelow<Button>())
            button->onClick.Connect([this, button] { acted.push_back(button->Name()); });
    }

    Names acted;
};

TEST_F(Buttons, OneActsAfterItsAnimationAndLocksTheOthers) {
    Click(PointOf("A"));
    EXPECT_GT(Find("A").LocalScale().x, 1.1f);
    // Falls into A's animation, during which the other buttons are locked.
    Click(PointOf("B"));
    EXPECT_NEAR(game.RunUntil([&] { return !acted.empty(); }), 10, 1);
    // The scale is back to 1 by the time the action runs.
    EXPECT_EQ(Find("A").LocalScale().x, 1);
    // 14 frames are about 0.23 seconds, so the tap on B comes too early.
    game.Run(14);
    Tap("B");
    EXPECT_EQ(acted, Names{"A"}) << "within 0.3 s of the action";

    const auto rest = Pixels("B");
    Click(PointOf("B") - Vec2(0, 20));
    // B moves instead of growing, and its position shifts as soon as it is clicked.
    EXPECT_NEAR(Pixels("B")[1], rest[1] + 10, 1);
    game.Run(40);
    EXPECT_EQ(acted, (Names{"A", "B"}));
    // Compared exactly: a small remainder would add up with repeated clicks.
    EXPECT_EQ(Pixels("B"), rest);
}

TEST_F(Buttons, OneSwitchedOffMidwayIsRestoredAndDoesNotAct) {
    Click(PointOf("A"));
    Find("A").SetActive(false);
    // No frame has run, so the scale is restored while the object is being switched off.
    EXPECT_EQ(Find("A").LocalScale().x, 1);
    Find("A").SetActive(true);
    game.Run(40);
    EXPECT_EQ(acted, Names{});
    // The interrupted click must also have released the lock, or this tap would be ignored.
    Tap("A");
    EXPECT_EQ(acted, Names{"A"});
}

TEST_F(Buttons, AKitButtonSquashesAndSoundsUnlessItIsLocked) {
    // The locked pass has to come first, because the sound and the entry in "acted" from the other
    // pass would still be there.
    for (const bool interactable : {false, true}) {
        Find<Button>("Kit").SetInteractable(interactable);
        EXPECT_EQ(Find<CanvasGroup>("Kit").alpha, interactable ? 1 : 0.5f);
        Press(PointOf("Kit"));
        EXPECT_EQ(Find("Face").LocalScale().y < 1, interactable);
        Release();
        EXPECT_EQ(Audio::IsPlaying("UI_In"), interactable);
        game.Run(30);
        EXPECT_EQ(acted.size(), interactable ? 1u : 0u);
        EXPECT_EQ(Find("Face").LocalScale().y, 1);
    }
}

TEST_F(Buttons, CooldownButtonsShareOneCooldown) {
    Click(PointOf("Cool0"));
    // Ten frames are within the cooldown; the 18 frames further down, 0.3 seconds, are enough to
    // end it.
    game.Run(10);
    Click(PointOf("Cool1"));
    EXPECT_EQ(acted, Names{"Cool0"});
    // Clears the cooldown for all the buttons, so Cool1 can act at once.
    ButtonWithCooldown::ForceReset();
    Click(PointOf("Cool1"));
    game.Run(18);
    Click(PointOf("Cool0"));
    EXPECT_EQ(acted, (Names{"Cool0", "Cool1", "Cool0"}));
}

class Fades : public UiFixture {
protected:
    void SetUp() override { Load("children: [{use: UI/Pressable, name: Behind}, {use: UI/Fader}]"); }
    void Start(float duration) {
        // One action serves for the midpoint and the end. The starting frame is captured when the
        // lambda is made, so both count from the same moment.
        const auto note = [this, start = Time::Frame()] {
            moments.push_back(
                fmt::format("alpha {} after {}", Find<CanvasGroup>("Fader").alpha, Time::Frame() - start));
        };
        Fader::Inst->StartFade(duration, note, note);
    }
    bool Covering() const { return Find("Fader").ActiveSelf(); }

    Names moments;
};

TEST_F(Fades, CoverTheScreenForTheMidpointAndBlockThePointer) {
    EXPECT_FALSE(Covering());
    Start(0.99f);
    // The fader covers the button behind it from the first frame, before it is opaque.
    EXPECT_TRUE(Ui::PressableButtons().empty());
    // Half of 0.99 seconds is 29.7 frames, rounded up to 30 steps. Counting from frame 0 the last
    // step falls in frame 29, where the second half begins and ends 29 frames later, in 58.
    game.Run(70);
    // Each half takes 30 steps, the first of them in the frame that starts it.
    EXPECT_EQ(moments, (Names{"alpha 1 after 29", "alpha 0 after 58"}));
    EXPECT_FALSE(Covering());

    moments.clear();
    // With no duration both actions run inside the call, still in order and with the alpha each of
    // them expects.
    Start(0);
    EXPECT_EQ(moments, (Names{"alpha 1 after 0", "alpha 0 after 0"}));
    EXPECT_FALSE(Covering());
}

TEST_F(Fades, DarkeningLetsThePointerThroughAndItsEndCancelsAFade) {
    Fader::Inst->Darken(true);
    EXPECT_EQ(Find<CanvasGroup>("Fader").alpha, 0.5f);
    // The button behind stays pressable, unlike during a fade.
    EXPECT_EQ(Ui::PressableButtons().size(), 1u);
    Start(1);
    // Ends the fade that has just begun as well. Neither of its actions may run, although 70
    // frames would have been enough for the full second.
    Fader::Inst->Darken(false);
    game.Run(70);
    EXPECT_EQ(moments, Names{});
}

TEST_F(Fades, AFailingActionDoesNotLeaveTheScreenCovered) {
    // The midpoint action throws. The fade must still run to its end, or the player would be left
    // with a covered screen.
    Fader::Inst->StartFade(0.2f, [] { Fail("no level"); }, {});
    game.Run(20);
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    EXPECT_FALSE(Covering());
}

TEST_F(Widgets, FirstTimeHintsShowOnceEachInOrder) {
    // Marks Tip0 as shown before the scene loads, so the hints begin with Tip1. The key is the
    // path of the SimpleFTUE object plus the hint's name; the Holder in between is not part of it.
    Platform::Prefs().SetInt("SimpleFTUE_Shown_Canvas/Tips/Tip0", 1);
    Load(R"(
children:
  - name: Tips
    SimpleFTUE: {ftueHierarchy: Holder, ftueSubScreens: [Tip0, Tip1, Tip2]}
    children:
      - {name: Holder, children: [{use: UI/Pressable, name: Tip$i, repeat: 3, onClick: SimpleFTUE.FTUEComplete}]}
)");
    for (const char* expected : {"Tip1", "Tip2"}) {
        ASSERT_EQ(Ui::PressableButtons().size(), 1u);
        EXPECT_EQ(Ui::PressableButtons()[0].name, expected);
        Tap(expected);
        EXPECT_FALSE(Find("Holder").ActiveSelf());
        // Completing a hint does not bring up the next one; that happens when the object is
        // enabled again.
        Find("Tips").SetActive(false);
        Find("Tips").SetActive(true);
    }
    EXPECT_FALSE(Find("Holder").ActiveSelf());
    // With no hint left to complete, the call is an error.
    EXPECT_THROW(Find<SimpleFTUE>("Tips").FTUEComplete(), Failure);
}

TEST_F(Widgets, SoundTriggersPlayTheirCueUnlessIgnoredOrLocked) {
    Load("children: [{name: Sound, AudioUITrigger: {}, QuorvantAudioUITrigger: {type: Purchase}}]");
    CallOperation(Find("Sound"), "UI_Off");
    EXPECT_TRUE(Audio::IsPlaying("UI_Other"));

    auto& trigger = Find<QuorvantAudioUITrigger>("Sound");
    // The ignored call has to stay silent and the locked one plays UI_Off, so the purchase sound
    // must not be heard until the trigger is unlocked.
    trigger.ignore = true;
    trigger.PlayAudio();
    trigger.ignore = false;
    trigger.OnSetButtonInteractable(false);
    trigger.PlayAudio();
    EXPECT_TRUE(Audio::IsPlaying("UI_Off"));
    EXPECT_FALSE(Audio::IsPlaying("UI_Purchase_Generic"));
    trigger.OnSetButtonInteractable(true);
    trigger.PlayAudio();
    EXPECT_TRUE(Audio::IsPlaying("UI_Purchase_Generic"));
}

TEST_F(Widgets, ALockedButtonCanSwapItsLook) {
    // Price and Lock are authored as if the button could be used. The first look therefore shows
    // that loading applies the locked state.
    Load(R"(
children:
  - name: Buy
    UiRect: {}
    SuperButton: {interactable: false, disableType: HierarchySwap,
                  enableWhenInteractable: Price, enableWhenNotInteractable: Lock}
    children: [{name: Price}, {name: Lock, active: false}]
)");
    const auto look = [&] { return std::pair(Find("Price").ActiveSelf(), Find("Lock").ActiveSelf()); };
    EXPECT_EQ(look(), std::pair(false, true));
    Find<SuperButton>("Buy").SetInteractable(true);
    EXPECT_EQ(look(), std::pair(true, false));
}

TEST_F(Widgets, RevealsAndBackgroundsSteerTheirAnimators) {
    Load(R"(
children:
  - name: Tip
    AnimatedReveal: {}
    Animator: {parameters: {IsVisible: false}, states: {Hidden: {}, Shown: {}}, when: {IsVisible: Shown}}
  - name: Background
    UI3DBackground: {disableOnAwake: true, cameraAnimator: ., backgroundContainer: Set,
                     onBGEnabled: Tip:AnimatedReveal.SetIsVisible(true)}
    UI3DBackgroundNotifier: {}
    Animator: {parameters: {Location: 0}, states: {Menu: {}, Characters: {}}, when: {Location = 1: Characters}}
    children: [name: Set]
)");
    EXPECT_FALSE(Find("Set").ActiveSelf() || Find<AnimatedReveal>("Tip").IsVisible());
    // Showing the background also fires onBGEnabled, which makes the tip visible; nothing else in
    // the test does so.
    UI3DBackground::Instance->ToggleVisibility(true);
    Find<UI3DBackgroundNotifier>("Background").SetLocation(1);
    // The parameters are set already, but the animators need a frame to change state.
    game.Run();
    EXPECT_TRUE(Find("Set").ActiveSelf() && Find<AnimatedReveal>("Tip").IsVisible());
    EXPECT_EQ(Find<Animator>("Tip").State().name, "Shown");
    EXPECT_EQ(Find<Animator>("Background").State().name, "Characters");
}

TEST_F(Widgets, AnElementIsCentredAsFarAsTheContentAllows) {
    Load(R"(
children:
  - name: View
    UiRect: {size: 400}
    ScrollView: {content: Strip}
    children:
      - name: Strip
        UiRect: {size: [1000, 400]}
        children: [{name: Item$i, repeat: [-450, 100, 450], at: [$item, 50], UiRect: {size: 100}}]
)");
    // The strip is 1000 wide in a view of 400, so it can shift by (1000 - 400) / 2 = 300 either
    // way. Item0 at -450 needs 450 and stays 150 short, while Item1 at 100 can be centred. Without
    // the limit Item2 is centred too. The vertical offset of 50 is left alone in all four cases.
    const std::tuple<const char*, bool, float> cases[] = {
        {"Item1", true, 0}, {"Item0", true, -150}, {"Item2", true, 150}, {"Item2", false, 0}};
    for (auto [item, withinEnds, x] : cases) {
        // The cases share one view, so the result must not depend on where the previous call left
        // the strip.
        TobrelUtils::CenterScrollElement(Find<ScrollView>("View"), Find<UiRect>(item), withinEnds);
        EXPECT_LT(glm::distance(PointOf(item), middle + Vec2(x, 50)), 0.01f) << item;
    }
}

}  // namespace
