/*
 * Runs the car selection for one or two players, each with a context and its UI manager, from
 * loading through the race launch to clean-up. Loading initialises the contexts and subscribes to
 * them; a race press then seats the human players, adds computer opponents where ShouldSpawnAI
 * allows, gathers the loading-screen parameters and triggers the flow action. The human seats must
 * be filled first, because the opponents' roster is built around player one's seated car. Cars
 * handed to the next scene are detached from their UI managers, and closing destroys those still
 * attached.
 */
#include "game/car_selection/CarSelectionView.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardScrollData.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IPlayerSeats.h"
#include "game/grid/GridObject.h"
#include "game/menus/MenuSFXPlayers.h"
#include "game/menus/SeasonalService.h"
#include "game/racing/mode/CarsRenderSetup.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing {

namespace {

using ePlayerID = GameEnums::ePlayerID;
using Flow::FlowManager;

constexpr std::string_view kOnePlayerViewKey = "CAR_SELECTION";
constexpr std::string_view kRaceChallengeViewKey = "RACE_CHALLENGE_CAR_SELECTION_SCENE";
// Opponents fill these seats in order: a roster of three takes players two, three and four and
// leaves the rest untouched.
constexpr ePlayerID kAISeats[] = {ePlayerID::PLAYER_TWO, ePlayerID::PLAYER_THREE, ePlayerID::PLAYER_FOUR,
                                  ePlayerID::PLAYER_FIVE, ePlayerID::PLAYER_SIX};

// Tests for the manager before asking for it; callers get null when there is none and have to
// check.
FlowManager* Flow() { return FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance(); }

/// `text` holds `part`, letters compared without case (ASCII).
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // The casts to unsigned char matter because tolower is undefined for the negative values a
    // plain char can hold. An empty part is found in a non-empty text but not in an empty one,
    // where the search returns the end.
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

}  // namespace

CarSelectionView::CarSelectionView() = default;
CarSelectionView::~CarSelectionView() = default;

// An index past the list, an empty slot and a context without a manager all give null, so callers
// may ask for player two on a one-player screen and need only one test.
CarSelectionUIManager* CarSelectionView::PlayerUIManager(std::size_t index) const {
    if (index >= m_CarSelectionContexts.size()) return nullptr;
    const CarSelectionContext* context = m_CarSelectionContexts[index].get();
    return context != nullptr ? context->GetCarSelectionUIManager() : nullptr;
}

Events::CarSelectTelemetry::CarSelection CarSelectionView::TelemetrySelection() const {
    Events::CarSelectTelemetry::CarSelection selection;
    selection.IsMultiplayer = m_IsMultiplayer;
    const CarSelectionUIManager* first = PlayerUIManager(0);
    const CarSelectionUIManager* second = PlayerUIManager(1);
    // A missing manager counts as zero taps. The car names come from player one alone; player two
    // adds only the tap count.
    selection.FirstTapped = first != nullptr ? first->CarSelectedCount() : 0;
    selection.SecondTapped = second != nullptr ? second->CarSelectedCount() : 0;
    if (first != nullptr) {
        selection.DefaultCar = first->InitialSelectedCarId();
        const CarCardInfo* card = first->CurrentSelectedCarCard();
        if (card != nullptr && card->VehicleDefinition() != nullptr)
            selection.SelectedCar = Engine::EnumToString(card->VehicleDefinition()->VehicleID());
    }
    return selection;
}

// --- Loading and opening ---------------------------------------------------------------

