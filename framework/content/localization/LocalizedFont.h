// A font replacement of the localization package: the font texts of some
// locales use instead of the fonts they were authored with (all of them, or
// only those listed), with an offset for their position and a scale for
// their character size. The records live in the package's settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/content/localization/Locale.h"

namespace Engine {
class Font;
}

namespace Tamsel::Localization {

struct LocalizedFont {
    std::string Name;                                          // a display name (see UpdateName)
    std::shared_ptr<Engine::Font> Font;                        // the font to use
    Engine::Vector3 Offset{1.0f, 1.0f, 1.0f};                  // added to the text's authored local position
    float Scale = 1.0f;                                        // multiplies the text's character size
    std::vector<Localization::Locale> Locales;                 // the locales that use this font
    std::vector<std::shared_ptr<Engine::Font>> ReplacedFonts;  // the fonts it replaces; empty: any font

    /// Whether the record stands in for `font` (any font when it lists none).
    bool Replaces(const Engine::Font* font) const;
    /// Name = the locale ids joined by ", " and ": ", the replaced fonts'
    /// names joined by ", " (or "*") and a space, then "→ " and the font's name.
    void UpdateName();

    /// A stored scale of 0 reads as 1.
    void OnAfterDeserialize();
    static void DescribeFields(Engine::FieldTable<LocalizedFont>& f);
};

}  // namespace Tamsel::Localization
