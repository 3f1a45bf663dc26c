/*
 * Runs the intro of a puzzle scene as a builder-mode state: it drives a puzzle intro context, lets
 * the player skip it, and fades decoration buildings that the camera comes close to.
 * Initialisation shows the skip button and listens to it, starting the state initialises the intro
 * context, and each update advances that context before fading by the camera's position. The list
 * of faded renderers is shared between the fading and the restoring, which hands the original
 * materials back. Both the end of the intro and the clean-up restore the buildings and drop the
 * skip listener, so either may come first.
 */
#include "game/puzzles/PuzzleModeIntroState.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/puzzles/PuzzleIntroContext.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

namespace {

// Passes a null builder through as a null UI manager, so callers need only one check.
BuilderModeUIManager* UIOf(const BuilderModeContext* builder) {
    return builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
}

}  // namespace

void PuzzleModeIntroState::Initialize(MachineContext* context) {
    BuilderModeIntroSequenceState::Initialize(context);
    BuilderModeUIManager* ui = UIOf(CurrentBuilderModeContext());
    if (ui == nullptr) return;
    if (UI::UIButton* skip = ui->m_SkipButton.get()) skip->gameObject()->SetActive(true);
    // Listening begins here, before StartState has run, which is why OnSkipPressed checks that the
    // state is active.
    ListenToSkip(true);
    if (EliteUIPanel* panel = ui->m_SkipButtonPanel.get()) panel->Show(false, true);
}

// Adds or removes the skip handler and records the result in m_ListensToSkip, which CleanUp reads.
// Without a button the flag is false whatever was asked for.
void PuzzleModeIntroState::ListenToSkip(bool listen) {
    BuilderModeUIManager* ui = UIOf(CurrentBuilderModeContext());
    UI::UIButton* skip = ui != nullptr ? ui->m_SkipButton.get() : nullptr;
    if (skip == nullptr) {
        m_ListensToSkip = false;
        return;
    }
    // Removing first keeps the handler registered at most once, so a repeated call with true
    // cannot make one press skip twice.
    skip->ButtonFiredResponse.Remove({this, &PuzzleModeIntroState::OnSkipPressed});
    if (listen) skip->ButtonFiredResponse.Add({this, &PuzzleModeIntroState::OnSkipPressed});
    m_ListensToSkip = listen;
}

void PuzzleModeIntroState::OnSkipPressed() {
    if (PuzzleIntroContext* intro = m_PuzzleIntroContext.get(); intro != nullptr && IsStateActive()) intro->SkipIntro();
}

void PuzzleModeIntroState::StartState() {
    // The intro context is initialised ahead of the base start, so it is ready for whatever the
    // base sets going.
    if (PuzzleIntroContext* intro = m_PuzzleIntroContext.get()) intro->Initialize();
    BuilderModeIntroSequenceState::StartState();
}

// With no intro context the state ends at once, since nothing else would move it on.
void PuzzleModeIntroState::TriggerIntro() {
    if (PuzzleIntroContext* intro = m_PuzzleIntroContext.get())
        intro->SetState(ePuzzleIntroStateID::START_PIECE);
    else
        EndState();  // nothing to present
}

void PuzzleModeIntroState::UpdateState(float deltaTime) {
    BuilderModeIntroSequenceState::UpdateState(deltaTime);
    // The intro advances before the camera position is read below, so the fade uses any camera
    // move made in this update.
    if (PuzzleIntroContext* intro = m_PuzzleIntroContext.get()) intro->UpdateContext(deltaTime);
    const BuilderModeContext* builder = CurrentBuilderModeContext();
    const BuilderModeCameraController* camera =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    if (const Engine::Camera* main = camera != nullptr ? camera->MainCamera() : nullptr)
        FadeBuildings(main->transform()->position());
}

// Maps a squared distance to an alpha: 1 at SQR_DISTABCE_MAX_THRESHOLD, 0 at
// SQR_DISTANCE_MIN_THRESHOLD, clamped outside them and linear in the squared distance. Were the
// two 400 and 100, a squared distance of 250 would give 1 - (-150 / -300) = 0.5. The thresholds
// must differ, or the division is by zero.
float PuzzleModeIntroState::FadeAlpha(float squaredDistance) {
    return 1.0f - Engine::Mathf::Clamp01((squaredDistance - SQR_DISTABCE_MAX_THRESHOLD) /
                                         (SQR_DISTANCE_MIN_THRESHOLD - SQR_DISTABCE_MAX_THRESHOLD));
}

