/*
 * Checks drawing by its result: scenes are loaded from short texts, painted offscreen, and single
 * pixels are compared with the colours wanted at points in the world. The Drawing fixture sets up
 * window, engine, art and camera in that order, and Expect paints anew on each call, so a change
 * to the scene shows in the next comparison. Tests of kept pictures rely on this: they paint
 * first, change one thing and paint again. A few tests look at a texture, a particle count or an
 * error message directly instead.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture.h"
#include "Platform/Window.h"
#include "Support/TestEngine.h"

namespace {

// The first three equal the entries of the palette the fixture writes, so a colour name in a scene
// text and the constant in an expectation mean the same.
constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black = Color::Black(), white = Color::White();

/// Draws whatever a test tells it to.
struct Scribble : Renderer {
    // An empty function would throw here, so draw has to be set before the first capture.
    void Draw(DrawList& list) override { draw(list); }
    std::function<void(DrawList&)> draw;
};

/// A real context, with a black view of 4 by 2 units at 100 pixels a unit.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::SetSize({400, 200});
        engine.Write("Settings/Palette.yaml", R"({red: "#FF0000", green: "#00FF00", blue: "#0000FF"})");
        engine.Write("Disc.svg",
                     R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
        // Red, with a blue band along its top, a green one along its left, and its pivot at the bottom left.
        engine.Write("Flag.svg", R"(<svg width="40" height="40" data-pivot="0 0" data-border="10 10 10 10">
            <path d="M0 0H40V40H0Z" fill="#f00"/><path d="M0 0H40V10H0Z" fill="#00f"/>
            <path d="M0 10H10V40H0Z" fill="#0f0"/></svg>)");
        // orthographicSize is half the height of the view, hence the 2 units over 200 pixels.
        camera =
            engine.Load("{tag: MainCamera, at: [0, 0, -10], Camera: {orthographicSize: 1}}")->Get<Camera>();
    }

    /// Draws the scene and compares the pixels at those world points.
    void Expect(std::initializer_list<std::pair<Vec2, Color>> pixels) {
        const auto picture = Painter::Capture();
        for (const auto& [point, wanted] : pixels) {
            const Vec2i at = Vec2(camera->WorldToScreen(Vec3(point, 0)));
            const Color seen = picture->GetPixel(at.x, at.y), error = seen - wanted;
            // All four channels are compared as one length, so alpha counts too. A single channel
            // may be off by about 10 of 255.
            EXPECT_LT(glm::length(Vec4(error.r, error.g, error.b, error.a)), 0.04f) << fmt::format(
                "at ({}, {}): {:.2f} {:.2f} {:.2f} {:.2f}", point.x, point.y, seen.r, seen.g, seen.b, seen.a);
        }
    }

    /// One change to a kept picture: afterwards `inked` shows `color`, and `blank` shows the background.
    struct Change {
        const char* change;
        std::function<void()> make;
        // The blank point often lies where the picture was before the change, so pixels left over
        // from it would show.
        Vec2 inked, blank;
        Color color;
    };

    /// Makes each change in turn, on top of those before it, and draws after each.
    template <size_t N>
    void ExpectAfterEach(const Change (&changes)[N]) {
        for (const Change& test : changes) {
            SCOPED_TRACE(test.change);
            test.make();
            Expect({{test.inked, test.color}, {test.blank, black}});
        }
    }

    // Members are built in this order and torn down in reverse, so the window outlives the engine.
    // Pixels are read by the screen size of 400 by 200 set above, not by that of this smaller
    // window.
    Platform::Window window{{.size = {320, 180}, .offscreen = true}};
    TestEngine engine;
    Handle<Camera> camera;
};

TEST_F(Drawing, SpritesKeepTheirPivotBorderAndWayUp) {
    engine.Load(R"(children:
      - {at: [-1.9, 0], SpriteRenderer: {sprite: Flag}}
      - {at: [-1, 0], SpriteRenderer: {sprite: Flag, size: 0.8}}
      - {at: [0, 0], SpriteRenderer: {sprite: Flag, size: 0.8, mode: Sliced}}
      - {at: [1.9, 0], SpriteRenderer: {sprite: Flag, flipX: true, flipY: true}}
      - {at: [0, -0.5], SpriteRenderer: {sprite: Disc, size: [2, 0.5], color: blue 0.5}})");
    // The flag is 0.4 units wide with borders of 0.1. Stretched to 0.8 its borders double, so 0.15
    // from the left is still green; sliced they stay at 0.1, so the same place is red. Flipped
    // both ways it lies to the left of its pivot and below it.
    Expect({{{-1.85, 0.1}, green},
            {{-1.7, 0.35}, blue},
            {{-1.7, 0.1}, red},
            {{-1.7, -0.05}, black},
            {{-0.85, 0.1}, green},
            {{0.15, 0.1}, red},
            {{0.05, 0.1}, green},
            {{0.4, 0.75}, blue},
            {{0.4, 0.65}, red},
            {{1.85, -0.1}, green},
            {{1.7, -0.35}, blue},
            {{0.9, -0.5}, {0, 0, 0.5}},
            {{0.9, -0.3}, black}});
}

TEST_F(Drawing, AKeptSpriteFollowsEveryChangeOfItsLookSizeAndPose) {
    const auto object = engine.Load("SpriteRenderer: {sprite: Disc, size: 0.5, color: red}");
    const auto renderer = object->Get<SpriteRenderer>();
    // Painted once before the changes, so they have a kept picture to bring up to date.
    Expect({{{0, 0}, red}});
    // The flag is first checked at its top band because the renderer's colour is still blue: blue
    // times blue stays blue, while the red middle would turn black.
    const Change cases[] = {
        {"recoloured", [&] { renderer->color = blue; }, {0, 0}, {0.4, 0}, blue},
        {"enlarged", [&] { renderer->size = Vec2(1); }, {0.4, 0}, {0.6, 0}, blue},
        // Slanted, its edge fades out over a pixel of its own.
        {"turned and moved",
         [&] { object->SetAngle(30), object->SetPosition(Vec2(1, 0)); },
         {1.4, 0},
         {0.4, 0},
         blue},
        {"given another picture, upright",
         [&] { renderer->sprite = LoadAsset<Sprite>("Flag"), object->SetAngle(0); },
         {1.6, 0.85},  // its top band
         {0.9, 0.4},
         blue},
        {"put away, and shown again in its own colours",
         [&] {
             // The capture is taken while the object is inactive and the colour changes unseen, so
             // the sprite must not come back as it was last painted.
             object->SetActive(false);
             Painter::Capture();
             renderer->color = white;
             object->SetActive(true);
         },
         {1.6, 0.4},
         {0.9, 0.4},
         red},
        // Neither moves it among its own units: what was put on the target before no longer holds.
        {"seen from elsewhere",
         [&] {
             // The points are in the world, so the flag has to be found at the same place although
             // its pixels move by 50.
             camera->Owner().SetPosition({0.5, 0, -10});
         },
         {1.4, 0.4},
         {0.9, 0.4},
         red},
        {"faded by its material where it stands",
         [&] { renderer->MaterialInstance()->color = white.WithAlpha(0.5f); },
         {1.4, 0.4},
         {0.9, 0.4},
         {0.5, 0, 0}},
    };
    ExpectAfterEach(cases);
}

TEST_F(Drawing, TilesRepeatAndMaterialsSlideThem) {
    const auto tiled =
        engine.Load("{at: [0, -0.5], SpriteRenderer: {sprite: Disc, size: [3, 1], mode: Tiled}}");
    // The disc is one unit wide, so the sprite holds three, centred at x = -1, 0 and 1. At 0.4
    // above their centres, x = -1 is in a disc and x = -0.5 falls between two.
    Expect({{{-1, -0.1}, white}, {{-0.5, -0.1}, black}, {{1, -0.1}, white}});
    // An offset of half a tile swaps the discs and the gaps.
    tiled->Get<Renderer>()->MaterialInstance()->SetTextureOffset("_MainTex", {0.5, 0});
    Expect({{{-1, -0.1}, black}, {{-0.5, -0.1}, white}});
}

TEST_F(Drawing, MaterialsAddAndMultiplyAsFarAsTheyAreOpaque) {
    engine.Load(R"(children:
      - {SpriteRenderer: {size: [4, 2], color: [0.5, 0.5, 0.5]}}
      - {at: [-1.5, 0], SpriteRenderer: {sprite: Disc, color: red, material: {blend: Additive}}}
      - {at: [-0.5, 0], SpriteRenderer: {size: 1, color: red 0.25, material: {blend: Additive}}}
      - {at: [0.5, 0], SpriteRenderer: {size: 1, color: red 0.5, material: {blend: Multiply}}}
      - {at: [1.5, 0], SpriteRenderer: {sprite: Disc, color: red, material: {blend: Multiply}}})");
    const Color grey{0.5, 0.5, 0.5};
    // Adding red to grey gives 0.5 + 1, cut off at 1, and at a quarter of the opacity 0.5 + 0.25 =
    // 0.75. Multiplying by red at half opacity takes green and blue from 0.5 to 0.25 and leaves
    // red alone. Outside the discs the sprites are transparent and must not change the grey in
    // either mode.
    Expect({{{-1.5, 0}, {1, 0.5, 0.5}},
            {{-1.95, 0.45}, grey},
            {{-0.5, 0}, {0.75, 0.5, 0.5}},
            {{0.5, 0}, {0.5, 0.25, 0.25}},
            {{1.5, 0}, {0.5, 0, 0}},
            {{1.95, 0.45}, grey}});
}

TEST_F(Drawing, AnEnlargedSvgIsRasterisedAgainAndStaysSharp) {
    const auto flag = engine.Load("{at: [-1, -1], SpriteRenderer: {sprite: Flag}, scale: 0.1}");
    // Painted at a tenth of its size first, about 4 pixels wide, so that a small picture exists
    // before the flag grows to 40.
    Painter::Capture();
    flag->SetLocalScale(Vec3(1));
    // Green meets red at x = -0.9. The points lie 2.5 pixels to either side, where the small
    // picture stretched tenfold would be blurred.
    Expect({{{-0.925, -0.9}, green}, {{-0.875, -0.9}, red}});
}

TEST_F(Drawing, HeadroomRasterisesForTheSizeToComeAndEndsWithItsScope) {
    const auto disc = LoadAsset<Sprite>("Disc");
    DrawList list;
    list.Begin(1920, 1080);
    // The address is kept to check that the end of the scope brings back this very texture.
    const Texture* const small = &list.TextureOf(*disc, 0.5f);
    {
        const DrawList::Scope scope(list);
        list.SetHeadroom(2);
        // A scale of 0.5 with a headroom of 2 calls for the full 100 units of the disc's view box.
        EXPECT_EQ(list.TextureOf(*disc, 0.5f).Width(), 100);
        list.DrawSprite(*disc, {{-200, 0}, {-150, 50}}, white);
        EXPECT_TRUE(list.Data().indices.empty()) << "it is out of view";
    }
    EXPECT_EQ(&list.TextureOf(*disc, 0.5f), small);
}

TEST(SvgDocument, ALargePictureShowsNoSeamsBetweenItsBands) {
    const SvgDocument triangle(R"(<svg viewBox="-5 -5 10 10"><path d="M-5 -5H5L-5 5Z" fill="red"/></svg>)");
    constexpr int side = 1001;
    const auto picture = triangle.Rasterise(side, side);
    // Rows count from the bottom, so the triangle's slanted side runs along x = y. Two pixels away
    // from it the edge no longer softens the colour, so the match can be exact and even a faint
    // seam fails.
    for (int y = 2; y < side - 2; ++y) {
        ASSERT_EQ(picture->GetPixel(y - 2, y), red) << y;
        ASSERT_EQ(picture->GetPixel(y + 2, y).a, 0) << y;
    }
}

TEST_F(Drawing, PaintsByLayerThenOrderThenDepthThenHierarchy) {
    // The red one is in front in every case.
    const char* cases[] = {
        "[{SpriteRenderer: {size: 1, color: red, sortingLayer: UI}}, {SpriteRenderer: {size: 1, "
        "sortingOrder: 9}}]",
        "[{at: [0, 0, 5], SpriteRenderer: {size: 1, color: red, sortingOrder: 1}}, {SpriteRenderer: {size: "
        "1}}]",
        "[{at: [0, 0, -1], SpriteRenderer: {size: 1, color: red}}, {SpriteRenderer: {size: 1}}]",
        "[{SpriteRenderer: {size: 1}, children: [{SpriteRenderer: {size: 1, color: red}}]}]",
        "[{SpriteRenderer: {size: 1, color: red}}, {SpriteRenderer: {size: 1, enabled: false}},"
        " {active: false, SpriteRenderer: {size: 1}}, {SpriteRenderer: {size: 1, inCanvas: true}}]",
        "[{SpriteRenderer: {size: 1, color: red, sortingOrder: 1}},"
        " {SortingGroup: {}, children: [{SpriteRenderer: {size: 1, sortingOrder: 9}}]}]",
        "[{SortingGroup: {}, SpriteRenderer: {size: 1, color: red, sortingOrder: 1},"
        " children: [{SpriteRenderer: {size: 1}}]}]"};
    // In turn: sorting layer beats order, order beats depth, the one nearer the camera at z = -10
    // wins, a child covers its parent, and renderers that are disabled, inactive or in a canvas do
    // not cover the red one. In the last two, a SortingGroup keeps its children's orders to
    // itself, and its own renderer is ordered against its children.
    for (const char* children : cases) {
        SCOPED_TRACE(children);
        const auto scene = engine.Load(std::string("children: ") + children);
        Expect({{{0, 0}, red}});
        // Left active, it would take part in the next case.
        scene->SetActive(false);
    }
}

TEST_F(Drawing, ALaterCameraDrawsItsOwnLayersInItsOwnViewport) {
    camera->hiddenLayers = {"UI"};
    const auto inset = engine
                           .Load(R"({at: [0, 0, -10], Camera: {depth: 1, layers: UI, orthographicSize: 1,
        backgroundColor: blue}})")
                           ->Get<Camera>();
    // The inset covers the right half of the screen and paints its own background over what the
    // first camera drew. That is why the green bar shows at x = -1 but not at x = 1.
    inset->viewport = {{0.5, 0}, {1, 1}};
    engine.Load("{layer: UI, SpriteRenderer: {size: [9, 0.5], color: red}}");
    engine.Load("{at: [0, 0.7], SpriteRenderer: {size: [9, 0.2], color: green}}");
    Expect({{{-1, 0}, black}, {{1, 0}, red}, {{-1, 0.7}, green}, {{1, 0.7}, blue}});
    EXPECT_EQ(Painter::Capture(*inset, {64, 64})->GetPixel(48, 32), red);
}

TEST_F(Drawing, ScreenPointsAgreeWithWhatIsDrawn) {
    engine.Load("{at: [1.3, 0.4], SpriteRenderer: {size: 0.1, color: red}}");
    // Off centre, closer and, with the next line, tilted, so position and angle both bear on where
    // the small square lands.
    camera->Owner().SetPosition(Vec3(1, 0.2, -3));
    camera->Owner().SetAngle(30);
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        Expect({{{1.3, 0.4}, red}, {{1.3, 0.5}, black}});
        // The depth is dropped before the way back; the point returned is the one at z = 0, in
        // perspective as well.
        const Vec2 back = camera->ScreenToWorld(Vec2(camera->WorldToScreen({1.3, 0.4, 0})));
        EXPECT_LT(glm::distance(back, Vec2(1.3, 0.4)), 1e-4f);
    }
}

TEST_F(Drawing, ASplatShowsOnlyOnTheSurfaceWithItsStencilValue) {
    const auto scene = engine.Load(R"(children:
      - {at: [-1, 0], SpriteRenderer: {sprite: Disc}}
      - {at: [1, 0], SpriteRenderer: {sprite: Disc}}
      - {SpriteRenderer: {size: [4, 2], color: red, material: {stencil: Test}}})");
    int index = 0;
    // The discs mark their pixels with 2 and 3, and the red sheet, painted last, shows where it
    // finds 2. The transparent corners of a disc leave no mark.
    for (int value : {2, 3, 2})
        scene->Child(index++)->Get<Renderer>()->MaterialInstance()->SetValue("_StencilVal", value);
    Expect({{{-1, 0}, red}, {{-0.55, 0.45}, black}, {{0, 0}, black}, {{1, 0}, white}});
}

TEST_F(Drawing, MasksNestWithinClipsAndFollowTheirTexture) {
    // Four texels over 4 units, so each masks a strip one unit wide. The lambda below refers to
    // this texture, which has to live through both captures.
    Texture holes(4, 1, {255, 255, 255, 255});
    const Rect everywhere{{-2, -1}, {2, 1}};
    Object::Create("Scribble")->Add<Scribble>()->draw = [&](DrawList& list) {
        list.PushClip({{-2, -0.8}, {2, 1}});
        list.BeginMask();
        list.Quad(&holes, everywhere, {{0, 0}, {1, 1}}, white);
        list.EndMask();
        list.BeginMask();
        list.Quad(nullptr, {{-2, 0}, {2, 1}}, {}, white.WithAlpha(0.5));
        list.EndMask();
        // Red passes through both masks. The second is half opaque above y = 0 and empty below, so
        // red shows at half strength in the upper half alone.
        list.Quad(nullptr, everywhere, {}, red);
        // Takes off the second mask, while the first and the clip still hold for the green.
        // Neither is popped before Draw returns, and the blue square beneath the clip's lower edge
        // shows that they do not reach the next renderer.
        list.PopMask();
        list.Quad(nullptr, {{-2, -1}, {2, 0}}, {}, green);
    };
    engine.Load("{at: [1.5, -0.9], SpriteRenderer: {size: 0.1, color: blue}}");
    Expect({{{-1.8, 0.5}, {0.5, 0, 0}}, {{-1.8, -0.5}, green}, {{-1.8, -0.9}, black}, {{1.5, -0.9}, blue}});
    // Texel 0 covers x from -2 to -1, so clearing it has to hide both colours at -1.8 and leave
    // the green at 1.
    holes.SetPixel(0, 0, Color::Clear());
    Expect({{{-1.8, 0.5}, black}, {{-1.8, -0.5}, black}, {{1, -0.5}, green}});
}

TEST_F(Drawing, LinesHaveRoundJoinsAndCapsAndSmoothEdges) {
    // The scale of 2 stretches the points but not the width. Half of 0.41 puts the edge at 0.205,
    // in the middle of the pixel from 0.20 to 0.21, hence the half-covered grey. The repeated
    // point makes a segment of no length.
    engine.Load(
        "{scale: 2, LineRenderer: {width: 0.41, points: [[-0.8, 0], [-0.3, 0], [-0.3, 0], [-0.3, 0.4]]}}");
    engine.Load("LineRenderer: {width: 0.1, gradient: [red, green, blue], points: [[0, 0.5], [1.8, 0.5]]}");
    // The bend is at (-0.6, 0). The first point is 0.17 from it, within the radius of 0.205; the
    // second is 0.25 away, where a square corner would still be white.
    Expect({{{-0.48, -0.12}, white},
            {{-0.42, -0.18}, black},  // the join
            {{-1.77, 0}, white},
            {{-1.78, 0.18}, black},            // the cap
            {{-1.2, 0.205}, {0.5, 0.5, 0.5}},  // a half-covered pixel
            {{0, 0.5}, red},
            {{0.9, 0.5}, green},
            {{1.8, 0.5}, blue}});
}

TEST_F(Drawing, AKeptLineFollowsEveryChangeOfItsPoseItsPointsAndItsLook) {
    const auto line = engine.Load("LineRenderer: {width: 0.2, color: red, points: [[-1, 0], [1, 0]]}");
    const auto renderer = line->Get<LineRenderer>();
    Expect({{{0.5, 0}, red}});
    // The points are in the line's own space. Once the line stands at (0, 0.5) turned by 90
    // degrees, a local y of -0.3 shows at world x = 0.3, and 0.5 at x = -0.5.
    const auto pointsAt = [&](float y) {
        const Vec3 points[] = {{-1, y, 0}, {1, y, 0}};
        renderer->SetPositions(points);
    };
    // Each change leaves the line's pose as it was. Fields are written directly, as pencils and fades do.
    const Change cases[] = {
        {"moved and turned",
         [&] { line->SetPosition(Vec2(0, 0.5)), line->SetAngle(90); },
         {0, 0.8},
         {0.5, 0},
         red},
        {"given other points", [&] { pointsAt(-0.3f); }, {0.3, 0.8}, {0, 0.8}, red},
        {"coloured", [&] { renderer->gradient = Gradient::Solid(white); }, {0.3, 0.8}, {0, 0.8}, white},
        {"tinted", [&] { renderer->MaterialInstance()->color = green; }, {0.3, 0.8}, {0, 0.8}, green},
        {"widened", [&] { renderer->width = 0.6f; }, {0.55, 0.8}, {0.7, 0.8}, green},
        {"put away, and used again with other points",
         [&] {
             // The points change while the line is hidden and after a capture without it, so
             // neither its old place nor its old shape may return.
             line->SetActive(false);
             Painter::Capture();
             pointsAt(0.5f);
             line->SetActive(true);
         },
         {-0.5, 0.8},
         {0.3, 0.8},
         green},
    };
    ExpectAfterEach(cases);
}

TEST_F(Drawing, ATranslucentLineDoesNotOverlapItselfAtCorners) {
    engine.Load(
        "LineRenderer: {width: 0.4, color: [1, 1, 1, 0.5], points: [[-1, -0.5], [0, -0.5], [0, 0.5], [1, "
        "0.5]]}");
    constexpr Color grey{0.5, 0.5, 0.5};
    // Segments lie over each other near both bends. White at half opacity painted twice on black
    // would give 0.75 there instead of 0.5.
    Expect({{{-0.1, -0.4}, grey}, {{0.02, -0.52}, grey}, {{0.1, 0.4}, grey}, {{-0.1, 0.6}, grey}});
}

TEST_F(Drawing, ATiledLineRepeatsItsPictureEachUnit) {
    engine.Load(
        R"(LineRenderer: {width: 1, points: [[-2, 0], [2, 0]], textureMode: Tile, material: {texture: Disc}})");
    // The discs are centred at -1.5, -0.5, 0.5 and 1.5, so x = -1 at a height of 0.4 falls between
    // two of them.
    Expect({{{-1.5, 0.4}, white}, {{-1, 0.4}, black}, {{1.5, 0.4}, white}});
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFades) {
    const auto comet = engine.Load("{at: [-1, 0], TrailRenderer: {time: 0.5, width: 0.2, color: red}}");
    // A frame runs after each move. Ten frames take the object from -1 to 0.8 in a sixth of a
    // second, less than the trail's half second, so its oldest part still shows.
    for (int i = 0; i < 10; ++i, engine.Run()) comet->SetPosition(Vec2(i * 0.2f - 1, 0));
    Expect({{{-0.9, 0}, red}, {{0.7, 0}, red}, {{1.2, 0}, black}});
    // At 60 frames a second, 31 are just over the half second that the trail lasts.
    engine.Run(31);
    Expect({{{0, 0}, black}});
}

TEST_F(Drawing, MeshesAndTheParticlesThatTheyEmitStayWithinTheirTriangles) {
    engine.Load(
        "MeshRenderer: {mesh: {vertices: [[0, 0], [1, 0], [0, 1]], triangles: [0, 1, 2]}, material: {color: "
        "green}}");
    const auto emitter =
        engine.Load("ParticleEmitter: {burst: 500, speed: 0, startColor: red}")->Get<ParticleEmitter>();
    Mesh shape;
    shape.vertices = {{-1, 0}, {-0.5, 0}, {-1, 0.5}};
    shape.triangles = {0, 1, 2};
    // Set before the first frame, so the burst is born in this shape, and at speed 0 it stays
    // there. The point (-0.6, 0.4) is within the triangle's bounds but beyond its slanted side.
    emitter->SetShapeMesh(shape);
    engine.Run();
    Expect({{{0.3, 0.3}, green}, {{0.7, 0.7}, black}, {{-0.85, 0.15}, red}, {{-0.6, 0.4}, black}});
}

TEST(Particles, RunTheirCycleAndPauseWithoutTouchingTheGamesRandomSource) {
    TestEngine engine;
    // A draw from the shared source fails the test; the comma then supplies the number to return.
    Random::SetSource([] { return ADD_FAILURE() << "drew a random number", 0.0f; });
    const auto emitter = engine.Load("ParticleEmitter: {burst: 5, rate: 20.5, duration: 1, lifetime: 2}")
                             ->Get<ParticleEmitter>();
    engine.Run(30);
    // Half a second gives the 5 of the burst and 10 whole particles out of 20.5 * 0.5 = 10.25.
    EXPECT_EQ(emitter->ParticleCount(), 15);
    emitter->Pause();
    engine.Run(300);
    EXPECT_EQ(emitter->ParticleCount(), 15);
    emitter->Play();
    engine.Run(60);
    // Time goes on from where it paused. Emission ended at 1 second with 5 + 20, and at 1.5
    // seconds none has reached its lifetime of 2.
    EXPECT_EQ(emitter->ParticleCount(), 25);
    engine.Run(120);
    // At 3.5 seconds even those born at the end of the first second are gone, and the emitter has
    // stopped by itself.
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST(Sprites, APngRoundTripsAndBrokenArtNamesItsFile) {
    TestEngine engine;
    // With unequal sides and one coloured, partly transparent pixel, swapped axes or a lost
    // channel would show.
    Texture original(3, 2);
    original.SetPixel(2, 0, {1, 0, 1, 0.2});
    engine.Write("Dot.png", original.EncodePng());
    EXPECT_EQ(LoadAsset<Sprite>("Dot")->GetTexture()->GetPixels(), original.GetPixels());

    // The third has a pivot of one number instead of two, and the borders of the last add up to 10
    // where there are only 9.
    const std::pair<const char*, const char*> cases[] = {
        {"text", "no <svg>"},
        {"<svg></svg>", "needs a width"},
        {R"(<svg viewBox="0 0 9 9" data-pivot="1"/>)", "data-pivot"},
        {R"(<svg viewBox="0 0 9 9" data-border="5 0 5 0"/>)", "larger"}};
    for (const auto& [text, cause] : cases) {
        engine.Write("Bad.svg", text);
        try {
            // Has to throw: the line after it is reached only if the broken text loads.
            Sprite::Load("Bad");
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            const std::string message = failure.what();
            EXPECT_TRUE(message.starts_with("Bad.svg") && message.find(cause) != message.npos) << message;
        }
    }
}

}  // namespace
