/*
 * Keeps a label over a world position by projecting that position through the main camera and back
 * through the interface camera after the builder camera's update. StartBillboard subscribes to the
 * events, loads the visual and prepares its nodes; the touch, selection and painting handlers then
 * meet in OnInteraction, which hides the label and starts the timer that shows it again. Hiding is
 * a change of scale: m_FadeValue is the one factor that the tween writes and the label's local
 * scale follows. CleanUp has to undo the subscriptions, the timer callback and the tween, since
 * they all point back to this component.
 */
#include "game/grid/components/BillboardVisualComponent.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/IStageTouchRouter.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing::Grids::Component {

namespace {

/// The first node called `name` under `root` (itself included), depth first.
Engine::Transform* FindBillboardNode(Engine::Transform* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    if (root->gameObject()->name() == name) return root;
    // Each child's subtree is searched to its end before the next child is tried, so of two nodes
    // with the same name the one in the earlier branch wins.
    for (int i = 0; i < root->childCount(); ++i)
        if (Engine::Transform* found = FindBillboardNode(root->GetChild(i), name)) return found;
    return nullptr;
}

// Setting a layer affects one game object only, so the whole subtree is walked to move the label's
// sprites and texts together.
void SetBillboardLayer(Engine::Transform* root, int layer) {
    if (root == nullptr) return;
    root->gameObject()->setLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) SetBillboardLayer(root->GetChild(i), layer);
}

// Tests for the manager before asking for its instance, and gives null when there is none;
// UpdateComponentPosition then skips its pass.
Engine::Camera* BillboardInterfaceCamera() {
    return ::Tamsel::Cameras::CameraManager::IsInstanceNull()
               ? nullptr
               : ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
}

}  // namespace

// Only configured values are registered. Runtime state such as the fade value, the timer and the
// nodes to flip is rebuilt by StartBillboard and SetupVisual.
void BillboardVisualComponent::DescribeFields(Engine::FieldTable<BillboardVisualComponent>& fields) {
    fields.Field("m_BillboardWorldContainer", &BillboardVisualComponent::m_BillboardWorldContainer);
    fields.Field("m_DepthZ", &BillboardVisualComponent::m_DepthZ);
    fields.Field("m_HideEase", &BillboardVisualComponent::m_HideEase);
    fields.Field("m_HideOnGridObjectInteraction", &BillboardVisualComponent::m_HideOnGridObjectInteraction);
    fields.Field("m_FadeAtStart", &BillboardVisualComponent::m_FadeAtStart);
    fields.Field("m_VisualAssetLink", &BillboardVisualComponent::m_VisualAssetLink);
}

void BillboardVisualComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    m_ShowTimer.SetIsHandlingPauseManager(true);
    // The callback captures this component, which is why CleanUp stops the timer and empties
    // OnDone. Initialize sets it again for the next use.
    m_ShowTimer.OnDone = [this]() { ShowVisual(); };
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const bool isBuilder = scene != nullptr && scene->IsBuilderMode();
    const IStageTouchRouter* touches = RacingServices::Get<IStageTouchRouter>();
    if (isBuilder && touches != nullptr && touches->IsEnabled()) StartBillboard();
}

void BillboardVisualComponent::StartBillboard() {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    m_IsBuilderMode = scene != nullptr && scene->IsBuilderMode();
    // Reset before SetupVisual runs, because that method scales the label by this factor.
    m_FadeValue = 1.0f;
    if (m_BillboardWorldContainer.get() != nullptr) m_BillboardWorldContainer->gameObject()->SetActive(m_IsBuilderMode);
    if (!m_IsBuilderMode) return;
    // Subscribes before the visual is known to exist. The handlers cope with a missing label:
    // ApplyFade and UpdateComponentPosition both test m_LabelContainer.
    Listen(true);

    // The flag is set before the load, so an empty path or a failed load is not tried again on a
    // later start. An instance that was made is kept in m_Visual and reused.
    if (!m_VisualLoaded) {
        m_VisualLoaded = true;
        Engine::GameObject* visualTemplate =
            m_VisualAssetLink.empty() ? nullptr : Engine::Resources::Load<Engine::GameObject>(m_VisualAssetLink);
        if (visualTemplate != nullptr) m_Visual = Engine::Instantiate(visualTemplate, transform());
    }
    if (m_Visual.get() == nullptr) return;
    m_Visual->SetActive(true);
    SetupVisual(m_Visual.get());
    if (m_FadeAtStart) {
        // The tween runs from the current factor, which is 1 at this point. Without the drop to 0
        // it would go from 1 to 1 and no fade-in would be seen.
        ApplyFade(0.0f);
        FadeVisual(1.0f, FADE_DURATION);
    }
}

