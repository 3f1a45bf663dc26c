/*
 * Gives the start piece its builder or race look and plays the lighting intro of a race.
 * Initialize picks the resting look from InBuilderMode, PrepareForIntroSequence puts the lights
 * back to their starting state, and the play methods then scroll the road lights by a tween and
 * light the arch by a sequence. The handlers share no state with each other; they have only the
 * mode query and two null-tolerant switching helpers in common. CleanUp must run before a
 * scrolling or arch handler goes away, because their running tweens call back into it.
 */
#include "game/tracks/racestart/StartPieceLookHandlers.h"

#include "engine/content/FieldCodecs.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

// An authored reference may be left empty; it is skipped here, so callers pass get() unchecked.
void StartPieceLookSetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the whole game object that carries the renderer, so anything else on that object goes
// on or off with it.
void StartPieceLookSetRendererActive(Engine::Renderer* renderer, bool active) {
    if (renderer != nullptr) renderer->gameObject()->SetActive(active);
}

}  // namespace

bool StartPieceLookHandler::InBuilderMode() const { return TrackPieceComponent::IsBuilderScene(); }

// --- Scrolling lights ----------------------------------------------------------------

void StartPieceScrollingLightsHandler::DescribeFields(Engine::FieldTable<StartPieceScrollingLightsHandler>& f) {
    // Only the authored references and the duration are listed; the offset, the tween and the two
    // materials are runtime state.
    f.Field("m_BuilderModeRenderer", &StartPieceScrollingLightsHandler::m_BuilderModeRenderer);
    f.Field("m_RacingModeRenderer", &StartPieceScrollingLightsHandler::m_RacingModeRenderer);
    f.Field("m_RacingModeIntroSequenceDuration", &StartPieceScrollingLightsHandler::m_RacingModeIntroSequenceDuration);
}

// Call CleanUp before initializing again: the renderer carries the private copy after the first
// call, and a second one would record that copy as the material to put back.
void StartPieceScrollingLightsHandler::Initialize() {
    const bool builder = InBuilderMode();
    StartPieceLookSetRendererActive(m_BuilderModeRenderer.get(), builder);
    StartPieceLookSetRendererActive(m_RacingModeRenderer.get(), !builder);
    if (Engine::Renderer* racing = m_RacingModeRenderer.get()) {
        if (std::shared_ptr<Engine::Material> shared = racing->sharedMaterial()) {
            m_RacingModeSharedMaterial = shared;
            // The scroll rewrites the texture offset, and on the shared material that would move
            // the texture of every renderer using it.
            m_RacingModeDuplicatedMaterial = std::make_shared<Engine::Material>(*shared);
            racing->setMaterial(m_RacingModeDuplicatedMaterial);
        }
    }
    // In a race the copy keeps the offset it was copied with until PrepareForIntroSequence or the
    // first tween update writes one.
    if (builder) {
        m_CurrentScrollingYOffset = RACING_MODE_SCROLLING_INITIAL_Y_OFFSET;
        UpdateScrollingLightsMaterialOffset();
    }
}

// Needed before each play: the tween starts from the current offset, so after a finished run it
// would otherwise go from 0 to 0 and show no movement.
void StartPieceScrollingLightsHandler::PrepareForIntroSequence() {
    m_CurrentScrollingYOffset = RACING_MODE_SCROLLING_INITIAL_Y_OFFSET;
    UpdateScrollingLightsMaterialOffset();
}

void StartPieceScrollingLightsHandler::PlayRaceModeIntroSequence() {
    if (InBuilderMode()) return;
    using namespace Engine::Tweening;
    // Two live tweens would both write m_CurrentScrollingYOffset, so the old one ends first.
    m_ScrollingLightTweener.Kill();
    // The setter changes only the number; OnUpdate carries it to the material. With the default
    // 1.5 s, the offset is 0.55 at the start, 0.275 after 0.75 s and 0 at the end.
    m_ScrollingLightTweener = Tweens::To<float>([this] { return m_CurrentScrollingYOffset; },
                                                [this](float v) { m_CurrentScrollingYOffset = v; },
                                                RACING_MODE_SCROLLING_FINAL_Y_OFFSET, m_RacingModeIntroSequenceDuration)
                                  .SetEase(Ease::Linear)
                                  .SetUpdate(UpdateType::Manual)
                                  .OnUpdate([this] { UpdateScrollingLightsMaterialOffset(); });
}

// Does nothing without a private material, which is the case before Initialize, after CleanUp, or
// when the racing renderer or its material is missing.
void StartPieceScrollingLightsHandler::UpdateScrollingLightsMaterialOffset() {
    if (m_RacingModeDuplicatedMaterial)
        m_RacingModeDuplicatedMaterial->SetTextureOffset(SHADER_MAIN_TEXTURE_KEY,
                                                         Engine::Vector2(0.0f, m_CurrentScrollingYOffset));
}

