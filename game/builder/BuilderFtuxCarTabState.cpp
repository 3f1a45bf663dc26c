/*
 * Leads the player to the car tab, demonstrates placing a car and then unlocks the props tab. Two
 * strands run side by side. Opening the tab leads through a tray scroll to the drag-and-tap hint,
 * and a timer ends that hint with a tap made by the game. Race updates meanwhile count towards the
 * unlock, which ends the state whether or not the tab was opened. The saved flags and the
 * context's flag for this visit decide in StartState how much of this is still needed.
 */
#include "game/builder/BuilderFtuxCarTabState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxPropsTerrainTabStates.h"
#include "game/builder/CarTrayItemTouchHandler.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/hints/HintManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, BuilderFtuxCarTabState::INTRO_VO, BuilderFtuxCarTabState::CTA_VO,
                     BuilderFtuxCarTabState::REACTION_VO);

void BuilderFtuxCarTabState::Initialize(MachineContext* context) {
    BuilderFtuxState::Initialize(context);
    // Loaded here because StartState chooses its branch from the saved values.
    m_HasUnlockedCarTab.Load();
    m_HasOpenedCarTab.Load();
}

void BuilderFtuxCarTabState::StartState() {
    BuilderFtuxState::StartState();
    if (!m_HasOpenedCarTab.Get()) SubscribeTraySwitch();
    auto* props = Sibling<BuilderFtuxPropsTabState>(eBuilderFtuxStateID::PROPS_TAB);
    const bool propsUnlocked = props != nullptr && props->HasUnlockedDecorationTab();
    BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    const bool unlockedThisVisit = context != nullptr && context->UnlockedNewTabPostFTUX();
    // A tab never opened during the onboarding, or an unlock made in this visit, gets the full
    // introduction; otherwise the tab is only snapped into place.
    if ((!m_HasOpenedCarTab.Get() && !IsFtuxCompleted()) || unlockedThisVisit) {
        ShowTray(eGridTrayType::CARS, INTRO_VO);
        // Nothing is left to unlock, so race updates are not followed, but the state stays on for
        // the tab introduction.
        if (propsUnlocked) return;
    } else {
        SnapTab(eGridTrayType::CARS, true);
        if (propsUnlocked) {
            EndState();
            return;
        }
        // In a visit after the onboarding the props tab is unlocked at once, without counting
        // pieces. What passes on to the subscription below is an unfinished onboarding with the
        // car tab already opened and props still locked.
        if (IsFtuxCompleted()) {
            if (props != nullptr) props->SetHasUnlockedDecorationTab(true);
            if (context != nullptr) context->SetUnlockedNewTabPostFTUX(true);
            EndState();
            return;
        }
    }
    SubscribeRaceConfiguration();
}

void BuilderFtuxCarTabState::OnTapIntroVODone() {
    // False once the player has opened the tab, so a tap during the intro line suppresses the call
    // to action.
    if (!m_PlayCTAOnTab) return;
    DelayIdleTimer();
    VOController::PlayVoiceOver(CTA_VO, {}, VO_GUARD);
    PointAtTab(eGridTrayType::CARS);
}

// Reacts to the first switch to the cars tray and then unsubscribes, so the reaction and the
// scroll are not repeated by later switches. When the scroll finishes, OnTrayScrollFinished
// carries on into OnAutoScrollDone.
void BuilderFtuxCarTabState::OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    if (newTrayType != eGridTrayType::CARS) return;
    SetHasOpenedCarTab(true);
    m_PlayCTAOnTab = false;
    DelayIdleTimer();
    VOController::PlayVoiceOverQueuedOnce(REACTION_VO);
    StopPulsingHint();
    UnsubscribeTraySwitch();
    ScrollTrayThen();
}

