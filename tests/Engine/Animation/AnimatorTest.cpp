/*
 * Checks the animator by loading small objects from YAML, running a set number of frames and
 * comparing the pose, the state or the words said by events. The expected numbers rest on 60
 * frames to a second and on an arm that rests at (1, 2), turned by 10 and scaled by 2.
 */
#include "Engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include "Engine/Animation/Easing.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/UiRect.h"
#include "Support/TestEngine.h"

// Gives the animator fields of several kinds to drive. Its `said` gathers the words from events in
// order, so one string shows which fired, how often and in what sequence.
struct Puppet : Component {
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("color", &Puppet::color)
            .Field("face", &Puppet::face)
            .Operation("Say", [](Puppet& puppet, const std::string& word) { puppet.said += word; });
    }

    Color color;
    std::string face = "calm", said;
};
REGISTER_COMPONENT(Puppet);

namespace {

class AnimatorTest : public testing::Test {
protected:
    void Load(const std::string& fields) {
        top = engine.Load(
            "name: Top\nPuppet: {}\nchildren: [{name: Arm, at: [1, 2], angle: 10, scale: 2}]\n"
            "Animator:\n  " +
            fields);
        arm = top->Find("Arm");
        puppet = top->Get<Puppet>();
        animator = top->Get<Animator>();
    }
    std::string_view StateAfter(int frames) {
        engine.Run(frames);
        return animator->State().name;
    }

    TestEngine engine;
    Handle<Object> top, arm;
    Handle<Puppet> puppet;
    Handle<Animator> animator;
};

TEST(Easing, EachRunsWithoutAJumpFromZeroToOne) {
    for (Easing easing : ValuesOf<Easing>()) {
        // A step is a jump by its nature, so the limit on the change between neighbouring samples
        // cannot hold for it.
        if (easing == Easing::step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Ease(easing, i / 1000.0f), Ease(easing, (i + 1) / 1000.0f), 0.02f)
                << NameOf(easing) << i;
    }
    // This easing overshoots its end before it settles, so values above 1 are right.
    EXPECT_GT(Ease(Easing::back, 0.6f), 1);
}

TEST_F(AnimatorTest, PosesAreRelativeToRestAndOtherStatesReturnToIt) {
    Load(R"(states:
    Wave:
      length: 1
      ease: linear
      Arm.at: [[0, 0], [4, -2]]
      Arm.angle: {0: 0, 1 in: 40}
      Arm.scale: [1, 3]
      Arm.active: {0: true, 0.75: false}
      Hat?.angle: 5
      alpha: [1, 0]
      Puppet.face: [glad, sad]
    Still: {})");
    // A quarter of the way through, the arm has moved by (1, -0.5) from (1, 2). The angle eases
    // in, so it gains 40 * 0.25 * 0.25 = 2.5 on top of 10. Scale multiplies instead: 2 * 1.5 = 3.
    // There is no Hat, which the question mark allows.
    engine.Run(15);
    EXPECT_NEAR(glm::distance(arm->LocalPosition(), Vec3(2, 1.5f, 0)), 0, 1e-3f);
    EXPECT_NEAR(arm->LocalAngle(), 12.5f, 1e-3f);
    EXPECT_NEAR(arm->LocalScale().y, 3, 1e-3f);
    EXPECT_NEAR(puppet->color.a, 0.75f, 1e-3f);
    EXPECT_EQ(puppet->face, "glad");
    EXPECT_TRUE(arm->ActiveSelf());

    // At frame 90 the state is half its length past its end. The time goes on counting while the
    // last pose is held.
    engine.Run(75);
    EXPECT_EQ(arm->LocalPosition().x, 5);
    EXPECT_EQ(puppet->face, "sad");
    EXPECT_FALSE(arm->ActiveSelf());
    EXPECT_NEAR(animator->State().normalizedTime, 1.5f, 1e-3f);

    // Red is not animated by Wave, so the change made here must outlast the return to rest, while
    // alpha goes back to 1.
    puppet->color.r = 0.25f;
    animator->Play("Still");
    engine.Run();
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_TRUE(arm->ActiveSelf());
    EXPECT_EQ(puppet->face, "calm");
    EXPECT_EQ(puppet->color, (Color{0.25f, 1, 1, 1}));
}

TEST_F(AnimatorTest, EventsFireOncePerLapOnTheirFrame) {
    Load(R"(states:
    Intro: {length: 0.5, events: {0: Puppet.Say(a), end: Puppet.Say(b)}, sounds: {0.5: UI_In}, next: Loop}
    Loop: {length: 0.2, loop: true, events: {0: Puppet.Say(c), 0.1: Puppet.Say(d)}})");
    engine.Run(29);
    EXPECT_EQ(puppet->said, "a");
    EXPECT_FALSE(Audio::IsPlaying("UI_In"));
    // Frame 30 is the end of Intro. Its end event, its sound and the first event of Loop all fall
    // on this one frame.
    engine.Run();
    EXPECT_EQ(puppet->said, "abc");
    EXPECT_TRUE(Audio::IsPlaying("UI_In"));
    // A lap takes 12 frames, so 24 frames bring d at 6 and 18 and c at 12 and 24.
    engine.Run(24);
    EXPECT_EQ(puppet->said, "abcdcdc");

    puppet->said.clear();
    // The start is a share of the length: half of 0.5 seconds leaves 15 frames to the end.
    animator->Play("Intro", 0.5f);
    engine.Run(15);
    EXPECT_EQ(puppet->said, "bc") << "a late start skips what lies before it";
}

TEST_F(AnimatorTest, SwitchingOffFromAnEventStopsItAndReEnablingStartsAfresh) {
    Load(R"(states:
    On: {Arm.x: {0: 0, 1 linear: 60}, events: {0: Puppet.Say(on)}}
    Off: {Arm.x: 7, events: {0.1: [SetActive(false), Puppet.Say(late)]}})");
    // Played before the first frame, so the default state On never gets to say its word.
    animator->Play("Off");
    engine.Run(30);
    EXPECT_FALSE(top->IsActive());
    EXPECT_EQ(puppet->said, "");
    // The arm keeps the pose it had when the object was switched off: 1 at rest plus 7.
    EXPECT_EQ(arm->LocalPosition().x, 8);

    top->SetActive(true);
    EXPECT_EQ(StateAfter(2), "On");
    EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-3f) << "the rest pose has not drifted";
    // Switching off and on must not leave the animator running twice, which would put the arm at 5
    // after two frames.
    top->SetActive(false);
    top->SetActive(true);
    engine.Run(2);
    EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-3f) << "it advances once a frame";
}

