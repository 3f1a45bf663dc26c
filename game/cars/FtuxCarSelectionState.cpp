/*
 * Drives the guided first car choice from one decision made in Initialize: m_IsInFtux, which gates
 * the work of the steps that follow. With it set, StartState watches the card scroller and starts
 * a timer that UpdateState ticks; the timer and the scroller's notifications both rebuild the card
 * hints through PlayIdleHint. The context's CarLoaded event leads to OnCarSelected, which undoes
 * those subscriptions, reveals the race button, saves the step and ends the state. Without the
 * flag the state ends as soon as it starts. CleanUp and OnDestroy cover an exit before any car was
 * chosen.
 */
#include "game/cars/FtuxCarSelectionState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionScrollItemController.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, FtuxCarSelectionState::INTRO_VOICEOVER, FtuxCarSelectionState::GO_VOICEOVER);

namespace {

using UI::Scrollers::ScrollItemNotifyState;

// Tolerates a null manager or a missing button, since callers pass UIManager() unchecked.
void HideBackButton(CarSelectionUIManager* ui) {
    if (UI::UIButton* back = ui != nullptr ? ui->BackButton() : nullptr) back->gameObject()->SetActive(false);
}

}  // namespace

CarSelectionUIManager* FtuxCarSelectionState::UIManager() const {
    CarSelectionContext* context = CurrentCarSelectionContext();
    return context != nullptr ? context->GetCarSelectionUIManager() : nullptr;
}

void FtuxCarSelectionState::Initialize(MachineContext* context) {
    CarSelectionState::Initialize(context);
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Two ways in. An unfinished FTUX at step 80 or later qualifies directly; at step 70, or once
    // completed, the result depends on the skip configuration being active and the saved short
    // step not being done yet. No progress service means no guidance.
    if (ftux != nullptr && !ftux->IsFtuxCompleted() && ftux->CurrentFtuxStepNumber() >= RACE_MODE_STEP)
        m_IsInFtux = true;
    else
        m_IsInFtux = ftux != nullptr && ftux->SkipFtuxConfigActive() &&
                     !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY);
    // Leaving here keeps the panels as they are and never subscribes to CarLoaded, so
    // OnCarSelected cannot be reached through the event.
    if (!m_IsInFtux) return;
    CarSelectionUIManager* ui = UIManager();
    if (ui != nullptr) {
        if (EliteUIPanel* race = ui->RaceButtonPanel()) race->Hide(0.0f, false, true);
        if (EliteUIPanel* back = ui->BackButtonPanel()) back->Hide(0.0f, false, true);
        HideBackButton(ui);
    }
    // Subscribed here, ahead of StartState, so a car can finish loading while this state is not
    // yet active. OnCarSelected checks IsStateActive for that reason.
    if (CarSelectionContext* owner = CurrentCarSelectionContext())
        owner->CarLoaded().Add({this, &FtuxCarSelectionState::OnCarSelected});
}

void FtuxCarSelectionState::StartState() {
    CarSelectionState::StartState();
    if (!m_IsInFtux) {
        EndState();
        return;
    }
    ObserveScroller(true);
    // Repeated from Initialize, which also covers a manager that could not be reached at that
    // time.
    HideBackButton(UIManager());
    m_CarCTATimer = ManualUpdateTimer();
    m_CarCTATimer.SetIsHandlingPauseManager(true);
    // The callback holds a raw this, so StopTimer clears it as well as stopping the timer.
    m_CarCTATimer.OnDone = [this] { PlayCarCTA(); };
    m_CarCTATimer.Start(TIME_UNTIL_CAR_CTA);
}

void FtuxCarSelectionState::UpdateState(float deltaTime) {
    CarSelectionState::UpdateState(deltaTime);
    // The countdown advances only through this call; a state that is not updated does not reach
    // its call to action.
    m_CarCTATimer.UpdateTimer(deltaTime);
}

void FtuxCarSelectionState::PlayCarCTA() {
    m_CarCTATimer.OnDone = nullptr;
    VOController::PlayVoiceOver(INTRO_VOICEOVER, {}, VOController::DEFAULT_TIMER_DELAY);
    PlayIdleHint();
}

void FtuxCarSelectionState::OnNotify(Patterns::Observer::ISubject* subject, const std::any& argument) {
    if (!m_IsInFtux || dynamic_cast<UI::Scrollers::ScrollItemController*>(subject) == nullptr) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so unrelated notifications are ignored.
    const auto* state = std::any_cast<ScrollItemNotifyState>(&argument);
    if (state == nullptr) return;
    if (*state == ScrollItemNotifyState::ScrollFinished)
        PlayIdleHint();
    else if (*state == ScrollItemNotifyState::ItemSelected)
        StopIdleHint();
}

