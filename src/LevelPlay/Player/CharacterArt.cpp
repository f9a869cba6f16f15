/*
 * Gives access to a skin's animator and to the renderer that sorts its parts, and resets its layer
 * and sorting on each spawn.
 */
#include "LevelPlay/Player/CharacterArt.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/Sprite.h"

REGISTER_COMPONENT(CharacterArt);

void CharacterArt::Describe(Schema<CharacterArt>& schema) {
    schema.Field("sprite", &CharacterArt::sprite)
        .Field("eorBgColor", &CharacterArt::eorBgColor)
        .Field("eorTitleColor", &CharacterArt::eorTitleColor)
        .Field("eorJackpotColor", &CharacterArt::eorJackpotColor)
        .Field("winAnim", &CharacterArt::winAnim)
        .Field("winAudioId", &CharacterArt::winAudioId)
        .Field("eorSprite", &CharacterArt::eorSprite)
        .Field("eorScratchieSprite", &CharacterArt::eorScratchieSprite);
}

Handle<Animator> CharacterArt::Anim() const { return Owner().GetBelow<Animator>(); }

// A skin needs a SortingGroup below it, since OnSpawn uses the result without a test.
Handle<Renderer> CharacterArt::SkeleRenderer() const { return Owner().GetBelow<SortingGroup>(); }

void CharacterArt::OnSpawn(const AnyTemplate& source) {
    PooledObject::OnSpawn(source);
    // A pooled skin may return with the layers and order of the screen that last showed it, so
    // both are set again.
    Owner().SetLayerOfTree("Default");
    SkeleRenderer()->SetSorting(SortingLayer::Default, 0);
}
