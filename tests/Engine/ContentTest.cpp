/*
 * Checks how YAML content becomes objects, components and shared assets, and how mistakes in it
 * are reported. The types at the top exist to give the loader something of many kinds to fill in.
 * The tests write small files into a test engine, load them and look at the resulting fields; the
 * last one goes through broken files and compares the messages.
 */
#include <gtest/gtest.h>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Event.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Curve.h"
#include "Support/TestEngine.h"

namespace {

// The values are negative and uneven on purpose of the checks, so a name read as its position in
// the list would give the wrong mood.
NAMED_ENUM(Mood, Glum = -1, Calm, Merry = 5);

struct Treat : Asset {
    static void Describe(Schema<Treat>& schema) { schema.Field("size", &Treat::size); }
    int size = 0;
};

// Adds to an inherited schema, so a file can set `size` and `under` side by side. The reference to
// another asset may be written in place.
struct Cake : Treat {
    static void Describe(Schema<Cake>& schema) { schema.Inherit<Treat>().Field("under", &Cake::under); }
    AssetRef<Treat> under;
};

// A plain struct that is neither component nor asset, to show that a list of nested values with an
// event inside can be read.
struct Alarm {
    static void Describe(Schema<Alarm>& schema) {
        schema.Field("delay", &Alarm::delay).Field("ring", &Alarm::ring);
    }
    float delay = 1;
    Event ring;
};

// Its operations cover a member function with a number, a function without an argument and one
// that takes an enum, since events must convert their arguments for each form.
struct Gadget : Component {
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("count", &Gadget::count)
            .Field("size", &Gadget::size)
            .Field("mood", &Gadget::mood)
            .Field("tint", &Gadget::tint)
            .Field("curve", &Gadget::curve)
            .Field("gradient", &Gadget::gradient)
            .Field("friend", &Gadget::other)
            .Field("spawn", &Gadget::spawn)
            .Field("treat", &Gadget::treat)
            .Field("alarms", &Gadget::alarms)
            .Operation("Add", &Gadget::Add)
            .Operation("Double", [](Gadget& gadget) { gadget.count *= 2; })
            .Operation("Feel", [](Gadget& gadget, Mood mood) { gadget.mood = mood; });
    }
    void Add(int amount) { count += amount; }

    int count = 0;
    Vec2 size;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    Gradient gradient;
    // Called `friend` in the files, a word that C++ reserves.
    Handle<Gadget> other;
    Template<Gadget> spawn;
    AssetRef<Treat> treat;
    std::vector<Alarm> alarms;
};

}  // namespace

REGISTER_COMPONENT(Gadget);
// Registered because a file names it as its `type`. A plain Treat is made from the field's own
// type, as with `under: {size: 3}` below.
REGISTER_ASSET(Cake);

TEST(Template, IncludesWithParametersOverridesAndSlots) {
    TestEngine engine;
    // Parameters have defaults here that the includer may replace. Children added from outside go
    // into the object that `slot` names, and `$i` counts the repeats from 0.
    engine.Write("Box.yaml", R"(
params: {size: [2, 4], lid: false, label: plain}
slot: Inside
layer: Wall
Gadget: {count: 1, size: $size}
children:
  - {name: Inside, at: [$(size.x / 2 - 0.5), $(-size.y)], Gadget: {count: 2}}
  - {name: Lid-$label, when: $lid}
  - {name: Nail$i, repeat: [7, 8], Gadget: {count: $(item * 10)}}
)");
    const auto top = engine.Load(R"(
with: {label: fancy}
children:
  - use: Box
    size: [6, 1]
    lid: true
    Gadget: {mood: Merry}
    set: {Inside: {Gadget: {count: 9}}}
    children: [{name: Toy}]
  - {use: Box, name: Second, Gadget: false}
)");
    const auto box = top->Find("Box");
    // Count stays at 1 although the includer has a Gadget of its own: the two are merged field by
    // field, and only the mood is added.
    EXPECT_EQ(box->Get<Gadget>()->count, 1);
    EXPECT_EQ(box->Get<Gadget>()->size, Vec2(6, 1));
    EXPECT_EQ(box->Get<Gadget>()->mood, Mood::Merry);
    EXPECT_EQ(box->Find("Inside")->Get<Gadget>()->count, 9);
    // Toy sits in the slot, so it shares the place of Inside: 6 / 2 - 0.5 = 2.5 across and -1
    // down.
    EXPECT_EQ(box->Find("Toy")->Position(), Vec3(2.5f, -1, 0));
    EXPECT_EQ(box->Find("Toy")->Layer(), Layer("Wall"));
    // The label was given at the top of the tree and reaches the boxes below it, while `lid` was
    // set on this box alone.
    EXPECT_TRUE(box->Find("Lid-fancy"));
    // The second item of the list is 8, times 10.
    EXPECT_EQ(box->Find("Nail1")->Get<Gadget>()->count, 80);
    EXPECT_FALSE(top->Find("Second")->Get<Gadget>());
    // Inside and two nails; with `lid` at its default of false there is no lid.
    EXPECT_EQ(top->Find("Second")->ChildCount(), 3);
    EXPECT_EQ(top->Find("Second/Inside")->Get<Gadget>()->count, 2);
}

