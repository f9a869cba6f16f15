#pragma once

#include <vector>

#include "Engine/Physics/Collision.h"
#include "Engine/Scene/Component.h"

class Body;
struct ColliderShape;
struct RayHit;

struct PhysicsMaterial {
    static void Describe(Schema<PhysicsMaterial>& schema);

    float friction = 0.4f;  ///< Two surfaces rub with the geometric mean of theirs.
    float bounciness = 0;   ///< The bouncier of two surfaces decides.
};

/// The shape of an object to the physics, scaled with it. It belongs to the nearest `Body` at or above its
/// object. Without one it stands still, or pushes and carries what touches it when its object is moved.
///
/// After each step, the enabled components of its object and of its body's object hear of its contacts, once
/// per other collider. A collision needs a dynamic body on one side; a trigger overlap needs one side that is
/// not static, and the other may be a trigger too. Disabling a collider ends its contacts at once.
class Collider : public Component {
public:
    /// The body that it belongs to, if any.
    Handle<Body> AttachedBody() const;

    /// Refills `found` with the points at which it touched solid colliders in the last step.
    void GetContacts(std::vector<ContactPoint>& found) const;
    /// Refills `found` with the colliders that it touched or overlapped in the last step, triggers included.
    void GetContacts(std::vector<Handle<Collider>>& found) const;

    /// Refills `hits`, nearest first, with the solid colliders that would be in its way if it slid that far
    /// from where its object is now. What it only touches and would slide along or leave is not in the way.
    void Cast(Vec2 direction, float distance, std::vector<RayHit>& hits) const;

    /// Makes the two colliders pass through each other unnoticed, or meet again.
    void IgnoreCollision(Collider& other, bool ignore);
    bool Ignores(const Collider& other) const;

    /// A trigger notices what overlaps it and stops nothing.
    bool isTrigger = false;
    PhysicsMaterial material;

protected:
    template <class T>
    static void DescribeSurface(Schema<T>& schema) {
        schema.Field("isTrigger", &Collider::isTrigger).Field("material", &Collider::material);
    }

    /// Must follow every change of what `Trace` gives.
    void Reshaped();

private:
    friend class ColliderProxy;

    virtual void Trace(ColliderShape& shape) const = 0;
    void OnEnable() override;
    void OnDisable() override;

    unsigned revision = 0;
    std::vector<Handle<Collider>> ignored;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return size; }
    Vec2 Offset() const { return offset; }
    void SetBox(Vec2 newSize, Vec2 newOffset = Vec2(0));

private:
    void Trace(ColliderShape& shape) const override;

    Vec2 size{1};
    Vec2 offset{0};
};

/// Stays round under uneven scale, taking the larger.
class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return radius; }
    Vec2 Offset() const { return offset; }
    void SetCircle(float newRadius, Vec2 newOffset = Vec2(0));

private:
    void Trace(ColliderShape& shape) const override;

    float radius = 0.5f;
    Vec2 offset{0};
};

class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    const std::vector<Vec2>& Points() const { return points; }
    /// Any closed outline; it may be concave and may cross itself.
    void SetPoints(std::vector<Vec2> outline);
    /// The outline of a thin band, down one side and back up the other. Its loops stay hollow. The pieces of
    /// its band so far that the new outline still has unchanged are kept, with their contacts; a band is
    /// pieced in its own space. A band cut from `cutFrom`, in the same place, is pieced as that one was, and
    /// the longer of the two keeps the contacts of what it still has.
    void SetBand(std::vector<Vec2> outline, const PolygonCollider* cutFrom = nullptr);

private:
    void Trace(ColliderShape& shape) const override;

    std::vector<Vec2> points;
    bool band = false;
    std::vector<std::size_t> joints;  // of the band's pieces
};
