/*
 * Keeps a single count of elapsed seconds and writes it to a text mesh as a race time. Initialize
 * and UpdateRaceTime refresh the count and redraw through UpdateRacingTime; CleanUp and the
 * header's setters change the number alone, so the old text stays until the next redraw.
 */
#include "game/racing/hud/RacingTimeDisplay.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/MeshText.h"
#include "framework/core/platform/TimeSpan.h"
#include "game/racing/RaceStatsHandler.h"
#include "game/rendering/TimeSpanExtensions.h"

namespace Tamsel::Racing {

std::string RacingTimeDisplay::ToRaceTimeText(float seconds) {
    // Rounding in double absorbs float error: 83.456f is stored slightly off, yet gives exactly
    // 83456 ms.
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    return TimeSpanExtensions::ToRaceTimeString(Platform::TimeSpan::FromMilliseconds(milliseconds));
}

void RacingTimeDisplay::Initialize(RaceStatsHandler* raceStatsHandler) {
    m_RaceStatsHandler = raceStatsHandler;
    m_ElapsedTime = raceStatsHandler != nullptr ? raceStatsHandler->ElapsedTime() : 0.0f;
    UpdateRacingTime();
}

void RacingTimeDisplay::UpdateRaceTime(float deltaTime) {
    // With a clock deltaTime is ignored, so the display cannot drift from it; without one, 1.50 s
    // and a 0.02 s frame give 1.52 s.
    m_ElapsedTime = m_RaceStatsHandler != nullptr ? m_RaceStatsHandler->ElapsedTime() : m_ElapsedTime + deltaTime;
    UpdateRacingTime();
}

void RacingTimeDisplay::UpdateRacingTime() {
    if (Engine::MeshText* text = m_CurrentRaceTimeTextMesh.get()) text->setText(ToRaceTimeText(m_ElapsedTime));
}

void RacingTimeDisplay::CleanUp() {
    m_RaceStatsHandler = nullptr;
    m_ElapsedTime = 0.0f;
}

void RacingTimeDisplay::SetCurrentRaceTimeTextMesh(Engine::MeshText* text) { m_CurrentRaceTimeTextMesh = text; }

void RacingTimeDisplay::DescribeFields(Engine::FieldTable<RacingTimeDisplay>& f) {
    f.Field("m_CurrentRaceTimeTextMesh", &RacingTimeDisplay::m_CurrentRaceTimeTextMesh);
}

}  // namespace Tamsel::Racing