TEST(Template, ReferencesAndBindingsReachTheNearestTarget) {
    TestEngine engine;
    // A single map stands for a list of one alarm. In its event, a name with brackets may call an
    // operation, set a field directly or switch an object.
    engine.Write("Pair.yaml", R"(
Gadget:
  friend: Twin
  alarms: {ring: [Twin:Gadget.Add(3), Twin:Gadget.Double, Gadget.Feel(Glum), Gadget.count(4), Twin:SetActive(false)]}
children: [{name: Twin, Gadget: {friend: ..}}]
)");
    const auto top = engine.Load("children: [{use: Pair}, {use: Pair}]");
    const auto first = top->Child(0)->Get<Gadget>(), second = top->Child(1)->Get<Gadget>();
    // Both pairs hold a Twin, so coming back to the same Gadget shows that the names were looked
    // up within the pair.
    EXPECT_EQ(second->other->other, second);

    second->alarms.at(0).ring.Invoke();
    // The calls run in the order written: 0 + 3, then doubled, is 6. The other order would give 3.
    EXPECT_EQ(second->other->count, 6);
    EXPECT_EQ(second->count, 4);
    EXPECT_EQ(second->mood, Mood::Glum);
    EXPECT_FALSE(second->other->Owner().ActiveSelf());
    EXPECT_EQ(first->other->count, 0);

    second->other->Owner().Destroy();
    engine.Run();
    // The event still lists calls on the destroyed Twin, and these must be passed over without an
    // exception.
    EXPECT_NO_THROW(second->alarms[0].ring.Invoke());
}

