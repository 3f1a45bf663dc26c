/*
 * Drives one challenge card from set-up to launch. Initialize settles which challenge is offered
 * and, at one onboarding step, prepares the race's vehicles and may start loading the player's car
 * for display. A tap goes through SetupChallenge, which starts the timer; Update advances it, and
 * its end calls ChallengeChosen, which stores the choice and triggers the flow action. The car's
 * asset passes through a chain of callbacks, with m_FtuxVehicleHandle marking the load still
 * awaited. CleanUp drops the services and the timer callback, so Initialize has to run again
 * before the card can launch anything.
 */
#include "game/challenge_zone/ChallengeManager.h"

#include <charconv>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/RenderTexture.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/challenge_zone/ChallengeZoneComebackPanel.h"
#include "game/challenge_zone/DailyProgressionCard.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, ChallengeManager::CHALLENGE_ZONE_ACTION);

// The name is taken from the enum constant, so choosing another onboarding vehicle changes it here
// too.
RALLUX_CONTENT_NAMES(CarId, Engine::EnumName(ChallengeManager::FTUX_PLAYER_VEHICLE));
RALLUX_CONTENT_NAMES(Music, ChallengeManager::PUZZLE_JINGLE_MUSIC);

using eChallengeType = GameEnums::eChallengeType;

namespace {
constexpr std::string_view kCardLogTag = "ChallengeManager";
}  // namespace

ChallengeManager::ChallengeManager() : m_ChallengeTimer(CHALLENGE_TIMER_DURATION) {}

// The callback captures this, so it is cleared before the members go away.
ChallengeManager::~ChallengeManager() { m_ChallengeTimer.OnDone = nullptr; }

void ChallengeManager::DescribeFields(Engine::FieldTable<ChallengeManager>& fields) {
    fields.Field("m_ChallengeAcceptedLoadingScreen", &ChallengeManager::m_ChallengeAcceptedLoadingScreen);
    fields.Field("m_CarsRenderSetup", &ChallengeManager::m_CarsRenderSetup);
    fields.Field("m_PlayerVehicleAnchor", &ChallengeManager::m_PlayerVehicleAnchor);
    fields.Field("m_CarLights", &ChallengeManager::m_CarLights);
    fields.Field("m_CardsPanel", &ChallengeManager::m_CardsPanel);
    fields.Field("m_DailyProgressionCard", &ChallengeManager::m_DailyProgressionCard);
    fields.Field("m_TimerPanel", &ChallengeManager::m_TimerPanel);
    fields.Field("m_ChallengeType", &ChallengeManager::m_ChallengeType);
}

void ChallengeManager::Initialize(ChallengeZoneUIManager* challengeZoneUIManager) {
    m_ChallengeZoneUIManager = challengeZoneUIManager;
    Initialize();
}

void ChallengeManager::Initialize() {
    m_Service = RacingServices::Get<ChallengeProgressionManager>();
    m_Ftux = RacingServices::Get<IFtuxProgress>();
    if (m_Service != nullptr) {
        // NONE is replaced by the current type here, so a later Initialize keeps that type unless
        // SetChallengeType changes it.
        if (m_ChallengeType == eChallengeType::NONE) m_ChallengeType = m_Service->GetCurrentChallengeType();
        m_ProgressionInfo = m_Service->GetCurrentChallengeProgressionInfo(m_ChallengeType);
        m_ChallengeID = m_Service->GetChallengeID(m_ChallengeType, m_ProgressionInfo);
    }
    // The flag is set before the work and CleanUp leaves it set, so one card prepares the
    // onboarding vehicles at most once.
    if (m_Ftux != nullptr && m_Ftux->CurrentMainFtuxStepNumber() == STEP_CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE &&
        !m_FtuxVehiclesSetup) {
        m_FtuxVehiclesSetup = true;
        SetupFtuxVehicleDefinitions();
        // Arriving through the challenge zone's action skips only the visible car; the vehicle
        // definitions and the roster are prepared in both cases.
        const bool fromZone = !Flow::FlowManager::IsInstanceNull() &&
                              Flow::FlowManager::Instance()->LastUsedActionKey() == CHALLENGE_ZONE_ACTION;
        if (!fromZone) LoadFtuxVehicles();
    }
    m_ChallengeTimer.SetIsHandlingPauseManager(true);
    // CleanUp removes this callback, so it is attached on each set-up rather than in the
    // constructor.
    m_ChallengeTimer.OnDone = [this] { OnChallengeTimerDone(); };
    if (Engine::GameObject* panel = m_CardsPanel.get()) panel->SetActive(false);
}

