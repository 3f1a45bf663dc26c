/*
 * Runs the basic-tracks step of the onboarding, from the intro line to the unlocking of the next
 * step. StartState takes one of two ways into the drag hint: a scrollable tray first gets an
 * observed scroll, while any other tray gives the hint as soon as its panel has come in. From then
 * on race configuration updates drive the state, and the number of connected pieces decides
 * between the hint, the arch arrow, the race button's wait and the end. EndState and CancelState
 * both finish in ProcessEndState, which hides the arrow and removes the callbacks.
 */
#include "game/builder/BuilderFtuxBasicTracksTabState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxCarTabState.h"
#include "game/builder/BuilderFtuxStuntTracksTabState.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, BuilderFtuxBasicTracksTabState::INTRO_VO,
                     BuilderFtuxBasicTracksTabState::CONNECTING_TRACK_VO);

using Ftux::eFtuxStepsType;

namespace {

constexpr int kBasicTracksStep = static_cast<int>(eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);

GridTray* TrayPanel(GridTrayController* tray) { return tray != nullptr ? tray->GetGridTray() : nullptr; }

}  // namespace

void BuilderFtuxBasicTracksTabState::StartState() {
    BuilderFtuxState::StartState();
    // At any other step the state ends before it plays the intro or listens to race updates.
    if (CurrentStep() != kBasicTracksStep) {
        EndState();
        return;
    }
    SubscribeRaceConfiguration();
    VOController::PlayVoiceOver(INTRO_VO, {}, VO_GUARD);
    GridScrollItemController* list = TrayList();
    // A missing list counts as one that cannot scroll, so the hint still gets its callbacks.
    if (list == nullptr || !list->IsScrollable()) {
        AttachCallbacks();
        return;
    }
    if (GridTray* panel = TrayPanel(TrayController()))
        panel->OnCompleteCallback.Add({this, &BuilderFtuxBasicTracksTabState::Trigger360Scroll});
}

// Serves one showing of the tray. A completed hide leaves the handler in place to wait for the
// next show; a completed show removes it, so later openings do not scroll again. The hint then
// follows from OnTrayScrollFinished, or directly when there is no list to scroll.
void BuilderFtuxBasicTracksTabState::Trigger360Scroll(bool isHidden, EliteUIPanel* panel) {
    if (isHidden) return;
    if (panel != nullptr) panel->OnCompleteCallback.Remove({this, &BuilderFtuxBasicTracksTabState::Trigger360Scroll});
    GridScrollItemController* list = TrayList();
    if (list == nullptr) {
        TriggerDragHint();
        return;
    }
    StartObservedTrayScroll(*list);
}

