/*
 * Turns content nodes into typed values, and fails at the offending node when its shape or text
 * does not fit. The overloads of `Read` build on each other: vectors, rectangles, list colours and
 * curve keys go through one reader of number lists, and gradients read their stops as colours.
 * Shorthands are tried by the node's form, such as one number for a whole vector or a name for a
 * curve. References are searched for outwards from the context's object.
 */
#include "Engine/Assets/Values.h"

#include <charconv>
#include <cmath>

#include "Engine/Assets/Content.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/TypeName.h"

namespace {

/// A list of `least` to `most` numbers laid over `rest`.
Vec4 ReadNumbers(const Node& node, int least, int most, Vec4 rest = {}) {
    // Entries that the list leaves out keep their value from `rest`, which is how callers choose a
    // default: 0 for a position's z, 1 for a scale's z or a colour's alpha.
    const int count = static_cast<int>(node.items.size());
    if (!node.IsList() || count < least || count > most)
        node.Fail("expected a list of {} numbers, not '{}'",
                  least == most ? std::to_string(most) : fmt::format("{} to {}", least, most), node.Dump());
    for (int i = 0; i < count; ++i) rest[i] = static_cast<float>(node.items[i].Number());
    return rest;
}

template <class Integer>
Integer ReadInteger(const Node& node) {
    Integer value = 0;
    const char* end = node.text.data() + node.text.size();
    // Parsed from the text and not from the node's floating-point number, so large 64-bit values
    // stay exact. The whole text must be used up: "3.5" stops at the point and fails, as do an
    // empty text and a number too large for the type.
    const auto result = std::from_chars(node.text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        node.Fail("expected a whole number, not '{}'", node.Dump());
    return value;
}

Color HexColor(const Node& node, std::string_view text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so skipping the first character stays within the text. Eight hex
    // digits at most always fit 32 bits, so checking that parsing reached the end is enough.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", not '{}'", text);
    // Six digits get an opaque alpha appended: "#FF8000" gives 0xFF8000, which becomes 0xFF8000FF.
    return Color::FromRgba(text.size() == 7 ? bits << 8 | 0xFF : bits);
}

Curve NamedCurve(const Node& node) {
    if (node.number) return Curve::Constant(static_cast<float>(*node.number));
    if (node.text == "linear") return Curve::Linear();
    if (node.text == "smooth") return Curve::Smooth();
    // A key is its time, its value and then its two slopes. This one leaves 0 flat and arrives at
    // 1 with slope 2; "easeOut" is the reverse.
    if (node.text == "easeIn") return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (node.text == "easeOut") return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    if (node.text == "thereAndBack") return {{{0, 0}, {0.5f, 1}, {1, 0}}};
    node.Fail("'{}' is no curve: linear, smooth, easeIn, easeOut, thereAndBack, a number or keys",
              node.Dump());
}

}  // namespace

void Read(const Node& node, bool& value, const ReadContext&) { value = node.Bool(); }
void Read(const Node& node, int& value, const ReadContext&) { value = ReadInteger<int>(node); }
void Read(const Node& node, int64_t& value, const ReadContext&) { value = ReadInteger<int64_t>(node); }
void Read(const Node& node, float& value, const ReadContext&) { value = static_cast<float>(node.Number()); }
void Read(const Node& node, double& value, const ReadContext&) { value = node.Number(); }
void Read(const Node& node, std::string& value, const ReadContext&) { value = node.Text(); }
void Read(const Node& node, Node& value, const ReadContext&) { value = node; }

void Read(const Node& node, Vec2& value, const ReadContext&) {
    value = node.number ? Vec2(static_cast<float>(*node.number)) : Vec2(ReadNumbers(node, 2, 2));
}

// Read through `Vec2`, so here too one number sets both axes.
void Read(const Node& node, Vec2i& value, const ReadContext&) { value = Vec2i(ReadAs<Vec2>(node)); }
void Read(const Node& node, Vec3& value, const ReadContext&) { value = Vec3(ReadNumbers(node, 2, 3)); }

void Read(const Node& node, Vec4& value, const ReadContext&) {
    value = node.number ? Vec4(static_cast<float>(*node.number)) : ReadNumbers(node, 4, 4);
}

void Read(const Node& node, Rect& value, const ReadContext&) {
    const Vec4 edges = ReadNumbers(node, 4, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

Vec3 ReadScale(const Node& node) {
    return node.number ? Vec3(static_cast<float>(*node.number)) : Vec3(ReadNumbers(node, 2, 3, Vec4(1)));
}

void Read(const Node& node, Color& value, const ReadContext&) {
    if (node.IsList()) {
        // Three numbers leave alpha at 1.
        const Vec4 channels = ReadNumbers(node, 3, 4, Vec4(1));
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    // The first word is the colour and a further word its alpha: "gold 0.5" is the palette's gold
    // with alpha 0.5, replacing whatever alpha the palette gave. A palette entry must itself be
    // plain hex, since it is not looked up again, and a bad one fails at the palette's own node.
    const auto words = Split(node.Text(), ' ');
    if (words[0].starts_with('#'))
        value = HexColor(node, words[0]);
    else if (const Node* named = Content::Document("Settings/Palette").Find(words[0]))
        value = HexColor(*named, named->Text());
    else
        node.Fail("'{}' is no colour: a name from Settings/Palette.yaml, or \"#RRGGBB\" in quotes",
                  node.text);
    if (words.size() > 1) value.a = static_cast<float>(node.WithText(std::string(words.back())).Number());
}

void Read(const Node& node, Curve& value, const ReadContext&) {
    if (!node.IsList()) {
        value = NamedCurve(node);
        return;
    }
    auto& keys = value.keys;
    keys.clear();
    for (const Node& item : node.items) {
        const Vec4 numbers = ReadNumbers(item, 2, 4);
        // Times must rise strictly, which also keeps the divisor of the slopes below from being
        // zero.
        if (!keys.empty() && numbers.x <= keys.back().time) item.Fail("a curve's times must rise");
        // A third number alone serves as both slopes. With two numbers both are 0 until the loop
        // below fills them in.
        keys.push_back({numbers.x, numbers.y, numbers.z, item.items.size() == 4 ? numbers.w : numbers.z});
    }
    // A key without slopes points straight at its neighbours.
    for (size_t i = 1; i < keys.size(); ++i) {
        // Each pair of neighbours sets the slope out of the earlier key and into the later one,
        // unless that key gave its own. Keys [0, 0], [0.5, 1], [1, 0] give slopes 2 and -2, so the
        // middle key arrives with 2 and leaves with -2.
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (node.items[i - 1].items.size() == 2) keys[i - 1].slopeOut = slope;
        if (node.items[i].items.size() == 2) keys[i].slopeIn = slope;
    }
}

void Read(const Node& node, Gradient& value, const ReadContext&) {
    // A list that starts with a number is one colour, such as [1, 0.5, 0], and not a list of
    // stops.
    if (!node.IsList() || (!node.items.empty() && node.items[0].number)) {
        value = Gradient::Solid(ReadAs<Color>(node));
        return;
    }
    value.stops.clear();
    // Stops without a position are spread evenly from 0 to 1: three entries get 0, 0.5 and 1. The
    // lower bound of 1 avoids dividing by zero for a single entry.
    const float spacing = 1 / std::max(static_cast<float>(node.items.size()) - 1, 1.0f);
    for (const Node& item : node.items) {
        // Two items mean a position and a colour. This cannot be mistaken for a colour given as a
        // list, which needs three or four numbers.
        if (item.items.size() == 2)
            value.stops.push_back({ReadAs<float>(item.items[0]), ReadAs<Color>(item.items[1])});
        else
            value.stops.push_back({spacing * static_cast<float>(value.stops.size()), ReadAs<Color>(item)});
    }
}

void Read(const Node& node, Layer& value, const ReadContext&) { value = Layer(node.Text()); }

void Read(const Node& node, LayerMask& value, const ReadContext&) {
    value = {};
    // "All" is tested before layers are read, so it is never looked up as a layer's name.
    // Otherwise one layer or a list will do, and null gives an empty mask.
    if (node.text == "All")
        value = LayerMask::All();
    else
        for (Layer layer : ReadAs<std::vector<Layer>>(node)) value.Add(layer);
}

void Read(const Node& node, TagSet& value, const ReadContext&) { Read(node, value.tags); }

void Read(const Node& node, Handle<Object>& value, const ReadContext& context) {
    value = node.IsNull() ? nullptr : &ReadReference(node, context);
}

int ReadEnum(const Node& node, const EnumTable& table) {
    if (const auto* entry = table.Find(node.Text())) return entry->value;
    std::string names;
    for (const auto& entry : table.Entries()) {
        // Tested before a name is added, so a long table is cut off soon after 300 characters and
        // the message stays readable.
        if (names.size() > 300) {
            names += " ...";
            break;
        }
        names += fmt::format(" {}", entry.name);
    }
    node.Fail("'{}' is not one of:{}", node.text, names);
}

Object& ReadReference(const Node& node, const ReadContext& context) {
    const std::string& path = node.Text();
    if (!context.object) node.Fail("an asset cannot refer to the object '{}'", path);
    Handle<Object> top;
    // Each step outwards widens the search, so a nearer object hides a farther one of the same
    // name. `context.object` is not null here, so the loop runs at least once and `top` ends as
    // the root.
    for (Handle<Object> scope = context.object; scope; scope = scope->Parent()) {
        if (const auto found = scope->Find(path)) return *found;
        top = scope;
    }
    // The root has no parent to be found from, so its own name is compared separately.
    if (top->Name() == path) return *top;
    node.Fail("there is no object '{}' near '{}'", path, context.object->Path());
}

void FailMissingComponent(const Node& node, const std::type_info& type) {
    node.Fail("the object '{}' has no {}", node.text, TypeName(type));
}
