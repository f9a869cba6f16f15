/*
 * Registers development components and assets, and implements the screenshot one. Each frame
 * `OnFrame` polls the keys through `Held`, and `Capture` writes a PNG into the device's data
 * folder.
 */
#include "Foundation/Utilities/DevelopmentAids.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Texture.h"
#include "Foundation/Utilities/TimeUtils.h"
#include "Platform/Files.h"
#include "Platform/Host.h"
#include "Platform/Keys.h"
#include "Platform/Log.h"

REGISTER_COMPONENT(DisableInFinal);
REGISTER_COMPONENT(Screenshot);
REGISTER_COMPONENT(DebugFastForward);
REGISTER_COMPONENT(DrawHelper);
REGISTER_COMPONENT(Framerate);
REGISTER_ASSET(Quorvant::PlistSKAdNetworkEntries);
REGISTER_ASSET(Quorvant::PlistValueEntry);

namespace {

bool Held(const std::string& key) {
    if (key == "LeftShift") return Input::KeyHeld(Platform::Keys::leftShift);
    if (key == "RightShift") return Input::KeyHeld(Platform::Keys::rightShift);
    // Apart from the two shift names, only one-character keys are recognised; an empty or longer
    // name never counts as held.
    return key.size() == 1 && Input::KeyHeld(key[0]);
}

}  // namespace

void Screenshot::Describe(Schema<Screenshot>& schema) {
    schema.Field("keyToPress", &Screenshot::keyToPress)
        .Field("keyToHold", &Screenshot::keyToHold)
        .Field("sizeMultiplier", &Screenshot::sizeMultiplier)
        .Operation("Capture", &Screenshot::Capture, Caller::Code);
}

void Screenshot::OnFrame() {
    const bool down = Held(keyToPress);
    // Acts only on the frame where the key goes down. The exchange comes first so that `wasDown`
    // is updated every frame, including those that return here.
    if (std::exchange(wasDown, down) || !down) return;
    if (keyToHold.empty()) Capture();
    for (const std::string& key : keyToHold)
        if (Held(key)) Capture();
}

void Screenshot::Capture() const {
    const std::string path = Platform::Files::Join(
        Platform::Host::Current().device.dataFolder,
        "Screenshot_" + TimeUtils::Format(TimeUtils::Now(), "yyyyMMdd_HHmmss") + ".png");
    Log::Info("Screenshot saving to: {}", path);
    // A multiplier of zero or less is treated as 1.
    Platform::Files::Replace(path, Painter::Capture(std::max(sizeMultiplier, 1))->EncodePng());
}
