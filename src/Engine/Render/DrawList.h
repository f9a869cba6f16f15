#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawData.h"
#include "Engine/Render/RasterCache.h"

struct Material;
class Sprite;

/// A corner of a triangle, in the units of the current transform. Texture coordinates start bottom left.
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// Triangles that are built once and drawn for as long as they stay the same, wherever the transform of
/// each frame puts them. A graphics device keeps its own copy, which it replaces only when they change.
class KeptTriangles {
public:
    KeptTriangles() = default;
    /// A copy starts empty: the device tells kept triangles apart by their identity.
    KeptTriangles(const KeptTriangles&) {}
    KeptTriangles& operator=(const KeptTriangles&) = delete;

    /// Replaces them. Their colours are converted here, once. Throws on an index outside `vertices`.
    void Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Drops them and their device's copy.
    void Clear();
    bool Empty() const { return indices.empty(); }

    /// Positions are in the units of the transform that they are drawn in, colours multiplied by alpha.
    const std::vector<DrawData::Point>& Points() const { return points; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    /// Tells these triangles from others, and from their own earlier content.
    std::uint64_t Generation() const { return generation; }
    /// Expires when they are dropped, which tells the device to free its copy.
    std::weak_ptr<const char> Identity() const { return identity; }

private:
    friend class DrawList;

    std::vector<DrawData::Point> points;
    std::vector<std::uint32_t> indices;
    Rect bounds;
    std::uint8_t leastAlpha = 255, mostAlpha = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<const char> identity;
};

/// How a sprite fills a rectangle: stretched, or with its border kept and its middle stretched or repeated.
NAMED_ENUM(SpriteMode, Simple, Sliced, Tiled);

/// The corners of a sprite that is drawn the same way frame after frame, kept by whatever draws it, with
/// their colours converted. They are cut again when the sprite, its rectangle, colour or mode change, or its
/// size on the target.
struct KeptSprite {
    /// Triangles that repeat their picture alike.
    struct Run {
        Repeat repeat;
        size_t firstPoint = 0, pointCount = 0;
        size_t firstIndex = 0, indexCount = 0;  // relative to the run's first point
    };

    void Clear() { *this = {}; }

    const Sprite* sprite = nullptr;
    Rect rect;
    Color color;
    SpriteMode mode = SpriteMode::Simple;
    float unitsPerPixel = 0;
    float fringe = 0;                     // units over which a slanted edge fades; 0 when it does not
    std::vector<DrawData::Point> points;  // in the units of the transform
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;

    /// Where they were last put on the target. While their transform, tint and texture placement stay
    /// the same, as for a decoration on a line that rests, they are copied from here rather than placed
    /// again.
    struct Placed {
        bool valid = false;
        Mat4 localToPixels{0};
        Rect rect;        // the sprite's rectangle that `rectPixels` and `pixelsPerUnit` belong to
        Rect rectPixels;  // the upright box around it on the target
        float pixelsPerUnit = 0;
        bool pointsValid = false;
        Color tint;
        Vec2 textureScale{1}, textureOffset{0};
        std::vector<DrawData::Point> points;                        // as `points`, on the target
        std::vector<Rect> bounds;                                   // of each run, on the target
        std::vector<std::pair<std::uint8_t, std::uint8_t>> alphas;  // least and most, of each run
    } placed;
};

/// Collects one frame as triangles in painting order. It makes no calls to the graphics device.
/// Textures that are handed to it must live until the frame has been drawn.
class DrawList {
public:
    /// When it ends, drops the material and undoes the clips, masks, opacity and headroom set since it began.
    class Scope {
    public:
        explicit Scope(DrawList& list);
        ~Scope();

    private:
        DrawList& list;
        size_t clipCount;
        int maskDepth;
        bool writingMask;
        float opacity, headroom;
    };

    /// The two triangles of four corners that go round.
    static constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};

    /// Empties the list for a target of that many pixels. Until `SetView`, units are those pixels.
    void Begin(int width, int height);
    /// Starts a camera's picture: `worldToPixels` maps onto the target, and nothing leaves `viewport`.
    void SetView(const Mat4& worldToPixels, const Rect& viewport);
    /// Replaces everything in the viewport.
    void Clear(const Color& color);

