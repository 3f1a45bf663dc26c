/*
 * Places the cars, sets up the onboarding's way out and presents the winner, as three states of
 * the payoff's machine. The helpers at the top read the winner and the cars from GameStatus. The
 * initialization takes the cars from the context's parameters or loads two by path; it and the
 * onboarding state end within their own StartState. The announcement plays the timeline, and the
 * markers that reach OnNotify drive the later steps.
 */
#include "game/stage/payoff/RacePayoffStates.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/payoffs/RacePayoffAlphaController.h"
#include "game/stage/payoff/RacePayoffSceneView.h"
#include "game/stage/payoff/RacePayoffUIManager.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "CAR_WIN_PRESENTATION_ALT");

using ePlayerID = GameEnums::ePlayerID;

namespace {

constexpr std::string_view kCarWinPresentationVO = "CAR_WIN_PRESENTATION_ALT";

GameStatus* Status() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

// Falls back to player one when there is no status, no data for player one or no winner.
ePlayerID Winner() {
    GameStatus* status = Status();
    if (status == nullptr || !status->PlayerOneData()) return ePlayerID::PLAYER_ONE;
    const GameStatus::PlayerDataPtr winner = status->GetWinner();
    return winner ? winner->PlayerID() : ePlayerID::PLAYER_ONE;
}

std::shared_ptr<VehicleDefinition> CarOf(ePlayerID player) {
    GameStatus* status = Status();
    const GameStatus::PlayerDataPtr data = status != nullptr ? status->GetPlayerData(player) : nullptr;
    return data ? data->VehicleDefinition() : nullptr;
}

// The factor goes on the anchor because PlaceOnAnchor resets the car's own local scale to one. It
// multiplies the scale the anchor has at that moment, so a second call on the same anchor would
// apply it twice.
void ScaleForMonsterTruck(Engine::Transform* anchor, ePlayerID player) {
    const std::shared_ptr<VehicleDefinition> car = CarOf(player);
    if (anchor != nullptr && car && car->IsMonsterTruck())
        anchor->setLocalScale(anchor->localScale() * RacePayoffInitialization::MONSTER_TRUCK_SCALE);
}

// Player ids count from 1 and the list from 0: player 3 reads visuals[2]. An id of 0, or of 7 in a
// list of six, gives null, which PlaceOnAnchor accepts.
Engine::GameObject* VisualAt(const std::vector<Engine::GameObject*>& visuals, int playerId) {
    const int index = playerId - 1;
    return index >= 0 && index < static_cast<int>(visuals.size()) ? visuals[index] : nullptr;
}

}  // namespace

// --- Initialization

void RacePayoffInitialization::DescribeFields(Engine::FieldTable<RacePayoffInitialization>& f) {
    f.Field("m_WinnerVehicleAnchor", &RacePayoffInitialization::m_WinnerVehicleAnchor);
    f.Field("m_LoserVehicleAnchor", &RacePayoffInitialization::m_LoserVehicleAnchor);
    f.Field("m_MultiLosersAnchor", &RacePayoffInitialization::m_MultiLosersAnchor);
    f.Field("m_PayoffAlphaController", &RacePayoffInitialization::m_PayoffAlphaController);
    f.Field("m_PayoffUI", &RacePayoffInitialization::m_PayoffUI);
    f.Field("m_Director", &RacePayoffInitialization::m_Director);
    f.Field("m_2PTimeLineAsset", &RacePayoffInitialization::m_2PTimeLineAsset);
    f.Field("m_6PTimeLineAsset", &RacePayoffInitialization::m_6PTimeLineAsset);
}

// A list under ALL_VEHICLE_VISUALS decides the source of the cars, even an empty one, which places
// none. Without a context or such a list, the winner's and the loser's cars are loaded by path.
void RacePayoffInitialization::StartState() {
    RacePayoffState::StartState();
    const ePlayerID winner = Winner();
    const ePlayerID loser = winner == ePlayerID::PLAYER_ONE ? ePlayerID::PLAYER_TWO : ePlayerID::PLAYER_ONE;
    const RacePayoffContext* context = PayoffContext();
    const auto* visuals = context != nullptr ? Flow::FindParameter<std::vector<Engine::GameObject*>>(
                                                   context->InitializationParameters(), ALL_VEHICLE_VISUALS)
                                             : nullptr;
    if (visuals != nullptr)
        PlaceHandedVisuals(*visuals, winner);
    else {
        if (Engine::Director* director = m_Director.get()) director->setPlayableAsset(m_2PTimeLineAsset);
        LoadByPath(winner, loser);
    }
    if (RacePayoffAlphaController* fader = m_PayoffAlphaController.get()) fader->Initialize();
    if (RacePayoffUIManager* ui = m_PayoffUI.get()) ui->Initialize();
    // Cars loaded by path may still be on their way when the state ends; the handle callbacks put
    // them on their anchors later.
    EndState();
}

