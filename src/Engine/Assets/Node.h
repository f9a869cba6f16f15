#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Failure.h"

/// A fault in a content file. The message starts with the file's name and the line.
class ContentError : public Failure {
public:
    using Failure::Failure;
};

/// One value of a content file, which remembers where it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML text. `file` names it in messages.
    static Node Parse(const std::string& text, const std::string& file);
    /// A scalar that counts as written at this node's place.
    Node WithText(std::string value) const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails when the node is something else. Null reads as empty text or no items.
    const std::string& Text() const;
    double Number() const;
    bool Bool() const;
    const std::vector<Node>& List() const;
    /// A map's values in the order written, each with its `key`.
    const std::vector<Node>& Entries() const;

    /// A map's value for the key, or null.
    const Node* Find(std::string_view name) const;
    /// Fails when the map lacks the key.
    const Node& At(std::string_view name) const;
    /// Lays another map over this one. Maps inside both merge in turn; other values are replaced.
    void Merge(const Node& overrides);
    /// The value on one line.
    std::string Dump() const;
    /// "file:line".
    std::string Place() const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Raise(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    Kind kind = Kind::Null;
    std::string key, text;
    std::optional<double> number;  // when the text spells one
    std::vector<Node> items;
    std::string_view file;
    int line = 0;

private:
    [[noreturn]] void Raise(const std::string& message) const;
};

/// Runs `work`, and reports a failure that names no content file yet as a fault at the node.
template <class Work>
decltype(auto) BlamingNode(const Node& node, Work&& work) {
    try {
        return work();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        node.Fail("{}", failure.what());
    }
}
