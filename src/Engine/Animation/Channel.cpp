/*
 * Turns keyed numbers into values on a target, fading from what the last state showed and finally
 * putting the rest value back.
 */
#include "Engine/Animation/Channel.h"

#include "Engine/Core/Math.h"

namespace Animation {

void Channel::BeginState() {
    fadingFrom = shown;
    written = false;
}

void Channel::Drive(float keyed, float weight) {
    if (!target) return;
    // Rest is read before the first write, while the target still has its own value.
    if (!rest) rest = fadingFrom = Read();
    Show(kind == Kind::Offset ? *rest + keyed : kind == Kind::Factor ? *rest * keyed : keyed, weight);
}

void Channel::Release(float weight) {
    if (!rest || !target) return;
    Show(*rest, weight);
    // Once the fade is over rest is forgotten, so the next Drive reads it anew.
    if (weight >= 1) rest.reset();
}

void Channel::Show(float value, float weight) {
    if (weight < 1 && !IsStepped()) value = Lerp(fadingFrom, value, weight);
    if (written && value == shown) return;
    shown = value;
    written = true;
    Write(value);
}

}  // namespace Animation