TEST(Template, ReadsColoursCurvesAndGradients) {
    TestEngine engine;
    const auto gadget = engine
                            .Load(R"(
Gadget: {tint: black 0.5, curve: [[0, 0], [1, 4], [3, 0]], gradient: [[0.5, "#FF0000"], [1, "#0000FF00"]]}
)")
                            ->Get<Gadget>();
    EXPECT_EQ(gadget->tint, (Color{0, 0, 0, 0.5f}));
    // Times before the first key and after the last hold the end values. Between keys the line is
    // straight: at 2.5 it has fallen from 4 by 1.5 * 2, which leaves 1.
    for (auto [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 1.f}, {2.5f, 1.f}, {9.f, 0.f}})
        EXPECT_NEAR(gadget->curve.Evaluate(time), value, 1e-5) << time;
    EXPECT_EQ(gadget->gradient.Evaluate(0.2f), (Color{1, 0, 0, 1}));
    // Halfway between the two keys, alpha is blended along with the colour, from 1 for the
    // six-digit red to 0 for the last two digits of the blue.
    EXPECT_EQ(gadget->gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST(Asset, IsSharedUntilNothingRefersToIt) {
    TestEngine engine;
    engine.Write("Tower.yaml", "{type: Cake, size: 2, under: {size: 3}}");
    const auto object = engine.Load("Gadget: {treat: Tower}");
    // A weak pointer watches the asset without keeping it loaded, so the gadget's reference is
    // what decides its life.
    const std::weak_ptr<Treat> tower = LoadAsset<Treat>("Tower").Shared();
    EXPECT_EQ(LoadAsset<Cake>("Tower").Get(), object->Get<Gadget>()->treat.Get());
    EXPECT_EQ(LoadAsset<Cake>("Tower")->under->size, 3);

    Content::UnloadUnused();
    EXPECT_FALSE(tower.expired());
    object->Destroy();
    // Runs a frame so that the destruction has been carried out, and the gadget's reference
    // dropped, before the assets are gone through again.
    engine.Run();
    Content::UnloadUnused();
    EXPECT_TRUE(tower.expired());
}

TEST(Template, ABrokenFileGivesItsNameLineAndCause) {
    // The very long expressions must end in a message and not exhaust the stack. The nested
    // repeats ask for 999 * 999 = 998,001 objects, and are refused even though `when` would leave
    // them all out.
    const std::pair<std::string, const char*> cases[] = {
        {"Gizmo: {}", "there is no component 'Gizmo'"},
        {"Gadget: {cuont: 1}", "Gadget has no field 'cuont'"},
        {"Gadget: {count: 1.5}", "expected a whole number"},
        {"Gadget: {size: [1]}", "expected a list of 2 numbers"},
        {"Gadget: {mood: Cross}", "'Cross' is not one of: Glum Calm Merry"},
        {"Gadget: {tint: '#12'}", "expected a colour"},
        {"Gadget: {friend: Nobody}", "there is no object 'Nobody'"},
        {"Gadget: {spawn: Nothing}", "there is no template 'Nothing'"},
        {"Gadget: {treat: Nothing}", "there is no content file 'Nothing.yaml'"},
        {"Gadget: {alarms: {ring: Gadget.Explode}}", "Gadget has no operation or field 'Explode'"},
        {"Gadget: {alarms: {ring: Gadget.Add}}", "expected a whole number"},
        {"Gadget: {alarms: {ring: Gadget.Double(2)}}", "Double takes no argument"},
        {"use: Broken", "'Broken' includes itself"},
        {"use: ../Outside", "there is no content file"},
        {"set: {Nobody: {}}", "there is no object 'Nobody'"},
        {"angle: $tilt", "there is no parameter 'tilt'"},
        {"angle: $(1 +", "a value is missing"},
        {"angle: $(sin(1)", "a bracket is not closed"},
        {"angle: $(1 / 0)", "'$(1 / 0)' does not work out to a number"},
        {"tag: Nail$(sqrt(-1))", "'Nail$(sqrt(-1))' does not work out to a number"},
        {"angle: inf", "expected a number"},
        {"angle: 1e300", "expected a number"},
        {"angle: $" + std::string(100'000, '('), "an expression is nested more than"},
        {"angle: $(" + std::string(100'000, '-') + "1)", "an expression is nested more than"},
        {"children: [repeat: 1e30]", "expected a whole number"},
        {"children: [repeat: 2.5]", "expected a whole number"},
        {"children: [repeat: -1]", "cannot repeat something -1 times"},
        {"children: [{repeat: 999, children: [{repeat: 999, when: false}]}]", "a template has more than"},
        {"colour: red", "an object has no setting 'colour'"},
        {"name: Again", "'name' is given twice"},
        {"at: [1, 2}", "illegal flow end"},
    };
    for (auto [line, cause] : cases) {
        TestEngine engine;
        engine.Write("Broken.yaml", std::string("name: Broken\n") + line + "\n");
        try {
            AnyTemplate::Load("Broken").Instantiate();
            // Cut to 80 characters, since some cases are 100,000 brackets long.
            ADD_FAILURE() << "loaded " << line.substr(0, 80);
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(std::string("Broken.yaml:2: ") + cause))
                << error.what();
        }
    }
}
