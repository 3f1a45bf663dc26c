/*
 * Introduces the stunt tracks tab and reveals the race button. At the stunt step it shows the tab,
 * and the end of the intro line leads to a call to action with a pulsing highlight; tapping the
 * tab plays a reaction instead. Either line starts the timer that reveals the button, and after
 * that a long enough race path unlocks the car tab and ends the state. At other steps the tab and
 * button appear at once and the state ends. Every way out passes through ProcessEndState, so the
 * button is not left hidden by an early end.
 */
#include "game/builder/BuilderFtuxStuntTracksTabState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxCarTabState.h"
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

RALLUX_CONTENT_NAMES(Voiceover, BuilderFtuxStuntTracksTabState::RACE_BUTTON_INTRO_VO,
                     BuilderFtuxStuntTracksTabState::INTRO_VO, BuilderFtuxStuntTracksTabState::CTA_VO,
                     BuilderFtuxStuntTracksTabState::REACTION_VO);

using Ftux::eFtuxStepsType;

namespace {

// Kept as ints because CurrentStep returns one.
constexpr int kBasicTracksTabStep = static_cast<int>(eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);
constexpr int kStuntTracksTabStep = static_cast<int>(eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB);

}  // namespace

void BuilderFtuxStuntTracksTabState::Initialize(MachineContext* context) {
    BuilderFtuxState::Initialize(context);
    // Read here so that StartState already knows whether the player has opened the tab in an
    // earlier session.
    m_HasOpenedStuntTab.Load();
}

// The basic tracks step itself answers false, and so does a missing controller, whose step counts
// as 0.
bool BuilderFtuxStuntTracksTabState::CanShowRaceButton() const { return CurrentStep() > kBasicTracksTabStep; }

void BuilderFtuxStuntTracksTabState::StartState() {
    BuilderFtuxState::StartState();
    // Made before the step is checked, so it holds on both paths below. It ends with the first tap
    // on the stunt tab or with CleanUp.
    if (!m_HasOpenedStuntTab.Get()) SubscribeTraySwitch();
    const auto* car = Sibling<BuilderFtuxCarTabState>(eBuilderFtuxStateID::CAR_TAB);
    const bool carUnlocked = car != nullptr && car->HasUnlockedCarTab();
    if (CurrentStep() == kStuntTracksTabStep) {
        // The path is watched only while the car tab is locked, because unlocking it is the
        // handler's purpose.
        if (!carUnlocked) SubscribeRaceConfiguration();
        ShowTray(eGridTrayType::EPIC_GRID_OBJECTS, INTRO_VO);
        return;
    }
    SnapTab(eGridTrayType::EPIC_GRID_OBJECTS, true);
    if (BuilderModeContext* builder = BuilderContext())
        if (BuilderModeUIManager* ui = builder->GetBuilderModeUIManager())
            if (EliteUIPanel* race = ui->m_RaceButtonPanel.get()) race->Show(false, true);
    BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    // For a player who finished the onboarding with the car tab still locked, the tab is unlocked
    // here without building anything. The context's flag limits this to one new tab: once set, the
    // test fails.
    if (car != nullptr && !carUnlocked && context != nullptr && !context->UnlockedNewTabPostFTUX() &&
        IsFtuxCompleted()) {
        const_cast<BuilderFtuxCarTabState*>(car)->SetHasUnlockedCarTab(true);
        context->SetUnlockedNewTabPostFTUX(true);
    }
    // Leads through ProcessEndState to TryShowRaceButton, which also starts the context's race
    // button timer.
    EndState();
}

void BuilderFtuxStuntTracksTabState::OnTapIntroVODone() {
    // A tap during the intro clears this flag, so the intro's end does not ask for a tap that has
    // already happened.
    if (!m_PlayCTAOnTab) return;
    DelayIdleTimer();
    // The button waits for the whole line and then the delay: a 4 second clip gives 4 seconds plus
    // RACE_BUTTON_VO_PLAY_DELAY.
    m_ShowRaceButtonTimer.Start(VOController::GetClipLength(CTA_VO) + RACE_BUTTON_VO_PLAY_DELAY);
    VOController::PlayVoiceOver(CTA_VO, {}, VO_GUARD);
    PointAtTab(eGridTrayType::EPIC_GRID_OBJECTS);
}

