/*
 * Binds the name "Fonts" to the settings' font list in the engine's field table.
 */
#include "framework/content/localization/LocalizationSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Localization {

void LocalizationSettings::DescribeFields(Engine::FieldTable<LocalizationSettings>& f) {
    f.Field("Fonts", &LocalizationSettings::Fonts);
}

}  // namespace Tamsel::Localization
