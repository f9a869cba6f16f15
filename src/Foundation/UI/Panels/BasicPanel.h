#pragma once

#include "Engine/Scene/Component.h"

/// Base of the component that runs a screen. It plays and stops sounds as the screen comes and goes.
class BasicPanel : public Component {
public:
    struct AudioState {
        static void Describe(Schema<AudioState>& schema);

        /// Stops the categories, then the cues, and plays those that are not playing yet.
        void Apply() const;

        std::vector<std::string> tracksToPlay, tracksToStop, categoriesToStop;
    };

    static void Describe(Schema<BasicPanel>& schema);

protected:
    // A screen that overrides these calls them.
    void OnEnable() override { audioOnEnable.Apply(); }
    void OnDisable() override { audioOnDisable.Apply(); }

private:
    AudioState audioOnEnable, audioOnDisable;
};
