/*
 * Holds what colliders look like and passes it on to the physics world. A setter stores the new
 * values and ends in Reshaped, which only marks the change; the shape itself is asked for later
 * through Trace, which puts it in the space of the given placement. Enabling and disabling enter
 * and remove the collider, and questions about contacts are answered from the world's contact
 * book.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>

#include "Engine/Assets/Schema.h"
#include "Engine/Physics/Box2D/Casts.h"
#include "Engine/Physics/Box2D/PhysicsWorld.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
    schema.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

Handle<Body> Collider::AttachedBody() const { return Owner().GetAbove<Body>(); }

void Collider::GetContacts(std::vector<ContactPoint>& found) const {
    PhysicsWorld::Current().Contacts().PointsOf(*this, found);
}

void Collider::GetContacts(std::vector<Handle<Collider>>& found) const {
    PhysicsWorld::Current().Contacts().NeighboursOf(*this, found);
}

void Collider::Cast(Vec2 direction, float distance, std::vector<RayHit>& hits) const {
    Casts::Shape(*this, Normalized(direction), distance, hits);
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // Ignores looks in both lists, so a pair noted by either side is not noted twice. For the same
    // reason, lifting it has to clear both.
    if (ignore == Ignores(other)) return;
    if (ignore) {
        ignored.emplace_back(other);
    } else {
        std::erase(ignored, &other);
        std::erase(other.ignored, this);
    }
    Reshaped();
}

bool Collider::Ignores(const Collider& other) const {
    return std::count(ignored.begin(), ignored.end(), &other) ||
           std::count(other.ignored.begin(), other.ignored.end(), this);
}

void Collider::Reshaped() {
    ++revision;
    PhysicsWorld::Current().MarkStale();
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    DescribeSurface(schema);
    schema.Field("size", &BoxCollider::size).Field("offset", &BoxCollider::offset);
}

void BoxCollider::SetBox(Vec2 newSize, Vec2 newOffset) {
    size = newSize;
    offset = newOffset;
    Reshaped();
}

void BoxCollider::Trace(ColliderShape& shape) const {
    Vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The offset is in the collider's own space, so it is scaled and turned along with the box.
    // Size (2, 1) with offset (1, 0) spans x from 0 to 2 before placement.
    for (Vec2& corner : corners) corner = shape.placement(offset + corner * size);
    // A box squashed almost flat yields no piece, and so has no shape.
    if (const auto piece = ConvexPiece::Around(corners)) shape.pieces.push_back(*piece);
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    DescribeSurface(schema);
    schema.Field("radius", &CircleCollider::radius).Field("offset", &CircleCollider::offset);
}

void CircleCollider::SetCircle(float newRadius, Vec2 newOffset) {
    radius = newRadius;
    offset = newOffset;
    Reshaped();
}

void CircleCollider::Trace(ColliderShape& shape) const {
    // The axes carry the scale: a radius of 0.5 under scale (2, 3) becomes 1.5.
    const float scale = std::max(glm::length(shape.placement.xAxis), glm::length(shape.placement.yAxis));
    shape.circle = {shape.placement(offset), radius * scale};
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    DescribeSurface(schema);
    schema.Field("points", &PolygonCollider::points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    band = false;
    Reshaped();
}

void PolygonCollider::SetBand(std::vector<Vec2> outline, const PolygonCollider* cutFrom) {
    const PolygonCollider& earlier = cutFrom ? *cutFrom : *this;
    // Must precede SetPoints: without `cutFrom`, the earlier points are this collider's own and
    // are about to be overwritten.
    joints = earlier.band ? JoinBand(outline, earlier.points, earlier.joints) : JoinBand(outline);
    SetPoints(std::move(outline));
    // Set last, because SetPoints turns the collider back into a plain polygon.
    band = true;
    if (cutFrom && cutFrom != this) PhysicsWorld::Current().NoteCut(*this, *cutFrom);
}

void PolygonCollider::Trace(ColliderShape& shape) const {
    std::vector<Vec2> placed(points.size());
    std::transform(points.begin(), points.end(), placed.begin(), shape.placement);
    // The joints are rung numbers found in the collider's own space, so moving or scaling the
    // object does not change where a band is split.
    shape.pieces = band ? BandPieces(placed, joints) : SplitPolygon(placed);
}
