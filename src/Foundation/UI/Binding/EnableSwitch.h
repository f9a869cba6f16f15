#pragma once

#include "Foundation/UI/Binding/UiHookup.h"

class Animator;

NAMED_ENUM(EnableSwitchKey, MuteSoundButton = 0, MuteMusicButton = 1, UnlimitedHints = 4,
           CoinBoostActive = 6);

/// Switches objects, components and animations between two looks by a published flag.
class EnableSwitch : public UiHookup<EnableSwitchKey, Handle<Object>, bool> {
public:
    struct AnimSwitchSpec {
        static void Describe(Schema<AnimSwitchSpec>& schema);

        Handle<Animator> animator;
        std::string animName;
    };

    static void Describe(Schema<EnableSwitch>& schema);

    /// Publishes the keys' starting values. The first switch of a run to be enabled does so.
    static void Init();
    /// How `Init` learns whether the coin boost is running. Without it, it is not.
    static inline PerRun<Predicate> coinBoostActiveHook;

private:
    void OnEnable() override;
    void UpdateField(const bool& on) override;
    // A switch has its two looks and is never hidden.
    void HideField() override {}
    void ShowField() override {}
    void PlayAnimations(bool on);

    std::vector<Handle<Object>> enabledStateObjects;
    std::vector<Handle<Component>> enabledStateComponents;
    std::vector<Handle<Object>> disabledStateObjects;
    std::vector<AnimSwitchSpec> enabledStateAnimations, disabledStateAnimations;

    std::optional<bool> fieldEnabled;  // the look last applied
};
