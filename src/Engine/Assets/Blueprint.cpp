/*
 * Works templates out into plain trees of `Blueprint`. `ResolveObject` starts from the included
 * template, if there is one, and lays the object's own entries over it through `ApplyEntries`,
 * which calls `AddChild` and so `ResolveObject` again for each child. A `Scope` travels down with
 * the parameters, the values passed down, the include depth and a count of objects shared by the
 * whole resolution. Parameters are substituted on the way, so the result refers to none.
 */
#include "Engine/Assets/Blueprint.h"

#include <algorithm>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/TypeInfo.h"
#include "Engine/Assets/Values.h"
#include "Engine/Core/Strings.h"

namespace {

constexpr int deepestInclude = 40;
/// In one template, repeats and includes counted. Far more than any needs, and far less than fills the
/// memory.
constexpr int mostObjects = 100'000;

/// What is known at the place where an object is written.
struct Scope {
    // Scopes hold references, so both maps must outlive every scope made from them.
    const Parameters& parameters;
    const Parameters& passedDown;
    /// Of the whole template so far.
    int& objectCount;
    // Counts nested includes, not nested objects: only `Included` raises it.
    int depth = 0;

    Scope With(const Parameters& others, int deeper = 0) const {
        return {others, passedDown, objectCount, depth + deeper};
    }
};

Blueprint ResolveObject(const Node& object, const Scope& scope);

// Each step of the path searches breadth first below the object found before it, so the match
// nearest the top wins and levels in between may be left out. "Arm/Hand" finds the nearest Arm,
// then the nearest Hand at any depth under it. The top itself is never a match for the first step.
Blueprint& FindDescendant(Blueprint& top, std::string_view path, const Node& place) {
    Blueprint* found = &top;
    for (std::string_view step : Split(path, '/')) {
        std::vector<Blueprint*> queue{std::exchange(found, nullptr)};
        for (size_t next = 0; next < queue.size() && !found; ++next) {
            for (Blueprint& child : queue[next]->children) {
                if (!found && child.name == step) found = &child;
                queue.push_back(&child);
            }
        }
        if (!found) place.Fail("there is no object '{}' in '{}'", path, top.name);
    }
    return *found;
}

void ApplyComponent(const Node& entry, Blueprint& plan) {
    // "Sprite#2" looks up the type Sprite, but the part is stored and found under the full key,
    // which keeps it apart from "Sprite".
    const TypeInfo* type = TypeInfo::FindComponent(Split(entry.key, '#')[0]);
    if (!type || !type->makeComponent) entry.Fail("there is no component '{}'", entry.key);
    // A false value removes the part, so an object can drop a component that its template brought.
    // Another scalar just makes sure that the part exists.
    if (entry.IsScalar() && !entry.Bool()) {
        std::erase_if(plan.parts, [&](const auto& part) { return part.key == entry.key; });
        return;
    }
    auto part = std::ranges::find(plan.parts, entry.key, &Blueprint::Part::key);
    if (part == plan.parts.end())
        part = plan.parts.insert(
            part, {entry.key, type, {.kind = Node::Kind::Map, .file = entry.file, .line = entry.line}});
    if (!entry.IsScalar()) part->fields.Merge(entry);
}

void ApplySetting(const Node& entry, const Node* declared, Blueprint& plan) {
    const std::string& key = entry.key;
    if (key == "name") return Read(entry, plan.name);
    if (key == "tag") return Read(entry, plan.tag);
    if (key == "layer") return BlamingNode(entry, [&] { Read(entry, plan.layer); });
    if (key == "active") return Read(entry, plan.active);
    if (key == "at") return Read(entry, plan.position);
    if (key == "angle") return Read(entry, plan.angle);
    if (key == "scale") return void(plan.scale = ReadScale(entry));
    // A misspelt parameter ends up here, because declared ones are skipped before; hence the list
    // of those the template takes.
    std::string known;
    if (declared)
        for (const Node& parameter : declared->items) known += " " + parameter.key;
    entry.Fail("an object has no setting '{}'{}", key, known.empty() ? "" : "; its template takes:" + known);
}

// A list or map with items holds; an empty value, `false` and zero do not. Both conditions must
// agree when both are given.
bool IsWanted(const Node& object, const Parameters& parameters) {
    const auto holds = [&](const Node& condition) {
        const Node value = Substituted(condition, parameters);
        return !value.items.empty() || (!value.text.empty() && value.text != "false" && value.number != 0.0);
    };
    const Node *when = object.Find("when"), *unless = object.Find("unless");
    return (!when || holds(*when)) && (!unless || !holds(*unless));
}

void AddChild(const Node& child, const Scope& scope, Blueprint& parent) {
    const auto add = [&](const Parameters& parameters) {
        // Counted before the conditions are looked at, so unwanted objects use up the limit too
        // and a huge `repeat` is stopped either way.
        if (++scope.objectCount > mostObjects) child.Fail("a template has more than {} objects", mostObjects);
        if (IsWanted(child, parameters))
            parent.children.push_back(ResolveObject(child, scope.With(parameters)));
    };
    const Node* repeat = child.Find("repeat");
    if (!repeat) return add(scope.parameters);

    const Node over = Substituted(*repeat, scope.parameters);
    const int count = over.IsScalar() ? ReadAs<int>(over) : static_cast<int>(over.List().size());
    if (count < 0) repeat->Fail("cannot repeat something {} times", count);
    // A copy, so `i` and `item` are not seen by the siblings. A repeat of 3 adds the child with
    // `i` as 0, 1 and 2; a list does so once per element, with the element in `item`.
    Parameters parameters = scope.parameters;
    for (int i = 0; i < count; ++i) {
        parameters["i"] = over.WithText(std::to_string(i));
        if (over.IsList()) parameters["item"] = over.items[i];
        add(parameters);
    }
}

// The order matters. Own entries come first, then `set`, which therefore reaches only descendants
// from the included template and not the children added here. Children go to the slot that the
// template named, so this object's own `slot` is stored last.
void ApplyEntries(const Node& object, const Node* declared, const Scope& scope, Blueprint& plan) {
    constexpr std::string_view structural[] = {"use",  "params", "children", "set",   "slot",
                                               "with", "when",   "unless",   "repeat"};
    for (const Node& entry : object.Entries()) {
        // Declared parameters were already taken by `Included` and are no settings of the object.
        if (std::ranges::count(structural, entry.key) || (declared && declared->Find(entry.key))) continue;
        const Node value = Substituted(entry, scope.parameters);
        // A capital first letter marks a component; anything else is a setting.
        if (std::isupper(static_cast<unsigned char>(entry.key[0])))
            ApplyComponent(value, plan);
        else if (!value.IsNull())
            ApplySetting(value, declared, plan);
    }

    if (const Node* with = object.Find("with"))
        for (const Node& entry : with->Entries())
            plan.passedDown[entry.key] = Substituted(entry, scope.parameters);
    Parameters passedDown = plan.passedDown;
    // `insert` leaves existing keys alone, so the nearer value wins: 2 given in `with` here hides
    // 5 from further up.
    passedDown.insert(scope.passedDown.begin(), scope.passedDown.end());
    const Scope inside{scope.parameters, passedDown, scope.objectCount, scope.depth};

    if (const Node* set = object.Find("set"))
        for (const Node& entry : set->Entries())
            ApplyEntries(entry, nullptr, inside, FindDescendant(plan, entry.key, entry));
    if (const Node* children = object.Find("children")) {
        Blueprint& parent = plan.slot.empty() ? plan : FindDescendant(plan, plan.slot, *children);
        // A scalar stands for a list that comes from a parameter. The substituted copy is kept in
        // `given` so that it lives through the loop.
        const Node given = children->IsScalar() ? Substituted(*children, scope.parameters) : Node();
        for (const Node& child : (children->IsScalar() ? given : *children).List())
            AddChild(child, inside, parent);
    }
    if (const Node* slot = object.Find("slot")) plan.slot = slot->Text();
}

/// The file's top object, with its parameters taken from `user` or else from above or their defaults.
Blueprint Included(std::string_view path, const Node& user, const Scope& scope) {
    const Node& document = Content::Document(path);
    // Starts empty: the template sees only the parameters it declares, not those of its user.
    Parameters parameters;
    if (const Node* declared = document.Find("params")) {
        for (const Node& fallback : declared->Entries()) {
            const Node* given = user.Find(fallback.key);
            // The user's value is substituted with the user's parameters, as that is where it was
            // written. A null one counts as not given.
            Node value = given ? Substituted(*given, scope.parameters) : Node();
            const auto passed = scope.passedDown.find(fallback.key);
            if (value.IsNull() && passed != scope.passedDown.end()) value = passed->second;
            // A default may use parameters declared before it, since those are already in the map.
            parameters[fallback.key] = value.IsNull() ? Substituted(fallback, parameters) : std::move(value);
        }
    }
    Blueprint plan = ResolveObject(document, scope.With(parameters, /*deeper=*/1));
    // An unnamed template takes the last part of its path, "crate" for "props/crate". The user's
    // own `name` is applied later and replaces it.
    if (!document.Find("name")) plan.name = path.substr(path.rfind('/') + 1);
    return plan;
}

Blueprint ResolveObject(const Node& object, const Scope& scope) {
    Blueprint plan{.name = "Object"};
    const Node* declared = nullptr;
    if (const Node* use = object.Find("use")) {
        const Node path = Substituted(*use, scope.parameters);
        // A template that includes itself, directly or through others, would never end; the depth
        // limit turns that into an error at the `use` entry.
        if (scope.depth > deepestInclude) path.Fail("'{}' includes itself", path.Text());
        // Fetched here first so that a missing or broken file is blamed on the entry that names
        // it.
        declared = BlamingNode(path, [&] { return Content::Document(path.Text()).Find("params"); });
        plan = Included(path.text, object, scope);
    }
    ApplyEntries(object, declared, scope, plan);
    return plan;
}

}  // namespace

Blueprint Blueprint::Load(std::string_view path) {
    int objectCount = 0;
    // The empty user node gives no values, so each parameter gets its default.
    return Included(path, {}, {{}, {}, objectCount});
}

Blueprint Blueprint::Resolve(const Node& object) {
    int objectCount = 0;
    return ResolveObject(object, {{}, {}, objectCount});
}
