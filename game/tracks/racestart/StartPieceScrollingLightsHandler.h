// The lights that run along the start piece's road: the builder shows a still
// version; in a race the lights scroll into place over the intro, on the
// racing renderer's own copy of its material.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/tracks/racestart/StartPieceLookHandler.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

/// The lights that scroll along the road: a still look in the builder, and
/// in a race a texture offset that runs from 0.55 to 0 during the intro.
class StartPieceScrollingLightsHandler : public StartPieceLookHandler {
public:
    static constexpr std::string_view SHADER_MAIN_TEXTURE_KEY = "_MainTex";
    static constexpr float RACING_MODE_SCROLLING_INITIAL_Y_OFFSET = 0.55f;
    static constexpr float RACING_MODE_SCROLLING_FINAL_Y_OFFSET = 0.0f;

    /// Shows the renderer of the scene's mode and gives the racing renderer a
    /// private copy of its material; in the builder the offset is set to 0.55.
    void Initialize();
    /// Offset back to 0.55.
    void PrepareForIntroSequence();
    /// In a race: the offset runs to 0 over the intro's duration, linearly.
    void PlayRaceModeIntroSequence();
    /// Puts the current offset on the private material ("_MainTex", y only).
    void UpdateScrollingLightsMaterialOffset();
    /// Kills the tween and destroys the private material.
    void CleanUp();
    /// A handler destroyed with its scene before its clean-up stops its tween too.
    ~StartPieceScrollingLightsHandler() { m_ScrollingLightTweener.Kill(); }
    StartPieceScrollingLightsHandler() = default;
    StartPieceScrollingLightsHandler(const StartPieceScrollingLightsHandler&) = default;
    StartPieceScrollingLightsHandler& operator=(const StartPieceScrollingLightsHandler&) = default;

    float CurrentScrollingYOffset() const { return m_CurrentScrollingYOffset; }
    Engine::Material* RacingModeMaterial() const { return m_RacingModeDuplicatedMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<StartPieceScrollingLightsHandler>& fields);

    // Authored.
    Engine::Ref<Engine::Renderer> m_BuilderModeRenderer;
    Engine::Ref<Engine::Renderer> m_RacingModeRenderer;
    float m_RacingModeIntroSequenceDuration = 1.5f;  // seconds the lights scroll

private:
    float m_CurrentScrollingYOffset = RACING_MODE_SCROLLING_INITIAL_Y_OFFSET;
    Engine::Tweening::Tween m_ScrollingLightTweener;                   // the running scroll
    std::shared_ptr<Engine::Material> m_RacingModeDuplicatedMaterial;  // owned copy
    std::shared_ptr<Engine::Material> m_RacingModeSharedMaterial;      // the original, put back at clean-up
};

}  // namespace Tamsel::Racing