// Call only while m_CallbacksAttached is false, as OnRaceConfigurationUpdated does, or the
// handlers are added a second time.
void BuilderFtuxBasicTracksTabState::AttachCallbacks() {
    if (GridTray* panel = TrayPanel(TrayController()))
        panel->OnCompleteCallback.Add({this, &BuilderFtuxBasicTracksTabState::OnGridTrayAnimationComplete});
    if (auto* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectSelectedCallback().Add({this, &BuilderFtuxBasicTracksTabState::StopHint});
    Utilities::GameEventDispatcher::AddEventHandler<DragHintEndedGameEvent>(
        {this, &BuilderFtuxBasicTracksTabState::OnHintCompleted});
    m_CallbacksAttached = true;
}

// Removes both tray handlers, since Trigger360Scroll may still be waiting for the panel when the
// state is cancelled. For the same reason it can run without an earlier AttachCallbacks.
void BuilderFtuxBasicTracksTabState::DetachCallbacks() {
    if (GridTray* panel = TrayPanel(TrayController())) {
        panel->OnCompleteCallback.Remove({this, &BuilderFtuxBasicTracksTabState::OnGridTrayAnimationComplete});
        panel->OnCompleteCallback.Remove({this, &BuilderFtuxBasicTracksTabState::Trigger360Scroll});
    }
    if (auto* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectSelectedCallback().Remove({this, &BuilderFtuxBasicTracksTabState::StopHint});
    Utilities::GameEventDispatcher::RemoveEventHandler<DragHintEndedGameEvent>(
        {this, &BuilderFtuxBasicTracksTabState::OnHintCompleted});
    StopObservingTrayScroll();
    m_CallbacksAttached = false;
}

void BuilderFtuxBasicTracksTabState::OnGridTrayAnimationComplete(bool isHidden, EliteUIPanel* panel) {
    if (isHidden) return;
    if (panel != nullptr)
        panel->OnCompleteCallback.Remove({this, &BuilderFtuxBasicTracksTabState::OnGridTrayAnimationComplete});
    TriggerDragHint();
}

// The target is worked out afresh on each call, so a repeated hint follows the end of the track as
// it grows. Without a tile to point at, no hint is started.
void BuilderFtuxBasicTracksTabState::TriggerDragHint() {
    const RacePath* path =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    const Tile* target = GridHelper::GetRaceEndNextTile(path);
    HintManager* hints = Hints();
    if (hints == nullptr || target == nullptr) return;
    hints->SetDragTargetPosition(target->transform()->position());
    hints->TriggerHint();
}

void BuilderFtuxBasicTracksTabState::StopHint(GridObject* /*gridObject*/) {
    // Detached before the hint is stopped: if stopping it raises DragHintEndedGameEvent,
    // OnHintCompleted is no longer registered and cannot start the hint again.
    DetachCallbacks();
    if (HintManager* hints = Hints()) hints->StopDragHint();
}

// Each hint that ends starts the next one, so the hint repeats until DetachCallbacks removes this
// handler.
void BuilderFtuxBasicTracksTabState::OnHintCompleted(DragHintEndedGameEvent& /*gameEvent*/) { TriggerDragHint(); }

void BuilderFtuxBasicTracksTabState::HideEndArchArrow() {
    m_Arrow.Hide(m_EndArchArrowHint.get(), m_ArchEndArrowTweenTransform.get());
}

void BuilderFtuxBasicTracksTabState::TryShowRaceButton() {
    if (auto* stunt = Sibling<BuilderFtuxStuntTracksTabState>(eBuilderFtuxStateID::STUNT_TRACKS_TAB))
        stunt->TryShowRaceButton();
}

// If the wait runs out on an invalid race, the permission is kept, and the next update with at
// least one connected piece and nothing held asks for the button.
void BuilderFtuxBasicTracksTabState::OnShowRaceButtonTimerDone() {
    if (m_RaceConfigurationManager != nullptr && m_RaceConfigurationManager->IsRaceValid())
        TryShowRaceButton();
    else
        m_AllowToShowRaceButton = true;
}

// The arrow is hidden on every update, even one that is then ignored because an object is still
// held. For the rest the count decides: 0 brings the hint callbacks back, 1 starts the wait for
// the race button, 2 also gives the arch hint once, and 5 ends the state.
void BuilderFtuxBasicTracksTabState::OnRaceConfigurationUpdated() {
    HideEndArchArrow();
    if (IsHoldingGridObject()) return;
    const int connected = ConnectedPieces();
    if (connected >= 1) {
        if (m_AllowToShowRaceButton)
            TryShowRaceButton();
        else if (!m_ShowRaceButtonTimer.IsStarted())
            m_ShowRaceButtonTimer.Start(SHOW_RACE_BUTTON_WAIT_DURATION);
        // Tests for exactly two pieces: a track that goes from 1 to 3 in one update gets no arch
        // hint, but may still get it later if it drops back to 2.
        if (connected == MINIMUM_TRACK_PIECES_CONNECTED_TO_TRIGGER_FINISH_LINE_VO && !m_FinishLineHintPlayed) {
            m_FinishLineHintPlayed = true;
            DelayIdleTimer();
            VOController::PlayVoiceOver(
                CONNECTING_TRACK_VO, [this](VOController::VoiceoverResource*) { HideEndArchArrow(); }, VO_GUARD);
            // The arrow stays until the voice line's callback or the next race update hides it,
            // whichever comes first.
            m_Arrow.ShowNextFrame(m_EndArchArrowHint.get(), m_ArchEndArrowTweenTransform.get());
            return;
        }
        if (connected >= MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB) {
            // The step is written before EndState, so whatever the end sets going reads the new
            // step.
            if (m_FtuxController != nullptr)
                m_FtuxController->SetCurrentFtuxStep(eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB);
            UnsubscribeRaceConfiguration();
            EndState();
        }
        return;
    }
    if (!m_CallbacksAttached) AttachCallbacks();
}

void BuilderFtuxBasicTracksTabState::EndState() {
    // Makes a second call harmless once the state is no longer current; CancelState has no such
    // test and always cleans up.
    if (!IsCurrent()) return;
    BuilderFtuxState::EndState();
    ProcessEndState();
}

void BuilderFtuxBasicTracksTabState::CancelState() {
    BuilderFtuxState::CancelState();
    ProcessEndState();
}

void BuilderFtuxBasicTracksTabState::ProcessEndState() {
    BuilderFtuxState::ProcessEndState();
    HideEndArchArrow();
    DetachCallbacks();
}

// BuilderFtuxContext ticks the timers of states that are not current too, and ProcessEndState here
// does not stop this one. A wait begun in this state can therefore run out after five pieces have
// ended it, and its handler must not assume the state is current.
void BuilderFtuxBasicTracksTabState::SetupTimers() {
    m_ShowRaceButtonTimer.SetIsHandlingPauseManager(true);
    m_ShowRaceButtonTimer.OnDone = [this] { OnShowRaceButtonTimerDone(); };
}

void BuilderFtuxBasicTracksTabState::CleanUpTimers() {
    m_ShowRaceButtonTimer.Stop();
    m_ShowRaceButtonTimer.OnDone = nullptr;
}

void BuilderFtuxBasicTracksTabState::DescribeFields(Engine::FieldTable<BuilderFtuxBasicTracksTabState>& fields) {
    fields.Field("m_EndArchArrowHint", &BuilderFtuxBasicTracksTabState::m_EndArchArrowHint);
    fields.Field("m_ArchEndArrowTweenTransform", &BuilderFtuxBasicTracksTabState::m_ArchEndArrowTweenTransform);
}

}  // namespace Tamsel::Racing