void ChallengeManager::SetupFtuxVehicleDefinitions() {
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    m_FtuxPlayerVehicle = progression != nullptr ? progression->GetVehicleDefinition(FTUX_PLAYER_VEHICLE) : nullptr;
    // The assignment inside the condition is the fallback: the tutorial vehicle is tried when the
    // wanted one is not found, and the error is logged only if that fallback exists. With neither,
    // the pointer stays null and LoadFtuxVehicles reports it.
    if (m_FtuxPlayerVehicle == nullptr && progression != nullptr &&
        (m_FtuxPlayerVehicle = progression->GetTutorialVehicle()) != nullptr)
        Detamsel::LogError(kCardLogTag,
                           "The onboarding car is not in the car list: the first car of the unlock order races.");
    m_FtuxAIRoster.clear();
    m_FtuxAIRoster.reserve(FTUX_AI_ROSTER_SIZE);
    CarSelectionView::FillAIRosterWithRandomSkins(m_FtuxAIRoster, FTUX_PLAYER_VEHICLE);
    // The race is seated only when a game status exists; the definitions stay in the card's own
    // fields regardless.
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current())
        status->SeatNewRace(m_FtuxPlayerVehicle, m_FtuxAIRoster);
}

void ChallengeManager::LoadFtuxVehicles() {
    if (Engine::GameObject* lights = m_CarLights.get()) lights->SetActive(true);
    if (Engine::Transform* anchor = m_PlayerVehicleAnchor.get()) {
        // A monster truck stands at three quarters of the normal size. The scale goes on the
        // anchor, so the car parented to it later inherits it.
        const float scale = m_FtuxPlayerVehicle && m_FtuxPlayerVehicle->IsMonsterTruck() ? 0.75f : 1.0f;
        anchor->setLocalScale(Engine::Vector3(scale, scale, scale));
    }
    // Set before the checks below, so it records that showing was requested, not that a car has
    // appeared.
    m_FtuxVehicleShown = true;
    // A card without an anchor has nowhere to show the car (the zone stands it on the race card).
    if (!m_PlayerVehicleAnchor) return;
    if (m_FtuxPlayerVehicle == nullptr) {
        Detamsel::LogError(kCardLogTag, "No onboarding car to show.");
        return;
    }
    // An earlier load is given up first, so that the member tracks a single handle with its
    // listeners.
    UnloadFtuxVehicleHandle();
    m_FtuxVehicleHandle = AssetLoaderExtension::Load(this, m_FtuxPlayerVehicle->ID());
    if (m_FtuxVehicleHandle == nullptr) {
        Detamsel::LogError(
            kCardLogTag, std::string("The onboarding car ").append(m_FtuxPlayerVehicle->ID()).append(" is no asset."));
        return;
    }
    // Listening for disposal starts before the loaded check, so a failure is noticed during both
    // loading and instantiation.
    m_FtuxVehicleHandle->Disposed.Add({this, &ChallengeManager::OnFtuxVehicleDisposed});
    // An asset that is already loaded is handled at once instead of waiting for an event that may
    // have fired before.
    if (m_FtuxVehicleHandle->IsLoaded())
        OnFtuxVehicleLoaded(*m_FtuxVehicleHandle);
    else
        m_FtuxVehicleHandle->Loaded.Add({this, &ChallengeManager::OnFtuxVehicleLoaded});
}

