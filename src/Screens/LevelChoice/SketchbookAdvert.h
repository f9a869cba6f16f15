#pragma once

#include "Engine/Scene/Routine.h"

/// Shows a rewarded advert. Only if its reward arrives is the current sketchbook unlocked and `onUnlocked`
/// run.
void OfferSketchbookAdvert(Action onUnlocked);
