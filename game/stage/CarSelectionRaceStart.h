// The racers a race opened without the car selection screen seats
// (`rallux --stage`), as the screen seats them: each person drives the next
// car of the vehicles catalog that is not a monster truck, and one person
// races five computer cars drawn as car selection draws them.
#pragma once

#include <string>

namespace Tamsel::Flow {
class FlowManager;
}

namespace Tamsel::Racing {

class RacingModeLoadingScreen;

class CarSelectionRaceStart {
public:
    /// Seats `humans` people and, for one, five computer cars in GameStatus;
    /// false, with the reason in `why`, when too few cars ship.
    static bool SeatRacers(int humans, std::string& why);
    /// The versus screen a race opens behind, made under the flow's object
    /// (it covers one change and goes); none (logged) when its template is missing.
    static RacingModeLoadingScreen* MakeVersusScreen(Flow::FlowManager& flow);
};

}  // namespace Tamsel::Racing
