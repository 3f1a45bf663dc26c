/*
 * Routes builder touches into a state machine and then on to listeners. Touches on the stage
 * itself and touches on a grid object meet in the same three handlers, the former with a null
 * object. The state machine lives on a child node, is created on first need, and is started by
 * Initialize, which does nothing outside a builder scene. From then on Update and LateUpdate step
 * it, and CleanUp stops it, gives up the touch registration and drops the listeners.
 */
#include "game/builder/StageTouchManager.h"

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/StageTouchManagerStates.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"

namespace Tamsel::Racing {

StageTouchManager::StageTouchManager() = default;
StageTouchManager::~StageTouchManager() = default;

// Builds the context once and returns at once on later calls. The setters call it as well as
// Initialize, so a manager or camera handler can be assigned before the context has been started.
void StageTouchManager::EnsureContext() {
    if (m_StageTouchManagerContext.get() != nullptr) return;
    auto* node = Engine::GameObject::Create("StageTouchManagerContext", transform());
    auto* context = node->AddComponent<StageTouchManagerContext>();
    // The state type appears nowhere in the parameters and cannot be deduced, hence the explicit
    // operator() calls below. Each state gets its id before it joins the context.
    const auto add = [&]<typename TState>(std::string_view id) {
        auto* state = node->AddComponent<TState>();
        state->SetStageTouchManagerStateID(id);
        context->AddState(state);
        return state;
    };
    context->SetInitialState(add.operator()<StageTouchManagerInactiveState>(eStageTouchManagerStateID::INACTIVE));
    add.operator()<StageTouchManagerConfirmingTouchState>(eStageTouchManagerStateID::CONFIRMING_TOUCH);
    add.operator()<StageTouchManagerDragState>(eStageTouchManagerStateID::DRAG);
    add.operator()<StageTouchManagerGridTouchState>(eStageTouchManagerStateID::GRID_TOUCH);
    add.operator()<StageTouchManagerPinchZoomState>(eStageTouchManagerStateID::PINCH_ZOOM);
    add.operator()<StageTouchManagerSwipeState>(eStageTouchManagerStateID::SWIPE);
    m_StageTouchManagerContext = context;
}

// Each part is guarded by its own check, so a repeated call adds no second context, touch
// registration or collider, and a call after CleanUp restores what was released.
void StageTouchManager::Initialize() {
    if (GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>() == nullptr) return;
    EnsureContext();
    StageTouchManagerContext* context = m_StageTouchManagerContext.get();
    GridHandler* grid = RacingServices::Get<GridHandler>();
    if (!context->IsInitialized()) {
        ParameterDictionary parameters;
        parameters.emplace(std::string(StageTouchManagerContext::GRID_OBJECT_MANAGER_KEY),
                           RacingServices::Get<Racing::GridObjectManager>());
        parameters.emplace(std::string(StageTouchManagerContext::GRID_HANDLER_KEY), grid);
        parameters.emplace(std::string(StageTouchManagerContext::GRID_LOADER_KEY),
                           RacingServices::Get<Grids::GridLoader>());
        // Update and LateUpdate of this class step the context themselves, so its own engine
        // update is switched off before it starts; otherwise it would be stepped from two places.
        context->SetUseEngineUpdate(false);
        context->Initialize(parameters);
    }
    if (!m_TouchComponent) {
        m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, false);
        // A pinch needs two fingers at once, so the handler has to accept more than one touch.
        // This is set before registration, ahead of the first touch that can arrive.
        m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
        m_TouchComponent->RegisterTouchComponent(Input::TouchPriority::High);
    }
    if (m_Collider.get() == nullptr) {
        auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
        const Racing::Grid* tiles = grid != nullptr ? grid->GetGrid() : nullptr;
        if (tiles != nullptr) {
            const Engine::Vector3 tile = tiles->ReferenceTileSize();
            const Engine::BoxCollider* gridCollider = grid->GridCollider();
            // The centre is taken in world space, from the grid's collider if there is one and
            // otherwise from the handler. A collider's centre is local to its object, hence the
            // conversion below.
            const Engine::Vector3 centre =
                gridCollider != nullptr ? gridCollider->bounds().center : grid->GetCenterPosition();
            collider->setCenter(transform()->InverseTransformPoint(centre));
            // The box is a thin slab twice the grid's size in both directions, so touches somewhat
            // outside the grid still land on it. With 10 tiles of width 2 the grid spans 20 and
            // the box 40, reaching 10 past each side.
            collider->setSize({static_cast<float>(tiles->Attributes().m_GridWidth) * 2.0f * tile.x, 0.01f,
                               static_cast<float>(tiles->Attributes().m_GridDepth) * 2.0f * tile.z});
        }
        m_Collider = collider;
    }
}

// The context node and the collider stay in place for a later Initialize. The touch component is
// unregistered before it is destroyed, so the input side is not left with a dead entry.
void StageTouchManager::CleanUp() {
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get();
        context != nullptr && context->IsInitialized())
        context->Cleanup();
    if (m_TouchComponent) {
        m_TouchComponent->UnregisterTouchComponent();
        m_TouchComponent.reset();
    }
    m_OnStageTouchBegan.Clear();
    m_OnStageTouchMoved.Clear();
    m_OnStageTouchEnded.Clear();
}

