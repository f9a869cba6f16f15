/*
 * Replaces the shipped rewards and pencils with a small known set. The base class has already
 * started the game on the shipped content, so the files are written first and the game is then
 * restarted to read them.
 */
#include "Support/RewardFixture.h"

#include "Engine/Assets/Content.h"

RewardFixture::RewardFixture() {
    for (const std::string& reward : Content::List("Definitions/Rewards", ".yaml"))
        Write(reward + ".yaml",
              fmt::format(
                  "{{type: CoinsReward, coinsToAward: {}, overrideRewardInfo: {{title: Reward_Coins, value: "
                  "Seven, sprite: Art/UI/IconCoin}}}}",
                  Prize));
    // The copy must be made before the next write, which hides the shipped definition. Through
    // `use: ShippedGame` the new one keeps everything that it does not set itself.
    Write("ShippedGame.yaml", Content::ReadFile("Definitions/Game", ".yaml"));
    Write("Definitions/Game.yaml", R"(
use: ShippedGame
name: Game
Game:
  ownedFromStart: pencil_gray
  penClassData:
    - {classification: Common, luckyPenWeighting: 1, coinCost: 450}
    - {classification: Epic, luckyPenWeighting: 1, coinCost: 1800}
  pencils:
    - Pencils/Gray
    - {use: Pencils/Parts/Pen, Pencil: {nameId: pencil_pink, initiallyUnlocked: true, isLuckyPenEligible: false, gradient: pink}}
    - {use: Pencils/Parts/Pen, Pencil: {nameId: pencil_axe, isAvailableForPurchase: false, isLuckyPenEligible: false}}
    - {use: Pencils/Parts/Pen, Pencil: {nameId: pencil_log, free: true}}
    - {use: Pencils/Parts/Pen, Pencil: {nameId: pencil_star, rarity: Epic, darkPreviewBg: true}})");
    game.Restart();
}
