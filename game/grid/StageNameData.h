// The words of the three reels that name a new track: per reel a list of
// localisation keys ("TRACK_NAME_REEL_{n}_…"), translated and cached per
// language, and optional themed word lists per builder theme that the
// remote configuration supplies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class StageNameData : public Engine::DataAsset {
public:
    static constexpr int NB_TRACK_NAME_REELS = 3;
    static constexpr std::string_view TRACK_NAME_KEY_FORMATTED_PREFIX = "TRACK_NAME_REEL_{0}_";

    /// One reel's keys.
    struct ReelKeys {
        int m_ReelNb = 0;
        std::vector<std::string> Keys;
        static void DescribeFields(Engine::FieldTable<ReelKeys>& f);
    };
    /// The themed words of one builder theme (named as the tray names it).
    struct ThemeWordData {
        std::string Theme;
        std::vector<std::string> Slot1, Slot2, Slot3;
        static void DescribeFields(Engine::FieldTable<ThemeWordData>& f);
    };

    std::vector<ReelKeys> m_ReelKeys;             // one entry per reel, in reel order
    std::vector<ThemeWordData> m_ThemeWordDatas;  // from the remote configuration

    /// The translated words of reel `index` (0..2), sorted; an empty list
    /// for another index.
    std::vector<std::string> GetNamesForReel(int index);
    /// The themed words of a theme for reel `slot` (0, 1, else 2), or null.
    const std::vector<std::string>* GetDataFromTheme(std::string_view theme, int slot) const;
    /// Replaces the themed lists when `datas` is not empty.
    void SetConfigThemeDatas(std::vector<ThemeWordData> datas);
    /// The key of reel `reelIndex` whose text holds `localizedText` (the
    /// first such key); none when the text is not one of the reel's words.
    std::optional<std::string> GetFullName(int reelIndex, std::string_view localizedText);
    /// Translates the reel keys for the current language (its English name), once per language.
    void CacheLocalizedWords();

    static void DescribeFields(Engine::FieldTable<StageNameData>& f);

private:
    std::string m_CachedLanguage;
    std::vector<std::vector<std::string>> m_LocalizedWords;
};

}  // namespace Tamsel::Racing