void StageTouchManager::Update() {
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get();
        context != nullptr && context->IsInitialized())
        context->UpdateContext(Engine::Time::deltaTime());
}

void StageTouchManager::LateUpdate() {
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get();
        context != nullptr && context->IsInitialized())
        context->LateUpdateContext(Engine::Time::deltaTime());
}

// Reads false until Initialize has made the collider.
bool StageTouchManager::IsGridTouchColliderEnabled() const {
    const Engine::BoxCollider* collider = m_Collider.get();
    return collider != nullptr && collider->enabled();
}

// Without a collider the call has no effect, and the value is not kept for later.
void StageTouchManager::SetIsGridTouchColliderEnabled(bool value) {
    if (Engine::BoxCollider* collider = m_Collider.get()) collider->setEnabled(value);
}

// A null argument is allowed and clears the manager. The cast also gives null for an object of the
// wrong type, so both pointers are tested to tell the two cases apart; the wrong type is logged
// and changes nothing.
void StageTouchManager::SetGridObjectManager(Engine::Behaviour* gridObjectManager) {
    auto* manager = dynamic_cast<Racing::GridObjectManager*>(gridObjectManager);
    if (gridObjectManager != nullptr && manager == nullptr) {
        Engine::Debug::LogError("[StageTouchManager] " + gridObjectManager->name() +
                                " cannot take grid-object touches; the router keeps its manager.");
        return;
    }
    EnsureContext();
    m_StageTouchManagerContext->SetGridObjectManager(manager);
}

IStageTouchGridObjectReceiver* StageTouchManager::GridObjectManager() const {
    const StageTouchManagerContext* context = m_StageTouchManagerContext.get();
    return context != nullptr ? context->GetGridObjectManager() : nullptr;
}

void StageTouchManager::AssignDynamicCameraHandler(IDynamicCameraHandler* handler) {
    EnsureContext();
    m_StageTouchManagerContext->SetDynamicCameraHandler(handler);
}

// A context that does not exist and one without a current state both read as INACTIVE, so callers
// need no separate check.
std::string_view StageTouchManager::CurrentStateID() const {
    const StageTouchManagerContext* context = m_StageTouchManagerContext.get();
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? std::string_view(state->StateID()) : eStageTouchManagerStateID::INACTIVE;
}

const Input::TouchEvent& StageTouchManager::MostRecentTouchEvent() const {
    // The result is a reference, so the empty event returned without a context has to outlive the
    // call.
    static const Input::TouchEvent s_None;
    const StageTouchManagerContext* context = m_StageTouchManagerContext.get();
    return context != nullptr ? context->MostRecentTouchEvent() : s_None;
}

// A context that has not been started is left alone, since its initial state is the inactive one
// anyway.
void StageTouchManager::ForceInactiveState() {
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get();
        context != nullptr && context->IsInitialized())
        context->SetState(eStageTouchManagerStateID::INACTIVE);
}

// Returning false declines the touch. The tray check walks from the scene context to the item list
// and treats a missing link as no cell held, so the touch is then taken.
bool StageTouchManager::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return false;
    // A touch that begins while a tray cell is held is the tray's.
    if (const auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>())
        if (const GridTrayController* trays = builder->GetGridTrayController())
            if (const GridTray* tray = trays->GetGridTray())
                if (const GridScrollItemController* list = tray->ScrollItemController();
                    list != nullptr && list->IsContainerCurrentlyHeld())
                    return false;
    // Null stands for a touch that hit no grid object.
    OnGridObjectTouchBegan(nullptr, touchEvent);
    return true;
}

void StageTouchManager::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    if (m_IsEnabled) OnGridObjectTouchMoved(nullptr, touchEvent);
}

void StageTouchManager::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    if (m_IsEnabled) OnGridObjectTouchEnded(nullptr, touchEvent);
}

// The context handles the touch before the listeners are told, so a listener that asks for the
// current state sees the one after this touch. Listeners are called even when no context exists.
// Moves and ends keep the same order.
void StageTouchManager::OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get())
        context->OnObjectTouchBegan(gridObject, touchEvent);
    m_OnStageTouchBegan.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get())
        context->OnObjectTouchMoved(gridObject, touchEvent);
    m_OnStageTouchMoved.Invoke(gridObject, touchEvent);
}

void StageTouchManager::OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (!m_IsEnabled) return;
    if (StageTouchManagerContext* context = m_StageTouchManagerContext.get())
        context->OnObjectTouchEnded(gridObject, touchEvent);
    m_OnStageTouchEnded.Invoke(gridObject, touchEvent);
}

// The context is listed as a field too, so it may already be set when EnsureContext runs, which
// then builds nothing.
void StageTouchManager::DescribeFields(Engine::FieldTable<StageTouchManager>& fields) {
    fields.Field("m_IsEnabled", &StageTouchManager::m_IsEnabled);
    fields.Field("m_StageTouchManagerContext", &StageTouchManager::m_StageTouchManagerContext);
}

}  // namespace Tamsel::Racing
