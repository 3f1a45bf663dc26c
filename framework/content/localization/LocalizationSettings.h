// The localization package's settings: the font replacements per locale.
// The locales the app offers come from the "Localization" configuration.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/localization/Locale.h"
#include "framework/content/localization/LocalizedFont.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Localization {

class LocalizationSettings : public Initialization::ModuleSettings {
public:
    std::vector<LocalizedFont> Fonts;  // font replacements; a later one wins for the same locale

    static void DescribeFields(Engine::FieldTable<LocalizationSettings>& f);
};

}  // namespace Tamsel::Localization
