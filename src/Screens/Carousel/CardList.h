#pragma once

#include "Engine/Assets/Template.h"
#include "Foundation/Utilities/Collections.h"

/// The cards that a screen has made from one template, in display order. They are hidden, never destroyed.
template <class Card>
class CardList {
public:
    /// Shows the first `count` cards and hides the rest. Missing ones are made under `holder`, ahead of its
    /// authored children, and named after the template and their index ("Level0").
    void Show(int count, const Template<Card>& prefab, Object& holder) {
        while (Made() < count) {
            const Handle<Card> card = prefab.Instantiate(holder);
            card->Owner().SetName(prefab.Name() + std::to_string(Made()));
            card->Owner().SetSiblingIndex(Made());
            cards.push_back(card);
        }
        shown = count;
        SetVisible(true);
    }
    /// Hides them all, or brings back those that were shown.
    void SetVisible(bool visible) const {
        for (int i = 0; i < Made(); ++i) cards[i]->Owner().SetActive(visible && i < shown);
    }

    /// How many are shown.
    int Count() const { return shown; }
    /// Fails for an index that has no card.
    Card& operator[](int index) const { return *VaskUtils::At(cards, index); }

private:
    int Made() const { return static_cast<int>(cards.size()); }

    std::vector<Handle<Card>> cards;
    int shown = 0;
};
