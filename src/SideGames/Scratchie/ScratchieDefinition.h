#pragma once

#include "Foundation/Utilities/PooledObject.h"
#include "SideGames/Scratchie/PNL_Scratchie.h"

class Image;
class ScratchieObjectSpawner;

/// One design of scratch card: a picture, and several layouts of hiding spots on it.
class ScratchieDefinition : public PooledObject {
public:
    static void Describe(Schema<ScratchieDefinition>& schema);

    /// Shows a random layout and hides characters in it, each with a different sprite and the next reward:
    /// `numElements` of them, unless spots, sprites or rewards run out. Gives the layout's index.
    int Init(int numElements, const std::vector<PNL_Scratchie::RewardDefinition>& rewards);
    int CurrentLayoutIndex() const { return currentLayoutIndex; }
    /// The spots that hold a character, in the order in which they were filled.
    const std::vector<Handle<ScratchieObjectSpawner>>& CurrentSpawners() const { return currentSpawners; }
    int NumRevealed() const;
    bool AllRevealed() const { return NumRevealed() == std::ssize(currentSpawners); }

    void OnRecycle() override;

    Handle<Image> scratchImage;
    std::vector<Handle<Object>> layouts;

private:
    int currentLayoutIndex = 0;
    std::vector<Handle<ScratchieObjectSpawner>> currentSpawners;
};
