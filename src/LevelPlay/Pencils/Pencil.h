#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/Curve.h"
#include "Foundation/Utilities/PooledObject.h"
#include "Game/Definitions/Rarity.h"

class DrawnLine;
class Sprite;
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

private:
    bool OwnedFromStart() const;
};
