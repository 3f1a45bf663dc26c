// Player one's side of a race challenge's car selection: the banner of the
// challenge's edge, its text with the edge's outline colour, the podium
// tinted in the edge's colour, and a back button that simply closes.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "game/cars/CarSelectionUIManager.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class UnsupportedLanguagesSwapper;

class RaceChallengeCarSelectionUIManager : public CarSelectionUIManager {
public:
    static constexpr std::size_t EDGE_COUNT = 7;  // NONE to TRICKSTER
    static constexpr std::array<std::string_view, EDGE_COUNT> EDGE_TYPE_TO_SPRITE_ID = {"",
                                                                                        "UI_RaceChallenge_PanelLight",
                                                                                        "UI_RaceChallenge_PanelHeavy",
                                                                                        "UI_RaceChallenge_PanelSpeed",
                                                                                        "UI_RaceChallenge_PanelBoost",
                                                                                        "UI_RaceChallenge_PanelDrift",
                                                                                        "UI_RaceChallenge_PanelStunt"};
    static constexpr std::array<std::string_view, EDGE_COUNT> EDGE_TYPE_TO_LOCALIZED_TEXT = {
        "",
        "RACE_CHALLENGE_EDGE_RACE_LIGHTWEIGHT",
        "RACE_CHALLENGE_EDGE_RACE_HEAVY",
        "RACE_CHALLENGE_EDGE_RACE_SPEED",
        "RACE_CHALLENGE_EDGE_RACE_BOOST",
        "RACE_CHALLENGE_EDGE_RACE_DRIFT",
        "RACE_CHALLENGE_EDGE_RACE_TRICKSTER"};
    static constexpr std::array<Engine::Color32, EDGE_COUNT> EDGE_TYPE_TO_OUTLINE_COLOR = {
        Engine::Color32(246, 136, 0, 255), Engine::Color32(24, 102, 161, 255), Engine::Color32(91, 91, 91, 255),
        Engine::Color32(8, 135, 1, 255),   Engine::Color32(176, 25, 0, 255),   Engine::Color32(246, 136, 0, 255),
        Engine::Color32(80, 20, 111, 255)};
    /// The podium shader's ramp by the red channel.
    static constexpr std::array<float, EDGE_COUNT> EDGE_TYPE_TO_PODIUM_RAMP = {
        200.0f / 255.0f, 50.0f / 255.0f,  95.0f / 255.0f, 130.0f / 255.0f,
        160.0f / 255.0f, 200.0f / 255.0f, 225.0f / 255.0f};

    /// The podium colour of an edge: (ramp, 0, 0, 1).
    static Engine::Color PodiumColorOf(Vehicles::eVehicleEdgeType edgeType);

    /// The banner, text, outline, shadow and podium of `edgeType`.
    void SetCurrentEdgeSprite(Vehicles::eVehicleEdgeType edgeType);
    /// Closes the screen ("CLOSE"); the exit reason is not written.
    void OnBackButtonFired() override;

    Vehicles::eVehicleEdgeType EdgeType() const { return m_EdgeType; }

    static void DescribeFields(Engine::FieldTable<RaceChallengeCarSelectionUIManager>& f);

    // Set in the scene.
    Engine::Ref<Sprites::TamselSprite> m_CurrentEdgeSprite;
    Engine::Ref<UnsupportedLanguagesSwapper> m_EdgeRaceText;

private:
    Vehicles::eVehicleEdgeType m_EdgeType = Vehicles::eVehicleEdgeType::NONE;
};

}  // namespace Tamsel::Racing
