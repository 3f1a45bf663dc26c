/*
 * Ties the stored field name "_isEnabled" to the flag that decides whether a package may start.
 */
#include "framework/core/initialization/ModuleSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Initialization {

void ModuleSettings::DescribeFields(Engine::FieldTable<ModuleSettings>& f) {
    f.Field("_isEnabled", &ModuleSettings::_isEnabled);
}

}  // namespace Tamsel::Initialization
