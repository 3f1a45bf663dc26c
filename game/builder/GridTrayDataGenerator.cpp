/*
 * Builds one tray per theme and tray type from the listed mapping assets, then answers lookups
 * from the result. GetTrayData and GetAllTrayData read the generated trays, so generation has to
 * run before them; SetCurrentTrayData and GetThemeAsset read the record list itself and work
 * without it. The generated trays are owned here, and GetTrayData lends out plain pointers to
 * them.
 */
#include "game/builder/GridTrayDataGenerator.h"

#include <algorithm>
#include <set>

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kGeneratorLogTag = "GridTrayDataGenerator";

}  // namespace

GridTrayDataGenerator::GridTrayDataGenerator() = default;
GridTrayDataGenerator::~GridTrayDataGenerator() = default;

void GridTrayDataGenerator::GenerateTrayDatas() { GenerateTrayDatas(DeviceInfo::IsTablet()); }

void GridTrayDataGenerator::GenerateTrayDatas(bool isTablet) {
    // Clearing destroys the trays themselves, so a pointer obtained from GetTrayData before a
    // second generation must not be used after it.
    m_TrayDataMapping.clear();
    // A trace of what is generated; only a missing asset is an error.
    Engine::Debug::Log("*BLOCK* m_TrayData not null");
    Engine::Debug::Log(Tamsel::Format("*BLOCK* m_TrayData count: {0}", m_TrayData.size()));
    for (std::size_t j = 0; j < m_TrayData.size(); ++j) {
        const ThemeTrayData& record = m_TrayData[j];
        if (record.m_GridTrayDataAsset == nullptr) {
            Engine::Debug::LogError(Tamsel::Format("*BLOCK* m_TrayData[j].m_GridTrayDataAsset NULL: {0}", j));
            continue;
        }
        // The asset check comes first, so a record without an asset does not claim its theme: a
        // later record of the same theme is still generated.
        const auto theme = record.m_Theme;
        if (std::any_of(m_TrayDataMapping.begin(), m_TrayDataMapping.end(),
                        [theme](const auto& generated) { return generated.first == theme; })) {
            Debugging::Detamsel::LogErrorFormat(kGeneratorLogTag,
                                                "The theme {0} is listed twice; its first record is kept.",
                                                Engine::EnumToString(theme));
            continue;
        }
        std::map<GridTray::eGridTrayType, std::unique_ptr<TrayData>> trays;
        for (const auto& entry : record.m_GridTrayDataAsset->GridTrayMappingEntries()) {
            auto tray = std::make_unique<TrayData>(entry);
            // The condition groups as (terrains or tablet). On a phone a non-terrain tray gets
            // 1.25 and the terrains 1.0; on a tablet both get 1.0.
            tray->m_Scale = entry.m_TrayType == GridTray::eGridTrayType::TERRAINS || isTablet ? 1.0f : IPHONE_SCALE_UP;
            if (!trays.emplace(entry.m_TrayType, std::move(tray)).second)
                Debugging::Detamsel::LogErrorFormat(
                    kGeneratorLogTag, "The tray {0} is listed twice for the theme {1}; the first is kept.",
                    Engine::EnumToString(entry.m_TrayType), Engine::EnumToString(theme));
        }
        m_TrayDataMapping.emplace_back(theme, std::move(trays));
    }
}

void GridTrayDataGenerator::SetCurrentTrayData(ThemeTray::eTrayTheme theme) {
    // A theme with no record, or whose first record has no asset, yields null here and the
    // previous mapping stays current. Shared ownership keeps that mapping alive even if the record
    // list changes.
    if (auto asset = GetThemeAsset(theme)) m_CurrentThemeTrayData = std::move(asset);
}

TrayData* GridTrayDataGenerator::GetTrayData(ThemeTray::eTrayTheme theme, GridTray::eGridTrayType trayType) {
    for (auto& [generatedTheme, trays] : m_TrayDataMapping) {
        if (generatedTheme != theme) continue;
        // A type the theme lacks gives null without a log, unlike an unknown theme, so callers can
        // probe for optional trays.
        auto it = trays.find(trayType);
        return it != trays.end() ? it->second.get() : nullptr;
    }
    Debugging::Detamsel::LogErrorFormat(kGeneratorLogTag, "No trays were generated for the theme {0}.",
                                        Engine::EnumToString(theme));
    return nullptr;
}

// Only the type and the ids are filled in; the scale is not taken from the source trays. Themes
// holding A, B and then B, C give A, B, C. With no matching tray the result is an empty tray, not
// null.
std::shared_ptr<TrayData> GridTrayDataGenerator::GetAllTrayData(GridTray::eGridTrayType trayType) const {
    auto all = std::make_shared<TrayData>();
    all->m_TrayType = trayType;
    std::set<std::string, std::less<>> seen;
    for (const auto& [theme, trays] : m_TrayDataMapping) {
        auto it = trays.find(trayType);
        if (it == trays.end()) {
            Debugging::Detamsel::LogErrorFormat(kGeneratorLogTag, "The theme {0} has no tray {1}.",
                                                Engine::EnumToString(theme), Engine::EnumToString(trayType));
            continue;
        }
        for (const std::string& id : it->second->ItemIds())
            if (seen.insert(id).second) all->m_ItemIds.push_back(id);
    }
    return all;
}

std::shared_ptr<GridTrayMappingDataAsset> GridTrayDataGenerator::GetThemeAsset(ThemeTray::eTrayTheme theme) const {
    for (const ThemeTrayData& record : m_TrayData)
        if (record.m_Theme == theme) return record.m_GridTrayDataAsset;
    return nullptr;
}

// The record list and the current mapping are kept, so the trays can be generated again
// afterwards.
void GridTrayDataGenerator::CleanUp() { m_TrayDataMapping.clear(); }

void GridTrayDataGenerator::ThemeTrayData::DescribeFields(Engine::FieldTable<ThemeTrayData>& f) {
    f.Field("m_Theme", &ThemeTrayData::m_Theme);
    f.Field("m_GridTrayDataAsset", &ThemeTrayData::m_GridTrayDataAsset);
}

void GridTrayDataGenerator::DescribeFields(Engine::FieldTable<GridTrayDataGenerator>& f) {
    f.Field("m_TrayData", &GridTrayDataGenerator::m_TrayData);
}

}  // namespace Tamsel::Racing