void CarSelectionView::OnViewLoaded(const ParameterDictionary& parameters) {
    BackButtonScreenView::OnViewLoaded(parameters);
    // Exactly two contexts make a two-player screen. This is settled before the loop because each
    // context is told of it ahead of its own Initialize.
    m_IsMultiplayer = m_CarSelectionContexts.size() == 2;
    m_SFXPlayer = std::make_unique<Audio::CarSelectionSFXPlayer>();
    m_SFXPlayer->Initialize();
    for (const auto& ref : m_CarSelectionContexts) {
        CarSelectionContext* context = ref.get();
        if (context == nullptr) continue;
        context->SetIsMultiplayer(m_IsMultiplayer);
        context->Initialize(parameters);
        // Unsubscribe removes these same object and method pairs, so a subscription added here
        // needs its counterpart there.
        context->CarLoaded().Add({this, &CarSelectionView::OnCarLoaded});
        context->RaceButtonPressed().Add({this, &CarSelectionView::OnRaceButtonPressed});
    }
    // A global rendering setting, which OnViewClosed puts back to the project's default.
    Engine::QualitySettings::setShadowDistance(m_CarSelectionContexts.size() < 2 ? SINGLE_PLAYER_SHADOW_DISTANCE
                                                                                 : MULTIPLAYER_SHADOW_DISTANCE);
    SeasonalService::PlaySeasonalMainMenuMusic();
    // Telemetry gets a callback instead of values, so it reads the selection as it stands when
    // asked, not as it was at loading.
    m_CarSelectTelemetry = std::make_unique<Events::CarSelectTelemetry>(this, [this] { return TelemetrySelection(); });
    m_Loaded = true;

    const auto found =
        parameters.find(std::string(GameConstants::FlowManagerConstants::Parameters::SHOW_ONLY_MONSTER_TRUCKS));
    // The pointer form of any_cast gives null for a value that is not a bool instead of throwing,
    // so a missing parameter and one of another type both leave the list alone.
    const bool* monsterTrucksOnly = found != parameters.end() ? std::any_cast<bool>(&found->second) : nullptr;
    if (monsterTrucksOnly == nullptr) return;
    // An explicit false is passed on to the list too; only true goes on to choose the initial car
    // again.
    if (CarCardScrollData* list = m_CarCardScrollData.get()) list->SetShowMonsterTrucksOnly(*monsterTrucksOnly);
    if (!*monsterTrucksOnly || m_CarSelectionContexts.empty()) return;
    CarSelectionContext* playerOne = m_CarSelectionContexts.front().get();
    CarSelectionUIManager* ui = PlayerUIManager(0);
    if (playerOne == nullptr || ui == nullptr) return;
    // The old selection is dropped, the list sorted, and the initial car chosen last, so that the
    // choice is made with the filter and the order already in place.
    ui->SetCurrentSelectedCarCard(nullptr);
    playerOne->SortByEdge(Vehicles::eVehicleEdgeType::NONE, false);
    ui->SetupInitialSelectedCar();
}

void CarSelectionView::OnViewOpened() {
    BackButtonScreenView::OnViewOpened();
    // Raised for as long as the screen is open; CloseView resets it.
    AssetLoader::SetAsyncLoading(AssetLoader::eAsyncPriority::HIGHEST);
    for (const auto& ref : m_CarSelectionContexts) {
        CarSelectionContext* context = ref.get();
        if (context == nullptr) continue;
        context->StartContext();
        context->ScrollToInitialSelectedCar();
    }
    PlayEntranceVO();
}

void CarSelectionView::GainFocus(const ParameterDictionary& parameters) {
    BackButtonScreenView::GainFocus(parameters);
    // Focus can return from other views as well, but the greeting is repeated only after the
    // onboarding popup.
    if (const FlowManager* flow = Flow();
        flow != nullptr && flow->LastActiveViewKey() == MULTIPLAYER_ONBOARDING_POPUP_VIEW)
        PlayEntranceVO();
}

