/*
 * Draws labels into an offscreen window and reads back one row of pixels, and checks the text size
 * a label chooses for its rectangle. The drawing tests reduce the row to a sequence of colours, so
 * they do not depend on exact glyph widths. The last test asks for the layout directly and needs
 * neither a window nor a frame.
 */
#include "Engine/UI/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Platform/Window.h"
#include "Support/TestEngine.h"

namespace {

constexpr Texel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

class DrawnLabel : public testing::Test {
protected:
    DrawnLabel() { game.Load("Camera: {backgroundColor: [1, 1, 1]}"); }

    Label& Show(const std::string& fields) {
        return *game.Load("{scale: 0.01, UiRect: {size: [900, 400]}, Canvas: {}, Label: {" + fields + "}}")
                    ->Get<Label>();
    }
    /// The pixels of the middle row, with each stretch of one colour given once.
    std::vector<Texel> Stripes() {
        game.Run();
        const auto picture = Painter::Capture();
        std::vector<Texel> stripes;
        // Only neighbouring repeats are dropped, so a colour that comes back later in the row is
        // listed again.
        std::ranges::unique_copy(
            picture->Texels().subspan(picture->Height() / 2 * picture->Width(), picture->Width()),
            std::back_inserter(stripes));
        return stripes;
    }

    // Declared before the engine, so it is created first and destroyed last.
    Platform::Window window{{.offscreen = true}};
    TestEngine game;
};

}  // namespace

TEST_F(DrawnLabel, PaintsTaggedColoursInsideItsOutline) {
    Show(
        "text: 'l  <color=#00ff00>l</color>', rich: true, fontSize: 200, color: [1, 0, 0], outlineWidth: 8, "
        "outlineColor: [0, 0, 1]");
    std::vector<Texel> solid = Stripes();
    // Drops the blended pixels at the edges. What remains shows that the tag changes the fill but
    // not the outline.
    std::erase_if(
        solid, [](Texel texel) { return texel != Red && texel != Green && texel != Blue && texel != White; });
    EXPECT_EQ(solid, (std::vector{White, Blue, Red, Blue, White, Blue, Green, Blue, White}));
}

TEST_F(DrawnLabel, StaysSharpWhenItGrows) {
    Label& label = Show("text: l, fontSize: 20, color: [1, 0, 0]");
    // Draws the label small first, so that glyphs kept from this size would show up as blur after
    // it grows twelvefold.
    Stripes();
    label.Owner().SetLocalScale(Vec3(0.12f));
    const std::vector<Texel> stripes = Stripes();
    EXPECT_EQ(std::ranges::count(stripes, Red), 1);
    EXPECT_LE(stripes.size(), 7u);  // at most two blended pixels at each edge
}

TEST_F(DrawnLabel, KeepsItsGlyphsWhileOtherTextsFillTheAtlas) {
    Show("text: 'Ink', fontSize: 200, color: [1, 0, 0]");
    const std::vector<Texel> before = Stripes();
    Label& other = Show("fontSize: 300");
    // The 94 characters with three outlines each ask for 282 different large glyphs.
    for (char letter = '!'; letter <= '~'; ++letter) {
        other.SetText({letter});
        for (const float outline : {0, 10, 20}) {
            other.effects.outlineWidth = outline;
            Painter::Collect();
        }
    }
    other.SetText("");
    EXPECT_EQ(Stripes(), before);
}

TEST(Label, FollowsItsTextAndItsRectangle) {
    TestEngine game;
    Label& label = *game.Load("{UiRect: {size: [300, 60]}, Label: {text: Go, fontSize: 50}}")->Get<Label>();
    EXPECT_EQ(label.Layout().size, 50);
    label.SetText("Going somewhere");
    EXPECT_LT(label.Layout().size, 50);
    EXPECT_FALSE(label.Layout().clipped);
    label.OwnRect().SetSize({60, 60});
    EXPECT_TRUE(label.Layout().clipped);

    // A rectangle of the preferred size must hold the text at its full size of 50, on one line
    // without a width limit and on two within 300.
    for (const float width : {Infinity, 300.0f}) {
        label.OwnRect().SetSize(label.PreferredSize(width));
        EXPECT_EQ(label.Layout().size, 50);
        EXPECT_EQ(label.Layout().lineCount, width == Infinity ? 1 : 2);
    }
}
