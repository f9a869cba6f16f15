/*
 * Lays a chain along a path and hinges it between two bodies. ChainJoints turns the path into
 * joint positions; OnLoaded checks that they allow a link, and OnStart spawns one link between
 * each neighbouring pair. Every link remembers its two points, from which Lay restores its pose on
 * a reset.
 */
#include "LevelPlay/Hanging/ChainSpawner.h"

#include <cmath>

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Render/SpriteRenderer.h"

REGISTER_COMPONENT(ChainLink);
REGISTER_COMPONENT(ChainSpawner);

void ChainLink::Describe(Schema<ChainLink>& schema) {
    schema.Field("hingeJoint", &ChainLink::hingeJoint).Field("sprite", &ChainLink::sprite);
}

std::vector<Vec2> ChainJoints(std::span<const Vec2> path, float linkLength) {
    constexpr float rounding = 1e-4f;  // must not cost a path of whole links its last one
    if (path.size() < 2 || linkLength <= 0) return {};
    std::vector<Vec2> joints{path.front()};
    float laid = 0;  // along the current segment
    for (size_t i = 0;; ++i) {
        const Vec2 from = path[i], corner = path[i + 1];
        const float length = glm::distance(from, corner);
        // Afterwards less than a link's length is left before the corner, which keeps the square
        // root below real.
        while (laid + linkLength <= length + rounding)
            joints.push_back(MoveTowards(from, corner, laid += linkLength));
        if (i + 2 == path.size()) return joints;

        const Vec2 before = Normalized(corner - from), after = Normalized(path[i + 2] - corner);
        const float cosine = before == Vec2() || after == Vec2() ? 1 : glm::dot(before, after);
        const float rest = std::max(length - laid, 0.0f);
        // Finds the point past the corner that lies exactly one link from the last joint, measured
        // straight across. With links of 5, a rest of 3 and a right angle, the cosine is 0 and
        // laid becomes 4. Going straight on, it is simply linkLength - rest.
        laid = -rest * cosine + std::sqrt(linkLength * linkLength - rest * rest * (1 - cosine * cosine));
        joints.push_back(MoveTowards(corner, path[i + 2], laid));
    }
}

void ChainSpawner::Describe(Schema<ChainSpawner>& schema) {
    schema.Field("linkPrefab", &ChainSpawner::linkPrefab)
        .Field("startAnchoredObject", &ChainSpawner::startAnchoredObject)
        .Field("endAnchoredObject", &ChainSpawner::endAnchoredObject)
        .Field("verts", &ChainSpawner::verts)
        .Operation("SetActive", &ChainSpawner::SetActive)
        .Operation("Reset", &ChainSpawner::Reset);
}

void ChainSpawner::OnLoaded() {
    spriteWidth = linkPrefab->sprite->LocalBounds().Width();
    // One link needs two joints, and OnStart relies on there being a last link.
    if (ChainJoints(verts, spriteWidth).size() < 2) throw Failure("a chain's verts leave no room for a link");
}

void ChainSpawner::OnStart() {
    const std::vector<Vec2> joints = ChainJoints(verts, spriteWidth);
    for (size_t i = 1; i < joints.size(); ++i) SpawnLink(joints[i - 1], joints[i]);
    endAnchoredObject->connectedBody = links.back().body;
    endAnchoredObject->connectedAnchor.reset();
    // A chain that is fixed inside its load must not be squeezed out of it.
    for (const auto& load : endAnchoredObject->AttachedBody()->AttachedColliders())
        for (const Link& link : links)
            for (const auto& collider : link.body->AttachedColliders())
                collider->IgnoreCollision(*load, true);
    SetActive(false);
}

void ChainSpawner::SpawnLink(Vec2 startPoint, Vec2 endPoint) {
    const Handle<ChainLink> link = linkPrefab.Instantiate(Owner().Parent());
    // Links must be spawned in order from the start, as each hangs on the one added before it.
    link->hingeJoint->connectedBody = links.empty() ? startAnchoredObject : links.back().body;
    // The left end of the sprite is the link's start, because Lay centres the link between its
    // points and turns its x axis towards the end.
    link->hingeJoint->anchor = {-spriteWidth / 2, 0};
    links.push_back({link->hingeJoint->AttachedBody(), startPoint, endPoint});
    Lay(links.back());
}

void ChainSpawner::Lay(const Link& link) {
    link.body->Owner().SetLocalPosition(Vec3((link.start + link.end) / 2.0f, 0));
    link.body->Owner().SetLocalAngle(AngleOf(link.end - link.start));
    // Without this, a link would carry its old motion into the next run.
    link.body->SetVelocity({});
    link.body->SetAngularVelocity(0);
}

void ChainSpawner::SetActive(bool active) {
    for (const Link& link : links) link.body->SetSimulated(active);
}

void ChainSpawner::Reset() {
    // The links stay off after this until SetActive(true) is called.
    SetActive(false);
    for (const Link& link : links) Lay(link);
}
