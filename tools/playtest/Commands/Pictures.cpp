#include <nlohmann/json.hpp>

#include "Engine/Core/Failure.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Label.h"
#include "Game/Game.h"
#include "LevelPlay/Level/LevelSegment.h"
#include "playtest/Command.h"
#include "playtest/LevelPlay.h"

namespace Playtest {
namespace {

constexpr Vec2i pictureSize{480, 270};
constexpr int settlingFrames = 90;  // the no-draw zones flash as a level opens

/// The open level as it waits for its first line, without what is only there for one player or one language.
std::shared_ptr<Texture> Portray(Driver& game) {
    game.Wait(settlingFrames);
    LevelSegment& level = *Tandrel::Game::CurrentLevelSegment;
    level.SetHintsEnabled(false);
    if (level.scratchiePickup) level.EnableScratchie(false);
    for (const Handle<Label>& words : level.Owner().GetAllBelow<Label>()) words->SetEnabled(false);
    game.OpenGraphics();
    return Painter::Capture(*Camera::Main(), pictureSize);
}

/// Rounds each channel to 32 steps, which the eye misses on a card and which makes the file much smaller.
void Coarsen(Texture& picture) {
    const auto round = [](std::uint8_t value) { return std::uint8_t(std::min(255, (value + 4) / 8 * 8)); };
    for (Texel& texel : picture.EditTexels()) texel = {round(texel.r), round(texel.g), round(texel.b), 255};
}

bool Pictures(const Options& chosen, const Command::Values& values) {
    Options options = chosen;
    options.size = pictureSize * 2;
    Driver game(options);

    int count = 0;
    size_t bytes = 0;
    for (const LevelAddress& level : AllLevels()) {
        if (level.path.find(values.at("FILTER")) == std::string::npos) continue;
        OpenLevel(game, level);
        const std::shared_ptr<Texture> picture = Portray(game);
        Coarsen(*picture);
        const std::string png = picture->EncodePng();
        Platform::Files::Replace(Platform::Files::Join(values.at("CONTENT"), "Art/" + level.path + ".png"),
                                 png);
        ++count;
        bytes += png.size();
    }
    Print(nlohmann::ordered_json{{"pictures", count}, {"kilobytes", bytes / 1024}, {"errors", game.Errors()}}
              .dump());
    return count > 0 && game.Errors() == 0;
}

const bool registered = Command::Register({"pictures",
                                           "Draws each level's picture for the menus into Art/Levels",
                                           {{"CONTENT", "The content folder to write to", true},
                                            {"FILTER", "Only the levels whose path contains this"}},
                                           Pictures});

}  // namespace
}  // namespace Playtest
