/*
 * Turns Box2D contacts into begin, stay and end calls on components. While a step is solved, the
 * two solver callbacks drop false contacts and gather impulses. Afterwards RecordCollisions starts
 * a new list of current pairs, RecordOverlap adds to it, and Announce compares it with the pairs
 * already announced; they must run in that order, since the first clears the list. Pairs are keyed
 * by collider serials, which fixes the order of the calls.
 */
#include "Engine/Physics/Box2D/ContactBook.h"

#include <box2d/box2d.h>

#include "Engine/Physics/Box2D/Convert.h"
#include "Engine/Scene/Scene.h"

namespace {

// The normal points from the polygon to the circle, and a negative separation means overlap.
struct Touch {
    b2Vec2 surfacePoint, normal;
    float separation;
};

/// Where the circle (always fixture B) meets the polygon of a contact at this very moment.
std::optional<Touch> CircleTouch(b2Contact& contact) {
    const b2Fixture &polygon = *contact.GetFixtureA(), &circle = *contact.GetFixtureB();
    const b2Transform &polygonPose = polygon.GetBody()->GetTransform(),
                      &circlePose = circle.GetBody()->GetTransform();
    b2Manifold local;
    // Evaluated afresh because Box2D updates contacts one by one, so a neighbour's stored manifold
    // may still be from the step before.
    contact.Evaluate(&local, polygonPose, circlePose);
    if (local.pointCount == 0) return std::nullopt;
    b2WorldManifold world;
    world.Initialize(&local, polygonPose, polygon.GetShape()->m_radius, circlePose,
                     circle.GetShape()->m_radius);
    // Box2D gives the point midway between the two surfaces; going back half the separation puts
    // it on the polygon. With an overlap of 0.02, the point moves 0.01 along the normal.
    return Touch{world.points[0] - 0.5f * world.separations[0] * world.normal, world.normal,
                 world.separations[0]};
}

bool CircleOnPolygon(const b2Contact& contact) {
    return contact.GetFixtureA()->GetType() == b2Shape::e_polygon &&
           contact.GetFixtureB()->GetType() == b2Shape::e_circle;
}

/// Whether a circle only meets this polygon at a seam: at a point that does not stand out from a neighbouring
/// surface on which it already rests. Solving that contact would trip it up on a smooth floor.
bool AtSeam(b2Contact& contact) {
    if (!CircleOnPolygon(contact)) return false;
    const std::optional<Touch> touch = CircleTouch(contact);
    if (!touch) return false;
    const b2Body* surface = contact.GetFixtureA()->GetBody();
    for (b2ContactEdge* edge = contact.GetFixtureB()->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& other = *edge->contact;
        // Static bodies laid side by side count as one floor, even though they are separate
        // bodies.
        const bool oneSurface = edge->other == surface || (edge->other->GetType() == b2_staticBody &&
                                                           surface->GetType() == b2_staticBody);
        if (&other == &contact || !oneSurface || other.GetFixtureB() != contact.GetFixtureB()) continue;
        const std::optional<Touch> support = CircleOnPolygon(other) ? CircleTouch(other) : std::nullopt;
        // The support must be strictly deeper, so two contacts can never rule each other out. The
        // touch must also not rise above the support's surface: the edge of a level tile gives
        // about 0 and is dropped, while a step 0.1 high gives 0.1 and stays.
        if (support && support->separation < touch->separation &&
            b2Dot(touch->surfacePoint - support->surfacePoint, support->normal) < 0.1f * b2_linearSlop)
            return true;
    }
    return false;
}

ContactPoint Reversed(ContactPoint point) {
    point.normal = -point.normal;
    point.relativeVelocity = -point.relativeVelocity;
    return point;
}

/// Calls the enabled components of the collider's object and of its body's object.
template <class Call>
void Notify(const Collider& receiver, Collider& other, Call call) {
    const auto callEach = [&](const Object& object) {
        // Walks by index and reads the size each time, since a callback may add or remove
        // components.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsActiveAndEnabled()) Guarded(component, [&] { call(component, other); });
        }
    };
    // Fetched before any callback runs and tested afterwards, as the body may be gone by then. If
    // it sits on the collider's own object, that object is not called twice.
    const Handle<Body> body = receiver.AttachedBody();
    callEach(receiver.Owner());
    if (body && &body->Owner() != &receiver.Owner()) callEach(body->Owner());
}

}  // namespace

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables contacts again at their next update, so this holds for the current step only.
    if (AtSeam(*contact)) contact->SetEnabled(false);
}

void ContactBook::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    // A fast body is solved more than once in a step, and may have bounced clear by its end.
    Solved& entry = solved[contact];
    // Points and normal come from the first solve; later solves in the same step only add their
    // impulses.
    if (entry.count == 0) {
        contact->GetWorldManifold(&entry.manifold);
        entry.count = contact->GetManifold()->pointCount;
    }
    // A later solve may have more points than the first. If the first had one, the impulse of a
    // second point is added to index 0.
    for (int i = 0; i < impulse->count; ++i)
        entry.impulses[std::min(i, entry.count - 1)] += impulse->normalImpulses[i];
}

