// The car card of the race-challenge car selection: a car with the edge the
// chosen race challenge asks for is a star car, marked with a star tinted by
// the card's state and by who is choosing, on a star background.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "game/cars/CarCardVisual.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class RaceChallengeCarCardVisual : public CarCardVisual {
public:
    static constexpr std::string_view DEFAULT_CARD_BACKGROUND_SPRITE = "UI_CarCard_Grayscale";
    static constexpr std::string_view STAR_CARD_BACKGROUND_SPRITE = "UI_StarCard_Grayscale";
    static constexpr float STAR_COLOR_RAMP_MULTIPLIER = 0.9019608f;      // 230 / 255
    static constexpr float SELECTED_PLAYER_ONE_STAR_VALUE = 0.4901961f;  // 125 / 255
    static constexpr float SELECTED_PLAYER_TWO_STAR_VALUE = 0.7843137f;  // 200 / 255

    /// The base set-up, then the star when the card's car has the edge.
    void SetupCarCardBackground() override;

    /// The edge the chosen race challenge asks for, as the race-challenge car
    /// selection the card is lent to shows it; NONE on any other screen.
    Vehicles::eVehicleEdgeType RequiredEdge() const;

    Engine::Ref<Engine::GameObject> m_StarSprite;  // the star icon
    Engine::Color m_StarColor{1, 1, 1, 1};         // the star's tint
};

}  // namespace Tamsel::Racing