void BillboardVisualComponent::SetupVisual(Engine::GameObject* visual) {
    m_LabelContainer = visual->transform();
    // With false the label keeps its local values instead of its world placement; the three lines
    // below then reset them, so nothing from the template's own placement remains.
    if (m_BillboardWorldContainer.get() != nullptr) m_LabelContainer->SetParent(m_BillboardWorldContainer.get(), false);
    m_LabelContainer->setLocalPosition(Engine::Vector3::zero);
    m_LabelContainer->setLocalRotation(Engine::Quaternion::identity);
    m_LabelContainer->setLocalScale(Engine::Vector3::one * m_FadeValue);
    // StartBillboard can run again on the same visual, and a node listed twice would be turned by
    // 180 degrees twice, which cancels the flip.
    m_NodesToFlip.clear();
    for (std::string_view name : {VISUAL_CONTAINER_NAME, TEXT_SPRITE_NAME})
        if (Engine::Transform* node = FindBillboardNode(m_LabelContainer.get(), name)) m_NodesToFlip.emplace_back(node);
    m_MaxHeightAnchor = FindBillboardNode(m_LabelContainer.get(), MAX_HEIGHT_ANCHOR_NAME);
    const int interfaceLayer = Engine::LayerMask::NameToLayer(INTERFACE_LAYER_NAME);
    // A negative index means that the layer name is not defined; the label then keeps the layers
    // of its template.
    if (interfaceLayer >= 0) SetBillboardLayer(m_LabelContainer.get(), interfaceLayer);
}

void BillboardVisualComponent::Listen(bool listen) {
    // Makes repeated calls harmless: a second StartBillboard adds no second set of handlers, and
    // CleanUp on a component that never started removes nothing.
    if (listen == m_IsListening) return;
    m_IsListening = listen;
    IStageTouchRouter* touches = RacingServices::Get<IStageTouchRouter>();
    GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
    BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>();
    // The handlers are built from the same object and method for adding and for removing, so that
    // the removal matches what was added. The services are looked up anew each time, and one that
    // is absent is skipped.
    const IStageTouchRouter::GridObjectTouchEvent::Handler onTouch{this, &BillboardVisualComponent::OnStageTouchMoved};
    const GridObjectManager::GridObjectCallback::Handler onSelected{this,
                                                                    &BillboardVisualComponent::OnGridObjectSelected};
    const BuilderModeCameraController::PostUpdateHandler onCamera{this, &BillboardVisualComponent::OnCameraPostUpdate};
    using Utilities::GameEventDispatcher;
    if (listen) {
        if (touches != nullptr) touches->OnStageTouchMoved().Add(onTouch);
        if (objects != nullptr) objects->OnGridObjectSelectedCallback().Add(onSelected);
        if (camera != nullptr) camera->AddOnCameraPostUpdate(onCamera);
        GameEventDispatcher::AddEventHandler<GridPainterEvent>({this, &BillboardVisualComponent::OnGridPainterEvent});
    } else {
        if (touches != nullptr) touches->OnStageTouchMoved().Remove(onTouch);
        if (objects != nullptr) objects->OnGridObjectSelectedCallback().Remove(onSelected);
        if (camera != nullptr) camera->RemoveOnCameraPostUpdate(onCamera);
        GameEventDispatcher::RemoveEventHandler<GridPainterEvent>(
            {this, &BillboardVisualComponent::OnGridPainterEvent});
    }
}

void BillboardVisualComponent::OnStageTouchMoved(GridObject*, const Input::TouchEvent&) { OnInteraction(); }
void BillboardVisualComponent::OnGridObjectSelected(GridObject*) { OnInteraction(); }
void BillboardVisualComponent::OnGridPainterEvent(GridPainterEvent& painterEvent) {
    // Other painting states are ignored, so a stroke hides the label once, when it starts.
    if (painterEvent.PaintingState() == GridPainterEvent::ePaintingState::PAINTING_STARTED) OnInteraction();
}
void BillboardVisualComponent::OnInteraction() {
    if (m_HideOnGridObjectInteraction) HideVisual();
}

