/*
 * Measures idle time in the builder and then switches it to the track camera. Entering or leaving
 * the enabled states starts or stops both the timer and the touch subscription, touches interrupt
 * the count, and UpdateHandler feeds it frame time. OnTimerDone checks the conditions once more
 * before it changes the state. Until Initialize has been given a context, UpdateHandler does
 * nothing.
 */
#include "game/builder/TrackBeautyShotHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/FTUXController.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

const std::array<std::string_view, 3>& TrackBeautyShotHandler::BEAUTY_SHOT_ENABLED_STATES() {
    static const std::array<std::string_view, 3> states = {eBuilderModeStateID::PLAY.Value(),
                                                           eBuilderModeStateID::PAINTING.Value(),
                                                           eBuilderModeStateID::CAR_TRAY.Value()};
    return states;
}

TrackBeautyShotHandler::TrackBeautyShotHandler() { m_Timer.SetIsHandlingPauseManager(true); }

TrackBeautyShotHandler::~TrackBeautyShotHandler() { CleanUp(); }

void TrackBeautyShotHandler::Initialize(BuilderModeContext* context) {
    // Drops the subscriptions to an earlier context first, so a second Initialize does not leave
    // this handler registered there.
    CleanUp();
    m_BuilderModeContext = context;
    if (context == nullptr) return;
    context->OnContextStatusUpdated().Add({this, &TrackBeautyShotHandler::OnContextStatusUpdated});
    m_Timer.OnDone = [this] { OnTimerDone(); };
    // Starting from false makes the direct call below count as an entry: a context already in PLAY
    // starts the timer and the touch subscription at once, without waiting for the next status
    // event.
    m_WasInEnabledState = false;
    OnContextStatusUpdated();
}

bool TrackBeautyShotHandler::IsInEnabledState() const {
    const MachineState* state = m_BuilderModeContext != nullptr ? m_BuilderModeContext->CurrentState() : nullptr;
    if (state == nullptr) return false;
    const auto& states = BEAUTY_SHOT_ENABLED_STATES();
    return std::find(states.begin(), states.end(), std::string_view(state->StateID())) != states.end();
}

void TrackBeautyShotHandler::OnContextStatusUpdated() {
    const bool enabled = IsInEnabledState();
    // Only a change between enabled and not enabled acts. Going from PLAY to PAINTING is enabled
    // both times, so neither branch runs and the count goes on.
    if (enabled && !m_WasInEnabledState) {
        m_Timer.Start(BEAUTY_SHOT_DELAY);
        ListenToTouches(true);
    } else if (!enabled && m_WasInEnabledState) {
        m_Timer.Stop();
        ListenToTouches(false);
    }
    m_WasInEnabledState = enabled;
}

void TrackBeautyShotHandler::ListenToTouches(bool listen) {
    if (Input::TouchManager::IsInstanceNull()) {
        m_ListensToTouches = false;
        return;
    }
    Input::TouchManager* touches = Input::TouchManager::Instance();
    // Removing before adding keeps a repeated call from registering the same handlers twice.
    touches->OnTouchBegan.Remove({this, &TrackBeautyShotHandler::OnTouchBegan});
    touches->OnTouchEnded.Remove({this, &TrackBeautyShotHandler::OnTouchEnded});
    if (listen) {
        touches->OnTouchBegan.Add({this, &TrackBeautyShotHandler::OnTouchBegan});
        touches->OnTouchEnded.Add({this, &TrackBeautyShotHandler::OnTouchEnded});
    }
    m_ListensToTouches = listen;
}

bool TrackBeautyShotHandler::IsBuilderViewOnTop() const {
    if (Flow::FlowManager::IsInstanceNull() || m_BuilderModeContext == nullptr) return false;
    const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
    // Views are told apart by scene: a current view from a scene other than the context's counts
    // as lying over the builder.
    return view != nullptr && view->gameObject()->scene() == m_BuilderModeContext->gameObject()->scene();
}

void TrackBeautyShotHandler::UpdateHandler(float deltaTime) {
    if (m_BuilderModeContext == nullptr) return;
    if (IsBuilderViewOnTop())
        m_Timer.UpdateTimer(deltaTime);
    else
        m_Timer.Start(BEAUTY_SHOT_DELAY);
}

void TrackBeautyShotHandler::OnTouchBegan(Input::TouchEvent /*touch*/) { m_Timer.Stop(); }

// With two fingers down, lifting the first still reports 2 and starts nothing; lifting the second
// reports 1 and starts the full delay.
void TrackBeautyShotHandler::OnTouchEnded(Input::TouchEvent /*touch*/) {
    // The ending finger still counts: the count restarts with the last one.
    if (Engine::Input::touchCount() < 2) m_Timer.Start(BEAUTY_SHOT_DELAY);
}

void TrackBeautyShotHandler::OnTimerDone() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    // Nothing here starts the count again; that is left to a later touch end, a new entry into an
    // enabled state or another view on top.
    if (ftux == nullptr || !ftux->IsFtuxCompleted()) return;
    // The timer also runs on behind a popup that has just closed; only a
    // building state hands over to the track camera.
    if (!IsInEnabledState() || m_BuilderModeContext == nullptr) return;
    // The selection and the running touches are ended before the state changes, so neither is
    // carried into the track camera.
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->ForceDeselectGridObject();
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    m_BuilderModeContext->SetState(eBuilderModeStateID::TRACK_CAMERA);
}

void TrackBeautyShotHandler::CleanUp() {
    if (m_ListensToTouches) ListenToTouches(false);
    if (m_BuilderModeContext != nullptr)
        m_BuilderModeContext->OnContextStatusUpdated().Remove({this, &TrackBeautyShotHandler::OnContextStatusUpdated});
    m_BuilderModeContext = nullptr;
    m_Timer.Stop();
    // The callback captures this handler, so it is dropped together with the context. Initialize
    // sets it again.
    m_Timer.OnDone = nullptr;
    m_WasInEnabledState = false;
}

}  // namespace Tamsel::Racing
