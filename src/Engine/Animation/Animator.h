#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

struct Node;
namespace Animation {
class StateMachine;
}

/// Plays named states of keyed properties on its object and those below it (see docs/animation.md).
///
/// Poses are written and a clip's calls are made once a frame, after the routines. Disabling it leaves the
/// pose as it is, and puts it back to its default state and parameters; what is asked of it while it is
/// disabled holds once it is enabled. An unknown state or parameter is a logged error.
class Animator : public Component {
public:
    struct StateInfo {
        std::string_view name;
        /// Seconds that one run takes at the present speed.
        float length = 0;
        /// Runs since the state began; it goes on rising past 1.
        float normalizedTime = 0;
    };

    static void Describe(Schema<Animator>& schema);
    Animator();
    ~Animator() override;

    /// Starts a state, afresh if it is the current one.
    void Play(std::string_view state, float normalizedTime = 0);
    StateInfo State() const;
    bool HasState(std::string_view state) const;
    /// In the order written.
    std::vector<std::string> StateNames() const;
    /// The seconds of a state's clip as authored; 0 when there is no such state.
    float LengthOf(std::string_view state) const;

    /// The trigger waits until a transition takes it.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Multiplies the speed of every state; 0 freezes it.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value > 0 ? value : 0; }

    /// For the engine's frame: advances every enabled animator, also those that this enables.
    static void AdvanceAll();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Authored(const Node& near);
    float* FindParameter(std::string_view name, bool trigger) const;
    void ReportMissing(const char* what, std::string_view name) const;

    /// The fields as written, until the whole template is there to bind them to.
    std::unique_ptr<Node> authored;
    std::unique_ptr<Animation::StateMachine> machine;
    std::string place;
    float speed = 1;
    bool listed = false;
};
