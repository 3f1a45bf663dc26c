/*
 * Runs the main menu's reward states, whose pace is mostly set by markers in an authored sequence.
 * Starting the payoff or the daily show plays a director; its markers come back through OnNotify,
 * which calls the handler of the same name to fire sounds, pick voice-overs or end the state. The
 * payoff keeps the vehicle id it read at the start, because the later sound events carry it. The
 * daily show reports the reward as presented before it plays, and may hold back its end with a
 * timer that UpdateState feeds. The new-week callout starts and ends within one call.
 */
#include "game/mainmenu/MainMenuPayoffStates.h"

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/CarToGaragePath.h"
#include "game/mainmenu/MainMenuFtuxStates.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/PodiumController.h"
#include "game/payoffs/PayoffRewardTexts.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, RXMainMenuNewCarPayoffState::DECO_UNLOCK_VO, RXMainMenuNewCarPayoffState::UNLOCK_VO,
                     NewCarShowState::WELCOME_BACK_VO);

using eVehicleID = GameEnums::eVehicleID;
using MenuSound = Audio::MainMenuAudioEvents;
using Sound = MenuSound::eEventType;

namespace {
// The list must not be empty, and the index stays in bounds because Range is taken to leave out
// its upper limit: three keys give Range(0, 3), so 0, 1 or 2.
std::string_view PickOne(const std::vector<std::string_view>& keys) {
    return keys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(keys.size())))];
}
}  // namespace

// --- NEW_CAR_PAYOFF

void RXMainMenuNewCarPayoffState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    // The null test stands first so that the two questions after it have a context to ask. A visit
    // that brings no won car at any step but STADIUM_TIME ends here, before the garage, the podium
    // or the music is touched.
    if (menu == nullptr || (!menu->IsCarPayoff() && menu->FtuxStep() != MainMenuFtuxSteps::STADIUM_TIME)) {
        EndState();
        return;
    }
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    // A missing progression service gives a null definition, so it takes the same way out as a
    // service that has no car loaded.
    const auto definition = progression != nullptr ? progression->LoadedVehicleDefinition() : nullptr;
    AssetVisual* visual = progression != nullptr ? progression->LoadedVisual() : nullptr;
    if (!definition) {
        // The payoff presents the loaded car; with none there is nothing to wait for.
        Engine::Debug::LogError("[RXMainMenuNewCarPayoffState] No loaded car to present; going on.");
        EndState();
        return;
    }
    // Stored before the sequence plays, since the marker handlers run later and pass this id with
    // their sound events.
    m_VehicleId = definition->VehicleID();
    if (MainMenuGarageManager* garage = menu->GetMainMenuGarageManager()) garage->ParentNewVehicle(definition, true);
    if (visual != nullptr) {
        visual->gameObject()->SetActive(true);
        // The pose is cleared after the garage call, because local values count from whatever
        // parent the visual has by now. An offset left from an earlier place would otherwise show
        // on the podium.
        Engine::Transform* body = visual->transform();
        body->setLocalPosition(Engine::Vector3::zero);
        body->setLocalRotation(Engine::Quaternion::identity);
        body->setLocalScale(Engine::Vector3::one);
    }
    // The second argument is the duration, so the bar is emptied at once here, while
    // NewCarShowState lets it run down over BAR_DURATION.
    if (PodiumController* podium = menu->GetPodiumController()) podium->SetBarRatio(0.0f, 0.0f);
    menu->PlayMainMenuMusic();
    // Played last, as its markers lead to handlers that rely on the id and the car set up above.
    if (Engine::Director* sequence = m_PayoffSequence.get()) sequence->Play();
}

// Binds the two scene references by name. m_VehicleId is left out because StartState fills it at
// run time.
void RXMainMenuNewCarPayoffState::DescribeFields(Engine::FieldTable<RXMainMenuNewCarPayoffState>& f) {
    f.Field("m_PayoffSequence", &RXMainMenuNewCarPayoffState::m_PayoffSequence);
    f.Field("m_CarToGaragePath", &RXMainMenuNewCarPayoffState::m_CarToGaragePath);
}

