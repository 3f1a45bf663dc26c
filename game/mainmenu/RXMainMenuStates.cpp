/*
 * Sets the main menu up, picks at most one button to pulse, then runs the resting state in which
 * the buttons are live and the podium platform turns. The three states share the menu context and
 * reach the buttons, podium and garage through it. Initialization wires these pieces ahead of time
 * and ends as soon as it is started; the hint state also does its work and ends within StartState.
 * The idle state works frame by frame and holds its buttons back while the cross-promotion hub is
 * showing.
 */
#include "game/mainmenu/RXMainMenuStates.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/hub/TamselNetworkHubAdService.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/IdleVOPlayer.h"
#include "game/audio/VOController.h"
#include "game/builder/ThemesAsset.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/Overlay.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/DailyCarTimeManager.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/PodiumController.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalVOPlayer.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, RXMainMenuInitializationState::WELCOME_BACK_VO, RXMainMenuIdleState::IDLE_VO,
                     RXMainMenuNewChallengeHintState::CHALLENGE_CTA_VO);

using Button = MainMenu::eMainMenuUIButtonType;

namespace {
// Initialize and EndState both compare the onboarding step with this value: at step 60 the first
// skips the car of the day and the second leaves the menu music off, so both must use the same
// number.
constexpr int kPostFtuxCarPayoffStep = 60;
}  // namespace

// --- Initialization

void RXMainMenuInitializationState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->LoadHumanPlayers();
    m_ValidatedTimeService = RacingServices::Get<ValidatedTimeService>();
    if (ValidatedTimeService* time = m_ValidatedTimeService.get()) {
        // The listener lasts until EndState or CleanUp, so a day change is handled here only
        // before this state has ended.
        time->OnNewDayRefreshed().Add(Tamsel::Delegate<void()>(this, &RXMainMenuInitializationState::OnNewDay));
        m_IsSubscribed = true;
    }
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr) return;
    RXUIManager* ui = menu->GetRXUIManager();
    if (ui != nullptr) ui->Initialize(RXUIManager::NewsContent::FromConfiguration());
    if (DailyCarTimeManager* timer = menu->GetDailyCarTimeManager()) timer->Initialize({});
    if (MainMenuGarageManager* garage = menu->GetMainMenuGarageManager()) garage->Initialize(menu->IsCarPayoff());
    if (RXSeasonalVisualsManager* seasonal = menu->GetRxSeasonalVisualsManager()) seasonal->Initialize();
    if (NewWeekCalloutManager* callout = menu->GetNewWeekCalloutManager()) callout->Initialize(ui);
    if (SeasonalButtonSwap* swap = menu->GetSeasonalButtonSwap()) swap->TryPlaySwapAnimation();
    const bool firstCarPayoff = menu->FtuxStep() == kPostFtuxCarPayoffStep;
    PodiumController* podium = menu->GetPodiumController();
    // A won car, a payoff menu or onboarding step 60 each skip the car of the day. Otherwise it is
    // handed the podium, which is itself initialized further down.
    if (!menu->IsCarPayoff() && !menu->IsPayoff() && !firstCarPayoff)
        if (MainMenuCarOfDayManager* carOfDay = menu->GetMainMenuCarOfDayManager()) carOfDay->Initialize(podium);
    if (Overlay* overlay = menu->GetOverlay()) overlay->Initialize();
    if (podium != nullptr) {
        // A won car by itself takes the plain call: with IsCarPayoff() true, IsPayoff() false and
        // the onboarding at another step, the podium gets no argument.
        if (menu->IsPayoff() || firstCarPayoff)
            podium->Initialize(1.0f);
        else
            podium->Initialize();
    }
    menu->SetVehiclePanelName(false, GameEnums::eVehicleID::NONE);
    // The view's loading otherwise ends when the car of the day is ready. In these two cases that
    // car was not initialized above, so the load is finished here.
    if (menu->IsPayoff() || firstCarPayoff) menu->FinishViewLoad();
    if (ui != nullptr) ui->HideUIButtons({});
}

void RXMainMenuInitializationState::OnViewLoaded() {
    const Flow::FlowManager* flow = Flow::FlowManager::Instance();
    if (flow != nullptr && flow->LastUsedActionKey() == RELOAD_MAIN_MENU) OnNewDay();
}

