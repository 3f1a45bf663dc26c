/*
 * Carries a stadium visit from set-up to rest through states that either end themselves at once or
 * hold the chain. Initialize runs for the states before the machine starts, so the back button is
 * hidden or shown there, while StartState decides whether a state has anything to do. The
 * onboarding states hold when their step is due, and the marketing state waits for an
 * advertisement's end event. The states share the context's onboarding service, UI manager and
 * cards, reached through CurrentContext().
 */
#include "game/track_selection/StadiumStates.h"

#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/track_selection/CommunityStadiumContext.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumUIManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, StadiumFtuxState::FTUX_VO, StadiumIdleState::IDLE_VO);

namespace {
// A missing context or service counts as completed, so a stadium without onboarding still gets its
// back button and idle lines.
bool IsFtuxCompleted(const StadiumContext* context) {
    const IFtuxProgress* ftux = context != nullptr ? context->FtuxController() : nullptr;
    return ftux == nullptr || ftux->IsFtuxCompleted();
}
}  // namespace

// --- INITIALIZATION ---

void StadiumInitializationState::Initialize(MachineContext* context) {
    StadiumState::Initialize(context);
    StadiumContext* stadium = CurrentContext();
    if (stadium == nullptr) return;
    // Done here and not in StartState, so that the back button is already listened to before the
    // machine starts.
    if (StadiumUIManager* ui = stadium->GetStadiumUIManager()) ui->Init();
    if (const auto* community = dynamic_cast<const CommunityStadiumContext*>(stadium))
        if (RXSeasonalVisualsManager* seasonal = community->SeasonalVisualsManager()) seasonal->Initialize();
}

void StadiumInitializationState::StartState() {
    StadiumState::StartState();
    EndState();
}

// --- FTUX ---

bool StadiumFtuxState::IsStadiumFtuxDue() {
    // Answers false without a context, which is why Initialize and StartState use CurrentContext()
    // untested once this has returned true.
    const StadiumContext* stadium = CurrentContext();
    const IFtuxProgress* ftux = stadium != nullptr ? stadium->FtuxController() : nullptr;
    if (ftux == nullptr) return false;
    if (ftux->SkipFtuxConfigActive())
        return !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::DID_FIRST_STADIUM_KEY);
    return ftux->CurrentFtuxStepNumber() == STADIUM_TIME_STEP;
}

void StadiumFtuxState::Initialize(MachineContext* context) {
    StadiumState::Initialize(context);
    if (!IsStadiumFtuxDue()) return;
    if (StadiumUIManager* ui = CurrentContext()->GetStadiumUIManager()) ui->Hide(true);
}

void StadiumFtuxState::SetCardsAllowed(bool allowed) {
    const StadiumContext* stadium = CurrentContext();
    const MapScrollData* cards = stadium != nullptr ? stadium->CardScrollData() : nullptr;
    if (cards == nullptr) return;
    // An entry lacking its item, its top visual or its hint is passed over, so one incomplete card
    // does not stop the others.
    for (const auto& item : cards->ScrollItemList()) {
        const MapScrollDataItem* entry = item.get();
        const MapVisual* top = entry != nullptr ? entry->m_TopMapVisual.get() : nullptr;
        HintUIButtonEffect* hint = top != nullptr ? top->MapHintUIButtonEffect() : nullptr;
        if (hint == nullptr) continue;
        if (allowed)
            hint->AddToAllowableTouches();
        else
            hint->RemoveFromAllowableTouches();
    }
}

void StadiumFtuxState::StartState() {
    StadiumState::StartState();
    if (!IsStadiumFtuxDue()) {
        EndState();
        return;
    }
    // This path has no EndState: the chain rests here while the player is guided to a card.
    StadiumContext* stadium = CurrentContext();
    if (UI::Scrollers::ScrollItemController* scroller = stadium->ScrollItemController()) {
        // Jumps to index 3 first so that there is a distance to travel; the scroll to 0 is what
        // the player sees as the cards sliding back.
        scroller->SnapToItem(INITIAL_SCROLL_TO_OFFSET_INDEX);
        scroller->ScrollTo(scroller->ScrollVelocity(), 0, true, false);
    }
    if (const MapScrollData* cards = stadium->CardScrollData(); cards != nullptr && !cards->ScrollItemList().empty())
        if (const MapScrollDataItem* first = cards->ScrollItemList().front().get())
            if (const MapVisual* top = first->m_TopMapVisual.get())
                if (HintUIButtonEffect* hint = top->MapHintUIButtonEffect()) hint->StartIdleHint();
    SetCardsAllowed(true);
    VOController::PlayVoiceOver(FTUX_VO);
    // Recorded when the guide starts, not when a card is tapped. With the skip flag active,
    // IsStadiumFtuxDue() answers false from here on, even within this visit.
    ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::DID_FIRST_STADIUM_KEY);
}

void StadiumFtuxState::CleanUp() {
    // Runs whether or not StartState got as far as allowing the cards, and before the base
    // clean-up because the cards are found through the context.
    SetCardsAllowed(false);
    StadiumState::CleanUp();
}

// --- POST_RACE_FTUX ---

