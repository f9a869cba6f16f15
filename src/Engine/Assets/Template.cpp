/*
 * Makes trees of objects from templates in content and caches what has been loaded. An
 * `AnyTemplate` shares its `Data` with the cache; the data gets its blueprint when first needed,
 * and `Build` makes both the prototype and the instances from it. Building takes three passes on
 * the shelf: create all objects and components, read their fields, then call `OnLoaded`.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Assets/Blueprint.h"
#include "Engine/Assets/Content.h"
#include "Engine/Assets/ReadObserver.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TypeName.h"

namespace {

struct Unread {
    Component& component;
    const Blueprint::Part& part;
};

void Assemble(const Blueprint& plan, Object& object, std::vector<Unread>& unread) {
    object.SetTag(plan.tag);
    // Children are assembled after this, so a child without a layer of its own takes the one its
    // parent ended up with.
    object.SetLayer(plan.layer.value_or(object.Parent() ? object.Parent()->Layer() : Layer()));
    object.SetActive(plan.active);
    object.SetLocalPosition(plan.position);
    object.SetLocalAngle(plan.angle);
    object.SetLocalScale(plan.scale);
    for (const auto& part : plan.parts) unread.push_back({object.Add(part.type->makeComponent()), part});
    for (const auto& child : plan.children) Assemble(child, *Object::Create(child.name, object), unread);
}

/// Builds on the shelf, where nothing wakes before every field is set.
Handle<Object> Build(const Blueprint& plan) {
    const Handle<Object> top = Object::Create(plan.name, Scene::Shelf());
    try {
        std::vector<Unread> unread;
        Assemble(plan, *top, unread);
        // The whole tree stands by now, so a field can refer to a part that comes later in it.
        for (auto& [component, part] : unread)
            part.type->ReadFields(&component, part.fields, {&component.Owner()});
        // A loop of its own, so that `OnLoaded` finds the fields of the other components set too.
        for (const Unread& each : unread) BlamingNode(each.part.fields, [&] { each.component.OnLoaded(); });
    } catch (...) {
        // Otherwise the half-built tree would stay on the shelf.
        top->Destroy();
        throw;
    }
    return top;
}

}  // namespace

struct AnyTemplate::Data {
    const Blueprint& Plan() {
        // When this throws, `blueprint` stays empty and the next call tries again.
        if (!blueprint) blueprint = source ? Blueprint::Resolve(*source) : Blueprint::Load(path);
        return *blueprint;
    }

    std::string path;
    std::optional<Node> source;  // when written in place
    std::optional<Blueprint> blueprint;
    Handle<Object> prototype;
};

struct AnyTemplate::Cache : std::map<std::string, std::shared_ptr<Data>, std::less<>> {};

AnyTemplate::Cache& AnyTemplate::Loaded() {
    static PerRun<Cache> cache;
    return *cache;
}

bool AnyTemplate::Exists(std::string_view path) { return Content::Locate(path, ".yaml").has_value(); }

AnyTemplate AnyTemplate::Load(std::string_view path) {
    auto known = Loaded().find(path);
    if (known == Loaded().end()) {
        // Only the file's presence is checked here; `Plan` reads its content later.
        if (!Exists(path)) Fail("there is no template '{}'", path);
        known = Loaded().emplace(path, std::make_shared<Data>(Data{std::string(path)})).first;
    }
    AnyTemplate loaded;
    loaded.data = known->second;
    return loaded;
}

AnyTemplate AnyTemplate::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    if (!node.IsMap()) return BlamingNode(node, [&] { return Load(node.Text()); });
    // The place alone is not enough, since two templates can stand on one line, and one place can
    // give different content once parameters are substituted. A key looks like
    // `enemy.yaml:12{name: Bat}`.
    auto& data = Loaded()[node.Place() + node.Dump()];
    if (!data) data = std::make_shared<Data>(Data{node.Place(), node});
    AnyTemplate inPlace;
    inPlace.data = data;
    return inPlace;
}

void AnyTemplate::UnloadUnused() {
    std::erase_if(Loaded(), [](const auto& entry) {
        // A count of 1 means that only the cache still holds the data.
        const bool unused = entry.second.use_count() == 1;
        if (unused && entry.second->prototype) entry.second->prototype->Destroy();
        return unused;
    });
}

AnyTemplate::Data& AnyTemplate::Checked() const {
    if (!data) Fail("A template is needed here, but none is set");
    return *data;
}

const std::string& AnyTemplate::Path() const { return Checked().path; }

Object& AnyTemplate::Prototype() const {
    Data& checked = Checked();
    // Instances are built from the blueprint, so a change to the prototype does not reach them.
    if (!checked.prototype) checked.prototype = Build(checked.Plan());
    return *checked.prototype;
}

Handle<Object> AnyTemplate::Instantiate(Handle<Object> parent) const {
    const Blueprint& plan = Checked().Plan();
    const Handle<Object> top = Build(plan);
    // The authored position now counts from the new parent. This comes last because the tree can
    // wake here.
    top->SetParent(parent, /*keepWorldPose=*/false);
    return top;
}

void FailTemplateLacks(const AnyTemplate& source, const std::type_info& type) {
    Fail("The template '{}' has no {} on its top object", source.Path(), TypeName(type));
}

void Read(const Node& node, AnyTemplate& value, const ReadContext&, const std::type_info* needed) {
    value = AnyTemplate::FromNode(node);
    if (auto* observer = ReadObserver::Current(); observer && value)
        observer->OnTemplate(node, value, needed);
}
