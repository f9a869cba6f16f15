/*
 * Finds the root element of an SVG text, reads numbers from its attributes and rasterises the
 * document at a requested size. The constructor marks where the root's attributes begin and end;
 * Numbers searches that range, and RasteriseRows rebuilds the root tag around it with another size
 * and view. Rasterise splits a large picture into horizontal bands, which several threads draw
 * through RasteriseRows and copy into one texture.
 */
#include "Engine/Render/SvgDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

#include "Engine/Render/Texture.h"

namespace {

constexpr std::string_view blanks = " \t\r\n";

// Walks the attributes pair by pair, comparing whole names, so that asking for `width` does not
// match `data-width`. A value ends at the same kind of quote that opened it, so it may contain the
// other kind. The result is a view into the given text.
std::optional<std::string_view> FindAttribute(std::string_view attributes, std::string_view wanted) {
    while (true) {
        const size_t name = attributes.find_first_not_of(blanks);
        const size_t open = attributes.find_first_of("\"'");
        // Past this check `name` is valid too, since the quote itself is not a blank.
        if (open == attributes.npos) return {};
        const size_t close = attributes.find(attributes[open], open + 1);
        if (close == attributes.npos) return {};
        if (attributes.substr(name, attributes.find_first_of("= \t\r\n", name) - name) == wanted)
            return attributes.substr(open + 1, close - open - 1);
        attributes.remove_prefix(close + 1);
    }
}

}  // namespace

SvgDocument::SvgDocument(std::string source) : text(std::move(source)) {
    constexpr std::string_view opening = "<svg";
    const size_t root = text.find(opening);
    // With no root, the search starts at npos and finds nothing, so the check below covers both
    // cases.
    rootEnd = text.find('>', root);
    if (rootEnd == text.npos) throw std::runtime_error("there is no <svg> element");
    // Stepping back keeps the slash out of the attributes and leaves `/>` whole in the text after
    // them.
    if (text[rootEnd - 1] == '/')
        --rootEnd;
    else if (text.find("</svg>", rootEnd) == text.npos)
        // The rasteriser draws what it has, so a picture that was cut short would otherwise pass unseen.
        throw std::runtime_error("the file ends before </svg>: it was cut short");
    // Both marks must be set before Numbers is called, since it reads between them.
    rootBegin = root + opening.size();

    const auto box = Numbers("viewBox", 4), width = Numbers("width", 1), height = Numbers("height", 1);
    if (!box.empty()) viewBox = {box[0], box[1], box[2], box[3]};
    // An explicit width or height wins over that side of the viewBox; lacking a viewBox, the view
    // is the size itself, from the origin.
    size = {width.empty() ? viewBox.z : width[0], height.empty() ? viewBox.w : height[0]};
    if (box.empty()) viewBox = {0, 0, size.x, size.y};
    if (!(size.x > 0 && size.y > 0 && viewBox.z > 0 && viewBox.w > 0))
        throw std::runtime_error("<svg> needs a width and a height, or a viewBox");
}

std::vector<float> SvgDocument::Numbers(std::string_view attribute, size_t count) const {
    const auto value =
        FindAttribute(std::string_view(text).substr(rootBegin, rootEnd - rootBegin), attribute);
    if (!value) return {};
    std::vector<float> numbers;
    std::string_view rest = *value;
    while (!rest.empty()) {
        if (blanks.find(rest[0]) != blanks.npos || rest[0] == ',') {
            rest.remove_prefix(1);
            continue;
        }
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        // Stops at the first thing that is not a number: "12px" yields 12 and leaves "px", the one
        // remainder accepted below.
        if (error != std::errc()) break;
        numbers.push_back(number);
        rest.remove_prefix(end - rest.data());
    }
    if (numbers.size() != count || !(rest.empty() || rest == "px"))
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} number(s)", attribute, *value, count));
    return numbers;
}

std::shared_ptr<Texture> SvgDocument::Rasterise(int width, int height) const {
    // A backdrop would hold up its frame for several, so the cores share a large picture out in bands.
    // Thin ones keep every core busy to the end, and each reuses the memory of the one before.
    constexpr int texelsPerBand = 70'000;
    static const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // A picture of 1920 x 1080 makes 29 bands. The height is the upper limit, so that each band
    // has at least one row.
    const int bands = static_cast<int>(std::min<long>(long(width) * height / texelsPerBand, height));
    // The core count is 0 when it is unknown, which also leads to the single-threaded path.
    const int workers = std::min(cores, bands);
    if (workers < 2) return RasteriseRows(width, height, 0, height);

    const auto picture = std::make_shared<Texture>(width, height);
    // Taken once before the threads start, since it also records the changed rows; the threads
    // then write to separate parts of the span.
    const std::span<Texel> texels = picture->EditTexels();
    std::atomic<int> nextBand = 0;
    const auto drawBands = [&] {
        for (int band = nextBand++; band < bands; band = nextBand++) {
            // Each band ends where the next begins, so rounding leaves no gap: of 1080 rows in 29
            // bands, the first takes 0 to 37 and the second starts at 37.
            const int top = height * band / bands, bottom = height * (band + 1) / bands;
            const auto rows = RasteriseRows(width, height, top, bottom - top);
            // Bands count from the top but texels from the bottom, so the last band, whose
            // `bottom` is `height`, lands at texel 0.
            std::ranges::copy(rows->Texels(), texels.begin() + (height - bottom) * width);
        }
    };
    std::vector<std::future<void>> others;
    for (int worker = 1; worker < workers; ++worker) others.push_back(std::async(drawBands));
    drawBands();
    // Rethrows what a worker threw. If drawing on this thread throws instead, the futures wait in
    // their destructors, before the locals that the workers refer to are gone.
    for (std::future<void>& worker : others) worker.get();
    return picture;
}

std::shared_ptr<Texture> SvgDocument::RasteriseRows(int width, int height, int fromTop, int count) const {
    // Asking the rasteriser to scale leaves a half-covered last row, which shows as a seam between tiles.
    // Of two attributes with one name it takes the later.
    const std::string_view source = text;
    // A view 100 units high drawn at 400 rows has 0.25 units per row, so 100 rows from row 200
    // show y = 50 with a height of 25.
    const double unitsPerRow = double(viewBox.w) / height;
    return Texture::Decode(
        fmt::format(R"(<svg {} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})",
                    source.substr(rootBegin, rootEnd - rootBegin), width, count, viewBox.x,
                    float(viewBox.y + fromTop * unitsPerRow), viewBox.z, float(count * unitsPerRow),
                    source.substr(rootEnd)));
}