TEST_F(AnimatorTest, TriggersAndParametersChooseTheState) {
    Load(R"(parameters: {Shown: false, Place: 0}
  when: {Shown: Show, not Shown: Hide, Stop: Hide}
  states:
    Hidden: {}
    Show: {length: 0.1, next: Idle}
    Idle: {when: {Spin: Spin, Place > 1: Far}}
    Spin: {length: 1}
    Far: {}
    Hide: {length: 1})");
    // Shown is false from the start, yet the animator stays in Hidden: a condition that merely
    // holds from the beginning does not move it to Hide.
    EXPECT_EQ(StateAfter(5), "Hidden");
    animator->SetBool("Shown", true);
    EXPECT_EQ(StateAfter(1), "Show");
    animator->SetTrigger("Spin");
    EXPECT_EQ(StateAfter(20), "Spin") << "the trigger waited for Idle";
    // The trigger was used up on the way into Spin, so Idle now stays.
    animator->Play("Idle");
    EXPECT_EQ(StateAfter(5), "Idle");
    animator->SetInt("Place", 2);
    EXPECT_EQ(StateAfter(1), "Far");
    // The trigger is set again before each of the 30 frames. Half of Hide's one second has passed
    // only if it was entered once.
    for (int i = 0; i < 30; ++i, engine.Run()) animator->SetTrigger("Stop");
    EXPECT_NEAR(animator->State().normalizedTime, 0.5f, 1e-3f)
        << "a repeated trigger does not restart its state";
}

