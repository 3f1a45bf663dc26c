/*
 * Fills a fixed set of text rows when the component starts, from the racers GameStatus gives in
 * race-time order. The position in that order is both the row's index and, plus one, the place it
 * shows.
 */
#include "game/stage/payoff/RacePayoffStandings.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/MeshText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/racing/hud/RacingTimeDisplay.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

void RacePayoffStandings::DescribeFields(Engine::FieldTable<RacePayoffStandings>& f) {
    f.Field("m_Rows", &RacePayoffStandings::m_Rows);
    f.Field("m_HumanColor", &RacePayoffStandings::m_HumanColor);
    f.Field("m_ComputerColor", &RacePayoffStandings::m_ComputerColor);
}

void RacePayoffStandings::Start() { ShowStandings(); }

std::string RacePayoffStandings::RowText(int place, const std::string& carName, float seconds) {
    return fmt::format("{}.  {}  {}", place, carName, RacingTimeDisplay::ToRaceTimeText(seconds));
}

void RacePayoffStandings::ShowStandings() {
    std::size_t shown = 0;
    if (!GameStatus::IsInstanceNull()) {
        const auto& racers = GameStatus::Instance()->GetPlayerDatasInRaceTimeOrder();
        for (const auto& racer : racers) {
            if (shown >= m_Rows.size()) break;
            Engine::MeshText* row = m_Rows[shown].get();
            // Counted before the null checks, so a missing row or racer still uses up its place:
            // with a null second row, the third racer still reads "3.".
            ++shown;
            if (row == nullptr || !racer) continue;
            std::string carName;
            if (const auto& car = racer->VehicleDefinition()) {
                std::string skin;
                // A car without a localized name shows its enum name; a racer without a vehicle
                // definition shows an empty one.
                carName = VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(car->VehicleID()), skin)
                              .value_or(std::string(Engine::EnumName(car->VehicleID())));
                carName = UI::Components::Text::LocalizedTextUtility::ToUpperForDisplay(carName);
            }
            // A racer without a result is shown with a time of 0.
            const float seconds = racer->RaceResult() ? racer->RaceResult()->Duration() : 0.0f;
            row->gameObject()->SetActive(true);
            row->setText(RowText(static_cast<int>(shown), carName, seconds));
            row->setColor(racer->IsHuman() ? m_HumanColor : m_ComputerColor);
        }
    }
    // Six rows and four racers hide the rows at index 4 and 5. Without a game status the count
    // stays 0 and the whole table is hidden.
    for (std::size_t i = shown; i < m_Rows.size(); ++i)
        if (Engine::MeshText* row = m_Rows[i].get()) row->gameObject()->SetActive(false);
}

}  // namespace Tamsel::Racing
