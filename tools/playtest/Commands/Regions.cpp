/*
 * Prints the template that PictureTemplateFor makes of the named drawing. The driver is never
 * played; it only has to exist while the template is made.
 */
#include "playtest/Command.h"
#include "playtest/PictureRegions.h"

namespace Playtest {
namespace {

bool Regions(const Options& options, const Command::Values& values) {
    const Driver game(options);  // for its content folder
    Print(PictureTemplateFor(values.at("ART")));
    return true;
}

const bool registered = Command::Register({"regions",
                                           "Prints the template of a picture to colour, with its areas found",
                                           {{"ART", "The drawing's name in Art/ColourIt", true}},
                                           Regions});

}  // namespace
}  // namespace Playtest