void FtuxCarSelectionState::PlayIdleHint() {
    // Clearing first keeps one hint per card however often this runs, and drops hints from cards
    // that were selected or scrolled away since the last pass.
    StopIdleHint();
    CarSelectionUIManager* ui = UIManager();
    const CarCardScrollData* list = ui != nullptr ? ui->CurrentScrollData() : nullptr;
    const Engine::GameObject* hintTemplate = m_CarCallToActionTemplate.get();
    if (list == nullptr || hintTemplate == nullptr) return;
    for (const auto& item : list->ScrollItemList()) {
        if (!item) continue;
        for (const auto& card : item->CarCardInfoList()) {
            CarCardVisual* visual = card != nullptr ? card->Visual() : nullptr;
            // A card can still point at a visual that now shows a different card. Requiring the
            // visual to point back at this card keeps the hint off the wrong one.
            if (visual == nullptr || visual->GetCarCardInfo() != card.get() ||
                card->CurrentCardState() != CarCardInfo::eCarCardState::UNSELECTED)
                continue;
            Engine::GameObject* hint = Engine::Instantiate(hintTemplate, visual->transform());
            if (hint == nullptr) continue;
            hint->transform()->setLocalPosition(Engine::Vector3::zero);
            auto* effect = hint->GetComponent<PulsingSpriteUIButtonEffects>();
            if (effect == nullptr) {
                // A copy without the effect would not be listed in m_CurrentCarCTA, so
                // StopIdleHint could not remove it later; it is destroyed on the spot.
                Engine::Object::Destroy(hint);
                continue;
            }
            m_CurrentCarCTA.emplace_back(effect);
            effect->StartIdleHint();
        }
    }
}

void FtuxCarSelectionState::StopIdleHint() {
    // A reference is empty once its effect is gone, for example destroyed along with its card, so
    // each one is checked before use.
    for (const auto& ref : m_CurrentCarCTA)
        if (PulsingSpriteUIButtonEffects* effect = ref.get()) {
            effect->StopIdleHint();
            Engine::Object::Destroy(effect->gameObject());
        }
    m_CurrentCarCTA.clear();
}

// Runs for the first loaded car only, because it removes its own subscription. Later car changes
// therefore neither replay the voice-over nor save the step again.
void FtuxCarSelectionState::OnCarSelected(CarSelectionContext* /*context*/) {
    CarSelectionUIManager* ui = UIManager();
    // The voice-over can outlast the screen, so the callback keeps a checked reference instead of
    // the raw pointer.
    const Engine::Ref<CarSelectionUIManager> manager(ui);
    const auto intro = [manager](auto*) {
        if (CarSelectionUIManager* shown = manager.get()) shown->TriggerCarEdgesIntro();
    };
    VOController::PlayVoiceOver(GO_VOICEOVER, intro, VOController::DEFAULT_TIMER_DELAY, {}, intro);
    ShowRaceButton();
    // A car that loads within the first second would otherwise be followed by the intro voice-over
    // and fresh hints.
    StopTimer();
    if (CarSelectionContext* owner = CurrentCarSelectionContext())
        owner->CarLoaded().Remove({this, &FtuxCarSelectionState::OnCarSelected});
    // Detached before the hints are removed, so a later ScrollFinished cannot bring them back.
    ObserveScroller(false);
    StopIdleHint();
    // The guided choice is made: the chain moves on, so the state after the
    // first race (at the step after this one) takes over.
    if (IsStateActive()) EndState();
}

void FtuxCarSelectionState::ShowRaceButton() {
    CarSelectionUIManager* ui = UIManager();
    if (EliteUIPanel* race = ui != nullptr ? ui->RaceButtonPanel() : nullptr) race->Show(false, true);
    if (ui != nullptr) ui->PlayRaceButtonCallToActionSequence();
    // Saved even when there is no UI manager. From then on the skip-configuration branch in
    // Initialize yields false.
    ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY);
}

void FtuxCarSelectionState::StopTimer() {
    m_CarCTATimer.Stop();
    m_CarCTATimer.OnDone = nullptr;
}

// The flag makes repeated calls harmless: registering twice or removing twice does nothing. With
// no scroller the flag keeps its value, so a later call can still act.
void FtuxCarSelectionState::ObserveScroller(bool observe) {
    CarSelectionContext* context = CurrentCarSelectionContext();
    RXN::CarSelectionScrollItemController* scroller = context != nullptr ? context->ScrollItemController() : nullptr;
    if (scroller == nullptr || observe == m_ObservingScroller) return;
    if (observe)
        scroller->RegisterObserver(this);
    else
        scroller->UnregisterObserver(this);
    m_ObservingScroller = observe;
}

// Repeats the detaching done in OnCarSelected for a state torn down before a car was chosen; after
// a normal finish there is little left to undo.
void FtuxCarSelectionState::CleanUp() {
    CarSelectionState::CleanUp();
    ObserveScroller(false);
    if (CarSelectionContext* owner = CurrentCarSelectionContext())
        owner->CarLoaded().Remove({this, &FtuxCarSelectionState::OnCarSelected});
    m_CurrentCarCTA.clear();
    StopTimer();
}

void FtuxCarSelectionState::OnDestroy() {
    ObserveScroller(false);
    CarSelectionState::OnDestroy();
}

void FtuxCarSelectionState::DescribeFields(Engine::FieldTable<FtuxCarSelectionState>& f) {
    f.Field("m_CarCallToActionTemplate", &FtuxCarSelectionState::m_CarCallToActionTemplate);
}

}  // namespace Tamsel::Racing
