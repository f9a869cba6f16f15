#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Ui.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

constexpr float tapPatience = 10, screenPatience = 60;  // seconds

std::optional<Ui::PressableButton> FindButton(const std::string& name) {
    const auto buttons = Ui::PressableButtons();
    // Many buttons can share an operation, so an object's own name goes first.
    auto found = std::ranges::find(buttons, name, &Ui::PressableButton::name);
    if (found == buttons.end()) {
        found = std::ranges::find_if(
            buttons, [&](const auto& button) { return std::ranges::count(button.operations, name) > 0; });
    }
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void Driver::Until(PanelID screen) {
    const auto shown = [screen] {
        return PanelManager::Instance->IsScreenShown(screen) &&
               !(Fader::Inst && Fader::Inst->Owner().IsActive());
    };
    if (!WaitFor(shown, screenPatience)) {
        Fail("{} was never shown clear of a fade; shown now: {}", NameOf(screen), fmt::join(Screens(), ", "));
    }
}

std::vector<std::string> Driver::Screens() const {
    std::vector<std::string> names;
    for (const PanelID screen : ValuesOf<PanelID>()) {
        if (PanelManager::Instance && PanelManager::Instance->IsScreenShown(screen))
            names.push_back(NameOf(screen));
    }
    return names;
}

std::string Driver::Popup() const {
    const Handle<PanelManager> panels = PanelManager::Instance;
    if (!panels || !panels->IsScreenShown(PanelID::Popups)) return "";
    return NameOf(panels->popupController->CurrentPopup());
}

void Driver::Tap(const std::string& name) {
    if (!WaitFor([&] { return FindButton(name).has_value(); }, tapPatience)) {
        Fail("no button '{}' can be pressed; these can: {}", name, fmt::join(Buttons(), ", "));
    }
    const Ui::PressableButton target = *FindButton(name);
    Press(target.screenPoint);
    // A button that is sliding in must still be under the pointer when that is lifted.
    for (const Ui::PressableButton& now : Ui::PressableButtons()) {
        if (now.button == target.button) pointer = now.screenPoint;
    }
    Release();
    for (int frames = 0; Running() && target.button && target.button->IsBusy(); ++frames) {
        if (frames * Time::step > tapPatience) Fail("the button '{}' never finished its press", name);
        Wait();
    }
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    };
    for (const Ui::PressableButton& button : Ui::PressableButtons()) {
        add(button.name);
        std::ranges::for_each(button.operations, add);
    }
    return names;
}

std::vector<std::string> Driver::ClippedLabels() const {
    RequireRunning();
    std::vector<std::string> found;
    for (const Handle<Label>& label : Scene::Root().GetAllBelow<Label>())
        if (label->Enabled() && label->Layout().clipped)
            found.push_back(label->Owner().Path() + ": " + label->Text());
    return found;
}

}  // namespace Playtest
