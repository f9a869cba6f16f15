/*
 * Exercises bodies, colliders, joints, casts and the splitting of drawn bands into convex pieces,
 * by building small scenes and looking at where things end up. The fixture's helpers place objects
 * in world units, Steps advances the simulation, and a test then reads positions, asks SolidAt
 * about a point, or reads the letters a Listener has gathered. Listeners hear of events during a
 * step, or at once when a collider is disabled, so their strings show order as well as number.
 * Tests of cut bands also count pieces and shapes, since reuse does not show in positions.
 */
#include "Engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ConvexPieces.h"
#include "Engine/Physics/Joint.h"
#include "LevelPlay/Drawing/StrokeGeometry.h"
#include "Support/TestEngine.h"

namespace {

/// Writes down what it is told: b/s/e for collisions, B/S/E for triggers, with runs of stays as one.
struct Listener : Component {
    // The letter and the contacts are stored before onBegin runs, so a callback that switches off
    // the listener's own object still leaves 'b' ahead of 'e'. The contacts are copied because
    // tests read them after the step is over.
    void OnCollisionBegin(const Collision& collision) override {
        heard += 'b';
        firstContacts.assign(collision.contacts.begin(), collision.contacts.end());
        if (onBegin) onBegin(collision.collider);
    }
    // Adds nothing after another 's': three stays following a begin give "bs", so the expected
    // strings do not depend on the number of steps.
    void OnCollisionStay(const Collision&) override { heard += heard.ends_with('s') ? "" : "s"; }
    void OnCollisionEnd(const Collision&) override { heard += 'e'; }
    void OnTriggerBegin(Collider&) override { heard += 'B'; }
    void OnTriggerStay(Collider&) override { heard += heard.ends_with('S') ? "" : "S"; }
    void OnTriggerEnd(Collider&) override { heard += 'E'; }

    std::string heard;
    std::vector<ContactPoint> firstContacts;
    std::function<void(Collider&)> onBegin;
};

// Points lie 0.05 apart along x and advance 0.3 radians each, so a full wave takes about 21
// points, or 1.05 units. A height of 0 gives a straight line.
std::vector<Vec2> Wave(Vec2 start, int count, float height) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(start + Vec2(0.05f * i, height * std::sin(0.3f * i)));
    return points;
}

class PhysicsTest : public testing::Test {
protected:
    static Handle<Object> Place(Vec2 position) {
        const auto object = Object::Create("Thing");
        object->SetPosition(position);
        return object;
    }
    // Adds no Body, which keeps floors and walls in place; Crate adds one itself. The size is the
    // full width and height.
    static Handle<BoxCollider> Box(Vec2 position, Vec2 size) {
        const auto box = Place(position)->Add<BoxCollider>();
        box->SetBox(size);
        return box;
    }
    // The top face is at y = -0.5 + 0.5 = 0, so a ball of radius 0.25 touches it with its centre
    // at 0.25.
    static Handle<BoxCollider> Floor() { return Box({0, -0.5f}, {20, 1}); }
    static Handle<Body> Crate(Vec2 position) { return Box(position, {0.5f, 0.5f})->Owner().Add<Body>(); }
    static Handle<Body> Ball(Vec2 position) {
        const auto object = Place(position);
        object->Add<CircleCollider>()->SetCircle(0.25f);
        return object->Add<Body>();
    }
    // The object sits at the origin, so the points are world coordinates until the body moves.
    // After that they have to go through ToWorld.
    static Handle<Body> Band(const std::vector<Vec2>& points, BodyType type = BodyType::Dynamic) {
        const auto object = Place({0, 0});
        object->Add<PolygonCollider>()->SetBand(StrokeGeometry::Outline(points, 0.05f));
        const auto body = object->Add<Body>();
        body->SetType(type);
        return body;
    }
    // Advances physics alone, without the engine's frames. Sixty steps make a second: a ball at
    // speed 1 is expected at x = 1 after 60 of them.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Physics::Step(Time::step);
    }
    // A ray without direction or length can only meet a collider it starts in, and casts leave
    // those out unless startInside is set. Triggers are skipped by default and so do not count as
    // solid.
    static bool SolidAt(Vec2 point) {
        return Physics::Raycast(point, {}, 0, {.startInside = true}).has_value();
    }

    TestEngine engine;
};

