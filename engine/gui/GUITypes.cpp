/*
 * Registers the skin's document type and hooks the GUI in twice under one tag: a step at the front
 * of the post-late-update phase builds the GUI frame, and a screen overlay later draws that
 * finished frame into the screen buffer and adds to the render statistics.
 */
#include "engine/gui/GUITypes.h"

#include <string>

#include "engine/PlayerLoop.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUISystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/text/TextTypes.h"

namespace Engine {

void RegisterGUITypes() {
    RegisterTextTypes();
    TypeRegistry::Register<GUISkin, DataAsset>("GUISkin");
    PlayerLoop::AddDefaultStep(PlayerLoopPhase::PostLateUpdate, PlayerLoop::Place::First,
                               {std::string(GUISystem::kGUIStepTag), [] { GUISystem::RunFrame(); }});
    // The immediate-mode GUI over everything else.
    RenderPipeline::AddScreenOverlay(
        std::string(GUISystem::kGUIStepTag), RenderPipeline::kGUIOverlayOrder,
        [](RenderPipeline::Stats& stats) { GUISystem::DrawInto(RenderPipeline::ScreenBuffer(), stats); });
}

}  // namespace Engine