// The lower serial goes first, so colliders 7 and 3 are filed as 3 and 7 whichever way round they
// come. An existing entry is kept, which gathers all the contacts between two colliders in one
// pair.
ContactBook::Pair& ContactBook::Entry(const ColliderProxy& a, const ColliderProxy& b, bool overlap) {
    if (a.Serial() > b.Serial()) return Entry(b, a, overlap);
    return current.try_emplace({a.Serial(), b.Serial()}, Pair{&a.Source(), &b.Source(), overlap})
        .first->second;
}

void ContactBook::RecordCollisions(b2World& world) {
    current.clear();
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        Solved touch;
        if (const auto entry = solved.find(contact); entry != solved.end()) {
            // Preferred over the contact's present state, so that a bounce that is already over
            // still counts.
            touch = entry->second;
        } else if (contact->IsTouching() && contact->IsEnabled()) {
            // Still touching but not solved in this step, as between sleeping bodies.
            contact->GetWorldManifold(&touch.manifold);
            touch.count = contact->GetManifold()->pointCount;
        }
        // Sensor contacts have no manifold points in Box2D and drop out here.
        if (touch.count == 0) continue;
        const ColliderProxy &a = ColliderProxy::Of(*contact->GetFixtureA()),
                            &b = ColliderProxy::Of(*contact->GetFixtureB());
        Pair& pair = Entry(a, b, false);
        for (int i = 0; i < touch.count; ++i) {
            const Vec2 point = FromBox2D(touch.manifold.points[i]);
            // Uses the velocities from before the solve, since solving takes away the speed at
            // which the two met.
            const ContactPoint forB{point, FromBox2D(touch.manifold.normal),
                                    a.Host()->VelocityBefore(point) - b.Host()->VelocityBefore(point),
                                    touch.impulses[i]};
            // Points are stored as the first collider of the pair sees them, with the normal
            // towards it. If A has serial 3 and B has 7, A is first and the point is reversed.
            pair.points.push_back(b.Serial() < a.Serial() ? forB : Reversed(forB));
        }
    }
    solved.clear();
}

void ContactBook::RecordOverlap(const ColliderProxy& a, const ColliderProxy& b) { Entry(a, b, true); }

void ContactBook::Announce() {
    // A callback may disable colliders and so strike pairs out: walk by key, never by iterator.
    Key key;
    for (auto entry = announced.begin(); entry != announced.end(); entry = announced.upper_bound(key)) {
        key = entry->first;
        const auto now = current.find(key);
        // A pair that changed between overlap and collision ends as its old kind here, then begins
        // as its new kind in the second walk. It is taken out of the map before the call, so a
        // callback that leads to Forget cannot end it twice.
        if (now == current.end() || now->second.overlap != entry->second.overlap)
            Tell(announced.extract(entry).mapped(), Phase::End);
    }
    for (auto entry = current.begin(); entry != current.end(); entry = current.upper_bound(key)) {
        key = entry->first;
        const Pair& pair = entry->second;
        // Stored without points, so an end call carries none.
        const bool begins = announced.try_emplace(key, Pair{pair.first, pair.second, pair.overlap}).second;
        Tell(pair, begins ? Phase::Begin : Phase::Stay);
    }
}

// Strikes the pairs from both maps before telling anyone, because the callbacks may come back into
// this book. A pair that was never announced goes without an end call.
void ContactBook::Forget(const Collider& collider) {
    const auto involved = [&](const auto& entry) {
        return entry.second.first.Get() == &collider || entry.second.second.Get() == &collider;
    };
    std::erase_if(current, involved);
    std::vector<Pair> ended;
    for (const auto& entry : announced)
        if (involved(entry)) ended.push_back(entry.second);
    std::erase_if(announced, involved);
    for (const Pair& pair : ended) Tell(pair, Phase::End);
}

// Takes the pair by value, so it outlives its map entry if a callback strikes that out.
void ContactBook::Tell(Pair pair, Phase phase) {
    if (Scene::Ending() || !pair.first || !pair.second) return;
    const auto call = [&](Component& component, Collider& other) {
        const Collision collision{other, pair.points};
        switch (phase) {
            case Phase::Begin:
                return pair.overlap ? component.OnTriggerBegin(other) : component.OnCollisionBegin(collision);
            case Phase::Stay:
                return pair.overlap ? component.OnTriggerStay(other) : component.OnCollisionStay(collision);
            case Phase::End:
                return pair.overlap ? component.OnTriggerEnd(other) : component.OnCollisionEnd(collision);
        }
    };
    Notify(*pair.first, *pair.second, call);
    // The call holds the pair by reference, so flipping the points here gives the second collider
    // its own view of them.
    for (ContactPoint& point : pair.points) point = Reversed(point);
    Notify(*pair.second, *pair.first, call);
}

// Normals come out pointing towards the given collider, whichever place it has in the pair.
void ContactBook::PointsOf(const Collider& collider, std::vector<ContactPoint>& found) const {
    found.clear();
    for (const auto& [key, pair] : current) {
        if (pair.first.Get() == &collider) found.insert(found.end(), pair.points.begin(), pair.points.end());
        if (pair.second.Get() == &collider)
            for (const ContactPoint& point : pair.points) found.push_back(Reversed(point));
    }
}

// Lists overlaps as well as collisions, as both are kept among the current pairs.
void ContactBook::NeighboursOf(const Collider& collider, std::vector<Handle<Collider>>& found) const {
    found.clear();
    for (const auto& [key, pair] : current) {
        if (pair.first.Get() == &collider) found.push_back(pair.second);
        if (pair.second.Get() == &collider) found.push_back(pair.first);
    }
}
