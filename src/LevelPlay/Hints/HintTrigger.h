#pragma once

#include <vector>

#include "LevelPlay/Level/ResettableObject.h"

/// A trigger that, while hints are due, pauses the level shortly after the character enters it.
class TutorialTrigger : public ResettableObject {
public:
    void Init(LevelSegment& segment) override;
    float Delay() const { return delay; }
    /// What the hero says while the level waits here, if anything.
    Handle<Object> Prompt() const { return hintPrompt; }

protected:
    template <class T>
    static void DescribePrompt(Schema<T>& schema) {
        schema.Field("hintPrompt", &TutorialTrigger::hintPrompt).Field("delay", &TutorialTrigger::delay);
    }

    static bool IsDueFor(const Collider& other);
    /// After the delay: shows the prompt until the level goes on, pauses the level, calls `Teach` and stops
    /// noticing the character.
    void PopUp();
    virtual void Teach() = 0;

private:
    void HidePrompt();

    Handle<Object> hintPrompt;
    float delay = 0;
};

/// Shows the level's next hint line, once in an attempt.
class HintTrigger : public TutorialTrigger {
public:
    static void Describe(Schema<HintTrigger>& schema);

    void Init(LevelSegment& segment) override;

private:
    void OnTriggerBegin(Collider& other) override;
    void Teach() override;

    bool triggeredThisHint = false;
};

/// Starts the eraser tutorial.
class EraserHintTrigger : public TutorialTrigger {
public:
    static void Describe(Schema<EraserHintTrigger>& schema);

    /// Where the tutorial's eraser is at fraction `t` of its path, in the world.
    Vec3 GetEraserPos(float t) const;

private:
    void OnTriggerBegin(Collider& other) override;
    void Teach() override;

    std::vector<Vec2> hintVerts;
    Vec2 hintOrigin, hintTarget;  // a straight path, for when there are no `hintVerts`
};

/// A trigger that ends the eraser tutorial when the character reaches it.
class EraserHintEnd : public Component {
private:
    void OnTriggerBegin(Collider& other) override;
};
