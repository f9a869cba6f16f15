#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Foundation/Utilities/PooledObject.h"

class Animator;
class Renderer;
class Sprite;

/// One of the character's skins, with the colours and pictures that go with it on other screens.
class CharacterArt : public PooledObject {
public:
    static void Describe(Schema<CharacterArt>& schema);

    /// Plays "Idle", "Walk" and "Win".
    Handle<Animator> Anim() const;
    /// The one renderer by which all the cut-out parts are sorted.
    Handle<Renderer> SkeleRenderer() const;

    void OnSpawn(const AnyTemplate& source) override;

    AssetRef<Sprite> sprite, eorSprite, eorScratchieSprite;
    Color eorBgColor, eorTitleColor, eorJackpotColor;
    Template<PooledObject> winAnim;
    std::string winAudioId;
};