void ChallengeManager::OnFtuxVehicleLoaded(::Tamsel::Assets::IAssetHandle<>& loaded) {
    // Also reached by the direct call above, where this listener was not added.
    loaded.Loaded.Remove({this, &ChallengeManager::OnFtuxVehicleLoaded});
    // A handle that has been replaced or given up since is ignored.
    if (m_FtuxVehicleHandle.get() != &loaded) return;
    // Instantiation can finish after the card is destroyed, so the callback holds a checked
    // reference instead of this. If the card is gone, nobody would own the new node and the
    // callback destroys it.
    const Engine::Ref<ChallengeManager> self(this);
    AssetLoaderExtension::InstantiateAssetAsync(
        this, m_FtuxVehicleHandle, [self](Engine::GameObject* node, const AssetLoaderExtension::HandlePtr& handle) {
            if (ChallengeManager* card = self.get())
                card->OnFtuxVehicleInstantiated(node, handle);
            else if (node != nullptr)
                Engine::Object::Destroy(node);
        });
}

void ChallengeManager::OnFtuxVehicleDisposed(::Tamsel::Assets::IAssetHandle<>& disposed) {
    if (m_FtuxVehicleHandle.get() != &disposed) return;
    Detamsel::LogError(kCardLogTag, "The onboarding car's asset failed to load: no car is shown.");
    UnloadFtuxVehicleHandle();
}

// Last step of the load: accepts the node only for the handle still awaited, puts the car under
// the anchor, passes the asset to it and then takes the portrait. Each early exit destroys the
// node, if there is one.
void ChallengeManager::OnFtuxVehicleInstantiated(Engine::GameObject* node,
                                                 const ::Tamsel::Assets::AssetHandlePtr& handle) {
    if (handle == nullptr || handle != m_FtuxVehicleHandle) {
        // A load this card no longer waits for (cleaned up meanwhile).
        if (node != nullptr) Engine::Object::Destroy(node);
        return;
    }
    GridObject* car = node != nullptr ? node->GetComponent<GridObject>() : nullptr;
    if (car == nullptr) {
        Detamsel::LogError(kCardLogTag, node == nullptr ? "The onboarding car did not instantiate."
                                                        : "The onboarding car has no grid object.");
        if (node != nullptr) Engine::Object::Destroy(node);
        UnloadFtuxVehicleHandle();
        return;
    }
    // The load has succeeded, so a later disposal, when the car releases its asset, must not be
    // reported as a failed load.
    m_FtuxVehicleHandle->Disposed.Remove({this, &ChallengeManager::OnFtuxVehicleDisposed});
    m_FtuxVehicleGridObject = car;
    car->transform()->SetParent(m_PlayerVehicleAnchor.get(), false);
    // The car owns its asset from now on.
    car->TransferAssetHandlerReference(m_FtuxVehicleHandle);
    // From here on UnloadFtuxVehicleHandle finds nothing to do, which keeps the card from
    // unloading an asset that the car now holds.
    m_FtuxVehicleHandle.reset();
    if (CarsRenderSetup* rig = m_CarsRenderSetup.get())
        m_FtuxVehiclePortrait =
            rig->SetupCarAndTakeScreenshot(GameEnums::ePlayerID::PLAYER_ONE, car, m_FtuxPlayerVehicle.get());
}

// Gives up a pending load and may be called at any time, with or without one. The listeners are
// removed first so that unloading cannot call back into OnFtuxVehicleDisposed, and the handle is
// moved to a local so that the member is already empty when Unload runs.
void ChallengeManager::UnloadFtuxVehicleHandle() {
    if (m_FtuxVehicleHandle == nullptr) return;
    m_FtuxVehicleHandle->Loaded.Remove({this, &ChallengeManager::OnFtuxVehicleLoaded});
    m_FtuxVehicleHandle->Disposed.Remove({this, &ChallengeManager::OnFtuxVehicleDisposed});
    ::Tamsel::Assets::AssetHandlePtr unloaded = std::move(m_FtuxVehicleHandle);
    // A handle that is already disposed is just dropped, not unloaded a second time.
    if (!unloaded->IsDisposed()) AssetLoaderExtension::Unload(this, unloaded);
}