void RXMainMenuNewCarPayoffState::OnBannerIn() {
    MenuSound::TriggerEvent(Sound::BANNER_IN, static_cast<int>(m_VehicleId));
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    // The definition is fetched again by id, as StartState keeps only the id. When it can't be
    // found the banner sound has already played and just the voice-over is dropped.
    const auto definition = progression != nullptr ? progression->GetVehicleDefinition(m_VehicleId) : nullptr;
    if (!definition) return;
    // The reward's own line wins. With an empty one the generic key depends on the kind: a
    // decoration gets DECO_UNLOCK_VO, anything else UNLOCK_VO.
    if (const std::string voiceOver = definition->RewardUnlockVoiceOver(); !voiceOver.empty())
        VOController::PlayVoiceOver(voiceOver);
    else
        VOController::PlayVoiceOver(PayoffRewardTexts::IsDecoration(definition->ID()) ? DECO_UNLOCK_VO : UNLOCK_VO);
}

void RXMainMenuNewCarPayoffState::OnBannerOut() {
    MenuSound::TriggerEvent(Sound::BANNER_OUT, static_cast<int>(m_VehicleId));
}
// One marker sets off two sounds here. OnFlareGoesOff fires the flares alone, for markers that
// come without fireworks.
void RXMainMenuNewCarPayoffState::OnFireworksGoesOff() {
    MenuSound::TriggerEvent(Sound::FIREWORKS, static_cast<int>(m_VehicleId));
    MenuSound::TriggerEvent(Sound::FLARES, static_cast<int>(m_VehicleId));
}
void RXMainMenuNewCarPayoffState::OnCarDrivesOff() {
    MenuSound::TriggerEvent(Sound::CAR_DRIVES_OFF, static_cast<int>(m_VehicleId));
    // The won car drives off the podium into the mini garage, which plays its arrival at the path's end.
    if (CarToGaragePath* path = m_CarToGaragePath.get()) path->DoPath(path->m_Duration);
}
void RXMainMenuNewCarPayoffState::OnFlareGoesOff() {
    MenuSound::TriggerEvent(Sound::FLARES, static_cast<int>(m_VehicleId));
}
void RXMainMenuNewCarPayoffState::OnPlatformLiftDown() {
    MenuSound::TriggerEvent(Sound::PLATFORM_LIFT_DOWN, static_cast<int>(m_VehicleId));
}
void RXMainMenuNewCarPayoffState::OnPlatformLiftUp() {
    MenuSound::TriggerEvent(Sound::PLATFORM_LIFT_UP, static_cast<int>(m_VehicleId));
}

void RXMainMenuNewCarPayoffState::OnPayoffDone() {
    // Reported before the state ends, so that whatever EndState sets going finds the payoff
    // already marked as done.
    if (auto* progression = RacingServices::Get<VehicleProgressionManager>()) progression->OnRewardPayoffDone();
    // The marker can arrive when the state is no longer active. Ending is skipped then, but the
    // report above and the music below still happen.
    if (IsStateActive()) EndState();
    if (RXMainMenuContext* menu = CurrentContext()) menu->PlayMainMenuMusic();
}

void RXMainMenuNewCarPayoffState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                           const Engine::Marker& marker) {
    // Names are compared exactly, including case, and an unknown name is ignored without a log.
    // Renaming a marker in the sequence therefore needs the same change here, or its handler
    // silently stops being called.
    const std::string& name = marker.name;
    if (name == "OnBannerIn")
        OnBannerIn();
    else if (name == "OnBannerOut")
        OnBannerOut();
    else if (name == "OnFireworksGoesOff")
        OnFireworksGoesOff();
    else if (name == "OnCarDrivesOff")
        OnCarDrivesOff();
    else if (name == "OnFlareGoesOff")
        OnFlareGoesOff();
    else if (name == "OnPlatformLiftDown")
        OnPlatformLiftDown();
    else if (name == "OnPlatformLiftUp")
        OnPlatformLiftUp();
    else if (name == "OnPayoffDone")
        OnPayoffDone();
}

// --- NEW_CAR_SHOW