TEST_F(PhysicsTest, AnImpactIsToldOncePerPairAsEachSideFeelsIt) {
    const auto floor = Band(Wave({-2, 0}, 80, 0.01f), BodyType::Static)->Owner().Add<Listener>();
    const auto crate = Crate({0, 0.3f});
    crate->mass = 2;
    crate->freezeRotation = true;
    // With hardly any gravity the crate arrives at the speed it was given. Stopping a mass of 2 at
    // speed 1 takes an impulse of 2, the sum checked below.
    crate->gravityScale = 0.001f;
    crate->SetVelocity({0, -1});
    const auto listener = crate->Owner().Add<Listener>();
    Steps(6);
    crate->SetVelocity({0, 3});
    Steps(6);

    EXPECT_EQ(listener->heard, "bse");
    EXPECT_EQ(floor->heard, "bse");
    float impulse = 0;
    // Several contact points may share the load, so their sum has to match. The relative velocity
    // is the floor's as seen from the crate, 0 - (-1) = 1; the floor's own listener gets it, and
    // the normal, with the sign turned.
    for (const ContactPoint& contact : listener->firstContacts) {
        EXPECT_GT(contact.normal.y, 0.95f);
        EXPECT_NEAR(contact.relativeVelocity.y, 1, 0.01f);
        impulse += contact.normalImpulse;
    }
    EXPECT_NEAR(impulse, 2, 0.2f);
    EXPECT_LT(floor->firstContacts.at(0).normal.y, -0.95f);
    EXPECT_NEAR(floor->firstContacts.at(0).relativeVelocity.y, -1, 0.01f);
}

TEST_F(PhysicsTest, SwitchingBetweenTriggerAndSolidEndsOneContactAndBeginsTheOther) {
    const auto floor = Floor();
    const auto ball = Ball({0, 0.25f});
    const auto listener = ball->Owner().Add<Listener>();
    const auto collider = ball->Get<CircleCollider>();
    collider->isTrigger = true;
    Steps(2);
    std::vector<Handle<Collider>> touching;
    collider->GetContacts(touching);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].Get(), floor.Get());

    // Going solid has to close the trigger contact with 'E' before it opens a collision with 'b',
    // although the pair never came apart.
    collider->isTrigger = false;
    Steps(90);
    collider->SetCircle(0.26f);
    Steps(2);
    EXPECT_EQ(listener->heard, "BSEbs") << "neither sleep nor a new shape ends a contact";
    // No step follows: disabling a collider tells the end at once.
    floor->SetEnabled(false);
    EXPECT_EQ(listener->heard, "BSEbse");
}

TEST_F(PhysicsTest, CallbacksMayRemoveWhatTheyTouch) {
    const auto floor = Floor()->Owner().Add<Listener>();
    // Runs while begins are still being told. Both balls touch the floor from the start; the left
    // one is told first, and by the right one's turn the floor is inactive. Hence a single 'b' and
    // a single 'e'.
    floor->onBegin = [&](Collider& other) {
        other.Owner().SetActive(false);
        other.Owner().Destroy();
        floor->Owner().SetActive(false);
    };
    const auto first = Ball({-1, 0.25f}), second = Ball({1, 0.25f});
    engine.Run(30);
    EXPECT_FALSE(first);
    EXPECT_LT(second->Position().y, -0.5f);
    EXPECT_EQ(floor->heard, "be");
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsPassThrough) {
    const auto floor = Floor();
    floor->Owner().SetLayer("Wall");
    const auto byLayer = Ball({-1, 0.3f}), byPair = Ball({0, 0.3f}), forgiven = Ball({1, 0.3f});
    byLayer->Owner().SetLayer("OnDraw");
    // The balls first settle on the floor, so ignoring has to break contacts that exist and not
    // just prevent new ones.
    Steps(60);
    Physics::IgnoreLayerCollision("Wall", {"OnDraw"});
    byLayer->SetVelocity({0, -0.1f});
    byPair->Get<Collider>()->IgnoreCollision(*floor, true);
    forgiven->Get<Collider>()->IgnoreCollision(*floor, true);
    // Undone from the floor's side although it was set from the ball's: the pair has no direction.
    floor->IgnoreCollision(*forgiven->Get<Collider>(), false);
    Steps(60);
    EXPECT_LT(byLayer->Position().y, -1);
    EXPECT_LT(byPair->Position().y, -1);
    EXPECT_GT(forgiven->Position().y, 0.2f);
}

