/*
 * Exercises the reminders kept in notifications.json, the store lookup behind the rating prompt,
 * and the sharing of a picture for coins. Most tests start the main scene, drive it through focus
 * changes, the engine's clock or a restart, and then read what was written, opened or paid. The
 * lookup tests run the engine and a loopback server together, so the replies are chosen by the
 * test. The sharing tests replace the picture source, so the bytes of a share are known.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Label.h"
#include "Foundation/Localisation/UILocLabelText.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Game/Definitions/SeasonDefinition.h"
#include "Game/Definitions/SketchbookDefinition.h"
#include "Game/Game.h"
#include "Platform/Preferences.h"
#include "Platform/Window.h"
#include "Services/Prompts/LocalNotificationsManager.h"
#include "Services/Prompts/RateMe.h"
#include "Services/ServicesFixture.h"
#include "Services/Sharing/ShareScreenButton.h"
#include "Services/Sharing/ShareScreenSet.h"
#include "Support/LoopbackServer.h"

namespace {

using Tandrel::Game;

class Reminders : public ServicesFixture {
protected:
    // Turns each delay from seconds to hours, so 172800 becomes 48. A file that is absent reads as
    // empty text, on which the parser throws, so an empty result means a file that holds an empty
    // list.
    std::vector<double> PendingHours() {
        std::vector<double> hours;
        for (const auto& reminder : nlohmann::json::parse(DataFile("notifications.json"))) {
            EXPECT_EQ(reminder["title"], "Wendrig To Draw");
            EXPECT_NE(reminder["message"], "");
            hours.push_back(reminder["delaySeconds"].get<double>() / 3600);
        }
        return hours;
    }

    const std::vector<double> both{48, 168}, none;
};

TEST_F(Reminders, ArePendingOnlyWhileThePlayerIsAway) {
    Start();
    SetFocus(false);
    // A second loss of focus must not add the same two reminders again.
    SetFocus(false);
    EXPECT_EQ(PendingHours(), both);
    SetFocus(true);
    EXPECT_EQ(PendingHours(), none);
    // The restart comes while the player is present, and closing the game has to leave the
    // reminders pending just as losing the focus does.
    engine.Restart();
    EXPECT_EQ(PendingHours(), both);
    Start();
    EXPECT_EQ(PendingHours(), none);
}

TEST_F(Reminders, LeaveAPlayerWithEveryStarInPeace) {
    Start();
    // The loops follow the definitions themselves, so a season or level added later is also given
    // its stars.
    for (int season = 0; season < std::ssize(Game::Inst->seasonDefinitions); ++season) {
        const auto& books = Game::Inst->seasonDefinitions[season]->sketchbookDefinitions;
        for (int book = 0; book < std::ssize(books); ++book) {
            for (int level = 0; level < std::ssize(books[book]->levelPaths); ++level)
                Game::Inst->SetStarRating(season, book, level, 3);
        }
    }
    SetFocus(false);
    EXPECT_EQ(PendingHours(), none);
}

TEST(LocalNotificationsManager, FindsTheNextSuchWeekday) {
    const DateTime wednesday = DateTime::FromCalendar({2026, 3, 4, 14, 7, 9});
    // 4 March 2026 is itself a Wednesday, so the same day counts as the next one, with its time of
    // day dropped. Tuesday is the longest wait, six days on.
    const std::pair<DayOfWeek, int> cases[] = {
        {DayOfWeek::Wednesday, 4}, {DayOfWeek::Sunday, 8}, {DayOfWeek::Tuesday, 10}};
    for (auto [day, date] : cases) {
        EXPECT_EQ(LocalNotificationsManager::GetNextDayOfType(wednesday, day),
                  DateTime::FromCalendar({2026, 3, date}));
    }
}

class StoreLookup : public ServicesFixture {
protected:
    Handle<RateMe> StartOnAnApplePhone() {
        // The host is set up before Start, so the scene finds the phone and the server's address
        // from its first moment.
        Host().device.kind = Platform::Kind::IOS;
        Host().device.appId = "app&id";
        Host().settings.storeLookupHost = server.Address();
        Start();
        return scene->GetBelow<RateMe>(Include::All);
    }
    bool RunUntil(const Predicate& done) {
        return server.RunUntil([this] { engine.Run(); }, done);
    }

    LoopbackServer server;
};

TEST_F(StoreLookup, IsRetriedUntilItAnswersAndThenRemembered) {
    server.status = 503;
    auto rateMe = StartOnAnApplePhone();
    ASSERT_TRUE(RunUntil([&] { return server.requests.size() == 1; }));
    // The ampersand in the app id must arrive as %26, or it would begin another query parameter.
    EXPECT_EQ(server.requests[0], "/lookup?bundleId=app%26id");
    EXPECT_FALSE(rateMe->ShowRateMe());

    // The time is taken once the failed request has been seen, and the wait below shows that the
    // retry holds back at least 30 seconds.
    const double failedAt = Time::Now();
    server.status = 200;
    // The first id is too large for 32 bits, so a narrower type would spoil it, and the second
    // result must be ignored.
    server.body = R"({"resultCount": 2, "results": [{"trackId": 12345678901}, {"trackId": 2}]})";
    ASSERT_TRUE(RunUntil([&] { return rateMe->ShowRateMe(); }));
    EXPECT_GE(Time::Now() - failedAt, 30);

    engine.Restart();
    rateMe = StartOnAnApplePhone();
    // The prompt is ready without a further run of the engine, so the id comes from what was
    // stored before the restart.
    EXPECT_TRUE(rateMe->ShowRateMe());
    rateMe->OpenAppStore();
    EXPECT_EQ(Opened().addresses, std::vector<std::string>{"market://details?id=12345678901"});
}

TEST_F(StoreLookup, AReplyWithoutAnIdLeavesThePromptNotReady) {
    // The replies are an empty result, text that is not JSON, an id of the wrong type, and JSON
    // that is not an object.
    for (auto reply :
         {R"({"resultCount": 0, "results": []})", "<html>", R"({"results": [{"trackId": "x"}]})", "7"}) {
        engine.Restart();
        server.body = reply;
        const auto rateMe = StartOnAnApplePhone();
        EXPECT_TRUE(RunUntil([&] { return Holds(Errors(), "reply holds no id"); })) << reply;
        EXPECT_FALSE(rateMe->ShowRateMe());
        // Nothing may be stored from a bad reply, or a later run would take it for a known id.
        EXPECT_FALSE(Platform::Prefs().HasKey("Rate_AppID"));
    }
}

class Sharing : public ServicesFixture {
protected:
    Sharing() {
        Start();
        button = engine
                     .Load(
                         "{ShareScreenButton: {screenshotText: ShareText, shareRewardObject: Badge}, "
                         "children: [name: Badge]}")
                     ->Get<ShareScreenButton>();
        button->pictureSource = [] { return "picture"; };
    }
    bool BadgeShows() const { return button->Owner().Find("Badge")->IsActive(); }
    // Gives the id of the popup's message instead of its text, so the tests do not depend on the
    // wording.
    LocIDs PopupMessage() const {
        return PanelManager::Instance->Owner().GetBelow<PopupWindowContainer>()->messageText->CSVLineNo();
    }

    Handle<ShareScreenButton> button;
    // The engine belongs to the base class and is therefore built before this path asks for its
    // folder.
    const std::string path = engine.DataFolder() + "/colourit.png";
};

TEST_F(Sharing, PaysOnceInTwoHours) {
    EXPECT_TRUE(BadgeShows());
    // The minutes add up, so the shares fall at 0, 60 and 121. The last is paid because two hours
    // have passed since the first, and the unpaid share between them does not start the wait
    // afresh.
    const std::pair<int, int> coinsAfterMinutes[] = {{0, 250}, {60, 250}, {61, 500}};
    for (auto [minutes, coins] : coinsAfterMinutes) {
        engine.clock.utcNow += minutes * 60;
        button->ShareScreenshot();
        EXPECT_EQ(Game::TotalCoins(), coins);
        EXPECT_FALSE(BadgeShows());
    }
    // The share that earns nothing is still sent.
    ASSERT_EQ(Opened().shares.size(), 3u);
    EXPECT_EQ(Platform::Files::Read(Opened().shares[0].filePath), "picture");
    EXPECT_TRUE(
        Opened().shares[0].body.ends_with(" " + Host().settings.webStoreAddress + Host().device.appId));
}

TEST_F(Sharing, AFullDiskPaysNothingUntilTheShareIsTriedAgainWithTheFocus) {
    // As on a disk that fills up, the picture can be begun but not finished.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Four bytes of the seven in "picture" fit. The hard limit is kept as it was, since an
    // ordinary process could not raise it again.
    const rlimit full{4, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    button->ShareScreenshot();
    // The limit holds for the whole process, so it is put back before anything else needs to
    // write.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(PopupMessage(), LocIDs::DiskFull);
    SetFocus(false);
    // Permission arrives while the focus is away, so the retry has to wait; the coins come only
    // when the focus returns.
    button->PermissionCallback("true");
    engine.Run(10);
    EXPECT_EQ(Game::TotalCoins(), 0);
    EXPECT_TRUE(Opened().shares.empty() && BadgeShows());
    SetFocus(true);
    EXPECT_EQ(Game::TotalCoins(), 250);
}

TEST_F(Sharing, AFileThatCannotBeWrittenIsNamedAndTheRewardWaitsUntilItIsMended) {
    // Writing a file below the path turns the path itself into a folder, which cannot then be
    // opened as the picture.
    Platform::Files::Replace(path + "/in the way", "");
    EXPECT_THROW(button->ShareScreenshot(), std::system_error);
    EXPECT_EQ(PopupMessage(), LocIDNamed("ShareFileFail"));
    const auto& message = *PanelManager::Instance->Owner().GetBelow<PopupWindowContainer>()->messageText;
    EXPECT_PRED2(Holds, message.TextLabel().Text(), "\n" + path + " (Is a directory)\n");
    EXPECT_EQ(Game::TotalCoins(), 0);
    EXPECT_TRUE(Opened().shares.empty() && BadgeShows());

    std::filesystem::remove_all(path);
    PanelManager::Instance->popupController->PopupConfirmed();
    button->ShareScreenshot();
    EXPECT_EQ(Game::TotalCoins(), 250);
    ASSERT_EQ(Opened().shares.size(), 1u);
    EXPECT_EQ(Platform::Files::Read(path), "picture");
}

TEST_F(Sharing, AFailureThatIsNotTheFilesIsShownAndRaised) {
    // Fail raises before the right side of the comma is reached; the empty text only gives the
    // lambda its return type.
    button->pictureSource = [] { return Fail("no picture"), ""; };
    EXPECT_THROW(button->ShareScreenshot(), Failure);
    EXPECT_EQ(PopupMessage(), LocIDs::GenericError);
    EXPECT_EQ(Game::TotalCoins(), 0);
}

TEST(ShareScreenSet, TakesASquareAsWideAsTheWindow) {
    // The window is declared before the engine, so it is destroyed after it.
    const Platform::Window context({.offscreen = true});
    TestEngine engine;
    engine.Load(
        "{Camera: {backgroundColor: [0, 1, 0], viewport: [0, 0, 0.1, 0.1]}, ShareScreenSet: {cam: .}}");
    const auto picture = ShareScreenSet::Inst->TakeScreenShot();
    EXPECT_EQ(Vec2i(picture->Width(), picture->Height()), Vec2i(Screen::Size().x));
    // The camera's viewport covers a tenth of the window each way, so green this far out shows
    // that the shot ignores it.
    EXPECT_EQ(picture->GetPixel(1200, 1200), (Color{0, 1, 0, 1}));
}

}  // namespace