void StartPieceScrollingLightsHandler::CleanUp() {
    m_ScrollingLightTweener.Kill();
    if (m_RacingModeDuplicatedMaterial) {
        // The original goes back only while the renderer still carries the private copy, so a
        // material assigned by other code in the meantime is kept.
        if (Engine::Renderer* racing = m_RacingModeRenderer.get())
            if (racing->sharedMaterial() == m_RacingModeDuplicatedMaterial)
                racing->setMaterial(m_RacingModeSharedMaterial);
        m_RacingModeDuplicatedMaterial.reset();
        m_RacingModeSharedMaterial.reset();
    }
}

// --- Arch lights ---------------------------------------------------------------------

void StartPieceArchLightsHandler::DescribeFields(Engine::FieldTable<StartPieceArchLightsHandler>& f) {
    f.Field("m_Step1VisualContainer", &StartPieceArchLightsHandler::m_Step1VisualContainer);
    f.Field("m_Step2VisualContainer", &StartPieceArchLightsHandler::m_Step2VisualContainer);
    f.Field("m_Step3VisualContainer", &StartPieceArchLightsHandler::m_Step3VisualContainer);
    f.Field("m_DelayBetweenSequenceSteps", &StartPieceArchLightsHandler::m_DelayBetweenSequenceSteps);
}

// Sets the three steps together, for the resting look and the dark start; the intro lights them
// singly through the TurnOnStep methods.
void StartPieceArchLightsHandler::SetStepsActive(bool active) {
    StartPieceLookSetActive(m_Step1VisualContainer.get(), active);
    StartPieceLookSetActive(m_Step2VisualContainer.get(), active);
    StartPieceLookSetActive(m_Step3VisualContainer.get(), active);
}

void StartPieceArchLightsHandler::Initialize() { SetStepsActive(InBuilderMode()); }

void StartPieceArchLightsHandler::PrepareForIntroSequence() { SetStepsActive(false); }

void StartPieceArchLightsHandler::PlayRaceModeIntroSequence() {
    // Initialize has already lit the whole arch in the builder, so there is nothing to build up.
    if (InBuilderMode()) return;
    using namespace Engine::Tweening;
    m_RaceingModeIntroSequence.Kill();
    // The two delays add up: at 0.25 s each, the last step lights 0.5 s after the first.
    m_RaceingModeIntroSequence = Tweens::NewSequence()
                                     .AppendCallback([this] { TurnOnStep1Visuals(); })
                                     .AppendInterval(m_DelayBetweenSequenceSteps)
                                     .AppendCallback([this] { TurnOnStep2Visuals(); })
                                     .AppendInterval(m_DelayBetweenSequenceSteps)
                                     .AppendCallback([this] { TurnOnStep3Visuals(); })
                                     .SetUpdate(UpdateType::Manual)
                                     .SetTarget(static_cast<const Engine::Object*>(this));
}

void StartPieceArchLightsHandler::TurnOnStep1Visuals() { StartPieceLookSetActive(m_Step1VisualContainer.get(), true); }
void StartPieceArchLightsHandler::TurnOnStep2Visuals() { StartPieceLookSetActive(m_Step2VisualContainer.get(), true); }
void StartPieceArchLightsHandler::TurnOnStep3Visuals() { StartPieceLookSetActive(m_Step3VisualContainer.get(), true); }

// Also stops steps that are still waiting, so no container lights up after clean-up.
void StartPieceArchLightsHandler::CleanUp() { m_RaceingModeIntroSequence.Kill(); }

// --- Spot lights ---------------------------------------------------------------------

void StartPieceSpotLightsHandler::DescribeFields(Engine::FieldTable<StartPieceSpotLightsHandler>& f) {
    f.Field("m_LightOnRenderers", &StartPieceSpotLightsHandler::m_LightOnRenderers);
    f.Field("m_LightOffRenderers", &StartPieceSpotLightsHandler::m_LightOffRenderers);
}

// The two lists are always set to opposite states, so a lamp modelled as an on and an off renderer
// shows one of them. The flag is stored even when both lists are empty.
void StartPieceSpotLightsHandler::SetSpotLightStatus(bool isOn) {
    m_IsOn = isOn;
    for (const auto& renderer : m_LightOnRenderers) StartPieceLookSetRendererActive(renderer.get(), isOn);
    for (const auto& renderer : m_LightOffRenderers) StartPieceLookSetRendererActive(renderer.get(), !isOn);
}

// --- Optional meshes -----------------------------------------------------------------

void StartPieceOptionalMeshHandler::DescribeFields(Engine::FieldTable<StartPieceOptionalMeshHandler>& f) {
    f.Field("m_BuilderModeOptionalObjects", &StartPieceOptionalMeshHandler::m_BuilderModeOptionalObjects);
    f.Field("m_RacingModeOptionalObjects", &StartPieceOptionalMeshHandler::m_RacingModeOptionalObjects);
}

// The mode is read once per call and applied to both lists; a later change of mode shows only
// after another call. An object in both lists ends with the racing list's state, so in the builder
// it is inactive.
void StartPieceOptionalMeshHandler::UpdateObjectsStatus() {
    const bool builder = InBuilderMode();
    for (const auto& object : m_BuilderModeOptionalObjects) StartPieceLookSetActive(object.get(), builder);
    for (const auto& object : m_RacingModeOptionalObjects) StartPieceLookSetActive(object.get(), !builder);
}

}  // namespace Tamsel::Racing