TEST_F(PhysicsTest, AColliderMovedThroughItsObjectCarriesItsLoadUnlessItJumps) {
    const auto platform = Box({0, -0.1f}, {2, 0.2f});
    const auto crate = Crate({0, 0.27f});
    Steps(90);
    for (int i = 1; i <= 120; ++i) {
        // Worked out from the start each time, so rounding does not add up. After 120 moves the
        // offset is (1.2, 0.6), which puts the platform's top at 0.6 and the centre of the crate
        // near 0.85; the wanted 0.865 leaves room for a small gap.
        platform->Owner().SetPosition(Vec2(0, -0.1f) + Vec2(0.01f, 0.005f) * float(i));
        Steps(1);
    }
    Steps(60);
    EXPECT_NEAR(crate->Position().x, 1.2f, 0.05f);
    EXPECT_NEAR(crate->Position().y, 0.865f, 0.02f);

    // From (1.2, 0.5) this counts as a jump and not as motion to pass on: the crate keeps its x
    // and falls.
    platform->Owner().SetPosition(Vec2(5, 3));
    Steps(30);
    EXPECT_NEAR(crate->Position().x, 1.2f, 0.05f);
    EXPECT_LT(crate->Position().y, 0);
}

TEST_F(PhysicsTest, BodiesFreezeThawAndFollowTheirParents) {
    const auto ball = Ball({0, 0});
    ball->gravityScale = 0;
    ball->SetVelocity({1, 0});
    // The speed is kept while the ball is out of the simulation. These 30 steps move it nowhere,
    // and the 60 after its return take it from 0 to 1.
    ball->SetSimulated(false);
    Steps(30);
    EXPECT_FALSE(SolidAt({0, 0}));
    ball->SetSimulated(true);
    Steps(60);
    EXPECT_NEAR(ball->Position().x, 1, 0.001f);

    // A spell as a static body clears the speed. An impulse of 2 on a mass of 4 then gives exactly
    // 0.5 upwards, with nothing left of the earlier 1 along x.
    ball->SetType(BodyType::Static);
    Steps(1);
    ball->SetType(BodyType::Dynamic);
    ball->mass = 4;
    ball->AddImpulse({0, 2}, ball->Position());
    Steps(1);
    EXPECT_EQ(ball->Velocity(), Vec2(0, 0.5f));

    // The claw starts where the ball is, so scaling the claw does not shift the ball. Mirrored and
    // doubled, the radius becomes 0.5 around x = 1, and the solid part ends at 1.5.
    const auto claw = Place(ball->Position());
    ball->SetType(BodyType::Kinematic);
    ball->SetVelocity({0, 0});
    ball->Owner().SetParent(claw);
    claw->SetPosition(Vec2(1, 2));
    claw->SetLocalScale({-2, 2, 1});
    Steps(1);
    EXPECT_TRUE(SolidAt({1.45f, 2}));
    EXPECT_FALSE(SolidAt({1.55f, 2}));
    EXPECT_THROW(ball->SetVelocity({NAN, 0}), Failure);
}

