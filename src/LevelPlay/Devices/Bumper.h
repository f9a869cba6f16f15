#pragma once

#include "Engine/Scene/Component.h"

class Animator;

/// Springs tagged bodies back off its up side, and turns the character the way it is thrown.
class Bumper : public Component {
public:
    static void Describe(Schema<Bumper>& schema);

    TagSet effectedTags{"Player"};
    float multiplier = 1.5f;  // of the speed at which a body arrives
    bool bounce = true;
    bool turnPlayer = true;
    Handle<Animator> anim;  // optional, with the state "Bump"

private:
    void OnCollisionBegin(const Collision& collision) override;
};