    /// Places what follows.
    void SetTransform(const Mat4& localToWorld);
    /// Tint, texture offset, blending and stencil of what follows; null for plain drawing.
    void SetMaterial(const Material* material);
    /// Multiplies the alpha of what follows, outside masks. It stays until it is set again.
    void SetOpacity(float value) { opacity = value; }
    /// For what moves into view and grows by up to `factor`: its pictures and text are rasterised for that
    /// size, and already while out of view, so that no frame of the movement has to stop for them.
    void SetHeadroom(float factor) { headroom = factor; }
    /// Target pixels per unit of the current transform, along its longer axis.
    float PixelsPerUnit() const;
    /// The same with the headroom, by which to choose the size of a raster.
    float RasterPixelsPerUnit() const { return PixelsPerUnit() * std::max(headroom, 1.0f); }
    /// Where a point of the current transform falls on the target.
    Vec2 ToPixels(Vec2 point) const;
    /// False when nothing within the rectangle could show.
    bool IsVisible(const Rect& rect) const;

    /// Three indices a triangle. A null texture is white. Throws on an index outside `vertices`.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices,
                   std::span<const std::uint32_t> indices, Repeat repeat = {});
    /// Kept triangles, in the current transform and material. They must live until the frame has been drawn.
    void Triangles(const Texture* texture, const KeptTriangles& kept, Repeat repeat = {});
    /// The part `uv` of the texture over `rect`. The texture repeats where `uv` leaves 0..1.
    void Quad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color);
    /// The sprite over `rect`. Borders and tiles measure `unitsPerPixel` for each of the sprite's pixels.
    /// With `kept`, its corners are taken from there while they still hold, and kept there when cut anew.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color,
                    SpriteMode mode = SpriteMode::Simple, float unitsPerPixel = 1,
                    KeptSprite* kept = nullptr);
    /// The sprite's picture for `Triangles` or `Quad`, sharp when each of its pixels measures
    /// `unitsPerPixel`.
    const Texture& TextureOf(const Sprite& sprite, float unitsPerPixel);

    /// Keeps what follows within the upright box around `rect`, and within the clips already pushed.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is drawn between `BeginMask` and `EndMask` does not show: its alpha scales what follows, until
    /// `PopMask`. Masks nest. Each costs a pass on the device, so prefer a clip where that will do.
    void BeginMask();
    void EndMask();
    void PopMask();

    /// What has been collected, for the device.
    const DrawData& Data() const { return data; }

private:
    Rect PixelBounds(const Rect& rect) const;
    void PushPixelClip(const Rect& pixels);
    void Append(const Texture* texture, std::span<const Vertex> vertices,
                std::span<const std::uint32_t> indices, Repeat repeat);
    /// Puts points whose positions are in the units of the current transform and whose colours are
    /// converted on the target, into `placed`, and tells the box around them and their least and most alpha.
    std::pair<Rect, std::pair<std::uint8_t, std::uint8_t>> Place(std::span<const DrawData::Point> points,
                                                                 std::span<DrawData::Point> placed,
                                                                 const Material& look) const;
    /// Adds triangles whose points start at `first`, unless they cannot show.
    void Commit(const Texture* texture, std::uint32_t first, const Rect& bounds,
                std::pair<std::uint8_t, std::uint8_t> alphas, std::span<const std::uint32_t> indices,
                Repeat repeat, const Material& look);
    /// Cuts a sprite into quads.
    void Cut(const Sprite& sprite, const Texture& texture, const Rect& rect, const Color& color,
             SpriteMode mode, float unitsPerPixel, bool fringed);
    /// Takes triangles into `collecting` in place of the frame.
    void Collect(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Repeat repeat);
    void AppendKept(const Texture* texture, KeptSprite& kept);
    DrawBatch& AddBatch(DrawBatch::Kind kind);
    const Material& Look() const;
    DrawState StateOf(const Texture* texture, Repeat repeat, const Material& look) const;
    /// The tint of the current material and opacity.
    Color Tint(const Material& look) const;

    DrawData data;
    RasterCache rasters;
    Mat4 worldToPixels{1};
    Mat4 localToPixels{1};
    const Material* material = nullptr;
    float opacity = 1;
    float headroom = 0;           // none
    std::vector<PixelBox> clips;  // the viewport first
    int maskDepth = 0;
    bool writingMask = false;
    size_t maskFirstBatch = 0;
    Rect maskBounds;                   // in pixels, of what the mask being written has drawn
    KeptSprite* collecting = nullptr;  // while a sprite is cut for keeping
};
