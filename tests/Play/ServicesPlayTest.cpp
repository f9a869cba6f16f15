/*
 * Drives whole games to check what surrounds play: the house advert, popups and credits that open
 * web pages, and a reload of the scene. Popups and buttons are worked as a player would, and the
 * driver lists the opened addresses in order for comparison. Each test ends by requiring that the
 * game reported no errors.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Foundation/Utilities/App.h"
#include "Platform/Opener.h"
#include "Services/Adverts/AdManager.h"
#include "Services/Prompts/RateMe.h"
#include "Services/StartUp/ThirdPartyManager.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

using Names = std::vector<std::string>;

TEST(HouseAdvert, PaysOnlyWhenWatchedToTheEndAndKeepsTheGameFromThePlayer) {
    Playtest::Driver game;
    game.Wait(120);
    // Puts a popup beneath the adverts. If it is still there after the back key, the key reached
    // the advert and nothing under it.
    PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::Okay);
    int rewards = 0;
    // The first 30 frames let an advert that was just closed go away before the next is asked for.
    // The count passed in is how long the new one is watched.
    const auto watchFor = [&](int frames) {
        game.Wait(30);
        AdManager::Instance->ShowRewardedAd("Jackpot", [&] { ++rewards; });
        game.Wait(frames);
    };

    watchFor(280);
    // After 280 frames only skipping and closing are offered, so the reward cannot be collected
    // yet.
    EXPECT_EQ(game.Buttons(), (Names{"SkipAdvert", "BtnCloseAdvert"}));
    game.Tap("SkipAdvert");
    watchFor(60);
    game.SetFocus(false);
    // Neither these 600 frames out of focus nor the 400 after the advert has been closed may bring
    // a reward.
    game.Wait(600);
    game.SetFocus(true);
    game.Back();
    game.Wait(400);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(game.Popup(), "Okay") << "the back key closes the advert alone";

    watchFor(0);
    // No frames were watched beforehand, so this tap has to wait for the reward button to appear.
    game.Tap("CollectAdvertReward");
    game.Wait(30);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1);
    // With the advert gone, the same key now reaches the popup that waited underneath.
    game.Back();
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Errors(), 0);
}

TEST(StorePopups, LeadToTheirStorePages) {
    Playtest::Driver game;
    ASSERT_TRUE(Scene::Root().GetBelow<RateMe>(Include::All)->ShowRateMe());
    PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::MorvikPopup);
    // The first button belongs to the rating popup and the other two to the one queued behind it,
    // so the addresses must come in this order.
    for (auto button : {"OpenStore", "Promotion", "GetMorvik"}) game.Tap(button);
    EXPECT_EQ(game.Opened().addresses,
              (Names{"market://details?id=com.example.wendrig", "https://store.example.com/apps/morvik",
                     "https://click.example.com/v0/click/PlaceholderClickToken"}));
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Errors(), 0);
}

TEST(Credits, LinkToThePrivacyPolicyAndTheTerms) {
    Playtest::Driver game;
    Playtest::Play(
        game,
        "tap BtnTapToPlay \n hub \n tap BtnSettings \n tap OpenCredits \n tap OpenPrivacy \n tap OpenTerms");
    EXPECT_EQ(game.Opened().addresses,
              (Names{"https://www.example.com/privacy", "https://www.example.com/terms"}));
    EXPECT_EQ(game.Errors(), 0);
}

TEST(StorePopups, MoreGamesShowsTheClipOrTheStillByChance) {
    Playtest::Driver game;
    Playtest::Play(game, "tap BtnTapToPlay \n hub \n tap BtnSettings");
    std::set<std::string> seen;
    // Which of the two is shown is left to chance, so the popup is opened until both have been
    // seen, 40 times at most.
    for (int showing = 0; showing < 40 && seen.size() < 2; ++showing) {
        Playtest::Play(game, "tap SetMorvikPopupShown \n popup MorvikPopup");
        const auto promotion = Scene::Root().Find("MorvikPopup/Promotion");
        // Exactly one of the two may be active: both or neither fails.
        ASSERT_NE(promotion->Find("Still")->IsActive(), promotion->Find("Video")->IsActive());
        seen.insert(promotion->Find("Still")->IsActive() ? "Still" : "Video");
        game.Tap("NoThanks");
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(game.Errors(), 0);
}

TEST(SceneReload, KeepsTheServicesAndLeavesAGameThatPlays) {
    Playtest::Driver game;
    game.Wait(60);
    const auto adverts = AdManager::Instance;
    const auto startUp = ThirdPartyManager::Instance;
    VaskUtils::ReloadScene();
    Playtest::Play(game, "wait 2 \n tap BtnTapToPlay \n until HUD \n win \n focus off");
    // The handle is tested by itself as well, because two empty handles would also compare equal.
    EXPECT_TRUE(adverts && adverts == AdManager::Instance && startUp == ThirdPartyManager::Instance);
    const auto pending = Platform::Files::Read(game.DataFolder() + "/notifications.json");
    EXPECT_EQ(nlohmann::json::parse(pending.value()).size(), 2u);
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