void RacePayoffInitialization::PlaceOnAnchor(Engine::GameObject* visual, Engine::Transform* anchor) {
    if (visual == nullptr || anchor == nullptr) return;
    Engine::Transform* body = visual->transform();
    body->SetParent(anchor, false);
    // The reset follows the new parent because local values are relative to it. The car then takes
    // its position, rotation and scale from the anchor.
    body->setLocalPosition(Engine::Vector3::zero);
    body->setLocalRotation(Engine::Quaternion::identity);
    body->setLocalScale(Engine::Vector3::one);
    visual->SetActive(true);
}

void RacePayoffInitialization::PlaceHandedVisuals(const std::vector<Engine::GameObject*>& visuals, ePlayerID winner) {
    Engine::Director* director = m_Director.get();
    const int winnerId = static_cast<int>(winner);
    if (visuals.size() > 2) {
        if (director != nullptr) director->setPlayableAsset(m_6PTimeLineAsset);
        ScaleForMonsterTruck(m_WinnerVehicleAnchor.get(), winner);
        PlaceOnAnchor(VisualAt(visuals, winnerId), m_WinnerVehicleAnchor.get());
        std::size_t k = 0;
        GameStatus* status = Status();
        // Losers fill the anchors in the order of their ids, without the winner: with six cars and
        // player 3 winning, players 1, 2, 4, 5 and 6 take anchors 0 to 4.
        for (int p = 1; p <= static_cast<int>(visuals.size()); ++p) {
            if (p == winnerId) continue;
            // The index moves on before the player's data is checked, so a player without data
            // leaves a gap. In the example above, with no data for player 2, anchor 1 gets no car
            // and player 4 still takes anchor 2.
            const std::size_t anchorIndex = k++;
            if (anchorIndex >= m_MultiLosersAnchor.size()) break;
            const auto player = static_cast<ePlayerID>(p);
            if (status == nullptr || !status->GetPlayerData(player)) continue;
            Engine::Transform* anchor = m_MultiLosersAnchor[anchorIndex].get();
            ScaleForMonsterTruck(anchor, player);
            PlaceOnAnchor(VisualAt(visuals, p), anchor);
        }
        return;
    }
    if (director != nullptr) director->setPlayableAsset(m_2PTimeLineAsset);
    const ePlayerID loser = winner == ePlayerID::PLAYER_ONE ? ePlayerID::PLAYER_TWO : ePlayerID::PLAYER_ONE;
    ScaleForMonsterTruck(m_WinnerVehicleAnchor.get(), winner);
    PlaceOnAnchor(VisualAt(visuals, winnerId), m_WinnerVehicleAnchor.get());
    // A list of one car: the winner stands alone.
    if (visuals.size() < 2) return;
    ScaleForMonsterTruck(m_LoserVehicleAnchor.get(), loser);
    PlaceOnAnchor(VisualAt(visuals, static_cast<int>(loser)), m_LoserVehicleAnchor.get());
}

// Nothing here relies on which of the two loads finishes first, as the stored handles tell them
// apart. A player without a vehicle definition gets a null handle and no car.
void RacePayoffInitialization::LoadByPath(ePlayerID winner, ePlayerID loser) {
    auto load = [this](ePlayerID player) -> Assets::AssetLoader::HandlePtr {
        const std::shared_ptr<VehicleDefinition> car = CarOf(player);
        if (!car) return nullptr;
        return Assets::AssetLoaderExtension::Load(
            this, car->VisualPath(),
            Assets::AssetLoader::HandleCallback(this, [this](Tamsel::Assets::IAssetHandle<Engine::GameObject>& h) {
                // The callback receives a bare reference, so its address is compared with the two
                // members to find the shared handle OnHandleLoaded takes.
                if (m_WinnerAssetHandle.get() == &h)
                    OnHandleLoaded(m_WinnerAssetHandle);
                else if (m_LoserAssetHandle.get() == &h)
                    OnHandleLoaded(m_LoserAssetHandle);
            }));
    };
    ScaleForMonsterTruck(m_WinnerVehicleAnchor.get(), winner);
    ScaleForMonsterTruck(m_LoserVehicleAnchor.get(), loser);
    m_WinnerAssetHandle = load(winner);
    m_LoserAssetHandle = load(loser);
}

void RacePayoffInitialization::OnHandleLoaded(const Assets::AssetLoader::HandlePtr& handle) {
    Assets::AssetLoaderExtension::InstantiateAssetAsync(
        this, handle, [this](Engine::GameObject* node, const Assets::AssetLoader::HandlePtr& loaded) {
            if (node == nullptr) return;
            if (loaded == m_WinnerAssetHandle)
                PlaceOnAnchor(node, m_WinnerVehicleAnchor.get());
            else if (loaded == m_LoserAssetHandle)
                PlaceOnAnchor(node, m_LoserVehicleAnchor.get());
        });
}

// The handles are set by LoadByPath alone, so cars handed over by the race leave nothing to unload
// and are not released here.
void RacePayoffInitialization::CleanUp() {
    RacePayoffState::CleanUp();
    if (m_WinnerAssetHandle) Assets::AssetLoaderExtension::Unload(this, m_WinnerAssetHandle);
    if (m_LoserAssetHandle) Assets::AssetLoaderExtension::Unload(this, m_LoserAssetHandle);
    if (RacePayoffUIManager* ui = m_PayoffUI.get()) ui->CleanUp();
    if (RacePayoffAlphaController* fader = m_PayoffAlphaController.get()) fader->CleanUp();
}