TEST_F(AnimatorTest, CrossFadesSpeedsAndDrivenTime) {
    Load(R"(parameters: {Reach: 0.25}
  realTime: true
  states:
    Driven: {length: 1, time: Reach, Arm.x linear: [0, 8]}
    Raised: {length: 3, speed: 3, blend: 0.2, Arm.y: 4})");
    // The state's place comes from Reach, not from the frames that pass: a quarter of 8 is 2, plus
    // 1 at rest. With time stopped, the fade below can move only because of realTime.
    Time::SetScale(0);
    engine.Run(100);
    EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-3f);
    animator->Play("Raised");
    // Six of the blend's 12 frames put the arm halfway between (3, 2) and (1, 6).
    engine.Run(6);
    EXPECT_NEAR(glm::distance(arm->LocalPosition(), Vec3(2, 4, 0)), 0, 1e-3f);
    engine.Run(7);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 6, 0));
    animator->SetSpeed(2);
    // The two speeds multiply: 3 seconds / (3 * 2) = 0.5.
    EXPECT_FLOAT_EQ(animator->State().length, 0.5f);
}

TEST_F(AnimatorTest, AnAnimatedRectangleFollowsItsAnchor) {
    top = engine.Load(R"(
UiRect: {size: 100}
Animator: {states: {Slide: {Tab.x linear: {0: 0, 1: 60}}}}
children: [{name: Tab, at: [-5, 0], UiRect: {anchor: Right}}])");
    engine.Run(10);
    // The right edge moves from 50 to 150 in mid-animation. The slide must add its 20 to the new
    // rest position, not to the one it started from.
    top->Get<UiRect>()->SetSize(Vec2(300));
    engine.Run(10);
    EXPECT_NEAR(top->Find("Tab")->LocalPosition().x, 150 - 5 + 20, 1e-3f);
}

TEST_F(AnimatorTest, OwnStatesMergeOverASharedFile) {
    // B copies A after the object's own change to A has been merged in. That gives an offset of
    // (5, 3) on the rest position (1, 2).
    engine.Write("Animation/Shared.yaml", "states: {A: {Arm.x: 1, Arm.y: 1}, B: {like: A, Arm.x: 5}}");
    Load("{use: Animation/Shared, default: B, states: {A: {Arm.y: 3}}}");
    engine.Run();
    EXPECT_EQ(arm->LocalPosition(), Vec3(6, 5, 0));
}

TEST_F(AnimatorTest, ACircleOfEmptyStatesAndADestroyedPartDoNoHarm) {
    // Neither state has a length, so each would pass on to the other at once. The test ends only
    // if a frame stops following them.
    Load("states: {A: {Arm.x: 1, next: B}, B: {next: A}}");
    arm->Destroy();
    engine.Run(3);
    EXPECT_FALSE(arm);
}

TEST_F(AnimatorTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Leg.x: 1", "'Leg'"},
        {"Arm.Puppet.face: glad", "'Arm' has no Puppet"},
        {"Puppet.size: 1", "'size'"},
        {"color.q: 1", "no part 'q'"},
        {"next: Nowhere", "no state 'Nowhere'"},
        {"time: Nothing", "no parameter 'Nothing'"},
        {"x: [0, 1]", "needs its state's length"},
        {"x: {1: 0, 0.5: 1}", "must rise"},
        {"x: {1 wobbly: 0}", "not a time"},
        {"length: 1, x: {2: 0}", "past the state's length"},
        {"loop: true", "no length"},
        {"sounds: {0: Kazoo}", "no sound cue 'Kazoo'"},
        {"events: {0: Puppet.Sing}", "'Sing'"},
    };
    for (const auto& [state, cause] : cases) {
        std::string message;
        try {
            Load(fmt::format("states:\n    Idle: {{{}}}", state));
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.starts_with("test.yaml:6") && message.find(cause) != message.npos)
            << state << " gave: " << message;
    }

    Load("states: {Idle: {}}");
    // An unknown state asked for at run time is reported as an error instead of thrown, and points
    // to the animator's own line.
    animator->Play("Dance");
    const auto errors = engine.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("test.yaml:5: the animator has no state 'Dance'")) << errors[0];
}

}  // namespace
