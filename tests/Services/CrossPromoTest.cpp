/*
 * Builds small scenes from text around a CrossPromoDisplay and checks which promotion it shows and
 * which address reaches the recording opener. Show loads a scene whose Root, Still and Video
 * children the display switches on and off, and Promotion writes one entry for its list. The later
 * tests cover the playing video, the message for a broken clip and the links that depend on the
 * platform.
 */
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/RawImage.h"
#include "Engine/Video/VideoPlayer.h"
#include "Services/CrossPromo/CrossPromoDisplay.h"
#include "Services/Links/OpenMorvikAppStore.h"
#include "Services/Links/OpenPlatformSpecificURL.h"
#include "Services/ServicesFixture.h"

namespace {

using Quorvant::CrossPromo::CrossPromoDisplay;

class CrossPromotion : public ServicesFixture {
protected:
    Handle<CrossPromoDisplay> Show(const std::string& promotions, const char* supported = "StillOrVideo") {
        scene = engine.Load(fmt::format(R"(
CrossPromoDisplay: {{promoData: {{promoData: [{}]}}, supportedPromotions: {}, promotionDisplayRoot: Root,
  stillPromotionRoot: Still, stillPromotionalDisplay: Still, videoPromotionRoot: Video, videoPromotionalDisplay: Video}}
children:
  - name: Root
    children:
      - {{name: Still, UiRect: {{}}, Image: {{}}}}
      - {{name: Video, UiRect: {{}}, RawImage: {{}}, VideoPlayer: {{}}}})",
                                        promotions, supported));
        return scene->Get<CrossPromoDisplay>();
    }
    // The link text goes inside platformPromoData and the fields beside it. The closing comma lets
    // entries be joined with +, as the weight test does.
    static std::string Promotion(const char* fields,
                                 const char* link = "promoURL: url, supportedPlatforms: Desktop") {
        return fmt::format(
            "{{stillImage: Art/Promo/MorvikStill, videoClip: Video/Morvik, platformPromoData: {{{}}}, {}}},",
            link, fields);
    }
    bool Shows(const char* name) const { return scene->Find(name)->ActiveSelf(); }
};

TEST_F(CrossPromotion, OffersNothingThatCannotBeShownOrOpened) {
    // Each entry spoils one thing that a usable promotion needs; the second asks for video while
    // the display is told to support stills only.
    const std::string unusable[] = {
        Promotion("disabled: true"),
        Promotion("promoUsage: Video"),
        Promotion("selectionWeight: 0"),
        Promotion("", "promoURL: url, supportedPlatforms: [Android, IOS]"),
        Promotion("", "promoURL: ' ', supportedPlatforms: Desktop"),
        Promotion("", "promoURL: url, supportedPlatforms: Desktop, bundleID: com.example.wendrig"),
    };
    for (const std::string& promotion : unusable) {
        Show(promotion, "Still")->OpenActivePromotion();
        EXPECT_FALSE(Shows("Root") || Shows("Still") || Shows("Video")) << promotion;
        // Errors() empties the log as it reads, so each round sees its own message, and the exact
        // match rules out a second error.
        EXPECT_EQ(Errors(), "Unable to open the active promotion, there is none assigned\n");
    }
}

TEST_F(CrossPromotion, DrawsByWeightAtEachShowing) {
    const auto display =
        Show(Promotion("", "promoURL: light, supportedPlatforms: Desktop") +
             Promotion("selectionWeight: 3", "promoURL: heavy, supportedPlatforms: Desktop"));
    for (const float draw : {0.24f, 0.26f, 0.99f}) {
        // The split between 0.24 and 0.26 fits a weight of 1 against 3, a quarter of the range for
        // the light entry. The draw is captured by value because the source outlives this round of
        // the loop.
        Random::SetSource([draw] { return draw; });
        // A draw is made when the display is shown, so the source must be set before the scene is
        // turned off and on.
        scene->SetActive(false);
        scene->SetActive(true);
        display->OpenActivePromotion();
    }
    EXPECT_EQ(Opened().addresses, (std::vector<std::string>{"light", "heavy", "heavy"}));
}

TEST_F(CrossPromotion, PrefersTheVideoWhichReallyPlaysAndLoops) {
    Show(Promotion("promoUsage: StillOrVideo"), "Still");
    EXPECT_TRUE(Shows("Still") && !Shows("Video"));
    Show(Promotion("promoUsage: StillOrVideo"));
    ASSERT_TRUE(Shows("Video") && !Shows("Still"));

    const auto picture = scene->Find("Video")->Get<RawImage>()->GetTexture();
    const auto backdrop = LoadAsset<Sprite>("Art/Promo/Pond")->GetTexture();
    const auto differs = [&](int x, int y) {
        const Color error = picture->GetPixel(x, y) - backdrop->GetPixel(x, y);
        return glm::length(Vec3(error.r, error.g, error.b)) > 0.1f;
    };
    // These two points must match the backdrop, or a picture that is wrong all over would pass for
    // a frog.
    EXPECT_FALSE(differs(552, 298) || differs(320, 10)) << "the sun and the water";
    const auto frogIsInTheMiddle = [&] { return differs(320, 145); };
    for (int lap = 0; lap < 2; ++lap) {
        EXPECT_GT(engine.RunUntil(frogIsInTheMiddle, 300), 0);
        // Runs on past the first sighting, so the second lap needs the frog to come round again.
        engine.Run(90);
    }
}

TEST_F(CrossPromotion, ABrokenClipIsNamed) {
    engine.Write("Video/Broken.ogv", "OggS and then nothing of use");
    try {
        LoadAsset<VideoClip>("Video/Broken");
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_PRED2(Holds, failure.what(), "Video/Broken.ogv: this is not an Ogg Theora clip");
    }
}

TEST_F(CrossPromotion, LinksSuitThePlatformAndEscapeTheirValues) {
    const auto links =
        engine.Load("{OpenPlatformSpecificURL: {urlIOS: apple, urlAndroid: other}, OpenMorvikAppStore: {}}");
    for (auto kind : {Platform::Kind::Desktop, Platform::Kind::IOS}) {
        // The kind changes after loading, so the address has to be chosen at the moment of
        // opening.
        Host().device.kind = kind;
        links->Get<OpenPlatformSpecificURL>()->OpenURL();
    }
    // The slash and question mark must arrive as %2F and %3F, or they would end the token's place
    // in the path.
    Host().settings.attributionClickToken = "a/b?";
    links->Get<OpenMorvikAppStore>()->OpenAppStore();
    EXPECT_EQ(Opened().addresses,
              (std::vector<std::string>{"other", "apple", "https://click.example.com/v0/click/a%2Fb%3F"}));
}

}  // namespace
