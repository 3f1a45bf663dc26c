// The start piece's looks: small components inside its visual that switch
// between what the builder shows and what a race shows, and play their share
// of the race's lighting intro (scrolling lights on the road, arch lights in
// three steps, spot lights). Each asks the scene's mode the same way: the
// scene's context wrapper holds a builder context (a puzzle's is one too).
// Their tweens run on the stage's time, so the intro pauses with the stage.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

/// What the four look handlers share: the scene's mode.
class StartPieceLookHandler : public Engine::Behaviour {
public:
    /// The scene's context wrapper exists and holds a builder context.
    bool InBuilderMode() const;
};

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

/// The arch over the start: lit in three steps during a race's intro, fully
/// lit in the builder.
class StartPieceArchLightsHandler : public StartPieceLookHandler {
public:
    /// The three steps lit in the builder, dark otherwise.
    void Initialize();
    /// All three steps dark.
    void PrepareForIntroSequence();
    /// In a race: step 1, then step 2 and step 3 each after the delay.
    void PlayRaceModeIntroSequence();
    void TurnOnStep1Visuals();
    void TurnOnStep2Visuals();
    void TurnOnStep3Visuals();
    /// Kills the intro sequence.
    void CleanUp();

    static void DescribeFields(Engine::FieldTable<StartPieceArchLightsHandler>& fields);

    // Authored.
    Engine::Ref<Engine::GameObject> m_Step1VisualContainer;
    Engine::Ref<Engine::GameObject> m_Step2VisualContainer;
    Engine::Ref<Engine::GameObject> m_Step3VisualContainer;
    float m_DelayBetweenSequenceSteps = 0.25f;  // seconds between steps

private:
    void SetStepsActive(bool active);

    Engine::Tweening::Sequence m_RaceingModeIntroSequence;  // the running steps
};

/// The spot lights: an on look and an off look.
class StartPieceSpotLightsHandler : public StartPieceLookHandler {
public:
    /// On in the builder, off otherwise.
    void Initialize() { SetSpotLightStatus(InBuilderMode()); }
    void PrepareForIntroSequence() { SetSpotLightStatus(false); }
    void PlayRacingModeIntroSequence() { SetSpotLightStatus(true); }
    /// The on renderers' objects are active when on, the off renderers' when off.
    void SetSpotLightStatus(bool isOn);
    void CleanUp() {}
    bool IsOn() const { return m_IsOn; }

    static void DescribeFields(Engine::FieldTable<StartPieceSpotLightsHandler>& fields);

    // Authored.
    std::vector<Engine::Ref<Engine::Renderer>> m_LightOnRenderers;
    std::vector<Engine::Ref<Engine::Renderer>> m_LightOffRenderers;

private:
    bool m_IsOn = false;
};

/// Scenery that only one of the two modes shows.
class StartPieceOptionalMeshHandler : public StartPieceLookHandler {
public:
    void Initialize() { UpdateObjectsStatus(); }
    /// The builder objects active in the builder, the racing objects otherwise.
    void UpdateObjectsStatus();
    void CleanUp() {}

    static void DescribeFields(Engine::FieldTable<StartPieceOptionalMeshHandler>& fields);

    // Authored.
    std::vector<Engine::Ref<Engine::GameObject>> m_BuilderModeOptionalObjects;
    std::vector<Engine::Ref<Engine::GameObject>> m_RacingModeOptionalObjects;
};

}  // namespace Tamsel::Racing