void RXMainMenuInitializationState::StartState() {
    MainMenuState::StartState();
    EndState();
}

// Can run more than once: StartState calls it, and so do a closed payoff and the view on regaining
// focus from the challenge-cleared scene. The context may hold new parameters by then, so the
// music is decided afresh; a repeated Unsubscribe does nothing.
void RXMainMenuInitializationState::EndState() {
    MainMenuState::EndState();
    Unsubscribe();
    RXMainMenuContext* menu = CurrentContext();
    if (menu != nullptr && !menu->IsCarPayoff() && menu->FtuxStep() != kPostFtuxCarPayoffStep)
        menu->PlayMainMenuMusic();
}

void RXMainMenuInitializationState::OnNewDay() {
    RXMainMenuContext* menu = CurrentContext();
    if (menu == nullptr || menu->FtuxController() == nullptr || !menu->IsFtuxCompleted()) return;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    // Without a progression service the reward counts as not presented, so the platform and the
    // buttons are hidden.
    if (progression != nullptr && progression->RewardPresented()) {
        VOController::PlayVoiceOver(WELCOME_BACK_VO);
        return;
    }
    if (PodiumController* podium = menu->GetPodiumController()) podium->HideVehiclePlatform();
    if (RXUIManager* ui = menu->GetRXUIManager()) ui->HideMainMenuButtons(false);
}

void RXMainMenuInitializationState::Unsubscribe() {
    if (!m_IsSubscribed) return;
    m_IsSubscribed = false;
    // The delegate is built from the same object and method as in Initialize, so that Remove can
    // match it. If the service has gone, clearing the flag is enough.
    if (ValidatedTimeService* time = m_ValidatedTimeService.get())
        time->OnNewDayRefreshed().Remove(Tamsel::Delegate<void()>(this, &RXMainMenuInitializationState::OnNewDay));
}

void RXMainMenuInitializationState::CleanUp() {
    MainMenuState::CleanUp();
    // Covers a menu that closes before this state has ended; the service would otherwise keep a
    // delegate to this object.
    Unsubscribe();
}

// --- Idle

RXMainMenuIdleState::RXMainMenuIdleState()
    : MainMenuState(eMainMenuStateID::IDLE), m_IdleVOPlayer(std::make_unique<IdleVOPlayer>()) {}
// Defined here because the header only forward-declares IdleVOPlayer, and unique_ptr needs the
// complete type to delete it.
RXMainMenuIdleState::~RXMainMenuIdleState() = default;

void RXMainMenuIdleState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    m_IdleVOPlayer->Initialize(std::string(IDLE_VO), TIME_BETWEEN_VOS, false);
}

bool RXMainMenuIdleState::IsAdShowing() const {
    return Tamsel::CrossPromo::TamselNetworkHubAdService::MoreTamselHubIsShowing();
}

void RXMainMenuIdleState::ActivateButtons() {
    // Set before the menu is looked up, so a missing context or button manager does not make
    // UpdateState try again every frame.
    m_ButtonsIsActive = true;
    RXMainMenuContext* menu = CurrentContext();
    if (RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr) {
        ui->ShowMainMenuButtons(true);
        ui->ScaleUpBounceMainMenuButtons();
    }
}

void RXMainMenuIdleState::StartState() {
    MainMenuState::StartState();
    // Reset so that each entry shows and bounces the buttons again. If the hub is showing now,
    // UpdateState does it on the first frame that finds it gone.
    m_ButtonsIsActive = false;
    if (!IsAdShowing()) ActivateButtons();
    RXMainMenuContext* menu = CurrentContext();
    if (ChallengeManager* challenges = m_ChallengeManager.get()) challenges->UpdateChallenges();
    if (menu != nullptr)
        if (MainMenuGarageManager* garage = menu->GetMainMenuGarageManager()) garage->TryStartAnimation();
    if (SeasonalVOPlayer* seasonal = m_SeasonalVOPlayer.get()) seasonal->TryPlaySeasonalVO();
    m_IdleVOPlayer->Start();
    PodiumController* podium = menu != nullptr ? menu->GetPodiumController() : nullptr;
    m_VehiclePlatformAnchor = podium != nullptr ? podium->m_VehiclePlatformTransform.get() : nullptr;
}

