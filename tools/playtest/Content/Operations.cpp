/*
 * Holds three sets of operation names against each other: those bound by content, those
 * registered, and those on the kept list. All use the form "Type.Operation" from `NameOf`, without
 * which the sets could not be compared. The list is checked in both directions, so it can neither
 * miss an unreached operation nor keep an outdated one.
 */
#include <map>

#include "Engine/Assets/Content.h"
#include "Engine/Assets/Schema.h"
#include "Engine/Core/Strings.h"
#include "Platform/Files.h"
#include "playtest/Content/Checks.h"

namespace Playtest {
namespace {

/// How a report names an operation: by the class that declares it, so that one inherited by many screens is
/// one entry.
std::string NameOf(const OperationInfo& operation) {
    return ContentNameOf(*operation.declaredBy) + "." + operation.name;
}

/// The rows "| `Type.Operation` | reason |" of the list of operations kept without a binding.
std::map<std::string, std::string> KeptOperations(const std::string& file, Problems& problems) {
    std::map<std::string, std::string> kept;
    // A missing file is one problem and gives an empty list, so unreached operations are then
    // reported as well.
    const std::optional<std::string> text = Platform::Files::Read(file);
    if (!text) {
        problems.Add(file, "there is no list of the operations kept without a binding");
        return kept;
    }
    int line = 0;
    for (std::string_view row : Split(*text, '\n')) {
        ++line;
        // Headings, prose and the table's head do not start like this and are passed over.
        if (!row.starts_with("| `")) continue;
        // The bar at the start makes an empty first cell, so the name is in cell 1 and the reason
        // in cell 2.
        const std::vector<std::string_view> cells = Split(row, '|');
        const std::string_view name = Trimmed(cells.size() > 1 ? cells[1] : "");
        const std::string_view reason = Trimmed(cells.size() > 2 ? cells[2] : "");
        // Three characters are the least: two backticks around one letter. Of two rows with the
        // same name, the first one's reason is kept.
        if (name.size() < 3 || !name.ends_with('`') || reason.empty())
            problems.Add(fmt::format("{}:{}", file, line), "expected '| `Type.Operation` | reason |'");
        else
            kept.emplace(name.substr(1, name.size() - 2), reason);
    }
    return kept;
}

}  // namespace

void CheckOperations(const Reading& reading, const std::string& keptFile, Problems& problems) {
    std::set<std::string> bound;
    // A binding's member can be something other than an operation; the cast then gives null and
    // the call is left out.
    for (const Reading::Call& call : reading.calls)
        if (const auto* operation = dynamic_cast<const OperationInfo*>(call.binding.Member()))
            bound.insert(NameOf(*operation));

    // Inherited operations share the name of their declaring class, so they fall together here.
    // The pointers are borrowed from the types.
    std::map<std::string, const OperationInfo*> registered;
    for (const TypeInfo* type : TypeInfo::All())
        for (const auto& operation : type->Operations())
            registered.emplace(NameOf(*operation), operation.get());

    const std::map<std::string, std::string> kept = KeptOperations(keptFile, problems);
    for (const auto& [name, operation] : registered) {
        // For `Caller::Code` the registration is believed; the source is not searched for the
        // call.
        const bool reached = operation->caller == Caller::Code || bound.contains(name);
        if (!reached && !kept.contains(name))
            problems.Add(name,
                         "no content binds this operation and no code calls it; bind it, or list it with "
                         "its reason in {}",
                         keptFile);
        if (reached && kept.contains(name))
            problems.Add(keptFile, "'{}' is reached, so it has no place on the list", name);
    }
    for (const auto& [name, reason] : kept)
        if (!registered.contains(name)) problems.Add(keptFile, "there is no operation '{}'", name);
}

}  // namespace Playtest
