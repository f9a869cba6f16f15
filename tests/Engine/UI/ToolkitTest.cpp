/*
 * Builds canvases from text, sends pointer and window events, and compares the resulting
 * rectangles, clicks, scroll positions and pixels. A Box holds left, bottom, right and top in
 * window pixels, counted from the bottom left of a window that starts at 1920 by 1080. Load comes
 * first in a test, and Listen after it, since it connects to the buttons that exist at that
 * moment. The drawing tests add an offscreen window and sample the captured picture around its
 * centre, (960, 540).
 */
#include "Engine/Assets/Template.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "Platform/Window.h"
#include "Support/UiFixture.h"

namespace {

using Box = std::array<int, 4>;
using Names = std::vector<std::string>;

class UiToolkit : public UiFixture {
protected:
    /// Has every button write its name into `clicks`.
    void Listen() {
        for (const auto& button : scene->GetAllBelow<Button>(Include::All))
            button->onClick.Connect([this, button] { clicks.push_back(button->Name()); });
    }
    std::string NameAt(Vec2 pixel) const { return Ui::ObjectAt(pixel) ? Ui::ObjectAt(pixel)->Name() : ""; }

    Names clicks;
};

TEST_F(UiToolkit, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
    Load(R"(
children:
  - {name: Corner, at: [-30, -20], UiRect: {anchor: TopRight, size: [200, 80]}}
  - name: Group
    children:
      - name: Strip
        at: [0, 5]
        UiRect: {anchor: FillBottom, size: [0, 100], margin: [10, 0, 30, 0]}
        children: [{name: End, UiRect: {anchor: Right, pivot: 0.5, size: 20}}]
)");
    // The anchor also sets the pivot, so Corner's top right is at 1920 - 30 = 1890 and 1080 - 20 =
    // 1060. Strip's parent has no rectangle of its own, and Strip is measured against the canvas.
    EXPECT_EQ(Pixels("Corner"), (Box{1690, 980, 1890, 1060}));
    EXPECT_EQ(Pixels("Strip"), (Box{10, 5, 1890, 105}));
    EXPECT_EQ(Pixels("End"), (Box{1880, 45, 1900, 65}));

    game.Send({Platform::InputEvent::Kind::Resized, {2880, 2160}});
    // The scale follows the height, 2160 / 1080 = 2, and not the width, which grew by 1.5.
    // Corner's right edge is therefore at 2880 - 2 * 30 = 2820.
    EXPECT_EQ(Pixels("Corner"), (Box{2420, 1960, 2820, 2120}));
    EXPECT_EQ(Pixels("End"), (Box{2800, 90, 2840, 130}));
}

TEST_F(UiToolkit, ARectangleAndItsObjectsPositionAreOneThing) {
    Load(R"(
children:
  - {name: Coin, at: [10, 10], UiRect: {anchor: BottomLeft, size: 20}}
  - {name: Tray, UiRect: {size: [400, 200]}}
)");
    Find("Coin").SetPosition(Vec2(0, 0));
    EXPECT_EQ(Find<UiRect>("Coin").AnchoredPosition(), Vec2(960, 540));

    Find("Coin").SetParent(Find("Tray"), /*keepWorldPose=*/true);
    game.Run();
    EXPECT_EQ(Pixels("Coin"), (Box{960, 540, 980, 560}));
    // Tray's bottom left is at (760, 440), so keeping the pose gave Coin an anchored position of
    // (200, 100). That offset is now kept instead of the place on screen.
    Find("Coin").SetParent(Find("Canvas"), /*keepWorldPose=*/false);
    EXPECT_EQ(Pixels("Coin"), (Box{200, 100, 220, 120}));

    game.Write("Tag.yaml", "{at: [5, 0], UiRect: {anchor: Left, size: 10}}");
    AnyTemplate::Load("Tag").Instantiate(Find("Tray"));
    EXPECT_EQ(Pixels("Tag"), (Box{765, 535, 775, 545}));
}

TEST_F(UiToolkit, NestedLayoutsSettleInOneFrameAndSkipWhatIsOff) {
    Load(R"(
children:
  - name: Column
    UiRect: {anchor: BottomLeft}
    RowLayout: {vertical: true, spacing: 10, padding: [1, 2, 3, 4], alignment: Right}
    ContentFitter: {width: true, height: true}
    children:
      - {name: Head, UiRect: {size: [50, 20]}}
      - {active: false, UiRect: {size: 500}}
      - {UiRect: {size: 500, ignoreLayout: true}}
      - name: Grid
        UiRect: {size: [100, 0]}
        GridLayout: {cellSize: 30, spacing: 5, alignment: TopLeft}
        ContentFitter: {height: true}
        children: [{name: Cell$i, repeat: 4, UiRect: {}}]
)");
    // Padding is left, bottom, right, top. Three cells fit into a width of 100 (3 * 30 + 2 * 5),
    // so four need two rows, 65 high. Column is then 1 + 100 + 3 = 104 wide and 2 + 65 + 10 + 20 +
    // 4 = 101 high. Grid's height has to be known before Column's.
    EXPECT_EQ(Pixels("Column"), (Box{0, 0, 104, 101}));
    EXPECT_EQ(Pixels("Head"), (Box{51, 77, 101, 97}));
    EXPECT_EQ(Pixels("Cell2"), (Box{71, 37, 101, 67}));
    EXPECT_EQ(Pixels("Cell3"), (Box{1, 2, 31, 32}));
}

TEST_F(UiToolkit, ThePointerFindsTheFrontmostThingThatCatchesIt) {
    Load(R"(
children:
  - {name: Lifted, UiRect: {anchor: BottomLeft, size: 50}, Canvas: {sortingOrder: 1}, Button: {}}
  - {name: Wall, UiRect: {anchor: BottomLeft, size: 500}, Image: {raycastTarget: true}}
  - {name: Decoration, UiRect: {anchor: Fill}, Image: {}}
  - {name: Shrunk, scale: 0, UiRect: {anchor: Fill}, Button: {}}
  - CanvasGroup: {blocksRaycasts: false}
    children: [{name: Ghost, UiRect: {anchor: Fill}, Canvas: {sortingOrder: 2}, Button: {}}]
  - at: [100, 100]
    UiRect: {anchor: BottomLeft, size: 100}
    RectMask: {}
    children: [{name: Masked, UiRect: {size: 300}, Button: {}}]
)");
    // Lifted comes first in the tree, but its sorting order puts it in front of Wall. Masked
    // reaches to 300, but its mask ends at 200, so Wall is hit at 250. At (900, 900) nothing in
    // the way catches the pointer.
    const std::pair<Vec2, const char*> cases[] = {
        {{20, 20}, "Lifted"}, {{150, 150}, "Masked"}, {{250, 150}, "Wall"}, {{900, 900}, ""}};
    for (const auto& [pixel, name] : cases) {
        EXPECT_EQ(NameAt(pixel), name);
        MoveTo(pixel);
        EXPECT_EQ(Ui::IsPointerOverUi(), *name != 0) << name;
    }
}

TEST_F(UiToolkit, OnlyButtonsThatWouldAnswerAreClickedAndListed) {
    Load(R"(
children:
  - {name: Open, at: [-600, 0], UiRect: {size: 100}, Button: {onClick: 'Lamp:SetActive(true)'}}
  - {name: Locked, at: [-400, 0], UiRect: {size: 100}, Button: {interactable: false}}
  - {CanvasGroup: {interactable: false}, children: [{name: InGroup, UiRect: {size: 100}, Button: {}}]}
  - {name: Covered, at: [200, 0], UiRect: {size: 100}, Button: {}}
  - {name: Peeping, at: [330, 0], UiRect: {size: 100}, Button: {}}
  - {at: [240, 0], UiRect: {size: 200}, Image: {raycastTarget: true}}
  - {name: OffScreen, at: [2000, 0], UiRect: {size: 100}, Button: {}}
  - {name: Lamp, active: false}
)");
    Listen();
    Press(PointOf("Open"));
    MoveTo({0, 0});
    Release();
    for (const char* name : {"Locked", "InGroup", "Covered"}) Click(PointOf(name));
    // A press that the window's loss of focus interrupts must not become a click when the button
    // is released later.
    Press(PointOf("Open"));
    game.Send({Platform::InputEvent::Kind::FocusLost});
    game.Send({Platform::InputEvent::Kind::FocusGained});
    Release();
    EXPECT_EQ(clicks, Names{});

    const auto pressable = Ui::PressableButtons();
    ASSERT_EQ(pressable.size(), 2u);
    EXPECT_EQ(pressable[0].operations, Names{"SetActive"});
    // Peeping's centre, at x = 1290, lies under the image, which ends at 1300. The click works
    // because the reported point is in the part that shows.
    for (const auto& button : pressable) Click(button.screenPoint);
    EXPECT_EQ(clicks, (Names{"Open", "Peeping"}));
    EXPECT_TRUE(Find("Lamp").ActiveSelf());
}

TEST_F(UiToolkit, ASliderFollowsThePointerWithinItsRange) {
    Load("children: [{use: UI/Bar, size: [600, 60], Slider: {interactable: true, maxValue: 10}}]");
    Press({810, 540});
    // The bar spans 660 to 1260, so 810 is a quarter of the way: 2.5 out of 10. The fill's 145 is
    // a quarter of 580, as its track is 20 shorter than the bar.
    EXPECT_NEAR(Find<Slider>("Bar").Value(), 2.5f, 0.01f);
    EXPECT_NEAR(Find<UiRect>("Fill").Width(), 145, 0.5f);
    MoveTo({1900, 100});
    EXPECT_EQ(Find<Slider>("Bar").Value(), 10);
}

class ScrollViews : public UiToolkit {
protected:
    void SetUp() override {
        Load(R"(
children:
  - name: View
    UiRect: {size: 400}
    ScrollView: {content: List, horizontal: false, vertical: true}
    children:
      - name: List
        UiRect: {anchor: Top, size: [400, 2400]}
        children: [{name: Item, UiRect: {anchor: Top, size: 400}, Button: {}}]
)");
        Listen();
    }
    // The list hangs from the top of the view, so its offset grows as the content moves up.
    float Scrolled() const { return Find<UiRect>("List").AnchoredPosition().y; }

