/*
 * Measures the race path and the track's grade again at each device draw, keeps both in members
 * and prints them as two labels.
 */
#include "tools/debug/BuilderModeDebugButtons.h"

#include <cmath>
#include <string>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/menus/LikeManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

float BuilderModeDebugButtons::TrackLength(const RacePath& path, bool isLooping) {
    if (!isLooping) return path.PathLength();
    return path.Clone()->CalculatePathLength(RACE_START_ITEM_ID);
}

void BuilderModeDebugButtons::Measure() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    // Without a valid path the last readings stay on show; before the first one these are NaN and
    // NONE.
    if (path == nullptr) return;
    // Drops the fraction, so 12.9 is kept as 12; NaN passes through unchanged.
    m_TrackLength = std::trunc(TrackLength(*path, race->IsTrackLooping()));
    const auto* likes = RacingServices::Get<LikeManager>();
    const auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>();
    // Without a builder context the tray types come from a lookup that answers 0 for every name,
    // so a grade is still asked for.
    if (likes != nullptr)
        m_MapQuality =
            likes->GetMapQuality(LikeManager::SceneMakeup(path),
                                 builder != nullptr ? builder->MapQualityTrayTypes()
                                                    : LikeManager::TrayTypeOf([](std::string_view) { return 0; }));
}

void BuilderModeDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    Measure();
    // NaN is caught first because casting it to an integer is undefined. The cast also makes the
    // text "12" and not "12.000000".
    const std::string length =
        std::isnan(m_TrackLength) ? std::string("NaN") : std::to_string(static_cast<long long>(m_TrackLength));
    Engine::GUI::Label(GetButtonRect(0, 6), "Track Length: " + length, style);
    Engine::GUI::Label(GetButtonRect(0, 7), "Map Quality: " + std::string(Engine::EnumName(m_MapQuality)), style);
}

void BuilderModeDebugButtons::DescribeFields(Engine::FieldTable<BuilderModeDebugButtons>& fields) { (void)fields; }

}  // namespace Tamsel::Racing
