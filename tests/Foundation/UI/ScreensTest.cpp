/*
 * Drives a small menu scene through PanelManager and its popup queue, mostly by tapping buttons as
 * a player would. Opening a screen also opens the panels linked to it and may add to a history
 * that going back unwinds. Popups share one layer and are shown one after another. Changes fade
 * over several frames, so tests run about 30 frames before looking at the settled result, or fewer
 * to catch a change halfway.
 */
#include "Engine/Assets/Content.h"
#include "Engine/Audio/Audio.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/UI/Panels/NavMenuPanel.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Platform/Host.h"
#include "Support/UiFixture.h"

namespace {

using Names = std::vector<std::string>;

// Loading is left to Start() instead of SetUp(), because one group of tests has to write a file
// before the scene reads it.
class ScreensFixture : public UiFixture {
protected:
    void Start() {
        // Settings and GameSelect both bring Currency along, but only Settings also takes it down
        // when it closes. That asymmetry is what the test of a linked screen on its way out relies
        // on.
        Load(R"yaml(
PanelManager: {initialPanels: MainMenu, FallbackReturnToPanel: GameSelect, popupController: Popups}
children:
  - use: UI/Screen
    name: Menu
    id: MainMenu
    BasicPanel: {audioOnEnable: {tracksToPlay: Music_Splash_Lp}, audioOnDisable: {categoriesToStop: Music}}
    children:
      - {use: UI/Button, name: Go, text: Play, onClick: PanelNotifier.Switch, PanelNotifier: {panelToSwitchTo: Settings}}
      - use: UI/IconButton
        name: Ask
        anchor: Left
        onClick: PopupWindowNotifierWithPopulate.ShowPopup
        PopupWindowNotifierWithPopulate:
          popupInfo: {popupId: YesNo, messageLabelsID: RateUs_Enjoying, messageSubstrings: ink,
                      messageOverrideAndroid: Level,
                      imagePrefab: UI/Icon, confirmEvent: "Go:SetActive(false)"}
  - use: UI/Screen
    id: Settings
    NavMenuPanel: {}
    Panel: {otherPanelsToShow: Currency, otherPanelsToDisableWithThis: Currency}
    children: [{use: UI/Button, name: Return, text: Back, onClick: Panel.NavigateBack}]
  - {use: UI/Screen, id: GameSelect, NavMenuPanel: {}, Panel: {otherPanelsToShow: Currency}}
  - {use: UI/Overlay, name: Hud, id: HUD}
  - {use: UI/Overlay, id: Nav}
  - {use: UI/Overlay, id: Currency, Panel: {leavesNavBarAlone: true}}
  - {use: Popups/Layer}
)yaml");
        // Lets the initial screen finish opening, so that tests start from a settled MainMenu.
        game.Run(30);
    }
    static PanelManager& Manager() { return *PanelManager::Instance; }
    // Walks the IDs in the order of the enum, so expected lists follow that order and not the
    // order in which screens were opened.
    static Names Enabled() {
        Names names;
        for (PanelID id : ValuesOf<PanelID>())
            if (Manager().IsScreenEnabled(id)) names.push_back(NameOf(id));
        return names;
    }
};

class Panels : public ScreensFixture {
    void SetUp() override { Start(); }
};

TEST(PanelManager, SaysWhatIsWrongWithAScene) {
    // A panel needs an Animator and then a CanvasGroup. The fourth scene supplies the first so
    // that the check gets as far as the second. In the last one an animation event at time 0 calls
    // Switch without a click.
    const std::pair<const char*, const char*> cases[] = {
        {"{PanelManager: {}, children: [{PanelManager: {}}]}",
         "Singleton Instance trying to be set multiple times"},
        {"{PanelManager: {}, children: [{name: A$i, repeat: 2, use: UI/Overlay, id: HUD}]}",
         "Unable to initialize panels. Multiple panels share same ID: A0, A1"},
        {"{PanelManager: {}, children: [{name: A, Panel: {id: HUD}}]}",
         "Could not find Animator component on 'A'"},
        {"{PanelManager: {}, children: [{name: A, Panel: {id: HUD}, Animator: {states: {On: {}}}}]}",
         "Could not find Canvas Group component on 'A'"},
        {"{name: A, PanelNotifier: {panelToSwitchTo: HUD}, Animator: {states: {Go: {events: {0: "
         "PanelNotifier.Switch}}}}}",
         "Can't find Panel component anywhere above 'A' in the hierarchy, 'A (PanelNotifier)' can't switch "
         "to HUD"}};
    for (const auto& [scene, message] : cases) {
        // A new engine for each scene keeps the manager and the errors of one case out of the
        // next.
        TestEngine engine;
        engine.Load(scene);
        engine.Run();
        const Names errors = engine.TakeErrors();
        // Exactly one error is wanted: a broken scene must not set off a string of follow-up
        // messages.
        ASSERT_EQ(errors.size(), 1u) << scene;
        EXPECT_TRUE(errors[0].starts_with(message)) << errors[0];
    }
}

TEST_F(Panels, ButtonsSwitchScreensAndGoBack) {
    Names heard;
    // Connected after Start(), so the opening of MainMenu is not in the list.
    Manager().OnScreenOpening.Connect([&](PanelID id) { heard.push_back("opening " + NameOf(id)); });
    Manager().OnPanelStateChanged.Connect(
        [&](PanelID id, bool on) { heard.push_back((on ? "+" : "-") + NameOf(id)); });
    Manager().OnNavMenuShown.Connect(
        [&](NavMenuPanel& menu) { heard.push_back("bar of " + NameOf(menu.panelId)); });
    EXPECT_TRUE(Audio::IsPlaying("Music_Splash_Lp"));

    Tap("Go");
    EXPECT_EQ(Enabled(), (Names{"Settings", "Nav", "Currency"}));
    // Linked panels report first: Nav and Currency are both on before Settings itself is announced
    // as on, while the old screen goes off before anything opens.
    EXPECT_EQ(heard, (Names{"-MainMenu", "opening Settings", "opening Nav", "+Nav", "bar of Settings",
                            "opening Currency", "+Currency", "+Settings"}));
    EXPECT_FALSE(Audio::IsPlaying("Music_Splash_Lp"));

    Tap("Return");
    // Nav and Currency were opened on behalf of Settings and must leave with it.
    EXPECT_EQ(Enabled(), Names{"MainMenu"});
    EXPECT_TRUE(Manager().IsScreenPrimaryActive(PanelID::MainMenu));
    // Full alpha shows that the menu has faded in again and is not merely marked as enabled.
    EXPECT_EQ(Find<CanvasGroup>("Menu").alpha, 1);
}

TEST_F(Panels, ALinkedScreenThatIsOnItsWayOutComesBack) {
    Tap("Go");
    // Closing Settings sends Currency away while GameSelect asks for it in the same switch. The
    // request to show it must win, whichever is handled first.
    Manager().SwitchToScreen(PanelID::Settings, PanelID::GameSelect);
    game.Run(30);
    EXPECT_EQ(Enabled(), (Names{"Nav", "Currency", "GameSelect"}));
}

TEST_F(Panels, TheHistoryUnwindsOrFallsBack) {
    Tap("Go");
    // Settings is already open, so this must not leave it in the history a second time.
    Manager().EnableScreen(PanelID::Settings);
    Manager().EnableScreen(PanelID::HUD);
    Manager().NavigateBack();
    EXPECT_EQ(Manager().PeekLastScreen(), PanelID::MainMenu);

    // Settings is not in the history, which now holds MainMenu. Searching for it uses the history
    // up, and the scene's FallbackReturnToPanel, GameSelect, opens instead.
    Manager().ReturnToScreen(PanelID::Settings);
    game.Run(30);
    EXPECT_EQ(Enabled(), (Names{"HUD", "Nav", "Currency", "GameSelect"}));

    // Both calls fail. Each has its own guard so that the second still runs after the first, and
    // the errors are read in call order.
    Guarded(Manager(), [] { Manager().NavigateBack(); });
    Guarded(Manager(), [] { Manager().DisableScreen(PanelID::Jackpot); });
    const Names errors = game.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("Unable to navigate back to 'None' from 'GameSelect'"));
    EXPECT_TRUE(errors[1].starts_with("Panel 'Jackpot' not found in the hierarchy"));
    EXPECT_EQ(Manager().PeekLastScreen(), PanelID::None);
}

