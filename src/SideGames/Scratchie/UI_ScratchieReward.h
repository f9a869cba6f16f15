#pragma once

#include "Foundation/Utilities/PooledObject.h"

class Label;
class ScratchieObjectSpawner;

/// The bubble over a character that shows what it has paid, or would have.
class UI_ScratchieReward : public PooledObject {
public:
    static void Describe(Schema<UI_ScratchieReward>& schema);

    void Init(Handle<ScratchieObjectSpawner> spawner, bool collected);
    Handle<ScratchieObjectSpawner> Spawner() const { return spawner; }

    /// An icon for each `PNL_Scratchie::RewardType`.
    std::vector<Handle<Object>> typeObjects;

private:
    Handle<Object> collectedObject, missedObject;
    Handle<Label> quantityText;
    Handle<ScratchieObjectSpawner> spawner;
};
