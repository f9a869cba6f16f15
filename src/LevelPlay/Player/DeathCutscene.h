#pragma once

#include <string>

#include "Engine/Assets/Template.h"
#include "Foundation/Utilities/PooledObject.h"

class Animator;

/// A short film of the character's end, which takes the place of the level until it restarts.
class DeathCutscene : public PooledObject {
public:
    static void Describe(Schema<DeathCutscene>& schema);

    /// Clears the stage, plays the film and schedules the restart.
    void Trigger();

private:
    void OnLoaded() override;
    void OnDisable() override;

    std::string animName;
    std::string audioId = "DeathAnim_SwordFall";
    Handle<Animator> animator;  // the first on the template, unless authored
};

/// On a killer: a death that it causes is shown as a cutscene.
class DeathSceneObject : public Component {
public:
    static void Describe(Schema<DeathSceneObject>& schema);

    void TriggerDeathScene();

private:
    Template<DeathCutscene> deathCutscenePrefab;
};