bool ChallengeManager::SetupChallenge() {
    // No timer starts on this path, so OnChallengeTimerDone will not turn touches back on and it
    // has to happen here.
    if (m_Ftux != nullptr && m_Ftux->CurrentMainFtuxStepNumber() == STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU) {
        if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
        return false;
    }
    m_ChallengeTimer.Start();
    Audio::ChallengeSelectionAudioEvents::TriggerEvent(
        Audio::ChallengeSelectionAudioEvents::eEventType::CHALLENGE_BUTTON_TAP);
    return true;
}

// The timer advances only through this call, so the delay needs the behaviour to keep receiving
// updates.
void ChallengeManager::Update() { m_ChallengeTimer.Update(); }

void ChallengeManager::OnDestroy() {
    // Covers only a load still in progress; a car already standing under the anchor is destroyed
    // by CleanUp.
    UnloadFtuxVehicleHandle();
    Engine::Behaviour::OnDestroy();
}

// Touches come back before the choice is made, so they are on even if no manager is found for the
// type.
void ChallengeManager::OnChallengeTimerDone() {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    ChallengeChosen();
}

// Records the choice in the game status, the type's manager, the save data and the service before
// the flow action is triggered, so the mode that opens can read it. The result is true on both
// exits and does not tell whether a mode was opened.
bool ChallengeManager::ChallengeChosen() {
    // The service is null before Initialize and after CleanUp; the method then ends without saving
    // anything.
    IChallengeManager* manager = m_Service != nullptr ? m_Service->GetChallengeManager(m_ChallengeType) : nullptr;
    if (manager == nullptr) return true;
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->SetSelectedStageId(m_ChallengeID);
    manager->SetCurrentChallengeID(m_ChallengeID);
    auto* saves = Saving::SaveManager::Instance();
    saves->Save(LAST_SELECTED_CHALLENGE_INDEX_KEY, m_Service->GetChallengeIndex(m_ChallengeType), true);
    // The entry is read from the service again at this moment, not taken from m_ProgressionInfo,
    // and stored as text such as "2_5".
    saves->Save(LAST_SELECTED_CHALLENGE_PROGRESSION_INFO_KEY,
                ProgressionInfoText(m_Service->GetCurrentChallengeProgressionInfo(m_ChallengeType)), true);
    m_Service->SetSelectedChallengeType(m_ChallengeType);
    if (m_ChallengeType == eChallengeType::PUZZLE) {
        if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) {
            // Looping is turned off before the jingle starts, so that it plays once.
            audio->SetMusicAsLooping(false);
            audio->PlayMusic(PUZZLE_JINGLE_MUSIC, false);
        }
    }
    // std::any gives its value back only for the exact type stored, so the cast to the base
    // pointer below matters: a derived pointer would not match a reader asking for the base.
    Flow::ParameterDictionary parameters;
    // The flow's loading screen takes the custom screen as the loading screen it is.
    if (RXLoadingScreen* loading = m_ChallengeAcceptedLoadingScreen.get())
        parameters.insert_or_assign(std::string(RXLoadingScreen::CUSTOM_LOADING_SCREEN),
                                    std::any(static_cast<Flow::LoadingScreens::LoadingScreen*>(loading)));
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(manager->FlowAction(), parameters);
    return true;
}

void ChallengeManager::UpdateChallenges() {
    if (Engine::GameObject* panel = m_CardsPanel.get()) panel->SetActive(false);
}

void ChallengeManager::SetFtuxChallengeCardsActive(ChallengeZoneUIManager* /*uiManager*/) {
    if (Engine::GameObject* panel = m_CardsPanel.get()) panel->SetActive(true);
    DailyProgressionCard* card = m_DailyProgressionCard.get();
    // Read before SetChallengeCardsStatus sets the scale to zero; the other way round, the card
    // would grow to nothing. Without a card the scale falls back to one.
    m_DailyCardScale = card != nullptr ? card->transform()->localScale() : Engine::Vector3::one;
    SetChallengeCardsStatus();
}