TEST_F(Panels, InstantChangesTakeOneFrameAndAScreenNeverShownHidesItself) {
    // Switches the object on behind the manager's back. A panel that was not opened through the
    // manager has to turn itself off within a frame.
    Find("Hud").SetActive(true);
    game.Run();
    EXPECT_EQ(Enabled(), Names{"MainMenu"});

    Manager().EnableScreenInstant(PanelID::HUD);
    Manager().DisableScreenInstant(PanelID::MainMenu);
    game.Run();
    EXPECT_EQ(Enabled(), Names{"HUD"});
    EXPECT_EQ(Find<CanvasGroup>("Hud").alpha, 1);
}

TEST_F(Panels, AllCanBeHiddenAtOnceOrAllButSome) {
    Tap("Go");
    // Nav and Currency are not in the list but stay, because GameSelect needs them.
    Manager().EnableOnlyScreens({PanelID::HUD, PanelID::GameSelect});
    game.Run(30);
    EXPECT_EQ(Enabled(), (Names{"HUD", "Nav", "Currency", "GameSelect"}));

    // From here on any report fails the test: hiding everything at once is done without telling
    // listeners of each panel.
    Manager().OnPanelStateChanged.Connect(
        [](PanelID id, bool) { ADD_FAILURE() << "told of " << NameOf(id); });
    Manager().DisableAllScreens(/*turnOffImmediately=*/false);
    EXPECT_EQ(Enabled().size(), 4u) << "they are still fading";
    game.Run(30);
    EXPECT_EQ(Enabled(), Names{});
    Manager().EnableScreenInstant(PanelID::HUD);
    Manager().DisableAllScreens(/*turnOffImmediately=*/true);
    // No frame has run since the call, so the immediate form must take effect before it returns.
    EXPECT_EQ(Enabled(), Names{});
}

