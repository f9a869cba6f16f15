#pragma once

#include "Engine/Render/Renderer.h"

class Camera;

/// Draws the graphics on and below its object in hierarchy order, and finds them under the pointer.
///
/// With a `camera` it fills that camera's view and is `height` units high. Inside another canvas it lifts its
/// branch to a sorting order of its own, still faded and clipped from above. Otherwise it stands in the
/// world.
class Canvas : public Renderer {
public:
    static constexpr float height = 1080;

    static void Describe(Schema<Canvas>& schema);
    Canvas() { sortingLayer = SortingLayer::UI; }

    /// The enabled canvases, in the order in which they were enabled.
    static const std::vector<Handle<Canvas>>& All();

    /// Its own camera, else that of the canvas above it, else the main one.
    Handle<Camera> ViewCamera() const;
    /// The frontmost of its objects that catches a pointer at that point, or empty.
    Handle<Object> ObjectAt(Vec2 worldPoint) const;
    /// Follows its camera and the window. The engine does so in every frame.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    Handle<Canvas> Outer() const;

    Handle<Camera> camera;
};