void BuilderFtuxStuntTracksTabState::OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    if (newTrayType != eGridTrayType::EPIC_GRID_OBJECTS) return;
    // Recorded through the saved flag, so later visits no longer subscribe to tab switches.
    SetHasOpenedStuntTab(true);
    m_PlayCTAOnTab = false;
    DelayIdleTimer();
    m_ShowRaceButtonTimer.Start(VOController::GetClipLength(REACTION_VO) + RACE_BUTTON_VO_PLAY_DELAY);
    VOController::PlayVoiceOver(REACTION_VO, {}, VO_GUARD);
    StopPulsingHint();
    // Started directly and not through ScrollTrayThen, so nothing waits for the end of this spin.
    if (GridScrollItemController* list = TrayList()) list->Scroll360Momentum();
    // The reaction belongs to the first opening only; without this each return to the tab would
    // play it again.
    UnsubscribeTraySwitch();
}

void BuilderFtuxStuntTracksTabState::OnRaceConfigurationUpdated() {
    // While a piece is still in the hand the path may change again, so the check waits for an
    // update that comes after it is released.
    if (IsHoldingGridObject()) return;
    // The start piece is not counted, so a minimum of 3 would need a path of 4 tracks. Updates
    // before the button is shown are passed over, which keeps the state from ending ahead of its
    // reveal.
    if (ConnectedPieces() < MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB || !m_HasShownRaceButton) return;
    if (auto* car = Sibling<BuilderFtuxCarTabState>(eBuilderFtuxStateID::CAR_TAB)) car->SetHasUnlockedCarTab(true);
    UnsubscribeRaceConfiguration();
    EndState();
}

void BuilderFtuxStuntTracksTabState::TryShowRaceButton() {
    if (m_HasShownRaceButton) return;
    // Set before anything else, so the timer, the end of the state and CleanUp can all call this
    // and the reveal still happens once.
    m_HasShownRaceButton = true;
    m_ShowRaceButtonTimer.Stop();
    BuilderModeContext* builder = BuilderContext();
    if (BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr)
        if (EliteUIPanel* race = ui->m_RaceButtonPanel.get()) race->Show(false, true);
    DelayIdleTimer();
    const int step = CurrentStep();
    // The spoken introduction belongs to the basic and stunt steps; at other steps the button
    // appears without it.
    if (step == kBasicTracksTabStep || step == kStuntTracksTabStep)
        VOController::PlayVoiceOverQueuedOnce(RACE_BUTTON_INTRO_VO);
    if (BuilderFtuxContext* context = CurrentBuilderFtuxContext()) context->StartRaceButtonCTATimer();
}

void BuilderFtuxStuntTracksTabState::EndState() {
    // Repeated although the base method has the same test: the base returns silently, and
    // ProcessEndState would then run for a state that is not current.
    if (!IsCurrent()) return;
    BuilderFtuxState::EndState();
    ProcessEndState();
}

// Has no such test, so cancelling always stops the highlight and reveals the button.
void BuilderFtuxStuntTracksTabState::CancelState() {
    BuilderFtuxState::CancelState();
    ProcessEndState();
}

void BuilderFtuxStuntTracksTabState::ProcessEndState() {
    BuilderFtuxState::ProcessEndState();
    TryShowRaceButton();
}

void BuilderFtuxStuntTracksTabState::CleanUp() {
    // Has to precede the base call, which reaches TryShowRaceButton through the virtual
    // ProcessEndState.
    m_HasShownRaceButton = true;  // closing the scene reveals nothing
    BuilderFtuxState::CleanUp();
}

void BuilderFtuxStuntTracksTabState::SetupTimers() {
    m_ShowRaceButtonTimer.SetIsHandlingPauseManager(true);
    // The callback captures this state, so CleanUpTimers clears it again. The base StartState
    // calls this method before any line can start the timer.
    m_ShowRaceButtonTimer.OnDone = [this] { TryShowRaceButton(); };
}

void BuilderFtuxStuntTracksTabState::CleanUpTimers() {
    m_ShowRaceButtonTimer.Stop();
    m_ShowRaceButtonTimer.OnDone = nullptr;
}

}  // namespace Tamsel::Racing
