/*
 * Plays a cue chosen by the button's state rather than by its caller. `OnSetButtonInteractable`
 * keeps `disabled` up to date, and `PlayAudio` reads it together with `type` and maps the result
 * to a cue through `CueOf`. `StopAudio` stands apart from this and stops whichever cue it is
 * given.
 */
#include "Foundation/UI/Sound/QuorvantAudioUITrigger.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Audio/Audio.h"

REGISTER_COMPONENT(QuorvantAudioUITrigger);

namespace {

std::string_view CueOf(UIAudioTriggerTypes type) {
    using enum UIAudioTriggerTypes;
    // Without a default case, the compiler can warn when a new enumerator has no cue.
    switch (type) {
        case In: return "UI_In";
        case Out: return "UI_Out";
        case Tick: return "UI_Tick";
        case Off: return "UI_Off";
        case Purchase: return "UI_Purchase_Generic";
        case Start: return "UI_Start";
        case Custom: return "UI_Custom";
        case NotSure: return "";
    }
    // Reached only by a value that is none of the enumerators.
    Fail("Unhandled audio type!");
}

}  // namespace

void QuorvantAudioUITrigger::Describe(Schema<QuorvantAudioUITrigger>& schema) {
    schema.Field("ignore", &QuorvantAudioUITrigger::ignore)
        .Field("type", &QuorvantAudioUITrigger::type)
        .Field("customString", &QuorvantAudioUITrigger::customString)
        .Field("disabled", &QuorvantAudioUITrigger::disabled)
        .Operation("PlayAudio", &QuorvantAudioUITrigger::PlayAudio)
        .Operation("StopAudio", &QuorvantAudioUITrigger::StopAudio)
        .Operation("OnSetButtonInteractable", &QuorvantAudioUITrigger::OnSetButtonInteractable);
}

void QuorvantAudioUITrigger::PlayAudio() const {
    // A locked button uses the `Off` cue whatever its `type`.
    if (!ignore) Audio::Play(CueOf(disabled ? UIAudioTriggerTypes::Off : type));
}

void QuorvantAudioUITrigger::StopAudio(const std::string& cue) const {
    if (!ignore) Audio::Stop(cue);
}
