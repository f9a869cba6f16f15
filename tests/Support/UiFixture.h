#pragma once

#include <gtest/gtest.h>

#include "Engine/UI/UiRect.h"
#include "Support/TestEngine.h"

/// A canvas under the game's cameras, and a mouse to use it with. The window is 1920 by 1080, so a pixel is
/// a canvas unit.
class UiFixture : public testing::Test {
protected:
    /// `canvas` is YAML for the canvas object, without indentation, on top of a bare canvas.
    void Load(const std::string& canvas);

    /// The object of that name or path, and a component of it.
    Object& Find(const std::string& path) const { return *scene->Find(path); }
    template <class T>
    T& Find(const std::string& path) const {
        return *Find(path).Get<T>();
    }
    /// The pixels that an object's rectangle covers, rounded: left, bottom, right, top.
    std::array<int, 4> Pixels(const std::string& path) const;
    Vec2 PointOf(const std::string& path) const;

    // Each of these takes one frame, and a click two.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Release();
    void Click(Vec2 pixel);
    void TurnWheel(float notchesUp);
    /// Presses and moves by `offset` over so many frames, without releasing.
    void Pull(Vec2 from, Vec2 offset, int frames);
    /// Clicks the middle of an object and lets the animations that this starts run out.
    void Tap(const std::string& path);

    TestEngine game;
    Handle<Object> scene;

private:
    Vec2 pointer;
};
