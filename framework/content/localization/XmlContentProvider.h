// The reader of the XML string files, in folders named by older-style locale ids.
// Stand-in: the XML string-file reader itself (GetStrings, Read).
// The ids are "EN", "FR_CA", "ZH_HANT" and so on; atlas sprites take the
// same ids as the suffix of their localised images.
#pragma once

#include <optional>
#include <string>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization {

class XmlContentProvider {
public:
    XmlContentProvider() = delete;

    /// The locale's id in upper case with "_" for "-", except "ZH" for
    /// Chinese in the simplified script (any region) and "ES_LA" for Spanish
    /// of the region 419. A missing locale raises ArgumentNullException ("locale").
    static std::string GetTamselLocaleID(const std::optional<Localization::Locale>& locale);
};

}  // namespace Tamsel::Localization
