/*
 * Fades a sprite from bright to faint several times in a row, with the colour, count and duration
 * taken from the game's settings.
 */
#include "LevelPlay/Level/Undrawable.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Utilities/Routines.h"
#include "Game/Game.h"

REGISTER_COMPONENT(Undrawable);

void Undrawable::Describe(Schema<Undrawable>& schema) { schema.Field("sprite", &Undrawable::sprite); }

void Undrawable::Flash() {
    const Tandrel::Game& game = *Tandrel::Game::Inst;
    const Color bright = game.undrawableFlashColor, faint = bright.WithAlpha(0.2f);
    const auto blink = [this, bright, faint, flashes = float(game.undrawableFlashes)](float t) {
        // With 3 flashes, t = 0.5 gives 1.5 and so a remainder of 0.5, halfway to faint.
        sprite->color = Lerp(bright, faint, std::fmod(t * flashes, 1.f));
    };
    StopAllRoutines();
    // At t = 1 a whole number of flashes leaves remainder 0, which is bright again, so the finish
    // has to set faint.
    StartRoutine(VaskUtils::TimerLoop(
        game.undrawableFlashTime, blink, [this, faint] { sprite->color = faint; },
        /*countDown=*/false, /*smoothStep=*/false));
}
