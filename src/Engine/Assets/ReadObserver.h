#pragma once

#include <string_view>
#include <typeinfo>

class AnyTemplate;
class Binding;
class TypeInfo;
struct Node;
struct ReadContext;

/// Looks on, for as long as it exists, while content is read: the way for a tool to check what loading leaves
/// for later. The template that is being read is not complete yet. There is at most one at a time.
class ReadObserver {
public:
    static ReadObserver* Current() { return current; }

    ReadObserver() { current = this; }
    virtual ~ReadObserver() { current = nullptr; }
    ReadObserver(const ReadObserver&) = delete;
    ReadObserver& operator=(const ReadObserver&) = delete;

    /// A YAML file is asked for, maybe not for the first time.
    virtual void OnDocument(std::string_view path) = 0;
    /// A component, an asset or a record has taken its fields from the map.
    virtual void OnFields(const TypeInfo& type, const Node& map, const ReadContext& context) = 0;
    /// `argument` is null for a call that has none.
    virtual void OnBinding(const Node& node, const Binding& binding, const Node& argument,
                           const ReadContext& context) = 0;
    /// A template is referred to. `needed` is a pointer to the component that its top object must carry, or
    /// null.
    virtual void OnTemplate(const Node& node, const AnyTemplate& referred, const std::type_info* needed) = 0;

private:
    static inline ReadObserver* current = nullptr;
};
