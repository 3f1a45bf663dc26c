/*
 * Keeps what the touch states share: the latest touch and object, the grid services and the camera
 * handler. A begin, move or end is first recorded here and then forwarded to the current touch
 * state, which may switch the machine or call back into this context while it handles the touch.
 * Initialize has to run before touches are forwarded, and after Cleanup they are merely recorded
 * again.
 */
#include "game/builder/StageTouchManagerContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"

namespace Tamsel::Racing {

namespace {

/// The service under the key when it has the type; none otherwise.
template <typename T>
T* ServiceParameter(const ParameterDictionary& parameters, std::string_view key) {
    // The lookup returns a pointer to the stored pointer, hence the extra dereference; a null
    // result means that no service of this type was found.
    if (T* const* typed = FindParameter<T*>(parameters, key)) return *typed;
    return nullptr;
}

}  // namespace

void StageTouchManagerContext::Initialize(const ParameterDictionary& parameters) {
    m_GridObjectManager = ServiceParameter<GridObjectManager>(parameters, GRID_OBJECT_MANAGER_KEY);
    m_GridHandler = ServiceParameter<GridHandler>(parameters, GRID_HANDLER_KEY);
    m_GridLoader = ServiceParameter<Grids::GridLoader>(parameters, GRID_LOADER_KEY);
    MachineContext::Initialize(parameters);
    // Set last, so a touch that arrives while the states are still being set up is recorded but
    // not forwarded.
    m_IsContextInitialized = true;
}

void StageTouchManagerContext::Cleanup() {
    // Cleared first for the same reason; the services are dropped after the base cleanup, so the
    // states can still reach them during it.
    m_IsContextInitialized = false;
    MachineContext::Cleanup();
    m_MostRecentlyTouchedGridObject = nullptr;
    m_GridObjectManager = nullptr;
    m_GridHandler = nullptr;
    m_GridLoader = nullptr;
    m_DynamicCameraHandler = nullptr;
    m_OnTouchBegan.Clear();
    m_OnTouchEnded.Clear();
}

StageTouchManagerState* StageTouchManagerContext::CurrentStageTouchManagerState() const {
    return dynamic_cast<StageTouchManagerState*>(CurrentState());
}

void StageTouchManagerContext::OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    m_MostRecentlyTouchedGridObject = gridObject;
    // Recorded before the state is called, because DRAG and GRID_TOUCH read this touch in
    // StartState.
    m_MostRecentTouchEvent = touchEvent;
    if (!m_IsContextInitialized) return;
    if (StageTouchManagerState* state = CurrentStageTouchManagerState())
        state->OnObjectTouchBegan(gridObject, touchEvent);
    m_OnTouchBegan.Invoke();
}

void StageTouchManagerContext::OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    m_MostRecentlyTouchedGridObject = gridObject;
    m_MostRecentTouchEvent = touchEvent;
    if (!m_IsContextInitialized) return;
    if (StageTouchManagerState* state = CurrentStageTouchManagerState())
        state->OnObjectTouchMoved(gridObject, touchEvent);
}

void StageTouchManagerContext::OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    // The most recent object is left as the last begin or move set it.
    m_MostRecentTouchEvent = touchEvent;
    if (!m_IsContextInitialized) return;
    if (StageTouchManagerState* state = CurrentStageTouchManagerState())
        state->OnObjectTouchEnded(gridObject, touchEvent);
    m_OnTouchEnded.Invoke();
}

void StageTouchManagerState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // Null for a context of another class, in which case SetTouchState does nothing.
    m_Context = dynamic_cast<StageTouchManagerContext*>(context);
    SetStateID(m_StageTouchManagerStateID);
}

void StageTouchManagerState::SetTouchState(std::string_view id) const {
    if (StageTouchManagerContext* context = m_Context.get()) context->SetState(id);
}

void StageTouchManagerState::DescribeFields(Engine::FieldTable<StageTouchManagerState>& fields) {
    fields.Field("m_StageTouchManagerStateID", &StageTouchManagerState::m_StageTouchManagerStateID);
}

}  // namespace Tamsel::Racing
