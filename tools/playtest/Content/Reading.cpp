/*
 * Appends what the content reader reports to the deques of `Reading`, together with the object it
 * was read for, so that the checks can search it all after loading.
 */
#include "playtest/Content/Reading.h"

#include "Engine/Assets/Schema.h"
#include "Engine/Core/Strings.h"

namespace Playtest {

void Reading::OnFields(const TypeInfo& type, const Node& map, const ReadContext& context) {
    fields.push_back({type, map, context.object});
}

void Reading::OnBinding(const Node& node, const Binding& binding, const Node& argument,
                        const ReadContext& context) {
    calls.push_back({node, argument, binding, context.object});
}

// Without a needed type the component stays empty; otherwise it is the type's content name without
// "*".
void Reading::OnTemplate(const Node& node, const AnyTemplate& referred, const std::type_info* needed) {
    references.push_back({node.Place(), referred, needed ? Replaced(ContentNameOf(*needed), "*", "") : ""});
}

}  // namespace Playtest
