/*
 * Binds the serialized name "_settings" to the list that Get searches in order.
 */
#include "framework/core/initialization/FrameworkSettings.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Initialization {

void FrameworkSettings::DescribeFields(Engine::FieldTable<FrameworkSettings>& f) {
    f.Field("_settings", &FrameworkSettings::_settings);
}

}  // namespace Tamsel::Initialization
