#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

struct Material;
class Renderer;
class SpriteRenderer;

// Each of these slides a material's picture. Speeds are in pictures a second.

/// Scrolls the renderer on its own object.
class ScrollingUVs : public Component {
public:
    static void Describe(Schema<ScrollingUVs>& schema);

private:
    void OnWake() override;
    void OnFrame() override;

    std::string uvName;  // empty for the main texture
    Vec2 speed, offset;
    std::shared_ptr<Material> thisMaterial;
};

/// Scrolls several renderers, which all take the first one's material.
class ScrollingUVGroup : public Component {
public:
    static void Describe(Schema<ScrollingUVGroup>& schema);

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Handle<Renderer>> targetRenderers;
    std::string uvName = "_MainTex";
    Vec2 speed, offset;
    std::shared_ptr<Material> thisMaterial;
};

/// Gives several renderers the first one's material, at an offset that an animation drives.
class ScrollingUVAnimated : public Component {
public:
    static void Describe(Schema<ScrollingUVAnimated>& schema);

    Vec2 uvOffset;

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Handle<Renderer>> targetRenderers;
    std::shared_ptr<Material> thisMaterial;
};

/// Scrolls the renderer on its own object, or sways it along the chosen axes.
class ScrollingUVsWater : public Component {
public:
    static void Describe(Schema<ScrollingUVsWater>& schema);

private:
    void OnWake() override;
    void OnFrame() override;

    Vec2 speed, offset;
    float sinClampPercentage = 0;  // how far it sways
    bool sinX = false, sinY = false;
    std::shared_ptr<Material> thisMaterial;
};

/// Scrolls a sprite with the physics steps.
class SpriteScrollingUV : public Component {
public:
    static void Describe(Schema<SpriteScrollingUV>& schema);

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    Handle<SpriteRenderer> target;
    bool autoScroll = false;
    Vec2 scrollValue, scrollRate;
    std::shared_ptr<Material> mat;
};
