#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Scene/Component.h"

class PooledObject;
class SeasonDefinition;
namespace Quorvant {
class UILocLabelText;
}

/// A card of the season carousel. Cards at even and odd places use mirrored layouts: the even and the odd
/// entries of each list below.
class UI_SeasonButton : public Component {
public:
    static void Describe(Schema<UI_SeasonButton>& schema);

    void Init(int index, const SeasonDefinition& seasonAsset);
    void SetComingSoon(int index);
    /// Replaces the card's moving picture with a pooled instance of that template.
    void SetButtonAnimation(const AnyTemplate& animation, int index);
    /// Whether the card's season has every level won; only a season card can have.
    void SetAllWon(bool won) { allWon = won && !comingSoonDisplay; }
    bool AllWon() const { return allWon; }
    /// Shows or hides the button that moves on to the next season, if the card has one.
    void ShowNextSeason(bool show);
    /// Opens the selected card's season; any other card steps towards itself.
    void BtnSelect();

private:
    void LayOut(int index, bool comingSoon);

    std::vector<Handle<Quorvant::UILocLabelText>> titleText;
    std::vector<Handle<Object>> comingSoonText, playButtons;
    float animScale = 1;
    Handle<Object> upperAnimHolder, lowerAnimHolder;  // at odd and at even places
    AnyTemplate comingSoonAnim;
    Handle<Object> nextSeasonButton;  // optional

    Handle<PooledObject> currentAnim;
    int currentIndex = 0;
    bool comingSoonDisplay = false, allWon = false;
};
