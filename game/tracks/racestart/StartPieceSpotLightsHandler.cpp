/*
 * Swaps each spotlight between two sets of renderers, where one set shows exactly when the other
 * is hidden. Initialize and both intro steps go through SetSpotLightStatus, which keeps the stored
 * state and the visible look in step.
 */
#include "game/tracks/racestart/StartPieceSpotLightsHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Renderer.h"
#include "game/tracks/racestart/StartPieceLookHandlersSupport.h"

namespace Tamsel::Racing {

void StartPieceSpotLightsHandler::DescribeFields(Engine::FieldTable<StartPieceSpotLightsHandler>& f) {
    f.Field("m_LightOnRenderers", &StartPieceSpotLightsHandler::m_LightOnRenderers);
    f.Field("m_LightOffRenderers", &StartPieceSpotLightsHandler::m_LightOffRenderers);
}

void StartPieceSpotLightsHandler::SetSpotLightStatus(bool isOn) {
    // Stored even when both lists are empty, so IsOn reports the last requested state.
    m_IsOn = isOn;
    for (const auto& renderer : m_LightOnRenderers) StartPieceLookSetRendererActive(renderer.get(), isOn);
    for (const auto& renderer : m_LightOffRenderers) StartPieceLookSetRendererActive(renderer.get(), !isOn);
}

}  // namespace Tamsel::Racing
