#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scene.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "Platform/Opener.h"
#include "Services/Adverts/AdManager.h"
#include "Services/Prompts/RateMe.h"
#include "playtest/Driver.h"

namespace {

using Names = std::vector<std::string>;

TEST(HouseAdvert, PaysOnlyWhenWatchedToTheEndAndKeepsTheGameFromThePlayer) {
    Playtest::Driver game;
    game.Wait(120);
    PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::Okay);
    int rewards = 0;
    const auto watchFor = [&](int frames) {
        game.Wait(30);
        AdManager::Instance->ShowRewardedAd("Jackpot", [&] { ++rewards; });
        game.Wait(frames);
    };

    watchFor(280);
    EXPECT_EQ(game.Buttons(), (Names{"SkipAdvert", "BtnCloseAdvert"}));
    game.Tap("SkipAdvert");
    watchFor(60);
    game.SetFocus(false);
    game.Wait(600);
    game.SetFocus(true);
    game.Back();
    game.Wait(400);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(game.Popup(), "Okay") << "the back key closes the advert alone";

    watchFor(0);
    game.Tap("CollectAdvertReward");
    game.Wait(30);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Audio::CategoryVolume("Music"), 1);
    game.Back();
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Errors(), 0);
}

TEST(StorePopups, LeadToTheirStorePages) {
    Playtest::Driver game;
    ASSERT_TRUE(Scene::Root().GetBelow<RateMe>(Include::All)->ShowRateMe());
    PanelManager::Instance->popupController->PopupOrQueue(PopupIDs::MorvikPopup);
    for (auto button : {"OpenStore", "Promotion", "GetMorvik"}) game.Tap(button);
    EXPECT_EQ(game.Opened().addresses,
              (Names{"market://details?id=com.example.wendrig", "https://store.example.com/apps/morvik",
                     "https://click.example.com/v0/click/PlaceholderClickToken"}));
    EXPECT_EQ(game.Popup(), "");
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
