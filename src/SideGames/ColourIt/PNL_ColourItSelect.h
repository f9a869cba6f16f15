#pragma once

#include "Screens/Carousel/CardList.h"
#include "SideGames/SideGameChooser.h"

class UI_ColourItButton;

/// The pictures to colour, as thumbnails. It opens on the page that it showed last.
class PNL_ColourItSelect : public SideGameChooser {
public:
    static void Describe(Schema<PNL_ColourItSelect>& schema);
    static inline Handle<PNL_ColourItSelect> Inst;

private:
    void OnWake() override { Inst = this; }
    int LevelCount() const override;
    int CurrentLevel() const override;
    void ShowLevels(int first, int count, Object& holder) override;

    Template<UI_ColourItButton> levelButtonPrefab;
    CardList<UI_ColourItButton> LevelButtonInstances;
};
