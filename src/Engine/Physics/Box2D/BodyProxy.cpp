/*
 * Carries state both ways between a game object and the Box2D body that stands for it. Before a
 * step, the type, mass, pose and motion set by the game are pushed into the Box2D body; after it,
 * the solved pose and velocities are written back. The last pose on which both sides agreed is
 * kept, so that a move made by the game can be told from one made by the simulation.
 */
#include "Engine/Physics/Box2D/BodyProxy.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Scene/Object.h"

namespace {

// An object that moves further than this in a step has been put somewhere else, and drags nothing along.
constexpr float MaxSlide = 0.5f;
// In radians, so about 29 degrees.
constexpr float MaxTurn = 0.5f;
// Sweeping a body against other moving bodies is dear, and only needed once it could cross a thin band.
constexpr float SweepAboveSpeed = 1.5f;
// What has fallen out of the world stops here, before its coordinates lose their precision.
constexpr float BottomOfWorld = -200;

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

// Measures from the centre of mass, so the mass data must be set first. Circles are passed over: a
// body made of nothing else has a reach of 0.
float Reach(const b2Body& body) {
    float reach = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->GetType() != b2Shape::e_polygon) continue;
        const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
        for (int i = 0; i < polygon.m_count; ++i)
            reach = std::max(reach, b2Distance(polygon.m_vertices[i], body.GetLocalCenter()));
    }
    return reach;
}

}  // namespace

BodyProxy::Pose BodyProxy::Pose::Of(const Object& object) {
    return {Vec2(object.Position()), Radians(object.Angle())};
}

BodyProxy::BodyProxy(b2World& world, Object& object, Body* body)
    : object(&object), body(body), bodiless(!body) {
    const b2BodyDef definition;
    solid = world.CreateBody(&definition);
    lastPose = Pose::Of(object);
    Teleport(lastPose);
}

BodyProxy::~BodyProxy() { solid->GetWorld()->DestroyBody(solid); }

// The pose, type and mass records describe the Box2D body and so travel with it, while each proxy
// keeps its own object. The pose received then differs from that object's pose, which is how
// FollowObject notices that the body must move.
void BodyProxy::TradeSolids(BodyProxy& other) {
    std::swap(solid, other.solid);
    std::swap(type, other.type);
    std::swap(lastPose, other.lastPose);
    std::swap(appliedMass, other.appliedMass);
    std::swap(appliedCenter, other.appliedCenter);
    std::swap(reach, other.reach);
    std::swap(centerBefore, other.centerBefore);
    std::swap(velocityBefore, other.velocityBefore);
    std::swap(spinBefore, other.spinBefore);
    massStale = other.massStale = true;
}

// The order matters: a type change upsets the mass, FollowObject adds to the velocity set here,
// and impulses strike at world points, so the body must already be in its new place.
void BodyProxy::BeforeStep(float seconds) {
    if (body) {
        ApplyType();
        if (type == BodyType::Dynamic) ApplyMass();
    }
    // Setting these at each step also wipes out the extra velocity FollowObject gave for the step
    // before.
    if (type != BodyType::Dynamic) {
        solid->SetLinearVelocity(body ? ToBox2D(body->velocity) : b2Vec2_zero);
        solid->SetAngularVelocity(body ? Radians(body->angularVelocity) : 0);
    }
    FollowObject(seconds);
    if (type == BodyType::Dynamic) ApplyMotion();
    if (body) {
        body->pendingForce = Vec2(0);
        body->pendingImpulses.clear();
    }
    // Impulses are already in these velocities, but forces and gravity are not, as Box2D adds
    // those while solving.
    centerBefore = solid->GetWorldCenter();
    velocityBefore = solid->GetLinearVelocity();
    spinBefore = solid->GetAngularVelocity();
}

void BodyProxy::ApplyType() {
    if (type == body->type) return;
    type = body->type;
    solid->SetType(ToBox2D(type));
    // A new type drops the contacts, and only a move has them looked for again before the next solve.
    solid->SetTransform(solid->GetPosition(), solid->GetAngle());
    // Box2D works out the mass from fixture densities when the type changes, which overwrites what
    // ApplyMass had set.
    massStale = true;
}

// Sums the fixtures at density 1, so that mass equals area, then scales the result to the wanted
// mass. Changing the fixed rotation makes Box2D reset its mass data too, hence the stale mark.
void BodyProxy::ApplyMass() {
    if (solid->IsFixedRotation() != body->freezeRotation) {
        solid->SetFixedRotation(body->freezeRotation);
        massStale = true;
    }
    if (!massStale && appliedMass == body->mass && appliedCenter == body->centerOfMass) return;
    massStale = false;
    appliedMass = body->mass;
    appliedCenter = body->centerOfMass;

    double area = 0, secondMoment = 0;
    glm::dvec2 firstMoment(0);
    for (const b2Fixture* fixture = solid->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        firstMoment += glm::dvec2(FromBox2D(part.center)) * double(part.mass);
        secondMoment += part.I;
    }
    const glm::dvec2 middle = area > 0 ? firstMoment / area : glm::dvec2(0);
    const glm::dvec2 center = appliedCenter && Workable(*appliedCenter) ? glm::dvec2(*appliedCenter) : middle;
    const double offset = glm::dot(center, center);
    // The mean squared distance of the area from the chosen centre. A 2 by 2 square around the
    // origin has 0.667 about its middle; with the centre at (1, 0) it becomes 0.667 - 0 + 1 =
    // 1.667. A body without area gets 1.
    const double spread = area > 0 ? secondMoment / area - 2 * glm::dot(middle, center) + offset : 1;
    // Box2D takes the inertia about the origin and subtracts the offset again in single precision; the floor
    // keeps what is left positive however far from its origin the body lies.
    const double safeSpread = std::max(spread, 1e-4 + 1e-5 * offset);

    b2MassData data;
    // A mass of zero or less is raised to 0.0001, since a dynamic body needs a positive one.
    data.mass = Workable(appliedMass) ? std::max(appliedMass, 1e-4f) : 1;
    data.center = ToBox2D(Vec2(center));
    data.I = float(data.mass * (safeSpread + offset));
    solid->SetMassData(&data);
    solid->SetAwake(true);
    reach = Reach(*solid);
}