// --- Onboarding

void RacePayoffFtuxState::DescribeFields(Engine::FieldTable<RacePayoffFtuxState>& f) {
    f.Field("m_PayoffUI", &RacePayoffFtuxState::m_PayoffUI);
}

// Until the post-race track selection has been seen, or without an onboarding service, the back
// button's action is not touched. OnNotify does not ask whether this state is still current, so
// its markers work after it has ended.
void RacePayoffFtuxState::StartState() {
    RacePayoffState::StartState();
    const auto* ftux = RacingServices::Get<FTUXController>();
    if (ftux != nullptr && ftux->IsPostRaceTrackSelectionSeen())
        if (RacePayoffUIManager* ui = m_PayoffUI.get())
            ui->SetBackButtonAction(std::string(GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU));
    EndState();
}

void RacePayoffFtuxState::AutoGoToMainMenu() {
    auto* ftux = RacingServices::Get<FTUXController>();
    // A main step number of 79 returns here, while 80 goes on.
    if (ftux == nullptr || ftux->IsFtuxCompleted() || ftux->CurrentMainFtuxStepNumber() < 80) return;
    ftux->SetCurrentFtuxStep(Ftux::eFtuxStepsType::POST_RACE_MODE_MAIN_MENU);
    // Recorded before the flow action below, because Current() finds the payoff view only while it
    // is the flow's current view.
    if (RacePayoffSceneView* view = RacePayoffSceneView::Current())
        view->Telemetry().SetSelectedAction(RacePayoffTelemetry::RacePayoffAction::MAIN_MENU);
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU);
}

void RacePayoffFtuxState::OnCarsExitingPortal() {
    const std::shared_ptr<VehicleDefinition> car = CarOf(Winner());
    // Without a value in m_CarNameVersusVoiceOver the presentation line is left out too, so it is
    // not played without the line queued after it.
    if (!car || car->m_CarNameVersusVoiceOver.empty()) return;
    VOController::PlayVoiceOver(kCarWinPresentationVO, {}, 0.5f);
    VOController::PlayVoiceOverQueuedOnce(car->m_CarNameVersusVoiceOver);
}

// Markers are matched by exact name and others are ignored, so one renamed in the timeline stops
// its step without an error. OnCarsExitingPortal is handled by RacePayoffAnnouncement too: the
// voices start here, the sound event there.
void RacePayoffFtuxState::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                   const Engine::Marker& marker) {
    if (marker.name == "OnCarsExitingPortal")
        OnCarsExitingPortal();
    else if (marker.name == "AutoGoToMainMenu")
        AutoGoToMainMenu();
}

// --- Announcement

void RacePayoffAnnouncement::DescribeFields(Engine::FieldTable<RacePayoffAnnouncement>& f) {
    f.Field("m_VehicleName", &RacePayoffAnnouncement::m_VehicleName);
    f.Field("m_SkinName", &RacePayoffAnnouncement::m_SkinName);
    f.Field("m_Director", &RacePayoffAnnouncement::m_Director);
}

// The sound event and the timeline come before the check of the car, so the sequence runs even
// when the winner's car is unknown. Unlike the other two states, this one does not call EndState
// as it starts.
void RacePayoffAnnouncement::StartState() {
    RacePayoffState::StartState();
    Audio::RacePayoffAudioEvents::TriggerEvent(Audio::RacePayoffAudioEvents::eEventType::PORTAL_IN);
    if (Engine::Director* director = m_Director.get()) director->Play();
    const std::shared_ptr<VehicleDefinition> car = CarOf(Winner());
    if (!car) return;
    // Passed to the lookup below to be filled, so the name has to be fetched before the skin is
    // shown. A missing localized name gives an empty text here, where the standings fall back to
    // the enum name.
    std::string skin;
    const std::optional<std::string> name =
        VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(car->VehicleID()), skin);
    if (UnsupportedLanguagesSwapper* text = m_VehicleName.get()) text->UpdateText(name.value_or(std::string()));
    if (UnsupportedLanguagesSwapper* text = m_SkinName.get()) text->UpdateText(skin);
}

void RacePayoffAnnouncement::OnCarsExitingPortal() {
    Audio::RacePayoffAudioEvents::TriggerEvent(Audio::RacePayoffAudioEvents::eEventType::CARS_IN);
}

void RacePayoffAnnouncement::OnCarsExitingScene() {
    Audio::RacePayoffAudioEvents::TriggerEvent(Audio::RacePayoffAudioEvents::eEventType::CARS_OUT);
}

void RacePayoffAnnouncement::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                      const Engine::Marker& marker) {
    if (marker.name == "OnCarsExitingPortal")
        OnCarsExitingPortal();
    else if (marker.name == "OnCarsExitingScene")
        OnCarsExitingScene();
}

}  // namespace Tamsel::Racing