    const Vec2 middle{960, 540};
};

TEST_F(ScrollViews, ADragScrollsAndCoastsButAShakyTapClicks) {
    // So small a movement still counts as a tap. The longer pull below must scroll without adding
    // a click, although it also starts on Item.
    Pull(middle, {3, 8}, 2);
    Release();
    EXPECT_EQ(clicks, Names{"Item"});
    EXPECT_EQ(Scrolled(), 0);

    Pull(middle, {50, 150}, 15);
    EXPECT_NEAR(Scrolled(), 150, 0.1f);
    Release();
    game.Run(300);
    EXPECT_NEAR(Scrolled(), 360, 25);  // let go at about 430 units a second
    EXPECT_EQ(Find<UiRect>("List").AnchoredPosition().x, 0);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ScrollViews, ContentGivesAtItsEndsAndComesBack) {
    Pull(middle, {0, -300}, 10);
    EXPECT_GT(Scrolled(), -150);
    EXPECT_LT(Scrolled(), -50);
    Release();
    game.Run(90);
    EXPECT_EQ(Scrolled(), 0);

    // The pull left the pointer at y = 240, below the view, which spans 340 to 740. The wheel
    // needs the pointer over the view.
    MoveTo(middle);
    TurnWheel(-2);
    EXPECT_EQ(Scrolled(), 240);
    // One notch is 120 units, so this would go far past the end. It stops at 2400 - 400 = 2000,
    // without the give that a pull has.
    TurnWheel(-100);
    EXPECT_EQ(Scrolled(), 2000);

    Find<ScrollView>("View").SetEnabled(false);
    Pull(middle, {0, -300}, 10);
    EXPECT_EQ(Scrolled(), 2000);
}

/// The context has to outlive the engine, so it is a base that comes first.
struct Offscreen {
    Platform::Window window{{.offscreen = true}};
};
// Bases are built in the order listed and destroyed in reverse, so Offscreen has to stay first.
class UiDrawing : Offscreen, public UiFixture {};

TEST_F(UiDrawing, GraphicsAreOrderedFadedMaskedAndFilled) {
    Load(R"(
children:
  - {UiRect: {anchor: Fill}, Image: {color: black}}
  - {at: [-800, 0], UiRect: {size: 50}, Image: {color: [0, 1, 0]}, Canvas: {sortingOrder: 1}}
  - {at: [-800, 0], UiRect: {size: 100}, Image: {color: [1, 0, 0]}}
  - at: [-600, 0]
    UiRect: {size: 100}
    CanvasGroup: {alpha: 0.5}
    RectMask: {}
    children: [{UiRect: {size: 180}, Image: {}, Canvas: {sortingOrder: 1}}]
  - at: [-400, 0]
    UiRect: {size: 100}
    Image: {sprite: Art/UI/Circle, enabled: false}
    AlphaMask: {}
    children: [{UiRect: {size: 180}, Image: {color: [0, 0, 1]}}]
  - {at: [-200, 0], UiRect: {size: 100}, Image: {fill: Clockwise, fillAmount: 0.25}}
  - {UiRect: {size: 100}, Image: {fill: FromRight, fillAmount: 0.25}}
)");
    const auto picture = Painter::Capture();
    const Color black = Color::Black(), white = Color::White();
    // Offsets from the centre of the picture, with y pointing up. The point (-354, 46) is 46 right
    // of and above the circle's centre, inside its square but outside its radius of 50, so the
    // mask hides it. The clockwise quarter starts at the top and covers the upper right. The fill
    // from the right covers 25 to 50.
    const std::pair<Vec2i, Color> cases[] = {
        {{-800, 0}, {0, 1, 0}}, {{-760, 0}, {1, 0, 0}}, {{-600, 0}, {0.5f, 0.5f, 0.5f}},
        {{-530, 0}, black},     {{-400, 0}, {0, 0, 1}}, {{-354, 46}, black},
        {{-160, 45}, white},    {{-160, -20}, black},   {{-240, 20}, black},
        {{40, 0}, white},       {{10, 0}, black}};
    for (const auto& [at, expected] : cases) {
        const Color off = picture->GetPixel(960 + at.x, 540 + at.y) - expected;
        EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.02f) << at.x << ", " << at.y;
    }
}

TEST_F(UiDrawing, ARawImageShowsItsPartOfATextureAndRepeatsIt) {
    game.Write("Halves.svg", R"(<svg width="40" height="40">
        <path d="M0 0H20V40H0Z" fill="#f00"/><path d="M20 0H40V40H20Z" fill="#00f"/></svg>)");
    Load("children: [{UiRect: {size: 300}, RawImage: {texture: Halves, uvRect: [0.5, 0, 2, 1]}}]");
    const auto picture = Painter::Capture();
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // The uvRect gives two corners, so u runs from 0.5 to 2 over 300 pixels. The samples fall at
    // 0.75, 1.25 and 1.75, which repeat to blue, red and blue.
    for (auto [x, expected] : {std::pair{-100, blue}, {0, red}, {100, blue}})
        EXPECT_EQ(picture->GetPixel(960 + x, 540), expected) << x;
}

}  // namespace
