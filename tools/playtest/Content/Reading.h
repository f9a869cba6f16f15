#pragma once

#include <deque>
#include <set>
#include <string>

#include "Engine/Assets/Event.h"
#include "Engine/Assets/ReadObserver.h"
#include "Engine/Assets/Template.h"

namespace Playtest {

/// Everything that has been read from content since this was made. Entries stay in place as more arrive.
class Reading : public ReadObserver {
public:
    /// What one component, asset or record was given.
    struct Fields {
        const TypeInfo& type;
        Node map;
        Handle<Object> object;  // empty for an asset, and when its template failed to load
    };
    struct Call {
        Node node, argument;
        Binding binding;
        Handle<Object> origin;  // empty when its template failed to load
    };
    struct Reference {
        std::string place;
        AnyTemplate referred;
        std::string component;  // that its top object must carry; may be empty
    };

    std::set<std::string, std::less<>> documents;
    std::deque<Fields> fields;
    std::deque<Call> calls;
    std::deque<Reference> references;

private:
    void OnDocument(std::string_view path) override { documents.emplace(path); }
    void OnFields(const TypeInfo& type, const Node& map, const ReadContext& context) override;
    void OnBinding(const Node& node, const Binding& binding, const Node& argument,
                   const ReadContext& context) override;
    void OnTemplate(const Node& node, const AnyTemplate& referred, const std::type_info* needed) override;
};

}  // namespace Playtest
