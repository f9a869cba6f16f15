/*
 * Checks how values sent to a data field reach the UI components bound to it. A sender calls a
 * static UpdateUiElement with a field and a value; the components registered for that field show
 * it at once, and one that registers later is given the last value. That memory is static state
 * shared by a whole run, so the order of loading and updating is the point of most steps here. The
 * first two tests check plain number and time formatting and need no engine.
 */
#include <gtest/gtest.h>

#include "Engine/Render/ParticleEmitter.h"
#include "Foundation/UI/Binding/AnimationField.h"
#include "Foundation/UI/Binding/ColourField.h"
#include "Foundation/UI/Binding/EnableSwitch.h"
#include "Foundation/UI/Binding/FloatField.h"
#include "Foundation/UI/Binding/GenericField.h"
#include "Foundation/UI/Binding/IntField.h"
#include "Foundation/UI/Binding/TextField.h"
#include "Foundation/UI/Binding/TimeField.h"
#include "Platform/Host.h"
#include "Support/TestEngine.h"

namespace {

constexpr auto Coins = IntField::DataField::TotalCoins;
constexpr auto Stars = TextField::DataField::TotalStars;

// The animator rests in Idle, its first state, and the trigger Flash leads to On. The text ends
// with a line break so that a test can append further components of the same object.
const std::string TwoLooks = R"(
Animator:
  states: {Idle: {}, On: {}, Off: {}}
  when: {Flash: On}
)";

class DataBinding : public testing::Test {
protected:
    DataBinding() { game.Load("use: Settings/Localisation"); }

    // The argument is pasted into a YAML flow mapping, so it must be one or more "Name: {...}"
    // entries. The text "authored" stays visible until a bound component writes over it.
    Handle<Label> Display(const std::string& components) {
        return game.Load("{UiRect: {}, Label: {text: authored}, " + components + "}")->Get<Label>();
    }

    TestEngine game;
};

}  // namespace