void StadiumPostRaceFtuxState::StartState() {
    StadiumState::StartState();
    IFtuxProgress* ftux = CurrentContext() != nullptr ? CurrentContext()->FtuxController() : nullptr;
    if (ftux == nullptr || ftux->CurrentFtuxStepNumber() != POST_RACE_MODE_MAIN_MENU_STEP) {
        EndState();
        return;
    }
    // The "seen" mark belongs to the concrete controller; with another implementation of the
    // service the state still holds the screen, but nothing is marked.
    if (auto* controller = dynamic_cast<FTUXController*>(ftux)) controller->SetPostRaceTrackSelectionSeen(true);
}

// --- MARKETING ---

void StadiumMarketingState::StartState() {
    StadiumState::StartState();
    // The flag is static and outlives the screen, so it is taken and cleared before any exit: one
    // race leads to at most one try at the prompt, even when the onboarding is unfinished and the
    // try is not made.
    const bool afterRace = HasTriggeredRacePayoff;
    HasTriggeredRacePayoff = false;
    // TriggerPopup() stands last because it acts as well as answers: it runs only when the other
    // conditions hold. When it returns true the state ends and no advertisement is asked for.
    if (afterRace && IsFtuxCompleted(CurrentContext()) && !Meta::RateThisAppManager::IsInstanceNull() &&
        Meta::RateThisAppManager::Instance()->TriggerPopup()) {
        EndState();
        return;
    }
    const Tamsel::Delegate<void()> ended(this, &StadiumMarketingState::OnAdEnded);
    // Removing first keeps a single handler if the state starts again without having ended; two
    // would call EndState twice for one advertisement. Listening begins before IsTriggeringAd, so
    // an end event raised during that call is heard too.
    MarketingUtilities::OnAdEnded().Remove(ended);
    MarketingUtilities::OnAdEnded().Add(ended);
    m_Listening = true;
    const bool fromMainMenu =
        !Flow::FlowManager::IsInstanceNull() && Flow::FlowManager::Instance()->LastActiveViewKey() == MAIN_MENU_VIEW;
    const auto location =
        fromMainMenu ? MarketingUtilities::eAdLocation::None : MarketingUtilities::eAdLocation::TrackSelection;
    // Without an advertisement no end event would come, and the chain would stay here.
    if (!MarketingUtilities::IsTriggeringAd(location)) EndState();
}

void StadiumMarketingState::StopListening() {
    if (!m_Listening) return;
    m_Listening = false;
    // Built anew from the same object and method, which has to equal the delegate added in
    // StartState for the removal to find it.
    MarketingUtilities::OnAdEnded().Remove(Tamsel::Delegate<void()>(this, &StadiumMarketingState::OnAdEnded));
}

void StadiumMarketingState::EndState() {
    // Ending and cancelling both stop listening first, so a later advertisement cannot end a state
    // that is no longer running. After the rating prompt nothing was added, and the flag makes
    // this a no-op.
    StopListening();
    StadiumState::EndState();
}

void StadiumMarketingState::CancelState() {
    StopListening();
    StadiumState::CancelState();
}

// --- IDLE ---

StadiumIdleState::StadiumIdleState() : m_IdleVOPlayer(std::make_unique<IdleVOPlayer>()) {}

StadiumIdleState::~StadiumIdleState() = default;

void StadiumIdleState::Initialize(MachineContext* context) {
    StadiumState::Initialize(context);
    StadiumContext* stadium = CurrentContext();
    // Decided once, here: while the onboarding is unfinished the button is not shown and
    // m_HasIdleLine stays false, which turns the timer calls below into no-ops. An onboarding
    // completed later in the visit changes nothing until Initialize runs again.
    if (!IsFtuxCompleted(stadium)) return;
    if (StadiumUIManager* ui = stadium != nullptr ? stadium->GetStadiumUIManager() : nullptr) ui->Show();
    m_IdleVOPlayer->Initialize(std::string(IDLE_VO), TIME_BETWEEN_VOS, false);
    m_HasIdleLine = true;
}

void StadiumIdleState::StartState() {
    StadiumState::StartState();
    if (m_HasIdleLine) m_IdleVOPlayer->Start();
}

void StadiumIdleState::UpdateState(float deltaTime) {
    StadiumState::UpdateState(deltaTime);
    if (m_HasIdleLine) m_IdleVOPlayer->UpdateIdlePlayer(deltaTime);
}

void StadiumIdleState::CancelState() {
    StopTimer();
    StadiumState::CancelState();
}

void StadiumIdleState::OnFocusLost() {
    StadiumState::OnFocusLost();
    if (IsStateActive() && m_HasIdleLine) m_IdleVOPlayer->Pause();
}

void StadiumIdleState::OnFocusGain() {
    StadiumState::OnFocusGain();
    // Without the IsStateActive() test, a focus gain during an earlier state of the chain would
    // resume a timer that StartState has not begun.
    if (IsStateActive() && m_HasIdleLine) m_IdleVOPlayer->Resume();
}

void StadiumIdleState::StopTimer() {
    if (m_HasIdleLine) m_IdleVOPlayer->Stop();
}

void StadiumIdleState::CleanUp() {
    m_IdleVOPlayer->CleanUp();
    // Cleared along with the player, so a late update or StopTimer() does not reach a player that
    // has been cleaned up.
    m_HasIdleLine = false;
    StadiumState::CleanUp();
}

}  // namespace Tamsel::Racing
