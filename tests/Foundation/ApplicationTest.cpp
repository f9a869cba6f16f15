/*
 * Checks managers, the App object, screenshots, debug logging and small conversion helpers by
 * running them inside a TestEngine. A test sets up its scene or settings first, steps frames where
 * a result needs time to pass, then reads back handles, text or captured log lines. Captured
 * errors are compared as a whole list, so an extra message fails a test just as a missing one
 * does.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/Scenes.h"
#include "Foundation/Utilities/AnimationUtils.h"
#include "Foundation/Utilities/App.h"
#include "Foundation/Utilities/ColorUtils.h"
#include "Foundation/Utilities/DebugLogging.h"
#include "Foundation/Utilities/DevelopmentAids.h"
#include "Foundation/Utilities/Manager.h"
#include "Platform/Window.h"
#include "Support/TestEngine.h"

namespace {

struct Counting : Quorvant::ManagerBase<Counting> {
    void Initialise() override { ++initialised; }
    void Save() override {}

    int initialised = 0;
};

/// Reaches for the manager on its own object before that has woken.
struct Impatient : Component {
    void OnWake() override { Counting::Instance(); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(ManagerBase, ReportsBeingMissingOrReachedTooEarly) {
    TestEngine engine;
    EXPECT_FALSE(Counting::Instance());
    EXPECT_EQ(engine.TakeErrors(),
              Lines{"You are trying to call upon the instance of Counting, but it does not "
                    "exist in the scene. You'll need to add it manually first."});

    const auto object = Object::Create("Managers");
    object->SetActive(false);
    // Order matters: both components go onto an inactive object, Impatient first, so that
    // activation wakes it while Counting is still asleep.
    object->Add<Impatient>();
    object->Add<Counting>();
    object->SetActive(true);
    EXPECT_EQ(engine.TakeErrors(),
              Lines{"You are trying to call upon the instance of Counting too early. It has "
                    "not been initialised yet."});
    // The early access and the normal wake together leave the count at 2, so an Initialise
    // override must tolerate running twice.
    EXPECT_EQ(Counting::Instance()->initialised, 2);
}

TEST(ManagerBase, OnlyAKeptManagerOutlivesAReload) {
    TestEngine engine;
    engine.Write("Scenes/Small.yaml", "App: {}");
    Scenes::Load("Scenes/Small");
    const Handle<App> oldApp = App::Inst;
    const auto replaced = Object::Create("Replaced")->Add<Counting>();
    const auto kept = Object::Create("Kept")->Add<Counting>();
    // Both ask to be kept, yet just the manager created later survives the reload.
    replaced->DontDestroy();
    kept->DontDestroy();

    VaskUtils::ReloadScene();
    engine.Run();
    EXPECT_TRUE(kept && App::Inst);
    EXPECT_FALSE(replaced || oldApp);
}

TEST(App, MeasuresTheFrameRate) {
    TestEngine engine;
    engine.Load("App: {}");
    const std::tuple<double, const char*, Color> cases[] = {
        {40, "40.00 FPS", App::yellow}, {20, "20.00 FPS", App::red}, {60, "60.00 FPS", App::green}};
    for (auto [rate, text, color] : cases) {
        engine.clock.frameTime = 1 / rate;
        // Eighty frames last 2 s at 40 FPS, 4 s at 20 and about 1.33 s at 60, which gives the
        // reading over a second to settle on the new rate.
        engine.Run(80);
        EXPECT_EQ(App::Inst->FpsText(), text);
        EXPECT_EQ(App::Inst->FpsColor(), color);
    }
    // Three lines of the trace are kept, so the fourth, d, is dropped.
    EXPECT_EQ(App::LogEntry("oops", "a\nb\nc\nd", Log::Level::Error).guiString, "Exception: oops\na\nb\nc");
}

TEST(App, AsksForEitherResolutionInWholePixels) {
    TestEngine engine;
    *App::OldRes = {800, 600};
    *App::NewRes = {1920.9f, 1080.9f};
    // The fraction is cut off, not rounded: 1920.9 by 1080.9 is requested as 1920 by 1080.
    App::SetNewRes();
    EXPECT_EQ(Application::TakeFullscreenRequest(), std::pair(1920, 1080));
    App::SetOldRes();
    EXPECT_EQ(Application::TakeFullscreenRequest(), std::pair(800, 600));
}

TEST(Screenshot, IgnoresItsKeysButCapturesWhenCalled) {
    // Declared before the engine so that it is destroyed after it.
    const Platform::Window context({.offscreen = true});
    TestEngine engine;
    const auto screenshot = engine.Load("{Camera: {}, Screenshot: {keyToHold: [], sizeMultiplier: 2}}");
    const std::string path = engine.DataFolder() + "/Screenshot_20261215_120000.png";
    engine.Send({.kind = Platform::InputEvent::Kind::KeyDown, .letter = 'S'});
    EXPECT_FALSE(Platform::Files::Exists(path));
    screenshot->Get<Screenshot>()->Capture();
    EXPECT_EQ(Texture::Decode(Platform::Files::Read(path).value())->Width(), 2 * Screen::Size().x);
}

TEST(DebugLogging, OnlyConsoleErrorsReachTheLog) {
    TestEngine engine;
    using enum DebugLogging::DebugTypes;
    for (auto type : {None, Console, OnScreen}) DebugLogging(type, "[Ads]").LogError("failed");
    EXPECT_EQ(engine.TakeErrors(), Lines{"[Ads] failed"});
}

TEST(VaskUtils, ConvertsColoursAndMovesKeys) {
    EXPECT_EQ(VaskUtils::HexToColor("ff8000"), (Color{1, 128 / 255.f, 0, 1}));
    EXPECT_EQ(VaskUtils::ToHexString(VaskUtils::HexToColor("0a80ff")), "0A80FF");
    // Refused in turn for the leading #, for having four digits, and for G, which is not a hex
    // digit.
    for (const char* bad : {"#FF8000", "FF80", "FF80G0"}) EXPECT_THROW(VaskUtils::HexToColor(bad), Failure);

    // The key keeps its value 0 while it moves to time 3, which becomes the end of the curve.
    const Curve shifted = VaskUtils::ShiftKey(Curve::Smooth(), 0, 3);
    EXPECT_EQ(VaskUtils::Duration(shifted), 3);
    EXPECT_EQ(shifted.Evaluate(3), 0);
}