TEST(IntField, AbbreviatesFromTenThousand) {
    // The unit is chosen before rounding: 999,999 is below a million, so it is divided by 1,000
    // and 999.999 rounds up to "1,000.00k". Negative numbers are written out in full whatever
    // their size.
    const std::pair<int, const char*> cases[] = {{9'999, "9,999"},       {10'000, "10.00k"},
                                                 {999'999, "1,000.00k"}, {1'000'000, "1.00M"},
                                                 {2'500'000, "2.50M"},   {-20'000, "-20,000"}};
    for (auto [value, shown] : cases) EXPECT_EQ(IntField::NumberText(value, "en"), shown) << value;
}

TEST(TimeField, StartsAtTheLargestUnitInUse) {
    // Days appear from four days on. One second less is 345,599 seconds, which is 95 hours and
    // 3,599 seconds, hence "95:59:59". Leading units that are zero are dropped.
    const std::pair<int, const char*> cases[] = {{4 * 86400, "4:00:00:00"},
                                                 {4 * 86400 - 1, "95:59:59"},
                                                 {3600, "1:00:00"},
                                                 {3599, "59:59"},
                                                 {45, "45"},
                                                 {0, "0"},
                                                 {-90, "-30"}};
    for (auto [seconds, shown] : cases)
        EXPECT_EQ(TimeField::CountdownText(TimeSpan::FromSeconds(seconds)), shown);
}

TEST_F(DataBinding, ADisplayGetsTheLastValueWhenItRegistersAndEveryLaterOne) {
    const auto early = Display("IntField: {type: TotalCoins, prefix: x, suffix: '!'}");
    const auto hints = Display("IntField: {type: HintsAvailable}");
    EXPECT_EQ(early->Text(), "x0!");
    // An inactive display stays registered and must still take the new value.
    early->Owner().SetActive(false);
    IntField::UpdateUiElement(Coins, 1200);
    EXPECT_EQ(early->Text(), "x1,200!");
    EXPECT_EQ(Display("IntField: {type: TotalCoins}")->Text(), "1,200");
    EXPECT_EQ(hints->Text(), "0");

    // Set after the checks above, which expect English separators; German writes the decimal point
    // as a comma.
    Platform::Host::Current().device.language = "de";
    FloatField::UpdateUiElement(FloatField::DataField::SelectedCharMulti, 1.5f);
    EXPECT_EQ(Display("FloatField: {suffix: x}")->Text(), "1,5x");
    TimeField::UpdateUiElement(TimeField::DataField::LimitedSeason, TimeSpan::FromSeconds(61));
    EXPECT_EQ(Display("TimeField: {type: LimitedSeason}")->Text(), "1:01");

    // A restart forgets the values sent so far, so a new display starts from 0 and not from 1,200.
    game.Restart();
    EXPECT_EQ(Display("IntField: {type: TotalCoins}")->Text(), "0");
}

TEST_F(DataBinding, DestroyedAndBrokenDisplaysDoNotDisturbTheOthers) {
    Display("IntField: {}")->Owner().Destroy();
    // There is no Label beside this field, so it cannot show anything and fails when a value
    // arrives.
    game.Load("IntField: {}");
    const auto sound = Display("IntField: {}");
    game.Run();
    // Drops the errors raised while loading, so that the count below covers the update alone.
    game.TakeErrors();

    IntField::UpdateUiElement(Coins, 5);
    // The one error comes from the field without a label; the destroyed display must add none, and
    // the sound one must still be served.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    EXPECT_EQ(sound->Text(), "5");
    IntField::HideUiElement(Coins);
    EXPECT_FALSE(sound->Owner().IsActive());
    IntField::ShowUiElement(Coins);
    EXPECT_TRUE(sound->Owner().IsActive());
    std::vector<Handle<Label>> reached;
    IntField::SendAction(Coins, [&](const Handle<Label>& label) { reached.push_back(label); });
    EXPECT_EQ(reached, std::vector{sound});
}

TEST_F(DataBinding, TextsWaitForAValueAndKeepToTheirOwnRegistry) {
    const auto literal = Display("TextFieldNoLoc: {}");
    const auto localised = Display("UILocLabelText: {csvLineNo: Play}, TextField: {}");
    const auto substituted =
        Display("UILocLabelText: {csvLineNo: Level, substituteStrings: '?'}, TextSubstitutionField: {}");
    EXPECT_EQ(literal->Text(), "authored");
    EXPECT_EQ(substituted->Text(), "Level ?");

    // Both text fields are bound to TotalStars, but their classes keep separate registries, so the
    // localised label does not react.
    TextFieldNoLoc::UpdateUiElement(Stars, "3/9");
    EXPECT_EQ(localised->Text(), "Play");
    TextField::UpdateUiElement(Stars, LocIDs::Free);
    // None leaves the text as it was, which is why "Free" is still expected below.
    TextField::UpdateUiElement(Stars, LocIDs::None);
    EXPECT_EQ(literal->Text(), "3/9");
    EXPECT_EQ(localised->Text(), "Free");

    TextSubstitutionField::UpdateUiElement(TextSubstitutionField::DataField::LevelHintCost, "7");
    EXPECT_EQ(substituted->Text(), "Level 7");
    // Without a value the label shows its bare placeholder, not the last substitute "7".
    TextSubstitutionField::UpdateUiElement(TextSubstitutionField::DataField::LevelHintCost, std::nullopt);
    EXPECT_EQ(substituted->Text(), "Level [0]");
}

TEST_F(DataBinding, SwitchAppliesEachChangeOnceAndReplaysItsAnimationWhenShownAgain) {
    // The children are authored the opposite way round from the switch's initial value, false, so
    // the first look proves that registering applies it.
    const auto object = game.Load(TwoLooks + R"(
EnableSwitch:
  type: MuteSoundButton
  enabledStateObjects: Cross
  disabledStateObjects: Waves
  enabledStateAnimations: {animator: ., animName: On}
  disabledStateAnimations: {animator: ., animName: Off}
children: [{name: Cross}, {name: Waves, active: false}]
)");
    // The two frames give the animator time to take up the state it was told to play.
    const auto look = [&] {
        game.Run(2);
        return std::tuple(object->Find("Cross")->ActiveSelf(), object->Find("Waves")->ActiveSelf(),
                          std::string(object->Get<Animator>()->State().name));
    };
    EXPECT_EQ(look(), std::tuple(false, true, "Off"));
    // Initial values differ by field: this one begins as true, while MuteSoundButton began as
    // false.
    EXPECT_TRUE(EnableSwitch::GetUpdateEvent(EnableSwitch::DataField::UnlimitedHints).CurrentValue());

    object->SetActive(false);
    EnableSwitch::UpdateUiElement(EnableSwitch::DataField::MuteSoundButton, true);
    object->SetActive(true);
    EXPECT_EQ(look(), std::tuple(true, false, "On"));

    // Moving the animator away by hand makes a replay visible: sending true a second time is no
    // change, so it must stay in Idle.
    object->Get<Animator>()->Play("Idle");
    EnableSwitch::UpdateUiElement(EnableSwitch::DataField::MuteSoundButton, true);
    EXPECT_EQ(look(), std::tuple(true, false, "Idle"));
}

TEST_F(DataBinding, AnimationFieldFiresTheLastTriggerAgainWhenItComesBack) {
    const auto object = game.Load(TwoLooks + "AnimationField: {type: Status}");
    const auto state = [&] {
        game.Run(2);
        return std::string(object->Get<Animator>()->State().name);
    };
    // Only the component is disabled. The object and its animator keep running, so Idle below
    // means that the trigger was held back.
    object->Get<AnimationField>()->SetEnabled(false);
    AnimationField::UpdateUiElement(AnimationField::DataField::Status, "Flash");
    EXPECT_EQ(state(), "Idle");
    object->Get<AnimationField>()->SetEnabled(true);
    EXPECT_EQ(state(), "On");
}

TEST_F(DataBinding, ColoursAndActionsReachTheirTargets) {
    const Color teal{0, 0.5f, 0.5f, 1};
    const auto letters = Display("ColourField: {fieldType: Text}");
    const auto outlined = Display("ColourField: {fieldType: TextOutline}");
    const auto shadowed = Display("ColourField: {fieldType: TextShadow}");
    ColourField::UpdateUiElement(ColourField::DataField::Popup, teal);
    // Loaded after the update, so its colour can only come from the remembered value.
    const auto late = game.Load("{ParticleEmitter: {}, ColourField: {fieldType: Pfx}}");
    EXPECT_EQ(late->Get<ParticleEmitter>()->startColor, teal);
    EXPECT_EQ(shadowed->effects.shadowColor, teal);
    EXPECT_EQ(letters->Tint(), teal);
    EXPECT_EQ(outlined->effects.outlineColor, teal);
    // An outline field must leave the colour of the letters alone.
    EXPECT_NE(outlined->Tint(), teal);

    std::string visited;
    // The action is sent before its target exists and runs when the field loads. It visits the
    // objects in the order of gameObjects, B then A, not in the order of the children.
    GenericField::UpdateUiElement(GenericField::DataField::FreeCoinsButtonPfx,
                                  [&](Object& object) { visited += object.Name(); });
    game.Load("{GenericField: {gameObjects: [B, A]}, children: [{name: A}, {name: B}]}");
    EXPECT_EQ(visited, "BA");
}
