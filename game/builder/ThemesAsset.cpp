/*
 * Finds a theme's sound keys by a linear scan, and derives the save key from the theme enum
 * itself, so a theme added at the enum's end changes the key without an edit to the asset's
 * records.
 */
#include "game/builder/ThemesAsset.h"

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

ThemeTray::eTrayTheme ThemesAsset::GetLatestTheme() {
    return Engine::EnumEntries<ThemeTray::eTrayTheme>().back().Value;
}

std::string ThemesAsset::GetThemeSaveKey() {
    return Tamsel::Format(THEME_SAVE_KEY_FORMAT, Engine::EnumName(GetLatestTheme()));
}

const ThemesAsset::ThemeData* ThemesAsset::GetDataForTheme(ThemeTray::eTrayTheme theme) const {
    // The result points into m_ThemesData, so it must not be kept across a change to that vector.
    for (const ThemeData& data : m_ThemesData)
        if (data.m_Theme == theme) return &data;
    return nullptr;
}

void ThemesAsset::ThemeData::DescribeFields(Engine::FieldTable<ThemeData>& f) {
    f.Field("m_Theme", &ThemeData::m_Theme);
    f.Field("m_VO", &ThemeData::m_VO);
    f.Field("m_SFX", &ThemeData::m_SFX);
}

void ThemesAsset::DescribeFields(Engine::FieldTable<ThemesAsset>& f) {
    f.Field("m_ThemesData", &ThemesAsset::m_ThemesData);
}

}  // namespace Tamsel::Racing