void RXMainMenuIdleState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    m_IdleVOPlayer->UpdateIdlePlayer(deltaTime);
    if (Engine::Transform* platform = m_VehiclePlatformAnchor.get()) {
        Engine::Vector3 euler = platform->localEulerAngles();
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 6 degrees
        // per second a 0.02 s frame adds 0.12 degrees, and a full turn takes 60 seconds.
        euler.y += deltaTime * VEHICLE_PLATFORM_TURN_SPEED;
        platform->setLocalEulerAngles(euler);
    }
    if (!m_ButtonsIsActive && !IsAdShowing()) ActivateButtons();
}

void RXMainMenuIdleState::EndState() {
    MainMenuState::EndState();
    m_IdleVOPlayer->Stop();
}

void RXMainMenuIdleState::OnFocusLost() {
    MainMenuState::OnFocusLost();
    // A focus change during another state must not pause, or in OnFocusGain resume, a player that
    // EndState has stopped.
    if (IsStateActive()) m_IdleVOPlayer->Pause();
}

void RXMainMenuIdleState::OnFocusGain() {
    MainMenuState::OnFocusGain();
    if (IsStateActive()) m_IdleVOPlayer->Resume();
}

void RXMainMenuIdleState::CleanUp() {
    MainMenuState::CleanUp();
    m_IdleVOPlayer->CleanUp();
    m_VehiclePlatformAnchor.reset();
}

void RXMainMenuIdleState::DescribeFields(Engine::FieldTable<RXMainMenuIdleState>& f) {
    f.Field("m_ChallengeManager", &RXMainMenuIdleState::m_ChallengeManager);
    f.Field("m_SeasonalVOPlayer", &RXMainMenuIdleState::m_SeasonalVOPlayer);
}

// --- New-challenge hint

void RXMainMenuNewChallengeHintState::StartState() {
    MainMenuState::StartState();
    SetHint();
    EndState();
}

void RXMainMenuNewChallengeHintState::SetHint() {
    RXMainMenuContext* menu = CurrentContext();
    RXUIManager* ui = menu != nullptr ? menu->GetRXUIManager() : nullptr;
    if (ui == nullptr) return;
    // All three candidates are stopped first, so a pulse left from an earlier pass cannot run
    // beside the one chosen below.
    for (Button type : {Button::PUZZLE_MODE, Button::COMMUNITY, Button::STADIUM})
        if (HintUIButtonEffect* hint = ui->GetHintUIButtonEffect(type)) hint->StopIdleHint();
    const IFtuxProgress* ftux = menu->FtuxController();
    if (ftux != nullptr && ftux->SkipFtuxConfigActive() &&
        !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::SAW_CHALLENGE_PULSE_KEY)) {
        if (HintUIButtonEffect* hint = ui->GetHintUIButtonEffect(Button::PUZZLE_MODE)) {
            hint->SetRepeating(false);
            hint->StartIdleHint();
        }
        // Saved even if the button has no hint effect, so the voice line is not repeated and later
        // passes go on to the choice below.
        ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::SAW_CHALLENGE_PULSE_KEY);
        VOController::PlayVoiceOver(CHALLENGE_CTA_VO);
        return;
    }
    auto* saves = Saving::SaveManager::Instance();
    const bool themeSeen = saves != nullptr && saves->Load(ThemesAsset::GetThemeSaveKey(), false);
    const bool tappedNewWeek = saves != nullptr && saves->Load(NewWeekCalloutManager::SAVE_TAPPED_NEW_WEEK, false);
    Button chosen = Button::NONE;
    // An unseen theme wins over the new week. Theme seen and new week tapped gives COMMUNITY;
    // theme seen but not tapped leaves NONE, and nothing pulses. Without a save manager both flags
    // are false, which gives STADIUM.
    if (!themeSeen)
        chosen = Button::STADIUM;
    else if (tappedNewWeek)
        chosen = Button::COMMUNITY;
    if (chosen != Button::NONE && !ui->CTAHintUsed())
        if (HintUIButtonEffect* hint = ui->GetHintUIButtonEffect(chosen)) hint->StartIdleHint();
}

}  // namespace Tamsel::Racing
