/*
 * Dresses the car selection for one edge type by using a single index into four parallel tables:
 * sprite, text key, outline colour and podium ramp. The tables must keep the same order as the
 * edge enum. Banner, text and podium are each optional and updated separately.
 */
#include "game/cars/RaceChallengeCarSelectionUIManager.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"

namespace Tamsel::Racing {

namespace {

// Values outside the tables fall back to entry 0: 3 stays 3, while 7 becomes 0. A negative value
// turns into a huge unsigned one and falls back too.
std::size_t EdgeIndex(Vehicles::eVehicleEdgeType edgeType) {
    const auto index = static_cast<std::size_t>(edgeType);
    return index < RaceChallengeCarSelectionUIManager::EDGE_COUNT ? index : 0;
}

}  // namespace

// Index 2, for example, gives 95/255, so about (0.373, 0, 0, 1).
Engine::Color RaceChallengeCarSelectionUIManager::PodiumColorOf(Vehicles::eVehicleEdgeType edgeType) {
    return Engine::Color(EDGE_TYPE_TO_PODIUM_RAMP[EdgeIndex(edgeType)], 0.0f, 0.0f, 1.0f);
}

void RaceChallengeCarSelectionUIManager::SetCurrentEdgeSprite(Vehicles::eVehicleEdgeType edgeType) {
    // Stores the value as given, even when the lookups fall back to entry 0.
    m_EdgeType = edgeType;
    const std::size_t index = EdgeIndex(edgeType);
    if (Sprites::TamselSprite* banner = m_CurrentEdgeSprite.get())
        banner->SetCurrentSprite(std::string(EDGE_TYPE_TO_SPRITE_ID[index]));
    if (UnsupportedLanguagesSwapper* text = m_EdgeRaceText.get()) {
        text->SetLocalizedKey(std::string(EDGE_TYPE_TO_LOCALIZED_TEXT[index]));
        const Engine::Color32 outline = EDGE_TYPE_TO_OUTLINE_COLOR[index];
        text->SetTextOutline(outline);
        // The shadow takes float channels, so the bytes are scaled to 0..1: (24, 102, 161, 255)
        // becomes about (0.094, 0.4, 0.631, 1).
        text->SetShadowColor(
            Engine::Color(outline.r / 255.0f, outline.g / 255.0f, outline.b / 255.0f, outline.a / 255.0f));
    }
    if (Engine::Material* podium = PodiumCircleMaterial()) podium->SetColor(COLOR_SHADER_KEY, PodiumColorOf(edgeType));
}

void RaceChallengeCarSelectionUIManager::OnBackButtonFired() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

void RaceChallengeCarSelectionUIManager::DescribeFields(Engine::FieldTable<RaceChallengeCarSelectionUIManager>& f) {
    f.Field("m_CurrentEdgeSprite", &RaceChallengeCarSelectionUIManager::m_CurrentEdgeSprite);
    f.Field("m_EdgeRaceText", &RaceChallengeCarSelectionUIManager::m_EdgeRaceText);
}

}  // namespace Tamsel::Racing
