/*
 * Looks a module up in the metadata list and declares which private members make up the stored
 * records. The lookup is a linear scan that folds ASCII letters only, so its result does not
 * depend on the locale.
 */
#include "framework/core/projects/ProjectMetadata.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Projects {

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}
}  // namespace

std::optional<ModuleMetadata> ProjectMetadata::GetModuleMetadata(std::string_view module) const {
    // A default-constructed view is both null and empty, so the null test has to come first for
    // the two cases to raise different exceptions.
    if (module.data() == nullptr) throw ArgumentNullException("module");
    if (module.empty()) throw ArgumentException("The module name is empty. (Parameter 'module')");
    // Entries may hold no value and are skipped. The match is returned as a copy, so changing it
    // leaves the list as it was.
    for (const auto& entry : _modulesMetadata)
        if (entry && SameIgnoringCase(entry->Name(), module)) return entry;
    return std::nullopt;
}

void ModuleMetadata::DescribeFields(Engine::FieldTable<ModuleMetadata>& f) {
    f.Field("_name", &ModuleMetadata::_name);
    f.Field("_version", &ModuleMetadata::_version);
    f.Field("_sdkVersion", &ModuleMetadata::_sdkVersion);
}

void ProjectMetadata::DescribeFields(Engine::FieldTable<ProjectMetadata>& f) {
    f.Field("_modulesMetadata", &ProjectMetadata::_modulesMetadata);
}

}  // namespace Tamsel::Projects