TEST_F(PhysicsTest, RaysSkipTriggersHiddenLayersAndWhatTheyStartIn) {
    // The ray starts inside this band. The boxes' near faces are at 0.9, 1.9 and 2.9, so the
    // default filter reaches the farthest one, and each of the other filters lets in one nearer
    // collider.
    const auto around = Band(Wave({-0.5f, 0}, 20, 0.01f), BodyType::Static);
    const auto trigger = Box({1, 0}, {0.2f, 1}), hidden = Box({2, 0}, {0.2f, 1}),
               wall = Box({3, 0}, {0.2f, 1});
    trigger->isTrigger = true;
    hidden->Owner().SetLayer("Wall");
    Physics::HideFromCasts("Wall");
    const std::pair<CastFilter, Collider*> cases[] = {{{}, wall.Get()},
                                                      {{.hitTriggers = true}, trigger.Get()},
                                                      {{.layers = LayerMask{"Wall"}}, hidden.Get()},
                                                      {{.startInside = true}, around->Get<Collider>().Get()}};
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(Physics::Raycast({0, 0}, {5, 0}, Infinity, filter).value().collider, expected);
    EXPECT_NEAR(Physics::Linecast({0, 0}, {4, 0}).value().distance, 2.9f, 0.001f);
    EXPECT_FALSE(Physics::Linecast({0, 0}, {2.8f, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 0}, {0, 0}));
}

TEST_F(PhysicsTest, AShapeCastFindsWhatIsInTheWayButNotWhatItSlidesAlong) {
    // The mover's right face is at 0.5 and the wall's left face at 1.5, so a cast of 0.9 falls 0.1
    // short. The floor, 0.015 below the mover, must not be reported.
    const auto floor = Floor(), wall = Box({2, 1}, {1, 2}), mover = Box({0, 0.515f}, {1, 1});
    std::vector<RayHit> hits;
    mover->Cast({1, 0}, 0.9f, hits);
    EXPECT_TRUE(hits.empty());
    // The gap is now 0.8, and the cast stops a little before the faces meet, at 0.78. For the same
    // reason the cast down by 0.01 finds the floor across a gap of 0.015.
    mover->Owner().SetPosition(Vec2(0.2f, 0.515f));
    mover->Cast({1, 0}, 0.9f, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, wall.Get());
    EXPECT_NEAR(hits[0].distance, 0.78f, 0.01f);
    mover->Cast({0, -1}, 0.01f, hits);
    EXPECT_EQ(hits.at(0).collider, floor.Get());
}

TEST_F(PhysicsTest, JointsHoldAndSurviveTheirBodiesLeaving) {
    const auto weight = Ball({0, 1.5f}), link = Crate({1, 1.5f});
    const auto rope = weight->Owner().Add<DistanceJoint>();
    // With no connected body set, this anchor is a point in the world. The ball starts 0.5 below
    // it, so the rope of 2 stays slack for the first 1.5 of the fall.
    rope->connectedAnchor = Vec2(0, 2);
    rope->distance = 2;
    rope->maxDistanceOnly = true;
    const auto hinge = link->Owner().Add<HingeJoint>();
    // In the link's own space: one unit to its left is the ball's centre.
    hinge->anchor = {-1, 0};
    hinge->connectedBody = weight;
    Steps(10);
    EXPECT_GT(weight->Position().y, 1.3f) << "a slack rope does not pull";
    weight->SetSimulated(false);
    link->SetSimulated(false);
    Steps(1);
    weight->SetSimulated(true);
    link->SetSimulated(true);
    // Damping lets the swing die out within the 400 steps. The ball then hangs at 2 - 2 = 0, and
    // the link one unit below it.
    weight->linearDamping = link->linearDamping = 3;
    Steps(400);
    EXPECT_LT(glm::distance(weight->Position(), Vec2(0, 0)), 0.05f);
    EXPECT_LT(glm::distance(link->Position(), Vec2(0, -1)), 0.05f);

    // The link's hinge still names the destroyed ball; running on without a failure is the whole
    // check.
    weight->Owner().Destroy();
    engine.Run(2);
}