void BuilderFtuxCarTabState::OnAutoScrollDone() {
    TriggerDragTapHint();
    // The duration is passed here because the timer is constructed with zero.
    m_DragTapHintDurationTimer.Start(DRAG_TAP_HINT_DURATION);
    for (GridDraggableItemContainer* container : ItemContainers())
        container->OnItemContainerTouched.Add({this, &BuilderFtuxCarTabState::OnItemContainerTouched});
}

void BuilderFtuxCarTabState::TriggerDragTapHint() {
    const GridDraggableItemContainer* first = FirstItemContainer();
    HintManager* hints = Hints();
    if (first == nullptr || hints == nullptr) return;
    hints->TriggerDragTapHint(ScreenCentreInGuiWorld(), first->transform()->position());
}

void BuilderFtuxCarTabState::FakeTapLeftMostCar() {
    // Cleared so that the tap happens once; only SetupTimers sets the handler again.
    m_DragTapHintDurationTimer.OnDone = nullptr;
    const GridScrollItemController* list = TrayList();
    // The cast gives null when the tray's current handler is not the car one, for instance on
    // another tab, and then nothing is tapped.
    auto* cars =
        list != nullptr ? dynamic_cast<CarTrayItemTouchHandler*>(list->CurrentTrayItemTouchHandler()) : nullptr;
    const GridDraggableItemContainer* first = FirstItemContainer();
    const GridScrollDataItem* data = first != nullptr ? first->GetGridScrollDataItem() : nullptr;
    if (cars != nullptr && data != nullptr && data->GetTrayItem() != nullptr) cars->OnTapped(data->GetTrayItem());
}

void BuilderFtuxCarTabState::StopDragTapHint() {
    // Stopped before the context test, so that no tap can follow even when there is no builder
    // context and the rest is skipped.
    m_DragTapHintDurationTimer.Stop();
    if (BuilderContext() == nullptr) return;
    if (HintManager* hints = Hints()) hints->StopDragTapHint();
    for (GridDraggableItemContainer* container : ItemContainers())
        container->OnItemContainerTouched.Remove({this, &BuilderFtuxCarTabState::OnItemContainerTouched});
}

void BuilderFtuxCarTabState::OnItemContainerTouched(GridDraggableItemContainer* /*container*/) { StopDragTapHint(); }

// Updates during a hold are neither counted nor tested. During the onboarding only the pieces
// matter: 14 keep waiting, 15 unlock. Once it is complete, the fifth counted update is enough,
// even with 4 pieces connected.
void BuilderFtuxCarTabState::OnRaceConfigurationUpdated() {
    if (IsHoldingGridObject()) return;
    if (IsFtuxCompleted()) ++m_NumberValidTrackUpdate;
    const bool holds =
        ConnectedPieces() >= MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB ||
        (IsFtuxCompleted() && m_NumberValidTrackUpdate >= MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION);
    if (!holds) return;
    // The unlock is stored before EndState, so a props state started by the end finds its tab
    // unlocked.
    if (auto* props = Sibling<BuilderFtuxPropsTabState>(eBuilderFtuxStateID::PROPS_TAB))
        props->SetHasUnlockedDecorationTab(true);
    UnsubscribeRaceConfiguration();
    EndState();
}

void BuilderFtuxCarTabState::EndState() {
    if (!IsCurrent()) return;
    BuilderFtuxState::EndState();
    ProcessEndState();
}

void BuilderFtuxCarTabState::CancelState() {
    BuilderFtuxState::CancelState();
    ProcessEndState();
}

void BuilderFtuxCarTabState::ProcessEndState() {
    BuilderFtuxState::ProcessEndState();
    StopDragTapHint();
}

void BuilderFtuxCarTabState::SetupTimers() {
    m_DragTapHintDurationTimer.SetIsHandlingPauseManager(true);
    m_DragTapHintDurationTimer.OnDone = [this] { FakeTapLeftMostCar(); };
}

void BuilderFtuxCarTabState::CleanUpTimers() {
    m_DragTapHintDurationTimer.Stop();
    m_DragTapHintDurationTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
