#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Curve.h"
#include "Foundation/Utilities/PooledObject.h"
#include "Game/Definitions/Rarity.h"

class DrawnLine;
class Sprite;
class SpriteRenderer;
enum class LocIDs : int;

/// One pen of the collection. Who owns it is kept in the profile, so a template's prototype answers as
/// well as an instance.
class Pencil : public PooledObject {
public:
    static void Describe(Schema<Pencil>& schema);

    // Ownership (PencilOwnership.cpp). Each setter saves at once.

    /// It may be bought.
    bool Unlocked() const;
    void SetUnlocked(bool unlocked) const;
    /// It may be drawn with.
    bool Purchased() const;
    void SetPurchased(bool purchased) const;
    static bool AtLeastOneBought();
    static void SetAtLeastOneBought(bool bought);
    /// Buys it at its rarity's price. False, with nothing changed, when the coins do not reach.
    bool CoinPurchase() const;
    /// It is free, or the player has its price.
    bool Affordable() const;

    // The pen on the screen (PencilCursor.cpp).

    /// Shows it, with its scribbling sound. It wobbles unless it traces a hint.
    void Enable(bool tracesHint);
    /// Hides it, over `fadeTime` or at once, and then calls `onFinish`.
    void FadeOut(Action onFinish, bool hidePencilImmediately);
    /// Hides it at once.
    void Disable();
    /// Moves it to the layers of the UI, or of the world.
    void SetUi(bool ui);
    /// A preview pen that stands still between strokes.
    bool IsInactivePreviewPencil() const { return isInactivePreviewPencil; }
    void SetIsInactivePreviewPencil(bool inactive) { isInactivePreviewPencil = inactive; }

    void OnSpawn(const AnyTemplate& source) override;

    /// Its display name, and its key in the profile.
    LocIDs nameId{};
    Tandrel::Rarity rarity = Tandrel::Rarity::Common;
    bool isAvailableForPurchase = true;
    bool initiallyUnlocked = false;
    bool free = false;
    /// Only reported to analytics.
    int adCost = 0;
    bool isLuckyPenEligible = true;
    AssetRef<Sprite> luckyPenPreview, menuSprite;
    bool darkPreviewBg = false;
    /// The look of its lines. Without one they are the default line in `gradient`.
    Template<DrawnLine> linePrefab;
    Gradient gradient;

    float animationAngleMin = 0, animationAngleMax = 0;
    float animationLength = 1;  // seconds of one wobble
    Curve rotationCurve;
    float fadeTime = 0;
    Handle<SpriteRenderer> spriteRenderer;  // the first on the template, unless authored

private:
    void OnLoaded() override;
    void OnFrame() override;

    bool OwnedFromStart() const;
    /// Ends any fade and gives the sprite its authored alpha back.
    void RestoreSprite();

    float initAlpha = 1;
    RoutineHandle fadeIe;
    bool isHintPencil = false, isInactivePreviewPencil = false;
};
