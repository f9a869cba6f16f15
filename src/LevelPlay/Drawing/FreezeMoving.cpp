/*
 * Keeps one press flag that callers set and read through static methods, and registers two
 * components, one of which looks up its body when initialised.
 */
#include "LevelPlay/Drawing/FreezeMoving.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Physics/Body.h"
#include "LevelPlay/Drawing/DrawingManager.h"

REGISTER_COMPONENT(FreezeMoving);
REGISTER_COMPONENT(DestroyPath);

namespace {

// Shared by all FreezeMoving components, so it belongs to no single object.
PerRun<bool> frozen;

}  // namespace

bool FreezeMoving::Freeze() { return *frozen; }

void FreezeMoving::SetFreeze(bool freeze) { *frozen = freeze; }

void FreezeMoving::Init() { body = Get<Body>(); }

void DestroyPath::Describe(Schema<DestroyPath>& schema) {
    schema.Field("managerScript", &DestroyPath::managerScript)
        .Field("newVerticies", &DestroyPath::newVerticies)
        .Field("point", &DestroyPath::point);
}
