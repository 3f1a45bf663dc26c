/*
 * Decides whether a font record applies to a given font, and handles the record's field names,
 * display label and scale default.
 */
#include "framework/content/localization/LocalizedFont.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/text/Font.h"
#include "engine/text/FontFieldCodec.h"

namespace Tamsel::Localization {

// An empty list matches every font, null included; otherwise fonts are compared by pointer and
// null never matches.
bool LocalizedFont::Replaces(const Engine::Font* font) const {
    if (ReplacedFonts.empty()) return true;
    return font != nullptr &&
           std::any_of(ReplacedFonts.begin(), ReplacedFonts.end(), [font](const auto& f) { return f.get() == font; });
}

// Locales "ja" and "ko" with no replaced fonts and a font named "Sans" give "ja, ko: * → Sans".
void LocalizedFont::UpdateName() {
    std::string name;
    for (std::size_t i = 0; i < Locales.size(); ++i) name += (i ? ", " : "") + Locales[i].ID;
    if (!Locales.empty()) name += ": ";
    if (ReplacedFonts.empty()) name += "*";
    for (std::size_t i = 0; i < ReplacedFonts.size(); ++i)
        name += (i ? ", " : "") + (ReplacedFonts[i] ? ReplacedFonts[i]->name() : std::string("none"));
    name += " ";
    if (Font) name += "\u2192 " + Font->name();
    Name = std::move(name);
}

void LocalizedFont::OnAfterDeserialize() {
    // A zero scale after reading becomes 1; other values are kept.
    if (Scale == 0.0f) Scale = 1.0f;
}

void LocalizedFont::DescribeFields(Engine::FieldTable<LocalizedFont>& f) {
    f.Field("Name", &LocalizedFont::Name);
    f.Field("Font", &LocalizedFont::Font);
    f.Field("Offset", &LocalizedFont::Offset);
    f.Field("Scale", &LocalizedFont::Scale);
    f.Field("Locales", &LocalizedFont::Locales);
    f.Field("ReplacedFonts", &LocalizedFont::ReplacedFonts);
}

}  // namespace Tamsel::Localization
