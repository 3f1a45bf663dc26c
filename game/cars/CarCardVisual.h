// The card of one car in a car-selection screen.
// Stand-in: the card's images, icons and animations, and its selection interface manager.
// It holds what a card's set-up reads and writes: its state and car (the
// card info), its background sprite and tint, its star and new-car icons,
// and the player who is choosing on this screen.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"

#define RACING_ECARCARDSTATE_LIST(X) \
    X(NONE, 0)                       \
    X(UNSELECTED, 1)                 \
    X(SELECTED, 2)                   \
    X(LOCKED, 3)

namespace Tamsel::Racing {

class VehicleDefinition;

class CarCardVisual : public Engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(eCardState, int, RACING_ECARCARDSTATE_LIST)

    /// The card's state and car.
    struct CarCardInfo {
        eCardState CardState = eCardState::NONE;
        std::shared_ptr<VehicleDefinition> Definition;
    };

    /// The base set-up of the card's background.
    virtual void SetupCarCardBackground() {}

    CarCardInfo m_CarCardInfo;
    std::string m_CardBackgroundSprite;               // the background image's sprite name
    Engine::Color m_CardBackgroundColor{1, 1, 1, 1};  // the background's tint
    Engine::Ref<Engine::GameObject> m_NewCarIcon;     // shown on a car not seen yet; may be absent
    GameEnums::ePlayerID m_SelectingPlayer = GameEnums::ePlayerID::PLAYER_ONE;  // from the selection's context
};

}  // namespace Tamsel::Racing
