/*
 * Turns triangles, quads, sprites and masks into a frame's points, indices and batches, measured
 * in target pixels. Begin empties the frame, and SetView resets the state that draws share:
 * transform, material, opacity, clip boxes and mask depth. Append moves vertices to pixels at once
 * and Commit drops them or adds them to a batch, while KeptTriangles get a batch of their own with
 * a matrix. A kept sprite is cut once through Collect, and AppendKept places its points again only
 * when the transform or look changes. A Scope puts clips, masks and opacity back when it ends.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteSlices.h"

namespace {

// An empty box touches nothing, and neither does Bounds::none, whose edges are infinite the wrong
// way round. Sharing just an edge does not count.
bool Touches(const Rect& pixels, const PixelBox& box) {
    return box.left < box.right && box.bottom < box.top && pixels.max.x > box.left &&
           pixels.min.x < box.right && pixels.max.y > box.bottom && pixels.min.y < box.top;
}

// Limits the value before converting it, so infinite bounds do not overflow the integer. With
// limits 0 and 8, 3.5 gives 4, 20 gives 8, and whatever is not above 0, NaN included, gives 0.
int RoundInto(float value, int low, int high) {
    return value > low ? static_cast<int>(std::lround(std::min<float>(value, high))) : low;
}

/// Sorts the slices along their axis, and tells whether each ends where the next begins, alike in picture and
/// fade.
bool Joined(std::vector<Slice>& slices) {
    std::sort(slices.begin(), slices.end(), [](const Slice& a, const Slice& b) { return a.from < b.from; });
    for (size_t i = 1; i < slices.size(); ++i) {
        const Slice &before = slices[i - 1], &after = slices[i];
        if (before.to != after.from || before.uvTo != after.uvFrom || before.alphaTo != after.alphaFrom)
            return false;
    }
    // An empty axis is not joined, because the grid built by Cut reads the last slice.
    return !slices.empty();
}

Texel Premultiplied(const Color& color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return Texel::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
}

}  // namespace

void KeptTriangles::Set(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Checked before anything changes, so a call that throws leaves the old triangles whole.
    const auto outside = [&](std::uint32_t index) { return index >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), outside))
        throw std::out_of_range("triangles need three indices each, all within their vertices");
    // Counts over all KeptTriangles, so no two calls of Set share a generation, even on different
    // objects.
    static std::uint64_t lastGeneration = 0;
    generation = ++lastGeneration;
    if (!identity) identity = std::make_shared<const char>();
    points.clear();
    points.reserve(vertices.size());
    bounds = Bounds::none;
    leastAlpha = 255;
    mostAlpha = 0;
    const Color* lastColor = nullptr;
    Texel texel;
    for (const Vertex& vertex : vertices) {
        if (!lastColor || vertex.color != *lastColor) texel = Premultiplied(vertex.color);
        lastColor = &vertex.color;
        points.push_back({vertex.position, vertex.uv, texel});
        Bounds::Grow(bounds, vertex.position);
        leastAlpha = std::min(leastAlpha, texel.a);
        mostAlpha = std::max(mostAlpha, texel.a);
    }
    this->indices.assign(indices.begin(), indices.end());
}

void KeptTriangles::Clear() {
    points = {};
    indices = {};
    identity.reset();
}

DrawList::Scope::Scope(DrawList& list)
    : list(list),
      clipCount(list.clips.size()),
      maskDepth(list.maskDepth),
      writingMask(list.writingMask),
      opacity(list.opacity),
      headroom(list.headroom) {}

DrawList::Scope::~Scope() {
    // SetView may have cut the list down to one box; taking the smaller count never adds empty
    // ones.
    list.clips.resize(std::min(clipCount, list.clips.size()));
    list.maskDepth = maskDepth;
    list.writingMask = writingMask;
    list.opacity = opacity;
    list.headroom = headroom;
    // The material is not restored. Whoever draws next gets the plain look until SetMaterial is
    // called.
    list.material = nullptr;
}

void DrawList::Begin(int width, int height) {
    data.width = width;
    data.height = height;
    data.points.clear();
    data.indices.clear();
    data.batches.clear();
    rasters.BeginFrame(height);
    // Has to follow the new width and height, which SetView reads for the outermost clip. With the
    // identity as view, one unit is one pixel.
    SetView(Mat4(1), {{0, 0}, Vec2(width, height)});
}

void DrawList::SetView(const Mat4& view, const Rect& viewport) {
    worldToPixels = localToPixels = view;
    material = nullptr;
    opacity = 1;
    maskDepth = 0;
    writingMask = false;
    // PushPixelClip needs an outer box, so the whole target goes in first and is taken out
    // afterwards. On a target 800 wide, a viewport from 400 to 900 thus becomes 400 to 800. What
    // remains is the front box, which Clear fills and PopClip never removes.
    clips.assign(1, {0, 0, data.width, data.height});
    PushPixelClip(viewport);
    clips.erase(clips.begin());
}

void DrawList::Clear(const Color& color) {
    DrawBatch& batch = AddBatch(DrawBatch::Kind::Clear);
    batch.state.clip = clips.front();
    batch.clearColor = Premultiplied(color);
}

void DrawList::SetTransform(const Mat4& localToWorld) { localToPixels = worldToPixels * localToWorld; }

void DrawList::SetMaterial(const Material* value) { material = value; }

// The slope of the projection at the local origin, along whichever of x and y is stretched more.
// The axis's own w counts too, because perspective changes the divisor along the way. With an x
// axis of (100, 0, 0, 0) and an origin w of 2, one unit along x covers 50 pixels.
float DrawList::PixelsPerUnit() const {
    const Vec4 origin = localToPixels[3];
    const auto stretch = [&](const Vec4& axis) {
        return glm::length(Vec2(axis) - Vec2(origin) * (axis.w / origin.w));
    };
    return std::max(stretch(localToPixels[0]), stretch(localToPixels[1])) / std::abs(origin.w);
}

Vec2 DrawList::ToPixels(Vec2 point) const {
    const Vec4 projected = localToPixels[0] * point.x + localToPixels[1] * point.y + localToPixels[3];
    return Vec2(projected) / projected.w;
}

Rect DrawList::PixelBounds(const Rect& rect) const {
    Rect bounds = Bounds::none;
    for (Vec2 corner : Bounds::Corners(rect)) Bounds::Grow(bounds, ToPixels(corner));
    return bounds;
}

bool DrawList::IsVisible(const Rect& rect) const { return Touches(PixelBounds(rect), clips.back()); }

void DrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const std::uint32_t> indices, Repeat repeat) {
    const auto outside = [&](std::uint32_t index) { return index >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), outside))
        throw std::out_of_range("triangles need three indices each, all within their vertices");
    Append(texture, vertices, indices, repeat);
}

void DrawList::Quad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color) {
    const Vertex corners[] = {{rect.min, uv.min, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
    // An axis repeats only if its coordinates leave 0 to 1: 0 to 2 does, a mirrored 1 to 0 does
    // not. A needless repeat would change the state and split the batch.
    const auto leaves = [&](int axis) {
        return std::min(uv.min[axis], uv.max[axis]) < 0 || std::max(uv.min[axis], uv.max[axis]) > 1;
    };
    Append(texture, corners, quadIndices, {leaves(0), leaves(1)});
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, SpriteMode mode,
                          float unitsPerPixel, KeptSprite* kept) {
    // A sprite that has not moved on the target measures as it did.
    KeptSprite::Placed unkept;
    KeptSprite::Placed& placed = kept ? kept->placed : unkept;
    if (!placed.valid || placed.localToPixels != localToPixels || placed.rect != rect) {
        placed.valid = true;
        placed.localToPixels = localToPixels;
        placed.rect = rect;
        placed.rectPixels = PixelBounds(rect);
        placed.pixelsPerUnit = PixelsPerUnit();
        // The matrix stored above would match the one that AppendKept compares, so the placed
        // points have to be marked stale here.
        placed.pointsValid = false;
    }
    const bool visible = Touches(placed.rectPixels, clips.back());
    // With headroom set, a sprite out of sight still asks for its picture below and leaves only
    // afterwards, so the cache meets it before it is seen.
    if (color.a <= 0 || (!visible && headroom == 0)) return;
    const Vec2 size = sprite.Size();
    const Sprite::Border& border = sprite.Borders();
    const bool bordered = border.left + border.bottom + border.right + border.top > 0;
    const bool stretched = mode == SpriteMode::Simple || (mode == SpriteMode::Sliced && !bordered);
    const Vec2 stretch = glm::abs(rect.Size()) / size;
    const float pixelsPerUnit = placed.pixelsPerUnit;
    // Target pixels per unit of the sprite's size. A 64 by 64 sprite stretched over 2 by 1 units
    // at 100 pixels a unit takes the larger stretch, 2 / 64, and gets 3.125. Headroom below 1
    // never lowers it.
    const float scale = (stretched ? std::max(stretch.x, stretch.y) : unitsPerPixel) * pixelsPerUnit *
                        std::max(headroom, 1.0f);
    const RasterCache::Picture picture = rasters.Get(sprite, scale);
    if (!visible) return;
    const Texture& texture = picture.texture;
    // Art that reaches the picture's edge would be jagged where that edge slants.
    const bool upright = localToPixels[0].y == 0 && localToPixels[1].x == 0;
    const bool fringed = !upright && !picture.hasClearEdge;
    if (!kept) return Cut(sprite, texture, rect, color, mode, unitsPerPixel, fringed);
    // One target pixel in local units, or 0 without a fringe. The tolerance below is a thousandth
    // of the kept width, so 0 matches only 0 and a sprite that gains a fringe is cut anew.
    const float fringe = fringed ? 1 / pixelsPerUnit : 0;
    // A turning sprite measures the same, but not to the last bit.
    const bool same = kept->sprite == &sprite && kept->rect == rect && kept->color == color &&
                      kept->mode == mode && kept->unitsPerPixel == unitsPerPixel &&
                      std::abs(kept->fringe - fringe) <= kept->fringe * 1e-3f;
    // The texture is not compared: texture coordinates are fractions of the picture, so one of
    // another resolution fits the same cut.
    if (!same) {
        KeptSprite::Placed measured = std::move(placed);
        measured.pointsValid = false;
        kept->Clear();
        *kept = {.sprite = &sprite,
                 .rect = rect,
                 .color = color,
                 .mode = mode,
                 .unitsPerPixel = unitsPerPixel,
                 .fringe = fringe,
                 .placed = std::move(measured)};
        // While this is set, Append hands its vertices to Collect instead of the frame. It must be
        // unset on failure too, or later draws would end up in this sprite.
        collecting = kept;
        try {
            Cut(sprite, texture, rect, color, mode, unitsPerPixel, fringed);
        } catch (...) {
            collecting = nullptr;
            kept->Clear();
            throw;
        }
        collecting = nullptr;
    }
    AppendKept(&texture, *kept);
}

void DrawList::Cut(const Sprite& sprite, const Texture& texture, const Rect& rect, const Color& color,
                   SpriteMode mode, float unitsPerPixel, bool fringed) {
    const Vec2 size = sprite.Size();
    const Sprite::Border& border = sprite.Borders();
    const bool bordered = border.left + border.bottom + border.right + border.top > 0;
    const bool stretched = mode == SpriteMode::Simple || (mode == SpriteMode::Sliced && !bordered);
    if (stretched && !fringed) return Quad(&texture, rect, {{0, 0}, {1, 1}}, color);

    const auto cut = [&](int axis, float startBorder, float endBorder) {
        std::vector<Slice> slices =
            stretched ? std::vector<Slice>{{rect.min[axis], rect.max[axis], 0, 1}}
                      : SliceAxis(rect.min[axis], rect.max[axis], {size[axis], startBorder, endBorder},
                                  unitsPerPixel, mode == SpriteMode::Tiled);
        if (fringed) AddFringe(slices, 1 / PixelsPerUnit());
        return slices;
    };
    std::vector<Slice> columns = cut(0, border.left, border.right), rows = cut(1, border.bottom, border.top);
    const auto repeats = [](const Slice& slice) { return slice.uvTo > 1; };
    // Joined sorts the slices in place, and the grid relies on that order. Three by three slices
    // then need 16 points instead of 36. Slices that repeat, overlap or leave gaps go to the loop
    // below as quads of their own.
    if (std::none_of(columns.begin(), columns.end(), repeats) &&
        std::none_of(rows.begin(), rows.end(), repeats) && Joined(columns) && Joined(rows)) {
        // Neighbouring quads share their corners.
        const auto corner = [&](const Slice& x, bool xEnd, const Slice& y, bool yEnd) {
            return Vertex{{xEnd ? x.to : x.from, yEnd ? y.to : y.from},
                          {xEnd ? x.uvTo : x.uvFrom, yEnd ? y.uvTo : y.uvFrom},
                          color.WithAlpha(color.a * (xEnd ? x.alphaTo : x.alphaFrom) *
                                          (yEnd ? y.alphaTo : y.alphaFrom))};
        };
        std::vector<Vertex> grid;
        std::vector<std::uint32_t> indices;
        const auto across = static_cast<std::uint32_t>(columns.size() + 1);
        for (size_t row = 0; row <= rows.size(); ++row)
            for (size_t column = 0; column <= columns.size(); ++column)
                grid.push_back(corner(columns[std::min(column, columns.size() - 1)], column == columns.size(),
                                      rows[std::min(row, rows.size() - 1)], row == rows.size()));
        for (std::uint32_t row = 0; row < rows.size(); ++row) {
            for (std::uint32_t column = 0; column < columns.size(); ++column) {
                // Bottom left, bottom right, top right, top left, the same order as in Quad. With
                // 3 columns, across is 4 and the quad at row 1, column 2 is 6, 7, 11, 10.
                const std::uint32_t quad[] = {row * across + column, row * across + column + 1,
                                              (row + 1) * across + column + 1, (row + 1) * across + column};
                for (std::uint32_t index : quadIndices) indices.push_back(quad[index]);
            }
        }
        return Append(&texture, grid, indices, {});
    }
    for (const Slice& y : rows) {
        for (const Slice& x : columns) {
            const Vertex corners[] = {
                {{x.from, y.from},
                 {x.uvFrom, y.uvFrom},
                 color.WithAlpha(color.a * x.alphaFrom * y.alphaFrom)},
                {{x.to, y.from}, {x.uvTo, y.uvFrom}, color.WithAlpha(color.a * x.alphaTo * y.alphaFrom)},
                {{x.to, y.to}, {x.uvTo, y.uvTo}, color.WithAlpha(color.a * x.alphaTo * y.alphaTo)},
                {{x.from, y.to}, {x.uvFrom, y.uvTo}, color.WithAlpha(color.a * x.alphaFrom * y.alphaTo)}};
            Append(&texture, corners, quadIndices, {repeats(x), repeats(y)});
        }
    }
}

const Texture& DrawList::TextureOf(const Sprite& sprite, float unitsPerPixel) {
    return rasters.Get(sprite, unitsPerPixel * RasterPixelsPerUnit()).texture;
}

const Material& DrawList::Look() const {
    static const Material plain;
    return material ? *material : plain;
}

Color DrawList::Tint(const Material& look) const {
    Color tint = look.color;
    // Opacity fades what is seen through a mask, not the mask's shape, which would otherwise thin
    // the content twice.
    if (!writingMask) tint.a *= opacity;
    return tint;
}

DrawState DrawList::StateOf(const Texture* texture, Repeat repeat, const Material& look) const {
    DrawState state{.texture = texture,
                    .repeat = {repeat.x || look.Repeats(0), repeat.y || look.Repeats(1)},
                    .clip = clips.back(),
                    .maskRead = maskDepth};
    // The mask being written is one deeper than the one read, so a nested mask is already cut by
    // its parent: inside one mask, the next reads 1 and writes 2. Blend and stencil then stay at
    // their defaults.
    if (writingMask) {
        state.maskWritten = maskDepth + 1;
    } else {
        state.blend = look.blend;
        state.stencilValue = look.stencilValue;
        if (look.stencilValue != 0) state.stencil = look.stencil;
    }
    return state;
}

// Copies no vertices: the batch points at kept and carries the matrix, tint and texture transform,
// so kept has to stay alive and unchanged until the frame has been drawn. It is never merged with
// its neighbours.
void DrawList::Triangles(const Texture* texture, const KeptTriangles& kept, Repeat repeat) {
    if (kept.Empty()) return;
    const Material& look = Look();
    const Color tint = Tint(look);
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    if (kept.mostAlpha == 0 || alpha <= 0) return;
    const Rect bounds = PixelBounds(kept.bounds);
    if (!Touches(bounds, clips.back())) return;
    if (writingMask) {
        Bounds::Grow(maskBounds, bounds.min);
        Bounds::Grow(maskBounds, bounds.max);
    }

    DrawBatch& batch = AddBatch(DrawBatch::Kind::Kept);
    batch.state = StateOf(texture, repeat, look);
    batch.firstIndex = 0;
    batch.indexCount = static_cast<std::uint32_t>(kept.indices.size());
    batch.opaqueColors = kept.leastAlpha == 255 && alpha == 1;
    batch.kept = &kept;
    batch.placement = localToPixels;
    batch.tint = {tint.r * alpha, tint.g * alpha, tint.b * alpha, alpha};
    batch.uvTransform = {look.textureScale, look.textureOffset};
}

void DrawList::Append(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices, Repeat repeat) {
    if (collecting) return Collect(vertices, indices, repeat);
    const Material& look = Look();
    const Color tint = Tint(look);

    const auto first = static_cast<std::uint32_t>(data.points.size());
    Rect bounds = Bounds::none;
    std::uint8_t leastAlpha = 255, mostAlpha = 0;
    // Neighbours mostly share their colour, and converting it is the dearest part of a vertex.
    const Color* lastColor = nullptr;
    Texel texel;
    for (const Vertex& vertex : vertices) {
        if (!lastColor || vertex.color != *lastColor) texel = Premultiplied(vertex.color * tint);
        lastColor = &vertex.color;
        const DrawData::Point point{ToPixels(vertex.position),
                                    vertex.uv * look.textureScale + look.textureOffset, texel};
        Bounds::Grow(bounds, point.pixel);
        leastAlpha = std::min(leastAlpha, point.color.a);
        mostAlpha = std::max(mostAlpha, point.color.a);
        data.points.push_back(point);
    }
    Commit(texture, first, bounds, {leastAlpha, mostAlpha}, indices, repeat, look);
}

// Does for kept points what Append does for fresh vertices, and returns the box and the alpha
// range that Commit asks for. The destination must hold at least as many points as the source.
std::pair<Rect, std::pair<std::uint8_t, std::uint8_t>> DrawList::Place(
    std::span<const DrawData::Point> points, std::span<DrawData::Point> placed, const Material& look) const {
    const Color tint = Tint(look);
    const bool plain = tint == Color::White();
    const Texel scale = plain ? Texel{255, 255, 255, 255} : Premultiplied(tint);
    const auto scaled = [&](Texel texel) {
        const auto times = [](std::uint8_t a, std::uint8_t b) {
            // Divides by 255 with rounding: 128 times 128 gives 16511 / 255, so 64, and 255 leaves
            // the other factor as it was.
            return static_cast<std::uint8_t>((a * b + 127) / 255);
        };
        return Texel{times(texel.r, scale.r), times(texel.g, scale.g), times(texel.b, scale.b),
                     times(texel.a, scale.a)};
    };
    // Without perspective there is nothing to divide by, and the result is the same to the bit.
    const Vec4 &across = localToPixels[0], &up = localToPixels[1], &origin = localToPixels[3];
    const bool flat = across.w == 0 && up.w == 0 && origin.w == 1;
    const bool moved = look.textureScale != Vec2(1) || look.textureOffset != Vec2(0);
    Rect bounds = Bounds::none;
    std::uint8_t leastAlpha = 255, mostAlpha = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const DrawData::Point& kept = points[i];
        DrawData::Point& point = placed[i];
        point.pixel =
            flat ? Vec2(Vec4(across * kept.pixel.x + up * kept.pixel.y + origin)) : ToPixels(kept.pixel);
        point.uv = moved ? kept.uv * look.textureScale + look.textureOffset : kept.uv;
        point.color = plain ? kept.color : scaled(kept.color);
        Bounds::Grow(bounds, point.pixel);
        leastAlpha = std::min(leastAlpha, point.color.a);
        mostAlpha = std::max(mostAlpha, point.color.a);
    }
    return {bounds, {leastAlpha, mostAlpha}};
}

void DrawList::Commit(const Texture* texture, std::uint32_t first, const Rect& bounds,
                      std::pair<std::uint8_t, std::uint8_t> alphas, std::span<const std::uint32_t> indices,
                      Repeat repeat, const Material& look) {
    const auto [leastAlpha, mostAlpha] = alphas;
    // The points were added before it was known whether they would show. No index refers to them
    // yet, so cutting the list back is enough.
    if (indices.empty() || mostAlpha == 0 || !Touches(bounds, clips.back())) {
        data.points.resize(first);
        return;
    }

    if (writingMask) {
        Bounds::Grow(maskBounds, bounds.min);
        Bounds::Grow(maskBounds, bounds.max);
    }
    const DrawState state = StateOf(texture, repeat, look);
    // Only the last batch is extended, as joining an earlier one would change the order of
    // painting. A new batch has to be added before the indices, because AddBatch takes their
    // present count as its start.
    if (data.batches.empty() || data.batches.back().kind != DrawBatch::Kind::Triangles ||
        data.batches.back().state != state)
        AddBatch(DrawBatch::Kind::Triangles).state = state;
    DrawBatch& batch = data.batches.back();
    batch.indexCount += static_cast<std::uint32_t>(indices.size());
    batch.opaqueColors &= leastAlpha == 255;
    const auto added = data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    for (std::uint32_t& index : std::span(added, indices.size())) index += first;
}

// Stores a cut sprite in local units as runs, one for each stretch of quads with the same repeat.
// Indices count from the start of their run, because AppendKept commits each run by itself.
void DrawList::Collect(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                       Repeat repeat) {
    KeptSprite& kept = *collecting;
    if (kept.runs.empty() || kept.runs.back().repeat != repeat)
        kept.runs.push_back({repeat, kept.points.size(), 0, kept.indices.size(), 0});
    KeptSprite::Run& run = kept.runs.back();
    // Has to be read before the count grows: a second quad in the run gets 4 added to its indices.
    const auto offset = static_cast<std::uint32_t>(run.pointCount);
    for (std::uint32_t index : indices) kept.indices.push_back(index + offset);
    run.pointCount += vertices.size();
    run.indexCount += indices.size();
    const Color* lastColor = nullptr;
    Texel texel;
    for (const Vertex& vertex : vertices) {
        // Leaves the tint out; Place multiplies it in, so a new tint needs no new cut.
        if (!lastColor || vertex.color != *lastColor) texel = Premultiplied(vertex.color);
        lastColor = &vertex.color;
        kept.points.push_back({vertex.position, vertex.uv, texel});
    }
}

void DrawList::AppendKept(const Texture* texture, KeptSprite& kept) {
    const Material& look = Look();
    KeptSprite::Placed& placed = kept.placed;
    const Color tint = Tint(look);
    // Blend, stencil and repeat are not compared, as they go into the batch state and not into the
    // points.
    if (!placed.pointsValid || placed.localToPixels != localToPixels || placed.tint != tint ||
        placed.textureScale != look.textureScale || placed.textureOffset != look.textureOffset) {
        placed.localToPixels = localToPixels;
        placed.tint = tint;
        placed.textureScale = look.textureScale;
        placed.textureOffset = look.textureOffset;
        placed.points.resize(kept.points.size());
        placed.bounds.clear();
        placed.alphas.clear();
        for (const KeptSprite::Run& run : kept.runs) {
            const auto [bounds, alphas] =
                Place(std::span(kept.points).subspan(run.firstPoint, run.pointCount),
                      std::span(placed.points).subspan(run.firstPoint, run.pointCount), look);
            placed.bounds.push_back(bounds);
            placed.alphas.push_back(alphas);
        }
        placed.pointsValid = true;
    }
    for (size_t i = 0; i < kept.runs.size(); ++i) {
        const KeptSprite::Run& run = kept.runs[i];
        // Read anew for each run, because Commit may have taken the last run's points out again.
        const auto first = static_cast<std::uint32_t>(data.points.size());
        const auto from = placed.points.begin() + std::ptrdiff_t(run.firstPoint);
        data.points.insert(data.points.end(), from, from + std::ptrdiff_t(run.pointCount));
        Commit(texture, first, placed.bounds[i], placed.alphas[i],
               std::span(kept.indices).subspan(run.firstIndex, run.indexCount), run.repeat, look);
    }
}

// The reference holds only until the next batch is added, which may move them all.
DrawBatch& DrawList::AddBatch(DrawBatch::Kind kind) {
    return data.batches.emplace_back(
        DrawBatch{.kind = kind, .firstIndex = static_cast<std::uint32_t>(data.indices.size())});
}

void DrawList::PushClip(const Rect& rect) { PushPixelClip(PixelBounds(rect)); }

// Each edge is rounded within the outer box, and right and top no lower than left and bottom, so a
// clip never grows or turns negative. A rectangle from 120 to 150 in a box from 0 to 100 becomes
// 100 to 100, which is empty.
void DrawList::PushPixelClip(const Rect& pixels) {
    const PixelBox outer = clips.back();
    const int left = RoundInto(pixels.min.x, outer.left, outer.right);
    const int bottom = RoundInto(pixels.min.y, outer.bottom, outer.top);
    clips.push_back({left, bottom, RoundInto(pixels.max.x, left, outer.right),
                     RoundInto(pixels.max.y, bottom, outer.top)});
}

void DrawList::PopClip() {
    if (clips.size() < 2) throw std::logic_error("PopClip without PushClip");
    clips.pop_back();
}

void DrawList::BeginMask() {
    if (writingMask) throw std::logic_error("BeginMask before the last mask's EndMask");
    writingMask = true;
    // Remembers where the mask's clear stands, since its box is known only at EndMask, after the
    // shapes are drawn.
    maskFirstBatch = data.batches.size();
    maskBounds = Bounds::none;
    AddBatch(DrawBatch::Kind::Clear).state.maskWritten = maskDepth + 1;
}

void DrawList::EndMask() {
    if (!writingMask) throw std::logic_error("EndMask without BeginMask");
    writingMask = false;
    ++maskDepth;
    // Only the box around the mask's shape is cleared, so nothing outside it may be read.
    PushPixelClip(maskBounds);
    // A mask without shapes leaves an empty clip, so nothing drawn inside it shows and its clear
    // can go.
    if (maskBounds == Bounds::none)
        data.batches.resize(maskFirstBatch);
    else
        data.batches[maskFirstBatch].state.clip = clips.back();
}

// Also removes the clip that EndMask pushed, so clips pushed inside the mask must be popped first.
void DrawList::PopMask() {
    if (maskDepth == 0) throw std::logic_error("PopMask without a mask");
    --maskDepth;
    PopClip();
}
