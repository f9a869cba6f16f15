/*
 * Binds the authored fields of a pen to their schema names; how it behaves on screen and who owns
 * it are implemented apart from this.
 */
#include "LevelPlay/Pencils/Pencil.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Foundation/Localisation/LocIDs.h"

REGISTER_COMPONENT(Pencil);

void Pencil::Describe(Schema<Pencil>& schema) {
    // Runtime state is left out: OnLoaded reads initAlpha from the sprite, and OnSpawn clears the
    // hint and preview flags. An unset spriteRenderer is looked up in OnLoaded.
    schema.Field("nameId", &Pencil::nameId)
        .Field("rarity", &Pencil::rarity)
        .Field("isAvailableForPurchase", &Pencil::isAvailableForPurchase)
        .Field("initiallyUnlocked", &Pencil::initiallyUnlocked)
        .Field("free", &Pencil::free)
        .Field("adCost", &Pencil::adCost)
        .Field("isLuckyPenEligible", &Pencil::isLuckyPenEligible)
        .Field("luckyPenPreview", &Pencil::luckyPenPreview)
        .Field("menuSprite", &Pencil::menuSprite)
        .Field("darkPreviewBg", &Pencil::darkPreviewBg)
        .Field("linePrefab", &Pencil::linePrefab)
        .Field("gradient", &Pencil::gradient)
        .Field("animationAngleMin", &Pencil::animationAngleMin)
        .Field("animationAngleMax", &Pencil::animationAngleMax)
        .Field("animationLength", &Pencil::animationLength)
        .Field("rotationCurve", &Pencil::rotationCurve)
        .Field("fadeTime", &Pencil::fadeTime)
        .Field("spriteRenderer", &Pencil::spriteRenderer);
}