TEST_F(PhysicsTest, AStiffTargetJointArrivesInOneStepButNotThroughAWall) {
    Box({2, 0}, {0.05f, 4});
    const auto pen = Ball({0, 0});
    const auto pull = pen->Owner().Add<TargetJoint>();
    pull->frequency = 1000;
    pull->dampingRatio = 0;
    pull->maxForce = 20000;
    pull->target = Vec2(1, 1);
    Steps(1);
    EXPECT_LT(glm::distance(pen->Position(), Vec2(1, 1)), 0.005f);
    // The target is behind the wall, whose near face is at 2 - 0.025 = 1.975, so a ball of radius
    // 0.25 has to stop near 1.725.
    pull->target = Vec2(5, 1);
    Steps(30);
    EXPECT_NEAR(pen->Position().x, 1.72f, 0.02f);
}

TEST_F(PhysicsTest, OutlinesAreSolidWhereTheyWindAndLoopsOfBandsAreHollow) {
    struct Case {
        std::vector<Vec2> outline;
        float area;
        Vec2 inside, outside;
    };
    // First a U, 3 by 2 less a notch of 1 by 1, area 5. Then a bow tie whose two triangles of area
    // 1 wind opposite ways and are both solid. Last a 2 by 1 rectangle with repeated points and a
    // needless one in mid-edge.
    const Case cases[] = {
        {{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5, {2.5f, 1.5f}, {1.5f, 1.5f}},
        {{{0, 0}, {2, 2}, {0, 2}, {2, 0}}, 2, {1, 0.5f}, {0.5f, 1}},
        {{{0, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2, {1, 0.5f}, {3, 0.5f}}};
    const auto polygon = Place({0, 0})->Add<PolygonCollider>();
    for (const Case& shape : cases) {
        float area = 0;
        for (const ConvexPiece& piece : SplitPolygon(shape.outline)) area += piece.Area();
        EXPECT_NEAR(area, shape.area, 0.001f);
        polygon->SetPoints(shape.outline);
        EXPECT_TRUE(SolidAt(shape.inside));
        EXPECT_FALSE(SolidAt(shape.outside));
    }

    std::vector<Vec2> loop;
    // The 140 points reach 417 degrees, so the band runs over its own first 57 degrees again.
    for (int degrees = 0; degrees < 420; degrees += 3) loop.push_back(Rotated({1, 0}, float(degrees)));
    polygon->SetBand(StrokeGeometry::Outline(loop, 0.05f));
    EXPECT_FALSE(SolidAt({0, 0}));
    for (std::size_t i = 1; i + 2 < loop.size(); ++i)
        EXPECT_TRUE(SolidAt((loop[i] + loop[i + 1]) / 2.f)) << i;
    EXPECT_LE(SplitBand(StrokeGeometry::Outline(Wave({0, 0}, 512, 0.002f), 0.05f)).size(), 4u);
}

TEST_F(PhysicsTest, AReshapedBandIsSolidExactlyWhereItNowLies) {
    const std::vector<Vec2> wave = Wave({0, 0}, 120, 0.3f);
    const auto polygon = Place({0, 0})->Add<PolygonCollider>();
    // One collider loses its end, then its start, and then grows at its end. The samples stay at
    // least four points, 0.2 along x, from the ends, so the exact shape of the ends does not
    // matter.
    for (const auto& [from, to] : {std::pair(0, 120), {0, 80}, {40, 80}, {40, 120}}) {
        polygon->SetBand(StrokeGeometry::Outline(std::span(wave).subspan(from, to - from), 0.05f));
        for (int i = 5; i < 120; i += 10) EXPECT_EQ(SolidAt(wave[i]), i > from && i < to) << from << " " << i;
    }
}

TEST_F(PhysicsTest, ABandThatLosesItsEndsKeepsEveryOtherPiece) {
    for (const float height : {0.3f, 0.03f}) {
        const std::vector<Vec2> wave = Wave({0, 0}, 300, height);
        const std::vector<Vec2> whole = StrokeGeometry::Outline(wave, 0.05f);
        const std::vector<std::size_t> joints = JoinBand(whole);
        const std::vector<ConvexPiece> before = BandPieces(whole, joints);
        EXPECT_EQ(before.size(), SplitBand(whole).size());
        // A piece counts as kept only if its corners equal an old piece's one by one, in the same
        // order.
        const auto earlier = [&](const ConvexPiece& piece) {
            return std::ranges::any_of(before, [&](const ConvexPiece& old) {
                return std::ranges::equal(old.Corners(), piece.Corners());
            });
        };
        for (const auto& [from, to] : {std::pair(0, 200), {100, 300}, {50, 250}}) {
            const auto part = StrokeGeometry::Outline(std::span(wave).subspan(from, to - from), 0.05f);
            const std::vector<ConvexPiece> after = BandPieces(part, JoinBand(part, whole, joints));
            // Only the pieces at the new ends are new, and the rest is merged as well as it would be afresh.
            const auto kept = std::size_t(std::ranges::count_if(after, earlier));
            EXPECT_LE(after.size(), kept + 2) << height << " " << from;
            EXPECT_LE(after.size(), SplitBand(part).size() + 2) << height << " " << from;
        }
    }
    // These two bands have nothing in common, so the joints handed in must make no difference to
    // the result.
    const std::vector<Vec2> first = StrokeGeometry::Outline(Wave({0, 0}, 200, 0.3f), 0.05f);
    const std::vector<Vec2> elsewhere = StrokeGeometry::Outline(Wave({0, 1}, 200, 0.2f), 0.05f);
    EXPECT_EQ(JoinBand(elsewhere, first, JoinBand(first)), JoinBand(elsewhere));
}

TEST_F(PhysicsTest, TheLongerPartOfACutBandKeepsItsPiecesWhicheverBodyItGoesTo) {
    const std::vector<Vec2> wave = Wave({-5, 0.1f}, 200, 0.03f);
    // Eight points around the cut are lost. Cutting at 40 leaves 36 points to the band and 156 to
    // the new piece; cutting at 160 turns that round.
    for (const std::size_t cut : {40u, 160u}) {
        SCOPED_TRACE(cut);
        const auto floor = Floor();
        const auto band = Band(wave);
        Steps(60);
        const auto head = StrokeGeometry::Outline(std::span(wave).first(cut - 4), 0.05f);
        const auto tail = StrokeGeometry::Outline(std::span(wave).subspan(cut + 4), 0.05f);
        // A reference to the live collider and not a copy, so it has to be used before the band is
        // cut back.
        const auto& bandShape = *band->Get<PolygonCollider>();
        const uint64_t before = Physics::ShapesMade();

        // As the eraser does: the piece is made from the band as it was, and then the band is cut back.
        const auto piece = Place(band->Position());
        // The tail's points are in the band's space, so the piece needs the band's position and
        // angle for them to stay where they were.
        piece->SetAngle(band->Rotation());
        piece->Add<PolygonCollider>()->SetBand(tail, &bandShape);
        const auto pieceBody = piece->Add<Body>();
        pieceBody->SetType(BodyType::Dynamic);
        band->Get<PolygonCollider>()->SetBand(head);
        band->SetVelocity({0, 3});
        const Vec2 restingAt = pieceBody->Position();
        Steps(1);
        // The allowance is the shorter part's pieces plus 2, so the longer part has to reuse
        // nearly all of its own.
        EXPECT_LE(Physics::ShapesMade() - before, SplitBand(cut < 100 ? head : tail).size() + 2);

        // Each part still moves as its own components say, and is solid where it lies.
        Steps(5);
        EXPECT_GT(band->Position().y, restingAt.y + 0.2f);
        EXPECT_LT(glm::distance(pieceBody->Position(), restingAt), 0.02f);
        EXPECT_TRUE(SolidAt(Vec2(band->Owner().ToWorld(Vec3(wave[cut / 2], 0)))));
        EXPECT_TRUE(SolidAt(Vec2(piece->ToWorld(Vec3(wave[(cut + 200) / 2], 0)))));
        EXPECT_FALSE(SolidAt(Vec2(piece->ToWorld(Vec3(wave[cut / 2], 0)))));
        for (Object* object : {&floor->Owner(), &band->Owner(), piece.Get()}) object->SetActive(false);
    }
}

TEST_F(PhysicsTest, NoScribbleUpsetsTheSolver) {
    Floor();
    RandomStream random(7);
    for (int round = 0; round < 3000; ++round) {
        const float far = round % 3 == 0 ? 300.f : 3.f;
        std::vector<Vec2> points{{random.Range(-far, far), random.Range(-0.1f, far)}};
        float heading = 0;
        // Every fiftieth round has 512 points, the others at most 40, and a count of 0 leaves a
        // band of a single point.
        for (int count = round % 50 == 0 ? 511 : round % 40; count > 0; --count) {
            const float kind = random.Value();
            // One step in ten turns straight back and one in ten by a right angle. About a tenth
            // of the strides are 0, which repeats a point, and another tenth are at most 0.003.
            heading += kind < 0.1f ? 180 : kind < 0.2f ? 90 : random.Range(-40, 40);
            const float stride = kind > 0.9f ? 0 : kind > 0.8f ? random.Range(0, 0.003f) : 0.05f;
            points.push_back(points.back() + Rotated({stride, 0}, heading));
        }
        const auto band = Band(points);
        if (round % 2) band->centerOfMass = points.front();
        if (round % 7 == 0 && points.size() < 50)
            band->Get<PolygonCollider>()->SetPoints(StrokeGeometry::Outline(points, 0.05f));
        band->SetAngularVelocity(random.Range(-300, 300));
        Steps(3);
        // A NaN or an infinity in one of the three makes the sum non-finite.
        ASSERT_TRUE(std::isfinite(band->Position().x + band->Position().y + band->Rotation())) << round;
        band->Owner().Destroy();
        engine.Run(1);
    }
}

TEST_F(PhysicsTest, ABandDroppedFromTheTopLandsOnAThinFloorAndOnAnotherBand) {
    // Fourteen heights vary how far the bands are from the floor when a step begins, so a pass
    // does not hang on one lucky distance.
    for (float height = 2.5f; height < 3; height += 0.037f) {
        const auto floor = Box({0, -3}, {10, 0.05f});
        const auto lower = Band(Wave({-2, 2 - height}, 80, 0));
        const auto upper = Band(Wave({-1, height}, 40, 0.02f));
        Steps(200);
        // The floor's top is at -3 + 0.025 = -2.975, and the lower band's centre line rests 0.04
        // above it.
        const float lowerY = lower->Owner().ToWorld({0, 2 - height, 0}).y;
        EXPECT_NEAR(lowerY, -2.935f, 0.01f) << height;
        EXPECT_NEAR(upper->Owner().ToWorld({0, height, 0}).y - lowerY, 0.08f, 0.03f) << height;
        EXPECT_EQ(upper->Velocity(), Vec2(0)) << "comes to rest";
        for (Object* object : {&floor->Owner(), &lower->Owner(), &upper->Owner()}) object->SetActive(false);
    }
}

TEST_F(PhysicsTest, ABallSlidesOverSeamsWithoutLosingSpeed) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= 200; ++i) arc.emplace_back(0.05f * i - 5, 0.004f * std::pow(0.05f * i - 5, 2.f));
    Band(arc, BodyType::Static);
    // Forty boxes side by side, tops at 2.025, make a flat floor full of seams above the curved
    // one.
    for (int i = 0; i < 40; ++i) Box({0.25f * i - 5, 1.525f}, {0.25f, 1});
    for (float height : {0.33f, 2.28f}) {
        const auto ball = Ball({-4, height});
        ball->Get<Collider>()->material.friction = 0;
        ball->SetVelocity({2, 0});
        float steepest = 0;
        // At speed 2 the 8 units take 240 steps; the limit of 300 ends the loop if the ball gets
        // stuck.
        for (int i = 0; i < 300 && ball->Position().x < 4; ++i) {
            Steps(1);
            steepest = std::max(steepest, ball->Velocity().y);
        }
        EXPECT_NEAR(ball->Velocity().x, 2, 0.03f) << height;
        // At x = 4 the arc rises by 0.032 a unit, so a ball at speed 2 rightly climbs at 0.064.
        // More than 0.1 means that a seam has kicked it.
        EXPECT_LT(steepest, 0.1f) << height;
    }
}

}  // namespace