const std::vector<std::string_view>& NewCarShowState::RANDOM_PRESENTATION_VO() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The views point at string literals, which live just as long.
    static const std::vector<std::string_view> s_Keys{"MAINMENU_NEWPRIZE_INCOMING_02", "MAINMENU_NEWPRIZE_INCOMING_03",
                                                      "MAINMENU_NEWPRIZE_INCOMING_05"};
    return s_Keys;
}

const std::vector<std::string_view>& NewCarShowState::GENERIC_PRESENTATION_VO() {
    static const std::vector<std::string_view> s_Keys{"PRIZE_PRESENTATION_GENERIC_01", "PRIZE_PRESENTATION_GENERIC_02",
                                                      "PRIZE_PRESENTATION_GENERIC_03", "PRIZE_PRESENTATION_GENERIC_04",
                                                      "PRIZE_PRESENTATION_GENERIC_05"};
    return s_Keys;
}

const std::vector<std::string_view>& NewCarShowState::GENERIC_DECO_PRESENTATION_VO() {
    // Takes the place of the generic list when the reward is a decoration; with two keys PickOne
    // draws index 0 or 1.
    static const std::vector<std::string_view> s_Keys{"PRIZE_DECO_PRESENTATION_GENERIC_01",
                                                      "PRIZE_DECO_PRESENTATION_GENERIC_02"};
    return s_Keys;
}

void NewCarShowState::Initialize(MachineContext* context) {
    MainMenuState::Initialize(context);
    m_DelayTimer.SetIsHandlingPauseManager(true);
    // The callback holds a bare pointer to this state, which is why CleanUp stops the timer and
    // clears the callback again.
    m_DelayTimer.OnDone = [this] { OnDelayDone(); };
}

void NewCarShowState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    // STADIUM_TIME belongs to the car payoff state above, whose own check lets that step in, so
    // this state steps aside. A reward already presented is skipped too. Both cases go through
    // this class's EndState, so the podium is initialized again even when no show was played.
    if (menu == nullptr || progression == nullptr || menu->FtuxStep() == MainMenuFtuxSteps::STADIUM_TIME ||
        progression->RewardPresented()) {
        EndState();
        return;
    }
    // Reported at the start and not at the sequence's end, so a show that is cut short has been
    // reported as well.
    progression->OnRewardPresented();
    // The cast also gives null when there is no reward for the day, so that case plays the track
    // director, as any reward that is not a car does.
    const bool isCar = std::dynamic_pointer_cast<VehicleDefinition>(progression->GetCurrentDayReward()) != nullptr;
    if (Engine::Director* director = (isCar ? m_Director : m_TrackDirector).get()) director->Play();
    // NONE forces no vehicle, so the panel picks the reward itself. The payoff flag then matters
    // when all rewards are unlocked: with it set, the panel asks for the next reward instead of
    // staying on today's.
    menu->SetVehiclePanelName(menu->IsCarPayoff(), eVehicleID::NONE);
    if (MainMenuCarOfDayManager* carOfDay = menu->GetMainMenuCarOfDayManager())
        carOfDay->LoadNextVehicle(menu->IsCarPayoff());
    // Just the rotation of this anchor and just the position of the context's car anchor are
    // reset; the rest of both transforms stays as it was.
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) anchor->setLocalEulerAngles(RESET_ROT);
    if (Engine::Transform* car = menu->CarAnchor()) car->setLocalPosition(Engine::Vector3::zero);
    // The bar runs down to empty over 0.5 s while the show begins, and EndState sets it moving
    // again.
    if (PodiumController* podium = m_PodiumController.get()) podium->SetBarRatio(0.0f, BAR_DURATION);
    MenuSound::TriggerEvent(Sound::METER_RESET, static_cast<int>(eVehicleID::NONE));
}

void NewCarShowState::UpdateState(float deltaTime) {
    MainMenuState::UpdateState(deltaTime);
    // The delay started by OnNewCarIntroDone gets its time from here. With steps of 0.1 s, the 2.0
    // s wait takes about 20 updates.
    m_DelayTimer.UpdateTimer(deltaTime);
}

void NewCarShowState::EndState() {
    // Initialized again, the podium moves its bar over 0.5 s to the collected red wheels.
    if (PodiumController* podium = m_PodiumController.get()) podium->Initialize();
    MainMenuState::EndState();
}

