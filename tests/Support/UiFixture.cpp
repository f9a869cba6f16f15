/*
 * Loads a canvas into a `TestEngine` and works it with simulated mouse events. `Load` must come
 * first, since lookups go through the `scene` it sets. Each event is sent with a frame of its own,
 * and `pointer` carries the last position from a press or move to the release.
 */
#include "Support/UiFixture.h"

#include "Engine/Core/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Ui.h"

using Kind = Platform::InputEvent::Kind;

void UiFixture::Load(const std::string& canvas) {
    Screen::SetSize({1920, 1080});
    game.Write("TestCanvas.yaml", "use: UI/Canvas\nname: Canvas\nPanelManager: false\n");
    // The tested YAML is appended at the top level of this file, which is why it must not be
    // indented.
    game.Write("UnderTest.yaml", "use: TestCanvas\nname: Canvas\n" + canvas);
    scene = game.Load("children: [{use: Settings/Localisation}, {use: Scenes/Cameras}, {use: UnderTest}]");
    game.Run();
}

std::array<int, 4> UiFixture::Pixels(const std::string& path) const {
    // Corners 0 and 2 are opposite ones, bottom left and top right, so they are enough to give the
    // rectangle.
    const auto corners = Find<UiRect>(path).WorldCorners();
    const Camera& camera = *Find<Canvas>("Canvas").ViewCamera();
    const Vec2i low(glm::round(camera.WorldToScreen(corners[0]))),
        high(glm::round(camera.WorldToScreen(corners[2])));
    return {low.x, low.y, high.x, high.y};
}

Vec2 UiFixture::PointOf(const std::string& path) const { return Ui::ScreenPointOf(Find(path)); }

void UiFixture::Press(Vec2 pixel) { game.Send({Kind::PointerDown, pointer = pixel}); }

void UiFixture::MoveTo(Vec2 pixel) { game.Send({Kind::PointerMove, pointer = pixel}); }

void UiFixture::Release() { game.Send({Kind::PointerUp, pointer}); }

void UiFixture::Click(Vec2 pixel) {
    Press(pixel);
    Release();
}

void UiFixture::TurnWheel(float notchesUp) { game.Send({Kind::Wheel, {0, notchesUp}}); }

void UiFixture::Pull(Vec2 from, Vec2 offset, int frames) {
    Press(from);
    // Counting from 1 skips the start, which the press covers, and ends exactly on the full
    // offset: over 4 frames an offset of 8 is moved in steps to 2, 4, 6 and 8.
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + offset * static_cast<float>(i) / static_cast<float>(frames));
}

void UiFixture::Tap(const std::string& path) {
    Click(PointOf(path));
    // These 40 frames come on top of the click's two.
    game.Run(40);
}
