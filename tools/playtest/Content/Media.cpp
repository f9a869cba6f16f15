/*
 * Loads each picture and video of the content in its own `Try`, so a broken file becomes a problem
 * under its own name and the others are still checked. Vector pictures are also drawn and searched
 * for elements that would not show.
 */
#include "Engine/Assets/Content.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SvgDocument.h"
#include "Engine/Video/VideoClip.h"
#include "playtest/Content/Checks.h"

namespace Playtest {
namespace {

/// The rasteriser would leave these out without a word.
constexpr std::string_view undrawnElements[] = {"<text", "<filter", "<clipPath", "<mask",
                                                "<use",  "<style",  "<image"};

void CheckSvg(const std::string& path) {
    constexpr int trialSize = 8;
    // The result is dropped; drawing matters only for its failure, so a tiny size will do.
    Sprite::Load(path)->Svg()->Rasterise(trialSize, trialSize);
    const std::string text = Content::ReadFile(path, ".svg");
    // Stops at the first element found, so a file is reported for one of them at a time.
    for (std::string_view element : undrawnElements)
        if (text.find(element) != text.npos) Fail("{}> is not drawn", element);
}

}  // namespace

void CheckMedia(Problems& problems) {
    const auto checkAll = [&](const char* extension, auto check) {
        for (const std::string& path : Content::List("", extension))
            problems.Try(path + extension, [&] { check(path); });
    };
    checkAll(".svg", CheckSvg);
    checkAll(".png", Sprite::Load);
    checkAll(".ogv", VideoClip::Load);
}

}  // namespace Playtest
