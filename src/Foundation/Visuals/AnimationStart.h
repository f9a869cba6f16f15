#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

class Animator;

/// Starts an animator at a random moment and speed, so that copies of one thing do not move in step.
class AnimationStart : public Component {
public:
    struct AnimFloat {
        static void Describe(Schema<AnimFloat>& schema);

        std::string name;
        float minValue = 0, maxValue = 0;
    };

    static void Describe(Schema<AnimationStart>& schema);

private:
    void OnEnable() override;

    Handle<Animator> targetAnimator;
    std::string defaultAnimName;
    float minNormStart = 0, maxNormStart = 0.5f;
    float minSpeed = 1, maxSpeed = 1;
    std::vector<std::string> startBools;
    std::vector<AnimFloat> startFloats;
};
