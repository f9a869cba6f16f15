#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Text/TextLayout.h"

class DrawList;
class Texture;

/// The colours and effects of a text. Lengths hold at the style's full size, and shrink with the text.
struct TextPaint {
    Color color;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset;
};

/// A text in a box that keeps its layout and its glyphs' pictures from frame to frame, and redoes them
/// only when something that they depend on has changed.
class TextBlock {
public:
    /// Cheap when the arguments are those of the last call.
    const TextLayout& LayOut(const std::string& text, const TextStyle& style, Vec2 box);
    /// Draws the last layout with its box's bottom left at `origin`, sharp at the list's present scale.
    void Draw(DrawList& list, Vec2 origin, const TextPaint& paint);

private:
    struct Quad {
        std::shared_ptr<const Texture> texture;  // null for an underline
        Rect rect, uv;
        TagColour colour;
    };

    std::vector<Quad> MakeQuads(float grow) const;

    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;

    float emPixels = 0;  // that the quads were made for; 0 when they are out of date
    float outlineWidth = 0;
    std::vector<Quad> letters, outline;
};
