#pragma once

#include "Engine/Scene/Component.h"

/// Each time it is enabled, shows the first of its hint screens that this device has not seen yet.
class SimpleFTUE : public Component {
public:
    static void Describe(Schema<SimpleFTUE>& schema);

    /// Hides the hint that is showing, for good. Fails when none is.
    void FTUEComplete();
    /// Starts the animation of the hint that is showing afresh.
    void RestartFTUEAnimIfNecessary();

private:
    void OnEnable() override;
    void CheckForNextFTUE();
    std::string KeyOf(const Object& screen) const;

    Handle<Object> ftueHierarchy;
    std::vector<Handle<Object>> ftueSubScreens;
    Handle<Object> currentFTUEScreen;
};