void CarSelectionView::PlayEntranceVO() {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Nothing is spoken until the first-time experience is complete, nor when its progress is
    // unavailable.
    if (ftux == nullptr || !ftux->IsFtuxCompleted()) return;
    // With the skip setting active, completion alone is not enough: the first car selection step
    // must be done too.
    if (ftux->SkipFtuxConfigActive() && !ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::FIRST_CAR_SELECTION_KEY))
        return;
    const FlowManager* flow = Flow();
    const auto node = flow != nullptr ? flow->CurrentViewNode() : nullptr;
    const std::string key = node != nullptr ? node->Key : std::string();
    // Any key other than these two gets the two-player line, including the empty key used when
    // there is no current node.
    const bool onePlayer = key == kOnePlayerViewKey || key == kRaceChallengeViewKey;
    VOController::PlayVoiceOver(onePlayer ? ONE_PLAYER_ENTRANCE_VO : TWO_PLAYER_ENTRANCE_VO, {},
                                VOController::DEFAULT_TIMER_DELAY);
}

void CarSelectionView::ShowMultiplayerOnboarding() {
    if (FlowManager* flow = Flow()) flow->TriggerAction(MULTIPLAYER_ONBOARDING_ACTION);
}

void CarSelectionView::OnCarLoaded(CarSelectionContext* /*context*/) {}

// --- The race press --------------------------------------------------------------------

void CarSelectionView::OnRaceButtonPressed() {
    const CarSelectionUIManager* playerOne = PlayerUIManager(0);
    // The press is ignored until each player has a loaded vehicle definition. These checks come
    // before any change, so an early press leaves touches on and the seats as they were.
    if (playerOne == nullptr || playerOne->LoadedVehicleDefinition() == nullptr) return;
    if (m_IsMultiplayer) {
        const CarSelectionUIManager* playerTwo = PlayerUIManager(1);
        if (playerTwo == nullptr || playerTwo->LoadedVehicleDefinition() == nullptr) return;
    }
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    CreateHumanPlayerDatas();
    if (ShouldSpawnAI()) CreateAIPlayerData();
    TriggerGoToRaceSceneAction();
}

void CarSelectionView::CreateHumanPlayerDatas() {
    IPlayerSeats* seats = IPlayerSeats::Current();
    if (seats == nullptr) return;
    // Clearing has to precede the seating below, or it could remove the players just added.
    seats->ClearPlayerDatas(m_IsMultiplayer ? ePlayerID::NONE : ePlayerID::PLAYER_TWO);
    const auto seat = [&](std::size_t index, ePlayerID id) {
        const CarSelectionUIManager* ui = PlayerUIManager(index);
        const auto& car = ui != nullptr ? ui->LoadedVehicleDefinition() : nullptr;
        // A player without a loaded car is neither seated nor saved.
        if (car == nullptr) return;
        // The last argument is true for human players; SetAIPlayerDatas passes false.
        seats->SeatPlayer(id, car, true);
        car->Save();
    };
    seat(0, ePlayerID::PLAYER_ONE);
    if (m_IsMultiplayer) seat(1, ePlayerID::PLAYER_TWO);
}

// Reads the seat, not the UI manager, so the answer is NONE until CreateHumanPlayerDatas has
// seated player one.
CarSelectionView::eVehicleID CarSelectionView::PlayerOneVehicleID() {
    const IPlayerSeats* seats = IPlayerSeats::Current();
    const auto car = seats != nullptr ? seats->SeatVehicleDefinition(ePlayerID::PLAYER_ONE) : nullptr;
    return car != nullptr ? car->VehicleID() : eVehicleID::NONE;
}

void CarSelectionView::CreateAIPlayerData() {
    const auto* catalog = RacingServices::Get<IVehicleCatalog>();
    if (catalog == nullptr) return;
    // Stays empty for a catalogue without cars, which the roster code takes as no restriction.
    std::vector<eVehicleID> shipped;
    for (const auto& car : catalog->AllCarDatas()) shipped.push_back(car->VehicleID());
    std::vector<eVehicleID> roster;
    FillAIRosterWithRandomSkins(roster, PlayerOneVehicleID(), shipped);
    SetAIPlayerDatas(roster, *catalog);
}