// Works in two passes: the first updates which renderers are in the faded list, swapping materials
// only when one enters or leaves, and the second sets the alpha of all those listed on every call.
void PuzzleModeIntroState::FadeBuildings(Engine::Vector3 cameraPosition) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    const std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find(BUILDING_FADE_SHADER_NAME);
    auto faded = [this](const Engine::MeshRenderer* renderer) {
        return std::find_if(m_FadedBuildingRenderers.begin(), m_FadedBuildingRenderers.end(),
                            [renderer](const auto& ref) { return ref.get() == renderer; });
    };
    for (const Engine::Ref<GridObject>& deco : m_DecoGridObjects) {
        const GridObject* object = deco.get();
        const AssetVisual* visual = object != nullptr ? object->Visual() : nullptr;
        if (visual == nullptr) continue;
        for (Engine::MeshRenderer* renderer :
             visual->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            // This is a squared distance, measured from the centre of the bounds, so it may only
            // be compared with squared thresholds.
            const float distance = (renderer->bounds().center - cameraPosition).sqrMagnitude();
            const auto found = faded(renderer);
            // A renderer exactly at the threshold meets neither condition and keeps its present
            // state.
            if (distance < SQR_DISTABCE_MAX_THRESHOLD && found == m_FadedBuildingRenderers.end()) {
                m_FadedBuildingRenderers.emplace_back(renderer);
                // Duplication has to precede the shader change, which acts on the renderer's
                // shared materials and would otherwise reach other objects using them.
                if (duplicator != nullptr) duplicator->DuplicateRendererMaterials(renderer);
                if (shader)
                    for (const std::shared_ptr<Engine::Material>& material : renderer->sharedMaterials())
                        if (material) material->setShader(shader);
            } else if (distance > SQR_DISTABCE_MAX_THRESHOLD && found != m_FadedBuildingRenderers.end()) {
                if (duplicator != nullptr) duplicator->RevertRenderer(renderer);
                // The iterator is still valid because this branch adds nothing to the list; the
                // next renderer does its own search.
                m_FadedBuildingRenderers.erase(found);
            }
        }
    }
    for (const Engine::Ref<Engine::MeshRenderer>& ref : m_FadedBuildingRenderers) {
        Engine::MeshRenderer* renderer = ref.get();
        // A listed renderer may have been destroyed since it was added, so its reference is
        // checked.
        if (renderer == nullptr) continue;
        const float alpha = FadeAlpha((renderer->bounds().center - cameraPosition).sqrMagnitude());
        // The alpha goes through a property block, which overrides the colour for this renderer
        // without editing its materials.
        m_PropertyBlock.SetColor("_Color", Engine::Color(1.0f, 1.0f, 1.0f, alpha));
        renderer->SetPropertyBlock(m_PropertyBlock);
    }
}

// Clearing the list makes a second call do nothing, so OnIntroDone and CleanUp can both call it.
void PuzzleModeIntroState::RestoreFadedBuildings() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const Engine::Ref<Engine::MeshRenderer>& ref : m_FadedBuildingRenderers)
            if (ref.get() != nullptr) duplicator->RevertRenderer(ref.get());
    m_FadedBuildingRenderers.clear();
}

void PuzzleModeIntroState::OnIntroDone() {
    BuilderModeIntroSequenceState::OnIntroDone();
    BuilderModeUIManager* ui = UIOf(CurrentBuilderModeContext());
    if (ui != nullptr) ui->ShowGameFlowButtons(false);
    RestoreFadedBuildings();
    ListenToSkip(false);
    if (ui != nullptr) {
        if (UI::UIButton* skip = ui->m_SkipButton.get()) skip->gameObject()->SetActive(false);
        if (EliteUIPanel* panel = ui->m_SkipButtonPanel.get()) panel->Hide(false, true);
    }
    const auto* manager = RacingServices::Get<GridObjectManager>();
    // The end piece's billboard starts only once the intro is done, and a missing manager, piece
    // or component just leaves it out.
    if (GridObject* end = manager != nullptr ? manager->GetUniqueGridObject(END_PIECE_NAME) : nullptr)
        if (auto* billboard = end->GetGridObjectComponent<Grids::Component::BillboardVisualComponent>())
            billboard->StartBillboard();
}

void PuzzleModeIntroState::CleanUp() {
    BuilderModeIntroSequenceState::CleanUp();
    // The state can be cleaned up without ever having started, in which case the intro context was
    // not initialised here and is left alone.
    if (PuzzleIntroContext* intro = m_PuzzleIntroContext.get(); intro != nullptr && intro->IsInitialized())
        intro->Cleanup();
    RestoreFadedBuildings();
    // Still true when the intro never reached OnIntroDone, which otherwise has removed the handler
    // already.
    if (m_ListensToSkip) ListenToSkip(false);
}

void PuzzleModeIntroState::DescribeFields(Engine::FieldTable<PuzzleModeIntroState>& fields) {
    fields.Field("m_PuzzleIntroContext", &PuzzleModeIntroState::m_PuzzleIntroContext);
    fields.Field("m_DecoGridObjects", &PuzzleModeIntroState::m_DecoGridObjects);
}

}  // namespace Tamsel::Racing
