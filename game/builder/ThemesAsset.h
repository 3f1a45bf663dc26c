// The builder themes' voice-over and sound keys, and the newest theme (the
// last declared one) with the save key that marks it as seen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/ThemeTray.h"

namespace Tamsel::Racing {

class ThemesAsset : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Builder/ThemesAsset";
    static constexpr std::string_view THEME_SAVE_KEY_FORMAT = "NEW_THEME_KEY_{0}";

    struct ThemeData {
        ThemeTray::eTrayTheme m_Theme = ThemeTray::eTrayTheme::NONE;
        std::string m_VO;   // voice-over key
        std::string m_SFX;  // sound key
        static void DescribeFields(Engine::FieldTable<ThemeData>& f);
    };

    std::vector<ThemeData> m_ThemesData;

    /// The last declared theme, whatever the asset lists.
    static ThemeTray::eTrayTheme GetLatestTheme();
    /// "NEW_THEME_KEY_" and the latest theme's name.
    static std::string GetThemeSaveKey();
    /// The first record of the theme, or null.
    const ThemeData* GetDataForTheme(ThemeTray::eTrayTheme theme) const;

    static void DescribeFields(Engine::FieldTable<ThemesAsset>& f);
};

}  // namespace Tamsel::Racing
