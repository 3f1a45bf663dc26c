/*
 * Binds the serialized name "_initializationScreen" to the template that InitializationInitializer
 * passes on to be shown.
 */
#include "framework/core/initialization/InitializationSettings.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Initialization {

void InitializationSettings::DescribeFields(Engine::FieldTable<InitializationSettings>& f) {
    f.Field("_initializationScreen", &InitializationSettings::_initializationScreen);
}

}  // namespace Tamsel::Initialization