void ChallengeManager::SetChallengeCardsStatus() {
    using namespace Engine::Tweening;
    DailyProgressionCard* card = m_DailyProgressionCard.get();
    if (card == nullptr) return;
    card->transform()->setLocalScale(Engine::Vector3::zero);
    card->SetStatus(DailyProgressionCard::eDailyCardState::ACTIVE, false, 0.0f);
    // A pop-in still running would animate the same scale as the new one.
    if (m_PopInSequence.IsActive()) m_PopInSequence.Kill();
    m_PopInSequence = Tweens::NewSequence();
    // The card stays invisible for the first second, grows during the next, and the particles
    // start at two seconds. The card is looked up again then because it may have gone in the
    // meantime.
    m_PopInSequence.AppendInterval(1.0f)
        .Append(DOScale(card->transform(), m_DailyCardScale, 1.0f))
        .AppendCallback([this] {
            if (DailyProgressionCard* daily = m_DailyProgressionCard.get()) daily->PlayFtuxCardParticles();
        });
}

void ChallengeManager::UpdateTimerPanelVisual() {
    ChallengeZoneComebackPanel* panel = m_TimerPanel.get();
    if (panel == nullptr) return;
    // The panel is initialized on the first refresh only.
    if (!panel->IsInitialized()) panel->Initialize();
    panel->ShowWhenTheDayIsDone();
}

void ChallengeManager::CleanUp() {
    // The sequence's callback captures this, so it must not outlive the clean-up.
    if (m_PopInSequence.IsActive()) m_PopInSequence.Kill();
    if (ChallengeZoneComebackPanel* panel = m_TimerPanel.get()) panel->CleanUp();
    m_ChallengeTimer.Stop();
    m_ChallengeTimer.OnDone = nullptr;
    // The asset has one holder at a time: the car once it is instantiated, otherwise the pending
    // handle, which is unloaded further down.
    if (GridObject* car = m_FtuxVehicleGridObject.get()) {
        // Destroying the car releases the asset it owns.
        car->CleanUp();
        Engine::Object::Destroy(car->gameObject());
    }
    m_FtuxVehicleGridObject = nullptr;
    UnloadFtuxVehicleHandle();
    m_FtuxVehiclePortrait.reset();
    m_FtuxPlayerVehicle.reset();
    // The services are borrowed pointers, so they are forgotten, not deleted.
    m_Service = nullptr;
    m_Ftux = nullptr;
}

int ChallengeManager::LastSelectedChallengeIndex() {
    // The minimum serves as the "nothing saved" value because zero could be a real index.
    return Saving::SaveManager::Instance()->Load(LAST_SELECTED_CHALLENGE_INDEX_KEY, std::numeric_limits<int>::min());
}

Engine::Vector2Int ChallengeManager::LastSelectedChallengeProgressionInfo() {
    return ParseProgressionInfo(
        Saving::SaveManager::Instance()->Load(LAST_SELECTED_CHALLENGE_PROGRESSION_INFO_KEY, std::string_view()));
}

std::string ChallengeManager::ProgressionInfoText(Engine::Vector2Int info) {
    return std::to_string(info.x).append("_").append(std::to_string(info.y));
}

// Reads "3_12" as (3, 12) by splitting at the first underscore. In "3_12_4" the second part is
// "12_4", which is not wholly a number, so the result is (0, 0). That value therefore stands both
// for unreadable text and for a real "0_0".
Engine::Vector2Int ChallengeManager::ParseProgressionInfo(std::string_view text) {
    const auto separator = text.find('_');
    if (separator == std::string_view::npos) return {0, 0};
    // from_chars stops at the first character that does not fit, so the end pointer is compared to
    // reject trailing text. It reports overflow as an error and accepts neither leading spaces nor
    // a plus sign.
    auto number = [](std::string_view part, int& value) {
        const char* end = part.data() + part.size();
        const auto result = std::from_chars(part.data(), end, value);
        return !part.empty() && result.ec == std::errc() && result.ptr == end;
    };
    int x = 0;
    int y = 0;
    // Both halves must parse; a single good number is not kept.
    if (!number(text.substr(0, separator), x) || !number(text.substr(separator + 1), y)) return {0, 0};
    return {x, y};
}

}  // namespace Tamsel::Racing
