/*
 * Replaces the `$` references in a tree of values by parameters or calculated results.
 * `Substitute` walks the tree, `SubstitutedScalar` cuts a text at its dollar signs, and
 * `Expression` reads what follows by recursive descent. It shortens the caller's remaining text as
 * it reads, so the caller goes on right behind it. What is put in is not searched for `$` again.
 */
#include "Engine/Assets/Parameters.h"

#include <cctype>
#include <cmath>

#include "Engine/Core/Math.h"
#include "Engine/Core/Strings.h"

namespace {

// Brackets, function calls and minus signs make `Operand` call itself, so this bounds the stack
// they use. A long flat sum does not add up, as each operand lowers the depth again.
constexpr int deepestNesting = 32;

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

/// Reads one reference or expression from the front of a scalar's remaining text.
class Expression {
public:
    Expression(const Node& place, const Parameters& parameters, std::string_view& rest)
        : place(place), parameters(parameters), rest(rest) {}

    Node Operand() {
        if (++depth > deepestNesting) place.Fail("an expression is nested more than {} deep", deepestNesting);
        Node value = ReadOperand();
        --depth;
        return value;
    }

private:
    Node ReadOperand() {
        if (Take('-')) return Numeric(-NumberOf(Operand()));
        if (Take('(')) {
            // Without an operator the value comes through unchanged, so `$(items)` can stand for a
            // whole list.
            Node value = Sum();
            if (!Take(')')) place.Fail("a bracket is not closed in '{}'", place.text);
            return value;
        }
        size_t length = 0;
        while (length < rest.size() && IsWordPart(rest[length])) ++length;
        const std::string_view word = rest.substr(0, length);
        rest.remove_prefix(length);
        if (word.empty()) place.Fail("a value is missing in '{}'", place.text);
        if (!IsNameStart(word[0])) return place.WithText(std::string(word));
        // A parameter hides a function of the same name, and the bracket then stays in the text:
        // with a parameter `abs` of 7, `$abs(2)` gives 7(2).
        if (rest.starts_with('(') && !parameters.contains(word))
            return Numeric(Call(word, NumberOf(Operand())));
        return LookUp(word);
    }

    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        const bool found = rest.starts_with(symbol);
        if (found) rest.remove_prefix(1);
        return found;
    }

    Node Sum() {
        // Working from the left makes 10 - 4 - 3 equal 3, and `Product` takes its whole chain
        // first, so 2 + 3 * 4 is 14.
        for (Node value = Product();;) {
            if (Take('+'))
                value = Numeric(NumberOf(value) + NumberOf(Product()));
            else if (Take('-'))
                value = Numeric(NumberOf(value) - NumberOf(Product()));
            else
                return value;
        }
    }

    Node Product() {
        for (Node value = Operand();;) {
            if (Take('*'))
                value = Numeric(NumberOf(value) * NumberOf(Operand()));
            else if (Take('/'))
                value = Numeric(NumberOf(value) / NumberOf(Operand()));
            else if (Take('%'))
                value = Numeric(std::fmod(NumberOf(value), NumberOf(Operand())));
            else
                return value;
        }
    }

    double Call(std::string_view function, double x) const {
        if (function == "sin") return std::sin(x * Pi / 180);
        if (function == "cos") return std::cos(x * Pi / 180);
        if (function == "floor") return std::floor(x);
        if (function == "abs") return std::abs(x);
        if (function == "sqrt") return std::sqrt(x);
        place.Fail("there is no function '{}'", function);
    }

    const Node& LookUp(std::string_view dotted) const {
        const auto steps = Split(dotted, '.');
        const auto parameter = parameters.find(steps[0]);
        if (parameter == parameters.end()) place.Fail("there is no parameter '{}'", steps[0]);
        const Node* value = &parameter->second;
        for (size_t i = 1; i < steps.size(); ++i) {
            // The letters x, y, z and w stand for items 0 to 3. With a `size` of [3, 5], `size.y`
            // is 5 and `size.z` fails. On a map the step is looked up as a key.
            const size_t axis =
                steps[i].size() == 1 ? std::string_view("xyzw").find(steps[i][0]) : size_t(-1);
            // One number stands for the same on every axis.
            if (value->number && axis < 4) continue;
            value =
                value->IsList() && axis < value->items.size() ? &value->items[axis] : value->Find(steps[i]);
            if (!value) place.Fail("the parameter '{}' has no part '{}'", steps[0], steps[i]);
        }
        return *value;
    }

    double NumberOf(const Node& value) const {
        if (!value.number) place.Fail("'{}' needs a number, not '{}'", place.text, value.Dump());
        return *value.number;
    }

    Node Numeric(double value) const {
        // Each step of a calculation passes through this text, so 0.1 + 0.2 gives 0.3. An infinite
        // value, as from 1 / 0, gets no number in `WithText` and fails below.
        Node result = place.WithText(fmt::format("{:.9g}", value + 0.0));  // adding 0 turns -0 into 0
        if (!result.number) place.Fail("'{}' does not work out to a number", place.text);
        return result;
    }

    const Node& place;
    const Parameters& parameters;
    std::string_view& rest;
    int depth = 0;
};

Node SubstitutedScalar(const Node& node, const Parameters& parameters) {
    std::string text;
    std::string_view rest = node.text;
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        // The length check tells that nothing has been read yet. A scalar that is one reference
        // from end to end takes over the value itself, be it a list or a map; within a longer text
        // those fail.
        const bool atStart = dollar == 0 && rest.size() == node.text.size();
        text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (rest.empty() || !(rest[0] == '(' || IsNameStart(rest[0]))) {
            // `$5` stays as it is. In `$$name` the second dollar is dropped so that it starts no
            // reference, which leaves `$name`.
            text += '$';
            if (rest.starts_with('$')) rest.remove_prefix(1);
            continue;
        }
        Node value = Expression(node, parameters, rest).Operand();
        if (atStart && rest.empty()) {
            // The value still has the key it had as a parameter, and `Find` would miss it in the
            // map around this node.
            value.key = node.key;
            return value;
        }
        text += value.Text();
    }
    // The joined text is checked for a number afresh: `1$x` with an `x` of 5 gives the number 15.
    return node.WithText(text.append(rest));
}

void Substitute(Node& node, const Parameters& parameters) {
    if (node.text.find('$') != node.text.npos)
        node = SubstitutedScalar(node, parameters);
    else
        for (Node& item : node.items) Substitute(item, parameters);
}

}  // namespace

Node Substituted(const Node& node, const Parameters& parameters) {
    Node copy = node;
    Substitute(copy, parameters);
    return copy;
}
