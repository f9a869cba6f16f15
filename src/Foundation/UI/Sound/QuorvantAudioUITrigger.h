#pragma once

#include "Engine/Core/NamedEnum.h"
#include "Engine/Scene/Component.h"

NAMED_ENUM(UIAudioTriggerTypes, In, Out, Tick, Off, Purchase, Start, Custom, NotSure);

/// Plays the cue of one kind of button, or the refusing one while the button is locked.
class QuorvantAudioUITrigger : public Component {
public:
    static void Describe(Schema<QuorvantAudioUITrigger>& schema);

    void PlayAudio() const;
    void StopAudio(const std::string& cue) const;
    void OnSetButtonInteractable(bool interactable) { disabled = !interactable; }

    /// While set, it does nothing.
    bool ignore = false;
    UIAudioTriggerTypes type = UIAudioTriggerTypes::In;

private:
    std::string customString;
    bool disabled = false;
};
