/*
 * Reads the project identifier from its built-in asset and lets it be changed only in the editor.
 * GlobalIdentifier keeps no copy of its own and asks for the asset on each call.
 */
#include "framework/core/projects/UniqueProjectIdentifier.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Projects {

void UniqueProjectIdentifier::SetIdentifier(std::string identifier) {
    // Outside the editor the new value is dropped without an error or a log entry.
    if (Engine::Application::isEditor()) _uniqueIdentifier = std::move(identifier);
}

std::string UniqueProjectIdentifier::GlobalIdentifier() {
    // Most builds have none: a missing asset is no error.
    if (!Engine::Resources::Exists(GlobalResourcePath)) return std::string();
    auto asset = Engine::Content::LoadAsset<UniqueProjectIdentifier>(GlobalResourcePath);
    // A failed load also gives an empty text, the same answer as for a missing asset or an unset
    // identifier.
    return asset ? asset->Identifier() : std::string();
}

void UniqueProjectIdentifier::DescribeFields(Engine::FieldTable<UniqueProjectIdentifier>& f) {
    f.Field("_uniqueIdentifier", &UniqueProjectIdentifier::_uniqueIdentifier);
}

}  // namespace Tamsel::Projects