void CarSelectionView::FillAIRosterWithRandomSkins(std::vector<eVehicleID>& aiVehicles, eVehicleID playerVehicleID,
                                                   const std::vector<eVehicleID>& shippedVehicles) {
    // Also protects the unsigned subtraction further down, which would wrap to a huge count if the
    // roster were longer than NUMBER_OF_AI_CARS.
    if (aiVehicles.size() > NUMBER_OF_AI_CARS - 1) return;
    const auto shipped = [&](eVehicleID id) {
        return shippedVehicles.empty() ||
               std::find(shippedVehicles.begin(), shippedVehicles.end(), id) != shippedVehicles.end();
    };
    // Compares base models, not skins: another skin of the player's car, or of a car already in
    // the roster, is ruled out as well. Monster trucks are never picked.
    const auto taken = [&](eVehicleID base) {
        if (base == GameEnums::GetBaseVehicleId(playerVehicleID) || GameEnums::IsMonsterTruck(base)) return true;
        for (eVehicleID car : aiVehicles)
            if (GameEnums::GetBaseVehicleId(car) == base) return true;
        return false;
    };
    // The models left, each with the skins the game holds.
    std::vector<std::vector<eVehicleID>> skins;
    // Entries of models and skins with the same index belong together, so both lists must be
    // extended and erased in step.
    std::vector<eVehicleID> models;
    for (eVehicleID base : GameEnums::GetAllBaseIDs(false)) {
        if (taken(base)) continue;
        std::vector<eVehicleID> modelSkins = GameEnums::GetAllSkinsIDs(base, false, false);
        std::erase_if(modelSkins, [&](eVehicleID id) { return !shipped(id); });
        // A model without any held skin is left out, since the skin pick below needs at least one
        // entry.
        if (modelSkins.empty()) continue;
        models.push_back(base);
        skins.push_back(std::move(modelSkins));
    }
    const std::size_t wanted = NUMBER_OF_AI_CARS - aiVehicles.size();
    // Ends early when the models run out, so the roster can stay shorter than NUMBER_OF_AI_CARS.
    for (std::size_t i = 0; i < wanted && !models.empty(); ++i) {
        // The model is drawn first and its skin second, so a model with ten skins is no likelier
        // to appear than one with a single skin.
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(models.size())));
        // A reference into skins, valid only until the erase below; the chosen id is copied into
        // the roster before that.
        const std::vector<eVehicleID>& modelSkins = skins[pick];
        aiVehicles.push_back(
            modelSkins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(modelSkins.size())))]);
        // Removing the model keeps it from being drawn twice, so the taken test need not be
        // repeated.
        models.erase(models.begin() + static_cast<std::ptrdiff_t>(pick));
        skins.erase(skins.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void CarSelectionView::SetAIPlayerDatas(std::vector<eVehicleID>& aiVehicles,
                                        const IVehicleCatalog& vehicleProgressionManager) {
    IPlayerSeats* seats = IPlayerSeats::Current();
    if (seats == nullptr) return;
    for (ePlayerID seat : kAISeats) {
        if (aiVehicles.empty()) break;
        // Drawing at random separates the seat from the order in which the roster was filled. Each
        // car is erased once drawn, so the caller's list is used up and no entry is seated twice.
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(aiVehicles.size())));
        const eVehicleID id = aiVehicles[pick];
        aiVehicles.erase(aiVehicles.begin() + static_cast<std::ptrdiff_t>(pick));
        seats->SeatPlayer(seat, vehicleProgressionManager.GetVehicleDefinition(id), false);
    }
}

// Compares exact ids, so a different skin of the player's model is accepted here, unlike in
// FillAIRosterWithRandomSkins. A full roster or a duplicate leaves the list unchanged.
void CarSelectionView::TryAddToRoster(eVehicleID vehicleID, std::vector<eVehicleID>& aiRoster,
                                      eVehicleID playerVehicleID) {
    if (vehicleID == playerVehicleID || aiRoster.size() > NUMBER_OF_AI_CARS - 1) return;
    if (std::find(aiRoster.begin(), aiRoster.end(), vehicleID) != aiRoster.end()) return;
    aiRoster.push_back(vehicleID);
}

