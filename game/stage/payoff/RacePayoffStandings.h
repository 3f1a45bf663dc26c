// The race payoff screen's standings: a row a racer in the order of their
// race times, each with its place, its car's name and its time in the race
// time format ("1.  QUINTREL  01:23:45"); the human racers' rows in their
// own colour. Rows beyond the racers are hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshText;
}

namespace Tamsel::Racing {

class RacePayoffStandings : public Engine::Behaviour {
public:
    /// Fills the rows from the game status's racers (nothing without one).
    void ShowStandings();
    /// The text of one row.
    static std::string RowText(int place, const std::string& carName, float seconds);

    std::vector<Engine::Ref<Engine::MeshText>> m_Rows;
    Engine::Color m_HumanColor{1.0f, 0.85f, 0.2f, 1.0f};
    Engine::Color m_ComputerColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;

    static void DescribeFields(Engine::FieldTable<RacePayoffStandings>& f);
};

}  // namespace Tamsel::Racing
