// The localization package's settings: the font replacements per locale and,
// for the table service, the locales it offers and the one it starts in.
#pragma once

#include <vector>

#include "engine/content/FieldTable.h"
#include "framework/content/localization/Locale.h"
#include "framework/content/localization/LocalizedFont.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Localization {

class LocalizationSettings : public Initialization::ModuleSettings {
public:
    std::vector<LocalizedFont> Fonts;                    // font replacements; a later one wins for the same locale
    std::vector<Localization::Locale> SupportedLocales;  // the locales that have text tables
    Localization::Locale DefaultLocale{"en", {}};        // the locale the service starts in

    static void DescribeFields(Engine::FieldTable<LocalizationSettings>& f);
};

}  // namespace Tamsel::Localization
