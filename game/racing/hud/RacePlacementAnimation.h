// The placement badge of a position bar: when a human's race position changes
// by a place its animator gets "Up"/"Down" + the place left + "To" + the new
// place ("DownTwoToThree"); an unchanged position gets "Idle" + the place.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Animator;
}

namespace Tamsel::Racing {

class RacePlacementAnimation : public Engine::Behaviour {
public:
    static constexpr std::string_view UP = "Up";
    static constexpr std::string_view DOWN = "Down";
    static constexpr std::string_view TO = "To";
    static constexpr std::string_view IDLE = "Idle";

    enum class ePlacementSide { NONE = 0, LEFT = 1, RIGHT = 2 };

    /// The trigger for a position change (previous 0: none, an empty text).
    static std::string PlacementTrigger(int previous, int current);

    /// Reads the player's remembered and current position and fires the side's trigger.
    void TriggerPlacementAnimation(GameEnums::ePlayerID playerID, ePlacementSide side);
    /// The position the race remembers for the human player (0 for others).
    static int GetHumanPlayerCurrentPlacement(GameEnums::ePlayerID playerID);

    void SetAnimators(Engine::Animator* left, Engine::Animator* right);

    static void DescribeFields(Engine::FieldTable<RacePlacementAnimation>& f);

private:
    static const std::map<int, std::string_view>& POSITION_DICTIONARY();

    Engine::Ref<Engine::Animator> m_LeftPlacementAnimator;
    Engine::Ref<Engine::Animator> m_RightPlacementAnimator;
};

}  // namespace Tamsel::Racing