void BodyProxy::ApplyMotion() {
    solid->SetGravityScale(body->gravityScale);
    solid->SetLinearDamping(body->linearDamping);
    solid->SetAngularDamping(body->angularDamping);
    if (body->freezeX) body->velocity.x = 0;
    if (body->freezeRotation) body->angularVelocity = 0;
    // Setting a velocity, even the same one, keeps a body from falling asleep.
    if (body->velocity != FromBox2D(solid->GetLinearVelocity()))
        solid->SetLinearVelocity(ToBox2D(body->velocity));
    // Compared in degrees, through the same conversion by which AfterStep stored the value, so
    // that a spin nobody touched comes out equal.
    if (body->angularVelocity != Degrees(solid->GetAngularVelocity()))
        solid->SetAngularVelocity(Radians(body->angularVelocity));
    if (body->pendingForce != Vec2(0)) solid->ApplyForceToCenter(ToBox2D(body->pendingForce), true);
    for (const auto& [impulse, at] : body->pendingImpulses)
        solid->ApplyLinearImpulse(ToBox2D(impulse), ToBox2D(at), true);
    // Must come after the calls above, which wake the body. Putting it to sleep also clears its
    // velocity and forces.
    if (solid->GetWorldCenter().y < BottomOfWorld) solid->SetAwake(false);
    // Speed plus spin times reach bounds how fast a corner can move. At 1 unit and 2 radians a
    // second, a reach of 0.5 gives 2 and is swept; a reach of 0.2 gives 1.4 and is not.
    solid->SetBullet(solid->GetLinearVelocity().Length() + std::abs(solid->GetAngularVelocity()) * reach >
                     SweepAboveSpeed);
}

void BodyProxy::FollowObject(float seconds) {
    const Pose pose = Pose::Of(*object);
    if (pose == lastPose) return;
    lastPose = pose;
    const Vec2 slide = pose.position - FromBox2D(solid->GetPosition());
    // Takes the short way round: from 3.1 to -3.1 radians is a turn of about 0.08, not -6.2.
    const float turn = std::remainder(pose.angle - solid->GetAngle(), 2 * b2_pi);
    const bool near = glm::length(slide) < MaxSlide && std::abs(turn) < MaxTurn;
    if (type == BodyType::Dynamic || !near) return Teleport(pose);
    // Travelling there, rather than appearing there, is what pushes and carries other bodies.
    solid->SetType(b2_kinematicBody);
    // The speed that covers the gap in exactly one step: 0.1 units in 0.02 seconds adds 5 units a
    // second. Box2D ignores velocity on a static body, which is why the type was changed first.
    solid->SetLinearVelocity(solid->GetLinearVelocity() + ToBox2D(slide / seconds));
    solid->SetAngularVelocity(solid->GetAngularVelocity() + turn / seconds);
}

void BodyProxy::Teleport(const Pose& pose) {
    if (!Workable(pose.position) || !Workable(pose.angle)) return;
    solid->SetTransform(ToBox2D(pose.position), pose.angle);
    solid->SetAwake(true);
    // Bodies asleep against this one would otherwise hang where they were after their support had
    // gone.
    for (b2ContactEdge* edge = solid->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void BodyProxy::AfterStep() {
    if (type == BodyType::Static) return;
    if (type == BodyType::Dynamic) {
        // The solver can still push a frozen body sideways, so x goes back to where the object
        // last stood.
        if (body->freezeX && solid->IsAwake()) {
            solid->SetTransform({lastPose.position.x, solid->GetPosition().y}, solid->GetAngle());
            solid->SetLinearVelocity({0, solid->GetLinearVelocity().y});
        }
        body->velocity = FromBox2D(solid->GetLinearVelocity());
        body->angularVelocity = Degrees(solid->GetAngularVelocity());
    } else if (body->velocity == Vec2(0) && body->angularVelocity == 0) {
        return;
    }
    object->SetPosition(FromBox2D(solid->GetPosition()));
    object->SetAngle(Degrees(solid->GetAngle()));
    // Read back from the object rather than taken from the Box2D body, so that rounding on the way
    // does not look like a move by the game at the next step.
    lastPose = Pose::Of(*object);
}

// Adds the turning part to the velocity of the centre: at 2 radians a second, a point 1 unit to
// the right of it moves up at 2 units a second.
Vec2 BodyProxy::VelocityBefore(Vec2 point) const {
    return FromBox2D(velocityBefore + b2Cross(spinBefore, ToBox2D(point) - centerBefore));
}
