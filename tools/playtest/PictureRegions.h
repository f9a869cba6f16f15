#pragma once

#include <string>

namespace Playtest {

/// The template of a picture to colour, for the drawing of that name in `Art/ColourIt`: a region group for
/// each of its closed areas, largest first, and a tap region over each that is hard to hit.
std::string PictureTemplateFor(const std::string& art);

}  // namespace Playtest
