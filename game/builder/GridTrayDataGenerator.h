// Turns the per-theme tray mappings into the trays the builder shows: one
// TrayData per theme and tray type, with the items enlarged on phones.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrayData.h"

namespace Tamsel::Racing {

class GridTrayDataGenerator : public Engine::Behaviour {
public:
    static constexpr float IPHONE_SCALE_UP = 1.25f;

    /// A theme and its mapping asset, as the scene lists them.
    struct ThemeTrayData {
        ThemeTray::eTrayTheme m_Theme = ThemeTray::eTrayTheme::NONE;
        std::shared_ptr<GridTrayMappingDataAsset> m_GridTrayDataAsset;
        static void DescribeFields(Engine::FieldTable<ThemeTrayData>& f);
    };

    GridTrayDataGenerator();
    ~GridTrayDataGenerator() override;

    void Initialize() { GenerateTrayDatas(); }
    /// Builds the trays for the screen the game runs on.
    void GenerateTrayDatas();
    /// Builds the trays; phones (not tablets) scale every tray but the
    /// terrains by IPHONE_SCALE_UP. A theme listed twice keeps its first
    /// record; a missing asset, list or entry is logged and skipped.
    void GenerateTrayDatas(bool isTablet);
    /// The current mapping becomes the first listed record's of the theme; none leaves it.
    void SetCurrentTrayData(ThemeTray::eTrayTheme theme);
    /// The tray of that theme and type, or null (a theme that was not
    /// generated is logged).
    TrayData* GetTrayData(ThemeTray::eTrayTheme theme, GridTray::eGridTrayType trayType);
    /// A new tray of that type holding the ids of that type in every theme,
    /// in generation order, each id once (the first kept).
    std::shared_ptr<TrayData> GetAllTrayData(GridTray::eGridTrayType trayType) const;
    /// The mapping of the first record with that theme, or null.
    std::shared_ptr<GridTrayMappingDataAsset> GetThemeAsset(ThemeTray::eTrayTheme theme) const;
    /// Empties the generated trays.
    void CleanUp();

    /// The current theme's mapping (null before SetCurrentTrayData finds one).
    GridTrayMappingDataAsset* GetGridTrayMappingDataAsset() const { return m_CurrentThemeTrayData.get(); }
    std::vector<ThemeTrayData>& TrayDataList() { return m_TrayData; }

    static void DescribeFields(Engine::FieldTable<GridTrayDataGenerator>& f);

private:
    std::vector<ThemeTrayData> m_TrayData;
    std::vector<std::pair<ThemeTray::eTrayTheme, std::map<GridTray::eGridTrayType, std::unique_ptr<TrayData>>>>
        m_TrayDataMapping;  // in generation order
    std::shared_ptr<GridTrayMappingDataAsset> m_CurrentThemeTrayData;
};

}  // namespace Tamsel::Racing