// --- The launch ------------------------------------------------------------------------

std::optional<Flow::ParameterDictionary> CarSelectionView::SetupAndGetCustomLoadingScreenParameters() {
    const std::size_t humans = m_IsMultiplayer ? 2 : 1;
    std::shared_ptr<Engine::RenderTexture> textures[2];
    // The pictures are taken before the hand-over, which clears the managers' car pointers that
    // are read here.
    if (CarsRenderSetup* render = m_CarsRenderSetup.get()) {
        for (std::size_t i = 0; i < humans; ++i) {
            const CarSelectionUIManager* ui = PlayerUIManager(i);
            if (ui == nullptr) continue;
            textures[i] =
                render->SetupCarAndTakeScreenshot(i == 0 ? ePlayerID::PLAYER_ONE : ePlayerID::PLAYER_TWO,
                                                  ui->LoadedVehicleGridObject(), ui->LoadedVehicleDefinition().get());
        }
    }
    // The cars go to the next scene only when it is told of them: without a
    // custom loading screen they stay with their managers and go with the screen.
    RXLoadingScreen* loading = m_RacingModeLoadingScreen.get();
    GridObject* handed[2] = {nullptr, nullptr};
    FlowManager* flow = Flow();
    if (!Tiers::TierManager::IsRacingLowPolyPlayer(m_IsMultiplayer) && loading != nullptr && flow != nullptr) {
        for (std::size_t i = 0; i < humans; ++i) {
            CarSelectionUIManager* ui = PlayerUIManager(i);
            GridObject* car = ui != nullptr ? ui->LoadedVehicleGridObject() : nullptr;
            if (car == nullptr) continue;
            // This moves the car out of the screen's care: OnViewClosed destroys only cars that a
            // manager still points to.
            ui->SetLoadedVehicleGridObject(nullptr);
            car->transform()->SetParent(flow->transform(), false);  // its own scale, not the podium's
            handed[i] = car;
        }
    }
    if (m_IsMultiplayer)
        for (std::size_t i = 0; i < humans; ++i)
            if (CarSelectionUIManager* ui = PlayerUIManager(i)) ui->SetNewMultiplayerLayer();

    ParameterDictionary parameters;
    // An empty dictionary is still a value, so LaunchWith uses the overload with parameters; only
    // nullopt selects the other.
    if (loading == nullptr) return parameters;
    // An any is matched by its exact type, so the pointer is stored as the base LoadingScreen and
    // has to be read as that, not as RXLoadingScreen.
    parameters.emplace(std::string(CUSTOM_LOADING_SCREEN),
                       std::any(static_cast<Flow::LoadingScreens::LoadingScreen*>(loading)));
    if (textures[0]) parameters.emplace(std::string(PLAYER_ONE_RENDER_TEXTURE), std::any(textures[0]));
    if (textures[1]) parameters.emplace(std::string(PLAYER_TWO_RENDER_TEXTURE), std::any(textures[1]));
    // The entry exists only for a car that was really detached, so its absence tells the reader
    // that none was handed over.
    if (handed[0]) parameters.emplace(std::string(PLAYER_ONE_GRID_OBJECT), std::any(handed[0]));
    if (handed[1]) parameters.emplace(std::string(PLAYER_TWO_GRID_OBJECT), std::any(handed[1]));
    return parameters;
}

void CarSelectionView::TriggerGoToRaceSceneAction() {
    // A virtual call: derived screens change what the race is told by overriding it, while the
    // rest of the launch stays the same.
    const std::optional<ParameterDictionary> parameters = SetupAndGetCustomLoadingScreenParameters();
    const FlowManager* flow = Flow();
    const View* current = flow != nullptr ? flow->CurrentView() : nullptr;
    LaunchWith(ExitReasonFor(current != nullptr ? current->gameObject()->name() : std::string(), m_TelemetryExitReason),
               parameters);
}

