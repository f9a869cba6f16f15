/*
 * Turns YAML text into a tree of values that know their file and line, and reads, merges and
 * prints such trees. `Parse` feeds the parser's events to a builder, which keeps the open
 * collections on a stack and hangs each finished value into the one around it. The typed readers
 * fail, with the place in front of the message, when a value does not fit.
 */
#include "Engine/Assets/Node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "Engine/Core/Strings.h"

namespace {

// Nodes keep only a view of the file's name, so the names stay here until the program ends. A set
// does not move its strings as it grows, so the views stay valid.
std::string_view Interned(const std::string& file) {
    static std::set<std::string> names;
    return *names.insert(file).first;
}

/// Builds nodes straight from the parser's events, which is much faster than through its own tree.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view file) { root.file = file; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(At(mark, Node::Kind::Null), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection's anchor is recorded when it closes, so an alias inside it finds nothing
        // yet: in `a: &x [1, *x]` the list is still open at `*x`.
        if (!anchors.contains(anchor)) At(mark, Node::Kind::Null).Fail("a value cannot contain itself");
        Add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Add(At(mark, Node::Kind::Null).WithText(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        return {.kind = kind, .file = root.file, .line = mark.line + 1};
    }

    Node root;

private:
    struct Collection {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    void Close() {
        // The collection must leave the stack first, since `Add` takes the last open one as the
        // parent.
        Collection closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // This copy is taken before the node gets a key, so an alias takes the key of the place
        // where it is used.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Collection& parent = open.back();
        // Keys and values arrive in turn, so a value that comes while no key is waiting is itself
        // the key.
        if (parent.node.IsMap() && !parent.key) {
            if (parent.node.Find(node.Text())) node.Fail("'{}' is given twice", node.text);
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = parent.key->text;
            node.line = std::exchange(parent.key, std::nullopt)->line;
        }
        parent.node.items.push_back(std::move(node));
    }

    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
};

}  // namespace

Node Node::Parse(const std::string& text, const std::string& file) {
    TreeBuilder builder(Interned(file));
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.At(error.mark, Kind::Null).Fail("{}", error.msg);
    }
    return std::move(builder.root);
}

Node Node::WithText(std::string value) const {
    // A text such as 1e39, above the largest float of about 3.4e38, stays a scalar without a
    // number: `Text` still gives it, but `Number` fails.
    auto parsed = ParseNumber(value);
    // Fields are floats, and an infinite one would upset the physics far from its cause.
    if (parsed && std::abs(*parsed) > std::numeric_limits<float>::max()) parsed.reset();
    return {Kind::Scalar, key, std::move(value), parsed, {}, file, line};
}

const std::string& Node::Text() const {
    if (!IsScalar() && !IsNull()) Fail("expected a text, not {}", Dump());
    return text;
}

double Node::Number() const {
    if (!number) Fail("expected a number, not '{}'", Dump());
    return *number;
}

bool Node::Bool() const {
    // A null fails here, because its text is empty.
    if (text != "true" && text != "false") Fail("expected true or false, not '{}'", Dump());
    return text == "true";
}

const std::vector<Node>& Node::List() const {
    if (!IsList() && !IsNull()) Fail("expected a list, not '{}'", Dump());
    return items;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values, not '{}'", Dump());
    return items;
}

const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const Node& item : items)
        if (item.key == name) return &item;
    return nullptr;
}

const Node& Node::At(std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail("'{}' is missing", name);
    return *found;
}

void Node::Merge(const Node& overrides) {
    // Laying {b: {d: 4}, e: 5} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 2, d: 4}, e: 5}.
    // Lists are replaced whole, and a replaced value brings the override's file and line. Null
    // overrides change nothing.
    for (const Node& entry : overrides.Entries()) {
        const auto known = std::ranges::find(items, entry.key, &Node::key);
        if (known == items.end())
            items.push_back(entry);
        else if (known->IsMap() && entry.IsMap())
            known->Merge(entry);
        else
            *known = entry;
    }
}

// `AnyTemplate::FromNode` uses this text in its cache key, so content left out here could make two
// different templates share one entry.
std::string Node::Dump() const {
    if (IsNull()) return "~";
    if (IsScalar()) return text;
    std::string inside;
    for (const Node& item : items) {
        if (!inside.empty()) inside += ", ";
        inside += IsMap() ? item.key + ": " + item.Dump() : item.Dump();
    }
    return IsMap() ? "{" + inside + "}" : "[" + inside + "]";
}

std::string Node::Place() const { return fmt::format("{}:{}", file, line); }

void Node::Raise(const std::string& message) const { throw ContentError(Place() + ": " + message); }
