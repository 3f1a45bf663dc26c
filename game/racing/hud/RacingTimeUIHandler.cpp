/*
 * Forwards the HUD's calls to one referenced time display and switches that display's game object
 * on and off; while no display is set the forwarded calls do nothing.
 */
#include "game/racing/hud/RacingTimeUIHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/racing/hud/RacingTimeDisplay.h"

namespace Tamsel::Racing {

void RacingTimeUIHandler::Initialize(RaceStatsHandler* raceStatsHandler) {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) display->Initialize(raceStatsHandler);
    // Must come after the display's own Initialize, which copies the clock's time: Hide puts that
    // back to 0, and the next UpdateRaceTime reads the clock again.
    Hide();
}

void RacingTimeUIHandler::Show() {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) display->gameObject()->SetActive(true);
}

void RacingTimeUIHandler::Hide() {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) {
        display->gameObject()->SetActive(false);
        // Clears the number without redrawing, so a Show before the next UpdateRaceTime still has
        // the old text.
        display->SetElapsedTime(0.0f);
    }
}

void RacingTimeUIHandler::ResetElements() {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) display->ResetElements();
}

void RacingTimeUIHandler::UpdateRaceTime(float deltaTime) {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) display->UpdateRaceTime(deltaTime);
}

void RacingTimeUIHandler::CleanUp() {
    if (RacingTimeDisplay* display = m_RacingTimeDisplay.get()) display->CleanUp();
}

void RacingTimeUIHandler::SetRacingTimeDisplay(RacingTimeDisplay* display) { m_RacingTimeDisplay = display; }

void RacingTimeUIHandler::DescribeFields(Engine::FieldTable<RacingTimeUIHandler>& f) {
    f.Field("m_RacingTimeDisplay", &RacingTimeUIHandler::m_RacingTimeDisplay);
}

}  // namespace Tamsel::Racing