using ScreenLanguage = ScreensFixture;

TEST_F(ScreenLanguage, LabelsFollowAChangeWhetherShownOrNot) {
    // The Arabic text is added to the table before Start() loads the scene. Each search begins
    // with a line break, so that it matches a row's key and not text further along.
    std::string table = Content::ReadFile("Loc_Strings", ".tsv");
    // Later columns move along, which is harmless here.
    for (const auto& [row, arabic] : {std::pair{"\nPlay\tPlay\t", "العب\t"}, {"\nBack\tBack\t", "رجوع\t"}})
        table.insert(table.find(row) + std::string(row).size(), arabic);
    game.Write("Loc_Strings.tsv", table);
    Start();
    EXPECT_EQ(Find<Label>("Go/Label").Text(), "Play");

    Quorvant::LocManager::Instance()->SetLanguage(LocLanguages::Arabic);
    // Checked without running a frame: a visible label changes inside SetLanguage().
    EXPECT_EQ(Find<Label>("Go/Label").Text(), "العب");
    Tap("Go");
    // This label sat on a hidden screen during the change and must be up to date once it is shown.
    EXPECT_EQ(Find<Label>("Return/Label").Text(), "رجوع");
}

// Popup tests record the callbacks that ran in "done", in the order of their calls. The actions
// made by Note() hold a pointer to the fixture, so they must not be called after the test has
// ended.
class PopupQueue : public ScreensFixture {
protected:
    void SetUp() override { Start(); }
    static PopupMessageBase& Queue() { return *Manager().popupController; }
    Action Note(std::string what) {
        return [this, what] { done.push_back(what); };
    }
    std::string Text(const std::string& path) const { return Find<Label>(path).Text(); }

    Names done;
};

