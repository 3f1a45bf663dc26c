/*
 * Redresses a car card for the race-challenge selection. The base set-up runs first, then the star
 * and the sprite return to the plain look, so a card used before for a star car keeps no trace of
 * it. The star look follows only for a car that has the required edge.
 */
#include "game/challenges/RaceChallengeCarCardVisual.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "game/cars/RaceChallengeCarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

Vehicles::eVehicleEdgeType RaceChallengeCarCardVisual::RequiredEdge() const {
    const auto* screen = dynamic_cast<const RaceChallengeCarSelectionUIManager*>(m_CarSelectionUIManager.get());
    return screen != nullptr ? screen->EdgeType() : Vehicles::eVehicleEdgeType::NONE;
}

void RaceChallengeCarCardVisual::SetupCarCardBackground() {
    CarCardVisual::SetupCarCardBackground();
    m_CardBackgroundSprite = DEFAULT_CARD_BACKGROUND_SPRITE;
    if (m_StarSprite) m_StarSprite->SetActive(false);

    const auto car = CardDefinition();
    const eCardState state = CardState();
    // Cards in other states, or without a car, stay plain.
    if (!car || (state != eCardState::UNSELECTED && state != eCardState::SELECTED)) return;
    const auto& edges = car->VehicleStats().VehicleEdges();
    if (std::find(edges.begin(), edges.end(), RequiredEdge()) == edges.end()) return;

    if (m_StarSprite) m_StarSprite->SetActive(true);
    if (_newIcon) _newIcon->SetActive(false);
    float value = STAR_COLOR_RAMP_MULTIPLIER;
    if (state == eCardState::SELECTED)
        value = m_SelectingPlayer == GameEnums::ePlayerID::PLAYER_ONE ? SELECTED_PLAYER_ONE_STAR_VALUE
                                                                      : SELECTED_PLAYER_TWO_STAR_VALUE;
    // The tint is an opaque grey: player one's selected card gets 0.49 in red, green and blue,
    // with alpha put back to 1.
    m_StarColor = Engine::Color(value, value, value, value);
    m_StarColor.a = 1.0f;
    // A selected star card keeps the plain sprite and the colour left by the base set-up.
    if (state == eCardState::UNSELECTED) {
        m_CardBackgroundColor =
            Engine::Color(STAR_COLOR_RAMP_MULTIPLIER, STAR_COLOR_RAMP_MULTIPLIER, STAR_COLOR_RAMP_MULTIPLIER, 1.0f);
        m_CardBackgroundSprite = STAR_CARD_BACKGROUND_SPRITE;
    }
}

}  // namespace Tamsel::Racing
