// The themed words of the track-name slot machine: the
// "SlotMachineThemeConfiguration" configuration. Its document is one word
// list: the chance of drawing a themed word and, per builder theme, the
// words of the first, middle and last reel.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "game/grid/StageNameData.h"

namespace Tamsel::Racing {

class SlotMachineThemeConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view FILE_NAME = "SlotMachineThemeConfiguration";

    /// One theme's words; `Theme` holds the theme's name (a document may
    /// give it as a number or a name).
    using ThemeWordData = StageNameData::ThemeWordData;

    struct ThemeWordDataList {
        float ChanceToPickThemes = 0.0f;     // probability of drawing a themed word
        std::vector<ThemeWordData> Entries;  // empty when the document has none
    };

    std::optional<ThemeWordDataList> Data;  // none until loaded

    std::string_view Key() const override { return FILE_NAME; }
    /// Replaces `Data` with the list the document holds. A malformed
    /// document is logged and leaves `Data` as it was; an entry whose theme
    /// names no theme is logged and left out.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    /// The list read from a JSON text, or none (logged) when it is malformed.
    static std::optional<ThemeWordDataList> ParseThemeWordDataList(std::string_view json);
};

}  // namespace Tamsel::Racing