CarSelectionView::CarSelectExitReason CarSelectionView::ExitReasonFor(std::string_view viewObjectName,
                                                                      CarSelectExitReason reason) {
    // The tag in the view's object name overrides the configured reason, whatever its letter case.
    return ContainsIgnoringCase(viewObjectName, MONSTER_TRUCK_SCENE_TAG) ? CarSelectExitReason::MONSTER_TRUCK : reason;
}

void CarSelectionView::LaunchWith(CarSelectExitReason reason, const std::optional<ParameterDictionary>& parameters) {
    // Recorded before the action is triggered, so the reason is in place when the screen is left.
    if (auto* telemetry = RacingServices::Get<RacingTelemetryService>()) telemetry->SetCarSelectExitReason(reason);
    FlowManager* flow = Flow();
    if (flow == nullptr) return;
    const bool started = parameters.has_value() ? flow->TriggerAction(m_TriggerRaceSceneFlowAction, *parameters)
                                                : flow->TriggerAction(m_TriggerRaceSceneFlowAction);
    // Counts only launches the flow manager accepted.
    if (started) ++m_RacesLaunched;
}

// --- Closing ---------------------------------------------------------------------------

void CarSelectionView::CloseView(const ParameterDictionary& parameters) {
    // Undoes the highest loading priority set in OnViewOpened.
    AssetLoader::ResetAsyncPriority();
    BackButtonScreenView::CloseView(parameters);
}

void CarSelectionView::OnViewClosed() {
    BackButtonScreenView::OnViewClosed();
    Engine::QualitySettings::setShadowDistance(Tiers::ProjectQuality::DefaultShadowDistance);
    for (std::size_t i = 0; i < m_CarSelectionContexts.size(); ++i) {
        CarSelectionUIManager* ui = PlayerUIManager(i);
        if (GridObject* car = ui != nullptr ? ui->LoadedVehicleGridObject() : nullptr) {
            // The pointer is cleared before the car is destroyed, so the context clean-up below
            // finds no reference to it.
            ui->SetLoadedVehicleGridObject(nullptr);
            car->CleanUp();
            Engine::Object::Destroy(car->gameObject());
        }
    }
    for (const auto& ref : m_CarSelectionContexts)
        if (CarSelectionContext* context = ref.get()) context->Cleanup();
    Unsubscribe();
    // The player is missing if the view closes without having been loaded, hence the test.
    if (m_SFXPlayer) m_SFXPlayer->CleanUp();
    m_SFXPlayer.reset();
    m_Loaded = false;
}

void CarSelectionView::Unsubscribe() {
    for (const auto& ref : m_CarSelectionContexts) {
        CarSelectionContext* context = ref.get();
        // Skips the same empty slots as OnViewLoaded, which never subscribed to them.
        if (context == nullptr) continue;
        context->CarLoaded().Remove({this, &CarSelectionView::OnCarLoaded});
        context->RaceButtonPressed().Remove({this, &CarSelectionView::OnRaceButtonPressed});
    }
}

void CarSelectionView::DescribeFields(Engine::FieldTable<CarSelectionView>& f) {
    // The order of this list decides the players: entry 0 is player one and entry 1 player two.
    f.Field("m_CarSelectionContexts", &CarSelectionView::m_CarSelectionContexts);
    f.Field("m_RacingModeLoadingScreen", &CarSelectionView::m_RacingModeLoadingScreen);
    f.Field("m_CarsRenderSetup", &CarSelectionView::m_CarsRenderSetup);
    f.Field("m_CarCardScrollData", &CarSelectionView::m_CarCardScrollData);
    f.Field("m_TriggerRaceSceneFlowAction", &CarSelectionView::m_TriggerRaceSceneFlowAction);
    f.Field("m_TelemetryExitReason", &CarSelectionView::m_TelemetryExitReason);
}

}  // namespace Tamsel::Racing