TEST_F(PopupQueue, ThreeShowInOrderEachWithItsOwnTextsAndActions) {
    // The first request shows at once and the other two wait. Two of them use the same YesNo
    // window, so texts and actions left over from the first would show up in the second.
    Queue().PopupOrQueue({.titleLabelsID = LocIDs::Failed,
                          .confirmLabelsID = {LocIDs::Reset},
                          .popupId = PopupIDs::YesNo,
                          .confirmCallback = {Note("yes 1")},
                          .cancelCallback = Note("no 1")});
    Queue().PopupOrQueue({.popupId = PopupIDs::YesNo, .confirmCallback = {Note("yes 2")}});
    Queue().PopupOrQueue(PopupIDs::Default);
    game.Run(30);
    EXPECT_EQ(Text("YesNo/Title/Label"), "Oops!");
    EXPECT_EQ(Text("YesNo/Confirm/Label"), "Reset");

    // The button lies behind the popup, and this tap must not get through. If it did, a fourth
    // request would keep the layer on at the end.
    Tap("Ask");
    Tap("YesNo/Confirm");
    EXPECT_EQ(Queue().CurrentPopup(), PopupIDs::YesNo);
    // The first request had put "Reset" here; the second names no text, so the window must go back
    // to its own.
    EXPECT_EQ(Text("YesNo/Confirm/Label"), "Yes");
    // This request has no cancel action, so nothing may be added to "done".
    Tap("YesNo/Cancel");
    EXPECT_EQ(Queue().CurrentPopup(), PopupIDs::Default);
    EXPECT_FALSE(Find("YesNo").IsActive());
    Tap("Default/Confirm");
    EXPECT_EQ(done, Names{"yes 1"});
    EXPECT_EQ(Enabled(), Names{"MainMenu"}) << "the button behind the popups must not have queued a fourth";
}

TEST_F(PopupQueue, AnAuthoredRequestBringsItsTextPictureAndEvent) {
    Tap("Ask");
    // The substring "ink" from the scene fills the placeholder of the localised message.
    EXPECT_EQ(Text("YesNo/Message"), "Enjoying ink?");
    EXPECT_TRUE(Find("YesNo/Picture/Icon").IsActive());
    Tap("YesNo/Confirm");
    // The authored confirmEvent has switched the button off.
    EXPECT_FALSE(Find("Go").ActiveSelf());
}

TEST_F(PopupQueue, AndroidGetsItsOwnMessage) {
    // Set before the tap, since the message is chosen when the request is made. The override
    // replaces the message, but the substring "ink" is still filled in.
    Platform::Host::Current().device.kind = Platform::Kind::Android;
    Tap("Ask");
    EXPECT_EQ(Text("YesNo/Message"), "Level ink");
}

TEST_F(PopupQueue, RequestsMadeWhileTheLayerHidesAreNotLost) {
    Queue().PopupOrQueue({.cancelCallback = Note("cancelled")});
    game.Run(30);
    Queue().PopupCancelled();
    // Two frames are too few for the layer to finish hiding, so the next requests arrive in the
    // middle of it.
    game.Run(2);
    // An ID without a window is reported and skipped; it must not hold up the YesNo request behind
    // it.
    Queue().PopupOrQueue(PopupIDs::None);
    Queue().PopupOrQueue(PopupIDs::YesNo);
    // The closing popup stays current until the layer is off.
    EXPECT_EQ(Queue().CurrentPopup(), PopupIDs::Default);
    game.Run(30);
    EXPECT_EQ(Queue().CurrentPopup(), PopupIDs::YesNo);
    EXPECT_EQ(game.TakeErrors(), Names{"Unable to find a popup window container object with the ID 'None'"});
    EXPECT_EQ(done, Names{"cancelled"});

    // One is waiting and another is asked for in the very frame in which the layer goes off.
    Queue().PopupOrQueue(PopupIDs::Okay);
    Manager().TurnOffScreenImmediately(PanelID::Popups);
    Queue().PopupOrQueue(PopupIDs::Default);
    game.Run(30);
    EXPECT_EQ(Queue().CurrentPopup(), PopupIDs::Okay);
}

}  // namespace
