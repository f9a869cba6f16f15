#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

class Texture;

/// The text of an SVG file, which can be rasterised at any size.
class SvgDocument {
public:
    /// Throws when there is no root element with a size.
    explicit SvgDocument(std::string text);

    /// In the document's own pixels.
    Vec2 Size() const { return size; }
    /// The `count` numbers of an attribute of the root, or none when it is absent. Throws on any other count.
    std::vector<float> Numbers(std::string_view attribute, size_t count) const;
    /// The whole document stretched over exactly that many texels.
    std::shared_ptr<Texture> Rasterise(int width, int height) const;

private:
    /// Some rows of the picture at that size.
    std::shared_ptr<Texture> RasteriseRows(int width, int height, int fromTop, int count) const;

    std::string text;
    size_t rootBegin = 0;  // the attributes of the root element, within `text`
    size_t rootEnd = 0;
    Vec2 size{};
    Vec4 viewBox{};
};
