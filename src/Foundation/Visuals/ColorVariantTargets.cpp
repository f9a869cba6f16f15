// One kind of `ColorVariant` for each thing that has a colour. Only content names them.
#include "Engine/Assets/Schema.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RawImage.h"
#include "Foundation/Visuals/ColorVariant.h"

/// Colours the `Target` on its own object.
template <class Target>
class ColorVariantOf : public ColorVariant {
public:
    void RefreshColor(int index) override {
        // Before waking there is no target to paint, so the call is dropped without checking the
        // index. The base class asks for the current colour again on enabling.
        if (initialized) Paint(*target, ColorAt(index));
    }

private:
    void OnWake() override {
        // `RefreshColor` uses the target unchecked once the flag is set, so the object must carry
        // a `Target`.
        target = Get<Target>();
        initialized = true;
    }
    // The overload is chosen at compile time: images, raw images and labels come here as graphics,
    // sprites go to the one below.
    static void Paint(Graphic& graphic, Color color) { graphic.SetTint(color); }
    static void Paint(SpriteRenderer& sprite, Color color) { sprite.color = color; }

    Handle<Target> target;
    bool initialized = false;
};

// Each instance of the template gets a plain class name under which it can be registered.
class ImageColorVariant : public ColorVariantOf<Image> {};
class RawImageColorVariant : public ColorVariantOf<RawImage> {};
class SpriteRendererColorVariant : public ColorVariantOf<SpriteRenderer> {};
class TextColorVariant : public ColorVariantOf<Label> {};

REGISTER_COMPONENT(ImageColorVariant);
REGISTER_COMPONENT(RawImageColorVariant);
REGISTER_COMPONENT(SpriteRendererColorVariant);
REGISTER_COMPONENT(TextColorVariant);
