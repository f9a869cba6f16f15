#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

/// Draws the renderers on its layers into a part of the window. It looks along its object's z axis.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The enabled camera whose object is tagged "MainCamera", or empty.
    static Handle<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Handle<Camera>> All();

    /// Half the height of what it sees, in world units.
    float OrthographicSize() const { return sizeFrom ? sizeFrom->orthographicSize : orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    bool Sees(Layer layer) const { return layers.Contains(layer) && !hiddenLayers.Contains(layer); }

    /// Its part of the window, in pixels.
    Rect PixelRect() const;
    float Aspect() const;

    // Screen points are in pixels and viewport points in fractions of its view, both from the bottom left.
    // Their z is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    /// What lies under a screen point, in the plane z = 0.
    Vec2 ScreenToWorld(Vec2 point) const;

    /// Maps the world onto `pixels`, after the division by w.
    Mat4 WorldToPixels(const Rect& pixels) const;
    /// Its part of a target of that size, in pixels.
    Rect PixelRect(Vec2i targetSize) const;
    /// The same with its margins.
    Rect ViewportRect(Vec2i targetSize) const;

    Color backgroundColor = Color::Black();
    bool clearsBackground = true;
    Rect viewport{{0, 0}, {1, 1}};  // fractions of the window
    int depth = 0;                  // a deeper camera draws later
    /// Width over height. A narrower viewport is not filled: it keeps margins above and below the view.
    float narrowestAspect = 0;
    Color marginColor = Color::Black();
    LayerMask layers = LayerMask::All();
    LayerMask hiddenLayers;
    bool orthographic = true;
    float fieldOfView = 60;  // degrees from bottom to top, when not orthographic

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the size of what it sees at that distance.
    Vec2 HalfExtent(float distance, float aspect) const;

    float orthographicSize = 5;
    Handle<Camera> sizeFrom;  // takes that camera's size in place of its own
};
