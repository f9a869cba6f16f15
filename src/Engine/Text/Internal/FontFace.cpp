/*
 * Turns a font file into shaped glyphs and antialiased coverage bitmaps. The constructor opens the
 * file for FreeType and again for HarfBuzz, and measures a letter to choose how far bold grows.
 * Shape converts font units to ems, so its results hold at every size, while Rasterise sets a
 * pixel size and draws the body and, for growth, two strokes of its edge. Both reuse handles kept
 * in the object, so calls on one face must not overlap.
 */
#include "Engine/Text/Internal/FontFace.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Text/Internal/Owned.h"

namespace {

constexpr float HeavyStemEms = 0.13f;
constexpr float LightFaceGrowth = 0.022f;
constexpr float HeavyFaceGrowth = 0.004f;

using Library = std::shared_ptr<FT_LibraryRec_>;
using Glyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType starts on the first call. Callers get a share of it, so it stays up until the last face
// has let go.
Library SharedLibrary() {
    static const Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created)) throw std::runtime_error("Could not start FreeType");
        return Library(created, FT_Done_FreeType);
    }();
    return library;
}

// FreeType's 26.6 fixed point has 64 units to the pixel: 1.5 pixels give 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

/// FreeType's glyph operations free the glyph that they replace, and keep it when they fail.
bool Replace(Glyph& glyph, auto operation) {
    // Ownership is given up first, because the operation may free the glyph. `raw` then names the
    // new glyph or, on failure, the old one.
    FT_Glyph raw = glyph.release();
    const FT_Error error = operation(&raw);
    glyph.reset(raw);
    return !error;
}

Glyph Copy(const Glyph& glyph) {
    FT_Glyph copy = nullptr;
    FT_Glyph_Copy(glyph.get(), &copy);
    return Glyph(copy);
}

/// Paints an outline glyph over what `target` holds.
void Paint(const Glyph& glyph, FT_Library library, GlyphBitmap& target) {
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
    // Moves the bitmap's bottom left corner to the origin, in 64ths of a pixel. A top left of (-2,
    // 30) with a height of 40 shifts the outline by 2 and 10 pixels. This changes the glyph
    // itself, so it can be painted only once.
    FT_Outline_Translate(&outline, -64L * target.topLeft.x, -64L * (target.topLeft.y - target.size.y));
    std::vector<std::uint8_t> layer(target.coverage.size());
    FT_Bitmap bitmap{};
    bitmap.width = target.size.x;
    bitmap.pitch = target.size.x;
    bitmap.rows = target.size.y;
    bitmap.buffer = layer.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    for (std::size_t i = 0; i < layer.size(); ++i) {
        // Layers overlap, so the sum is capped: 200 and 100 give 255.
        target.coverage[i] = static_cast<std::uint8_t>(std::min(255, target.coverage[i] + layer[i]));
    }
}

}  // namespace

struct FontFace::Handles {
    // Declared first and so destroyed last: the face and the stroker need it for their own
    // release.
    Library library = SharedLibrary();
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::string& path, int index) : handles(std::make_unique<Handles>()) {
    FT_Face face = nullptr;
    if (FT_New_Face(handles->library.get(), path.c_str(), index, &face)) {
        throw std::runtime_error("Could not read the font " + path);
    }
    handles->face.reset(face);
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(handles->library.get(), &stroker);
    handles->stroker.reset(stroker);

    // HarfBuzz counts references, so the font keeps the blob and the face alive after these owners
    // are gone.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), index));
    handles->font.reset(hb_font_create(tables.get()));

    // Unscaled metrics are in font units: at 1000 units to the em, an l narrower than 130 counts
    // as light. A face without an l gets the smaller growth.
    const bool light = Has('l') && !FT_Load_Char(face, 'l', FT_LOAD_NO_SCALE) &&
                       face->glyph->metrics.width < HeavyStemEms * face->units_per_EM;
    boldGrowth = light ? LightFaceGrowth : HeavyFaceGrowth;
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(handles->face.get(), character); }

std::vector<ShapedGlyph> FontFace::Shape(std::u16string_view text, int begin, int end,
                                         bool rightToLeft) const {
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text and a range in it, so clusters are offsets into `text`, not
    // into the range.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left unset, the language would be the machine's, and with it the choice among Han glyph forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->font.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance / em,
                          glm::vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterise(unsigned index, float emPixels, float growPixels) {
    FT_Face face = handles->face.get();
    FT_Glyph loaded = nullptr;
    // The size must be set before loading; at 72 dots per inch a point is a pixel. Failures and
    // glyphs without points, such as a space, yield an empty bitmap.
    if (FT_Set_Char_Size(face, 0, ToFixed(emPixels), 72, 72) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0 ||
        FT_Get_Glyph(face->glyph, &loaded)) {
        return {};
    }
    const Glyph body(loaded);

    FT_BBox box;
    FT_Glyph_Get_CBox(body.get(), FT_GLYPH_BBOX_PIXELS, &box);
    // Rounded up to whole pixels: a growth of 2.25 adds 3 on each side, so a box of 20 by 30
    // becomes 26 by 36.
    const int margin = static_cast<int>(std::ceil(growPixels));
    GlyphBitmap bitmap;
    bitmap.size = glm::ivec2(box.xMax - box.xMin, box.yMax - box.yMin) + 2 * margin;
    bitmap.topLeft = glm::ivec2(box.xMin - margin, box.yMax + margin);
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);

    if (growPixels > 0) {
        FT_Stroker stroker = handles->stroker.get();
        FT_Stroker_Set(stroker, ToFixed(growPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // A wide pen leaves holes where the two sides of its stroke cross, in dots and tight curves. The
        // outer side alone leaves them only in small counters, so the two together leave none.
        Glyph edge = Copy(body), outside = Copy(body);
        if (Replace(edge, [&](FT_Glyph* glyph) { return FT_Glyph_Stroke(glyph, stroker, true); })) {
            Paint(edge, handles->library.get(), bitmap);
        }
        if (Replace(outside,
                    [&](FT_Glyph* glyph) { return FT_Glyph_StrokeBorder(glyph, stroker, false, true); })) {
            Paint(outside, handles->library.get(), bitmap);
        }
    }
    // A stroke may cover only a band along the edge; the body fills what lies inside.
    Paint(body, handles->library.get(), bitmap);
    return bitmap;
}
