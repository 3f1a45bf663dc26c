// The race button of the car-selection screen, and the racers it seats.
// Stand-in: the car cards, the players' own choices and the chosen cars handed over to the race.
// Until the players choose their cars, each human player drives the next
// car of the vehicles catalog that is not a monster truck, and one player
// races five computer cars drawn as car selection draws them
// (CarSelectionView::FillAIRosterWithRandomSkins). The button seats them
// and opens the race on the selected stage behind the versus screen;
// `rallux --stage` seats its racers the same way.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Flow {
class FlowManager;
}

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class RacingModeLoadingScreen;

class CarSelectionRaceStart : public Engine::Behaviour {
public:
    Engine::Ref<UI::UIButton> m_RaceButton;  // starts the race
    int m_HumanPlayers = 1;                  // the people racing on this screen

    /// Seats `humans` people and, for one, five computer cars in GameStatus;
    /// false, with the reason in `why`, when too few cars ship.
    static bool SeatRacers(int humans, std::string& why);
    /// The versus screen a race opens behind, made under the flow's object
    /// (it covers one change and goes); none (logged) when its template is missing.
    static RacingModeLoadingScreen* MakeVersusScreen(Flow::FlowManager& flow);

    /// Seats the racers and opens the race ("GO_TO_RACE_SCENE").
    void OnRaceButtonFired();
    /// Races started from this screen.
    int RacesStarted() const { return m_RacesStarted; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarSelectionRaceStart>& f);

private:
    int m_RacesStarted = 0;
};

}  // namespace Tamsel::Racing
