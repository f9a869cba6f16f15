/*
 * Reads the game's user interface as a player would see it, and presses its buttons. Tap and
 * Buttons both work from the list of buttons that can be pressed at this moment, so a name that
 * Buttons returns is one that Tap would find. Labels goes through the scene's labels, keeps those
 * whose middle can be seen, and puts them in reading order. The waits let the game run, and when
 * their patience runs out they raise a failure that says what was waited for.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Masks.h"
#include "Engine/UI/Ui.h"
#include "Foundation/Localisation/LocManager.h"
#include "Foundation/UI/Overlays/Fader.h"
#include "Foundation/UI/Panels/PanelManager.h"
#include "Foundation/UI/Popups/PopupMessageBase.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

constexpr float tapPatience = 10, screenPatience = 60;  // seconds

// Gives a copy as things stand in this frame: its screenPoint grows old as soon as another frame
// runs.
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

/// A label as the player sees it: where on the screen its rectangle lies.
struct ShownLabel {
    Rect onScreen;
    std::string text;
};

/// Where the label's rectangle lies on the screen, when it is drawn there at all: on an active camera, with
/// some opacity, and with its middle inside the window and every mask above it.
std::optional<Rect> ScreenRectOf(const Label& label) {
    const auto canvas = label.Owner().GetAbove<Canvas>();
    const Handle<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
    // Without a canvas there is no camera, and so no place on the screen.
    if (!camera || !camera->IsActiveAndEnabled() || label.Alpha() <= 0.01f) return {};
    const Rect area = label.Area();
    // Starts inside out, so that the first corner sets both ends. All four corners count, since on
    // a turned label any of them can be the outermost.
    Rect onScreen{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& corner :
         {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 point = camera->WorldToScreen(label.Owner().ToWorld({corner, 0}));
        onScreen = {glm::min(onScreen.min, point), glm::max(onScreen.max, point)};
    }
    if (!camera->PixelRect().Contains(onScreen.Center())) return {};
    const Vec3 middle = label.Owner().ToWorld({area.Center(), 0});
    // Starts at the label's own object and goes up to the root, so one faded or masking parent is
    // enough to hide the label. A disabled element is passed over, with its opacity and its mask.
    for (Handle<Object> object = label.Owner(); object; object = object->Parent()) {
        for (const Handle<UiElement>& element : object->GetAll<UiElement>()) {
            if (!element->IsActiveAndEnabled()) continue;
            if (element->Opacity() <= 0.01f) return {};
            if (dynamic_cast<const RectMask*>(&*element) && !element->AdmitsPointer(Vec2(middle))) return {};
        }
    }
    return onScreen;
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
        // Matched by the button itself, as names can repeat. If it has left the list, the pointer
        // stays where it was pressed.
        if (now.button == target.button) pointer = now.screenPoint;
    }
    Release();
    // The press may quit the game or destroy the button, and either ends the wait.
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

std::vector<std::string> Driver::Labels() const {
    RequireRunning();
    std::vector<ShownLabel> shown;
    for (const Handle<Label>& label : Scene::Root().GetAllBelow<Label>()) {
        if (!label->IsActiveAndEnabled() || label->Text().find_first_not_of(" \n") == std::string::npos)
            continue;
        if (const auto onScreen = ScreenRectOf(*label)) shown.push_back({*onScreen, label->Text()});
    }
    // Top to bottom; a label whose middle lies within the height of the row's first joins that row.
    std::ranges::stable_sort(shown, std::greater{},
                             [](const ShownLabel& label) { return label.onScreen.Center().y; });
    const bool rightToLeft = Quorvant::LocManager::IsLanguageRightToLeft();
    std::vector<std::string> texts;
    for (auto row = shown.begin(); row != shown.end();) {
        const Rect first = row->onScreen;
        // Labels are sorted from the top, so the first middle below the row's lower edge ends the
        // row. With a first label from 100 to 140, a middle at 105 joins it and one at 95 starts
        // the next row. The first never falls below its own edge, so each pass moves on.
        const auto end = std::find_if(row, shown.end(), [&](const ShownLabel& label) {
            return label.onScreen.Center().y < first.min.y;
        });
        std::ranges::stable_sort(row, end, {}, [&](const ShownLabel& label) {
            // Negated, so that the rightmost comes first.
            return rightToLeft ? -label.onScreen.Center().x : label.onScreen.Center().x;
        });
        for (; row != end; ++row) texts.push_back(row->text);
    }
    return texts;
}

// Looks at the label's switch and layout alone, not at opacity, window or masks, so it can name
// labels that Labels leaves out.
std::vector<std::string> Driver::ClippedLabels() const {
    RequireRunning();
    std::vector<std::string> found;
    for (const Handle<Label>& label : Scene::Root().GetAllBelow<Label>())
        if (label->Enabled() && label->Layout().clipped)
            found.push_back(label->Owner().Path() + ": " + label->Text());
    return found;
}

}  // namespace Playtest