void BillboardVisualComponent::ShowVisual() { FadeVisual(1.0f, FADE_DURATION); }

void BillboardVisualComponent::HideVisual() {
    FadeVisual(0.0f, FADE_DURATION);
    // Runs even when FadeVisual ignored the call because a fade was playing. The wait therefore
    // counts from the last interaction: with touches at 0 and 3 seconds, the label starts to
    // return at 8 seconds, not at 5.
    m_ShowTimer.Start(TIMER_DURATION);
}

void BillboardVisualComponent::FadeVisual(float fadeValue, float fadeDuration) {
    if (m_FadeTween.IsActive()) return;
    // The tween reads and writes through lambdas that hold this component, so it must not outlive
    // it; CleanUp kills it.
    m_FadeTween =
        Engine::Tweening::Tweens::To<float>([this]() { return m_FadeValue; }, [this](float value) { ApplyFade(value); },
                                            fadeValue, fadeDuration)
            .SetEase(m_HideEase)
            .SetTarget(this);
}

void BillboardVisualComponent::ApplyFade(float fadeValue) {
    m_FadeValue = fadeValue;
    if (m_LabelContainer.get() != nullptr) m_LabelContainer->setLocalScale(Engine::Vector3::one * fadeValue);
}

bool BillboardVisualComponent::UpdateComponentPosition() {
    const BuilderModeCameraController* controller = RacingServices::Get<BuilderModeCameraController>();
    Engine::Camera* worldCamera = controller != nullptr ? controller->MainCamera() : nullptr;
    Engine::Camera* interfaceCamera = BillboardInterfaceCamera();
    if (worldCamera == nullptr || interfaceCamera == nullptr || m_LabelContainer.get() == nullptr ||
        m_BillboardWorldContainer.get() == nullptr)
        return false;
    // The world container stays with the object and supplies the position, while the label itself
    // is moved to the matching place in front of the interface camera.
    const Engine::Vector3 onScreen = worldCamera->WorldToScreenPoint(m_BillboardWorldContainer->position());
    Engine::Vector3 position = interfaceCamera->ScreenToWorldPoint(onScreen);
    // Replaces the depth that came out of the projection, so the label's distance does not vary
    // with that of the object from the main camera.
    position.z = m_DepthZ;
    m_LabelContainer->setPosition(position);
    if (m_MaxHeightAnchor.get() != nullptr) {
        // Viewport height runs from 0 at the bottom to 1 at the top. The anchor is a node of the
        // label, so it is measured only after the label has been moved.
        const float top = interfaceCamera->WorldToViewportPoint(m_MaxHeightAnchor->position()).y;
        const bool outside = top < 0.0f || top > 1.0f;
        // Turns the nodes only when the state changes. A top at 1.1 flips them once and sets
        // m_IsReversed; further passes at 1.1 do nothing; at 0.6 they turn another 180 degrees and
        // stand upright again.
        if (outside != m_IsReversed) {
            for (const Engine::Ref<Engine::Transform>& node : m_NodesToFlip)
                if (node.get() != nullptr) node->Rotate(Engine::Vector3(0.0f, 0.0f, 180.0f));
            m_IsReversed = outside;
        }
    }
    // Overwrites the container's rotation on each pass, which is why the flip is applied to the
    // named nodes instead.
    m_LabelContainer->setForward(-interfaceCamera->transform()->forward());
    return false;
}

void BillboardVisualComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    // The timer has no clock of its own and advances only here; the position is updated from the
    // camera callback instead.
    m_ShowTimer.UpdateTimer(deltaTime);
}

void BillboardVisualComponent::CleanUp() {
    // Handlers, timer and tween go first, so none of them can call into the component while its
    // references are being dropped. m_Visual stays set, and a later StartBillboard prepares it
    // again.
    Listen(false);
    m_ShowTimer.Stop();
    m_ShowTimer.OnDone = nullptr;
    if (m_FadeTween.IsActive()) m_FadeTween.Kill();
    GridObjectComponent::CleanUp();
    m_LabelContainer = nullptr;
    m_MaxHeightAnchor = nullptr;
    m_NodesToFlip.clear();
}

}  // namespace Tamsel::Racing::Grids::Component
