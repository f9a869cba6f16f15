#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace EditorBypass {

/// Whether locked levels can be started anyway. Never in a player's build.
constexpr bool BypassActive() { return false; }

}  // namespace EditorBypass

/// Keeps its object out of the finished game.
class DisableInFinal : public Component {
    void OnEnable() override { Owner().SetActive(false); }
};

/// Saves a picture of the game when a key is pressed. It switches itself off whenever it is enabled, so that
/// no player sets it off by accident; content can still bind `Capture`.
class Screenshot : public Component {
public:
    static void Describe(Schema<Screenshot>& schema);

    /// Writes Screenshot_<time>.png into the player's data folder, `sizeMultiplier` times the window's size.
    void Capture() const;

private:
    void OnEnable() override { SetEnabled(false); }
    void OnFrame() override;

    std::string keyToPress = "S";
    std::vector<std::string> keyToHold{"LeftShift", "RightShift"};
    int sizeMultiplier = 1;
    bool wasDown = false;
};

// Markers without behaviour, which scenes may carry.
class DebugFastForward : public Component {};
class DrawHelper : public Component {};
class Framerate : public Component {};

namespace Quorvant {

// Assets that only the packaging of an iOS build reads: the running game finds no data in them.
struct PlistSKAdNetworkEntries : Asset {};
struct PlistValueEntry : Asset {};

}  // namespace Quorvant