void NewCarShowState::OnCarShown() {
    RXMainMenuContext* menu = CurrentContext();
    // Played directly and only after the first-time steps are completed. The reward's own
    // presentation below uses the queued call, so the two are not requested in the same way.
    if (menu != nullptr && menu->IsFtuxCompleted()) VOController::PlayVoiceOver(PickOne(RANDOM_PRESENTATION_VO()));
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr) return;
    std::shared_ptr<RewardDefinition> reward = progression->GetCurrentDayReward();
    // Today's reward may be missing, or unlocked by now; the next one to unlock is then announced.
    // If there is none either, nothing more is said.
    if (!reward || reward->Unlocked()) reward = progression->GetNextRewardToUnlock();
    if (!reward) return;
    // A line written for this reward comes first; an empty one falls back to a random key from the
    // decoration or the general list.
    if (const std::string voiceOver = reward->RewardOfDayPresentationVoiceOver(); !voiceOver.empty())
        VOController::PlayVoiceOverQueuedOnce(voiceOver);
    else
        VOController::PlayVoiceOverQueuedOnce(PickOne(PayoffRewardTexts::IsDecoration(reward->ID())
                                                          ? GENERIC_DECO_PRESENTATION_VO()
                                                          : GENERIC_PRESENTATION_VO()));
}

void NewCarShowState::OnNewCarIntroDone() {
    const Flow::FlowManager* flow = Flow::FlowManager::Instance();
    // Coming from the cleared challenge, the state waits 2.0 s and leaves out the welcome-back
    // line; OnDelayDone ends it. From any other view, or without a flow manager, the line is
    // queued and the state ends at once without waiting for it.
    if (flow != nullptr && flow->LastActiveViewKey() == RXMainMenuView::CHALLENGE_CLEARED_SCENE) {
        m_DelayTimer.Start(DELAY_AFTER_CHALLENGE);
        return;
    }
    VOController::PlayVoiceOverQueuedOnce(WELCOME_BACK_VO);
    EndIfActive();
}

void NewCarShowState::OnPayoffDone() { EndIfActive(); }
void NewCarShowState::OnDelayDone() { EndIfActive(); }

// A marker, the end of the intro and the timer can each ask for the end. The first one gets it; a
// later one finds the state inactive, so EndState and its podium reset are not run again.
void NewCarShowState::EndIfActive() {
    if (IsStateActive()) EndState();
}

void NewCarShowState::CleanUp() {
    MainMenuState::CleanUp();
    // Stopped first and then cut off from this state, so no later tick can call into it through
    // the captured pointer.
    m_DelayTimer.Stop();
    m_DelayTimer.OnDone = nullptr;
}

void NewCarShowState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                               const Engine::Marker& marker) {
    // As in the payoff state, the exact marker name selects the handler and other names pass
    // without effect.
    if (marker.name == "OnCarShown")
        OnCarShown();
    else if (marker.name == "OnNewCarIntroDone")
        OnNewCarIntroDone();
    else if (marker.name == "OnPayoffDone")
        OnPayoffDone();
}

void NewCarShowState::DescribeFields(Engine::FieldTable<NewCarShowState>& f) {
    // The two directors share one type, so swapping their names here would still compile and play
    // the wrong presentation.
    f.Field("m_Director", &NewCarShowState::m_Director);
    f.Field("m_TrackDirector", &NewCarShowState::m_TrackDirector);
    f.Field("m_VehicleAnchor", &NewCarShowState::m_VehicleAnchor);
    f.Field("m_PodiumController", &NewCarShowState::m_PodiumController);
}

// --- NEW_WEEK_CALLOUT

void MainMenuNewWeekCalloutState::StartState() {
    MainMenuState::StartState();
    RXMainMenuContext* menu = CurrentContext();
    // Without a context the manager is null as well. TryPlayVO queues the line and forgets it, so
    // starting this state again stays silent until a new line is chosen.
    if (NewWeekCalloutManager* callout = menu != nullptr ? menu->GetNewWeekCalloutManager() : nullptr)
        callout->TryPlayVO();
    // Reached with or without a callout, so the menu's flow is not held up by the voice-over.
    EndState();
}

}  // namespace Tamsel::Racing
