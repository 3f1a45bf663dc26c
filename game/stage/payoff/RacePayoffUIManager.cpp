/*
 * Looks the selected stage up in the player's saved tracks and in the world collection, then lets
 * the two records and two flags that result decide the layout, the like counter and the closing
 * voice-over. Handlers that leave the screen record the choice for telemetry before they hand an
 * action to the flow manager, while a like stays on the screen. A sequence marker starts the ad
 * step, which ends in OnAdCompleted. The record pointers are not owned here, so CleanUp drops them
 * as it unhooks the buttons.
 */
#include "game/stage/payoff/RacePayoffUIManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/marketing/MarketingUtilities.h"
#include "game/menus/TrackSharingManager.h"
#include "game/menus/TrackSharingUtilities.h"
#include "game/stage/payoff/RacePayoffSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

// A voice-over name passed to PlayVoiceOver in the code below is also listed here; keep the two in
// step.
RALLUX_CONTENT_NAMES(Voiceover, "LIKE_REWARD_RANDOM", "RACE_FINISH_CHOICE_CHALLENGES", "RACE_FINISH_CHOICE_RANDOM",
                     "TRACKSHARING_WHATSNEXT_RANDOM", "ONLINE_WHATSNEXT_RANDOM");

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.RacePayoffUIManager", "m_BackButtonAction");

using Actions = GameConstants::FlowManagerConstants::Actions;
using Action = RacePayoffTelemetry::RacePayoffAction;

namespace {

constexpr float kVoiceOverDelay = 0.5f;

// Asks whether the singleton exists before fetching it, so callers get null and choose their own
// fallback.
GameStatus* PayoffStatus() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

std::string SelectedStageId() {
    const GameStatus* status = PayoffStatus();
    return status != nullptr ? status->SelectedStageId() : std::string();
}

// Goes through the scene's current view. Without one the choice is not recorded, but the handler
// calling this still carries on.
void Record(Action action) {
    if (RacePayoffSceneView* view = RacePayoffSceneView::Current()) view->Telemetry().SetSelectedAction(action);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* node = object.get()) node->SetActive(active);
}

// Switches the game object that owns the component, not the component alone. A Ref to a GameObject
// takes the plain overload above, because a non-template wins over an equally good template.
template <typename T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (T* owned = component.get()) owned->gameObject()->SetActive(active);
}

// Parents without keeping the world pose and then resets the local one, so the item takes the
// anchor's position, rotation and scale. If either is missing, the item stays where it was.
void PlaceAt(Engine::Transform* item, Engine::Transform* anchor) {
    if (item == nullptr || anchor == nullptr) return;
    item->SetParent(anchor, false);
    item->setLocalPosition(Engine::Vector3::zero);
    item->setLocalRotation(Engine::Quaternion::identity);
    item->setLocalScale(Engine::Vector3::one);
}

// Removes the handler before adding it, so a second Initialize without a CleanUp between does not
// make one press fire twice.
template <typename T>
void Hook(const Engine::Ref<UI::UIButton>& button, T* owner, void (T::*handler)()) {
    if (UI::UIButton* b = button.get()) {
        b->ButtonFiredResponse.Remove({owner, handler});
        b->ButtonFiredResponse.Add({owner, handler});
    }
}

template <typename T>
void Unhook(const Engine::Ref<UI::UIButton>& button, T* owner, void (T::*handler)()) {
    if (UI::UIButton* b = button.get()) b->ButtonFiredResponse.Remove({owner, handler});
}

// Tries the sharing manager's lookup by id first and walks the seasonal maps only when that finds
// nothing. The result points at a record the manager's collections hold, so the caller must not
// delete it.
Grids::StageData* FindWorldTrack(std::string_view stageId) {
    const auto* sharing = RacingServices::Get<TrackSharingManager>();
    if (sharing == nullptr) return nullptr;
    if (Grids::StageData* world = sharing->GetDataById(stageId)) return world;
    for (const auto& record : sharing->SeasonalMaps())
        if (record != nullptr && record->StageId == stageId) return record.get();
    return nullptr;
}

}  // namespace

// Each name is text beside its member, so renaming a member does not rename its entry; the two
// have to be changed together.
void RacePayoffUIManager::DescribeFields(Engine::FieldTable<RacePayoffUIManager>& f) {
    f.Field("m_EditTrackButton", &RacePayoffUIManager::m_EditTrackButton);
    f.Field("m_RestartRaceButton", &RacePayoffUIManager::m_RestartRaceButton);
    f.Field("m_HomeButton", &RacePayoffUIManager::m_HomeButton);
    f.Field("m_MyTrackHomeButtonAnchor", &RacePayoffUIManager::m_MyTrackHomeButtonAnchor);
    f.Field("m_MyTrackRestartButtonAnchor", &RacePayoffUIManager::m_MyTrackRestartButtonAnchor);
    f.Field("m_WorldwideHomeButtonAnchor", &RacePayoffUIManager::m_WorldwideHomeButtonAnchor);
    f.Field("m_WorldwideRestartButtonAnchor", &RacePayoffUIManager::m_WorldwideRestartButtonAnchor);
    f.Field("m_UploadButton", &RacePayoffUIManager::m_UploadButton);
    f.Field("m_ShareYourTrackText", &RacePayoffUIManager::m_ShareYourTrackText);
    f.Field("m_LikeButton", &RacePayoffUIManager::m_LikeButton);
    f.Field("m_LikeCounterText", &RacePayoffUIManager::m_LikeCounterText);
    f.Field("m_YourLikesCounterAnchor", &RacePayoffUIManager::m_YourLikesCounterAnchor);
    f.Field("m_LeaveALikeCounterSideAnchor", &RacePayoffUIManager::m_LeaveALikeCounterSideAnchor);
    f.Field("m_LeaveALikeCounterMiddleAnchor", &RacePayoffUIManager::m_LeaveALikeCounterMiddleAnchor);
    f.Field("m_LikeCounterTransform", &RacePayoffUIManager::m_LikeCounterTransform);
    f.Field("m_BackgroundMyTrack", &RacePayoffUIManager::m_BackgroundMyTrack);
    f.Field("m_BackgroundWorldwideTrack", &RacePayoffUIManager::m_BackgroundWorldwideTrack);
    f.Field("m_Environment", &RacePayoffUIManager::m_Environment);
    f.Field("m_BackButtonAction", &RacePayoffUIManager::m_BackButtonAction);
}

// Home leads to the main menu unless the field table or SetBackButtonAction supplies another
// action.
RacePayoffUIManager::RacePayoffUIManager() : m_BackButtonAction(Actions::GO_TO_RX_MAIN_MENU) {}

// The lookups come first because everything after them reads the two records and flags. A stage id
// found in neither collection gets the own-track layout. One found in both has both records set,
// and each rule below then decides which of them counts.
void RacePayoffUIManager::Initialize() {
    const std::string stageId = SelectedStageId();
    const GameStatus* status = PayoffStatus();
    Grids::StageDataManager* saved = status != nullptr ? status->StageDataManager().get() : nullptr;
    m_StageData = saved != nullptr ? saved->GetDataById(stageId) : nullptr;
    m_WorldwideStageData = FindWorldTrack(stageId);
    m_IsUploadedOnlineByUser = m_StageData != nullptr && m_StageData->IsWorldwideMap;
    m_IsWorldwideMap = m_WorldwideStageData != nullptr;

    Hook(m_EditTrackButton, this, &RacePayoffUIManager::EditFired);
    // The restart button goes through car selection; RestartFired, which leads straight to the
    // race scene, is not hooked here.
    Hook(m_RestartRaceButton, this, &RacePayoffUIManager::CarChooseFired);
    Hook(m_HomeButton, this, &RacePayoffUIManager::HomeFired);
    Hook(m_UploadButton, this, &RacePayoffUIManager::UploadButtonFired);
    Hook(m_LikeButton, this, &RacePayoffUIManager::LikeButtonFired);

    SetActive(m_EditTrackButton, !m_IsWorldwideMap);
    UI::UIButton* home = m_HomeButton.get();
    UI::UIButton* restart = m_RestartRaceButton.get();
    // The same two buttons serve both layouts and are moved between anchors, so their handlers
    // stay valid whichever layout is used.
    PlaceAt(home != nullptr ? home->transform() : nullptr,
            (m_IsWorldwideMap ? m_WorldwideHomeButtonAnchor : m_MyTrackHomeButtonAnchor).get());
    PlaceAt(restart != nullptr ? restart->transform() : nullptr,
            (m_IsWorldwideMap ? m_WorldwideRestartButtonAnchor : m_MyTrackRestartButtonAnchor).get());

    SetupLikeCounter();
    SetActive(m_BackgroundMyTrack, !m_IsWorldwideMap);
    SetActive(m_BackgroundWorldwideTrack, m_IsWorldwideMap);
    // Sharing is offered only while the track is neither uploaded by the player nor a world track.
    const bool canShare = !m_IsUploadedOnlineByUser && !m_IsWorldwideMap;
    SetActive(m_ShareYourTrackText, canShare);
    SetActive(m_UploadButton, canShare);
    // The flag is true only when the world record was found, so testing it first protects the
    // dereference after it.
    SetActive(m_LikeButton, m_IsWorldwideMap && !m_WorldwideStageData->UserHasLiked);
}

// Runs from Initialize and again after a like, so it must give the right text and place from the
// current records each time.
void RacePayoffUIManager::SetupLikeCounter() {
    if (UI::Components::Text::BoundedText* text = m_LikeCounterText.get()) {
        // The player's saved record takes precedence when both exist. With neither, the text is
        // cleared.
        const Grids::StageData* counted = m_StageData != nullptr ? m_StageData : m_WorldwideStageData;
        text->UpdateText(counted != nullptr ? std::to_string(counted->LikeCount) : std::string());
    }
    Engine::Transform* counter = m_LikeCounterTransform.get();
    if (counter == nullptr) return;
    counter->gameObject()->SetActive(m_IsUploadedOnlineByUser || m_IsWorldwideMap);
    // The side anchor is the default, next to a like button that is still showing. An uploaded
    // track of the player's own moves the counter to its own anchor, even if it is also a world
    // track; an already liked world track puts it in the middle, as the like button is hidden
    // then.
    Engine::Transform* anchor = m_LeaveALikeCounterSideAnchor.get();
    if (m_IsUploadedOnlineByUser)
        anchor = m_YourLikesCounterAnchor.get();
    else if (m_IsWorldwideMap && m_WorldwideStageData->UserHasLiked)
        anchor = m_LeaveALikeCounterMiddleAnchor.get();
    PlaceAt(counter, anchor);
}

// Clears the pointers but not the two flags, so a flag alone does not prove afterwards that its
// record is still there.
void RacePayoffUIManager::CleanUp() {
    m_StageData = nullptr;
    m_WorldwideStageData = nullptr;
    Unhook(m_EditTrackButton, this, &RacePayoffUIManager::EditFired);
    Unhook(m_RestartRaceButton, this, &RacePayoffUIManager::CarChooseFired);
    Unhook(m_HomeButton, this, &RacePayoffUIManager::HomeFired);
    Unhook(m_UploadButton, this, &RacePayoffUIManager::UploadButtonFired);
    Unhook(m_LikeButton, this, &RacePayoffUIManager::LikeButtonFired);
}

void RacePayoffUIManager::TriggerAction(std::string_view action) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action);
}

void RacePayoffUIManager::EditFired() {
    ParameterDictionary parameters;
    const RacePayoffSceneView* view = RacePayoffSceneView::Current();
    // The flow's loading screen takes the custom screen as the loading screen it is.
    if (auto* loading = dynamic_cast<Flow::LoadingScreens::LoadingScreen*>(
            view != nullptr ? view->BuilderModeLoadingScreen() : nullptr))
        parameters.insert_or_assign("CustomLoadingScreen", std::any(loading));
    // Recorded before the action is triggered, so the choice is in the tracker by the time the
    // flow starts to leave the screen.
    Record(Action::EDIT);
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(Actions::GO_TO_BUILDER_SCENE, parameters);
}

// A human in seat two sends the players to the multiplayer car selection; a computer there, an
// empty seat or no game status means the single-player one.
void RacePayoffUIManager::CarChooseFired() {
    const GameStatus* status = PayoffStatus();
    const bool twoHumans = status != nullptr && status->IsHumanPlayer(GameEnums::ePlayerID::PLAYER_TWO);
    Record(Action::CHOOSE_CAR);
    // Choosing a car counts as a restarted race in the tracker, whether or not a race follows.
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) ++race->CurrentRacesRestarted;
    TriggerAction(twoHumans ? Actions::GO_TO_CAR_SELECTION_MULTIPLAYER : Actions::GO_TO_CAR_SELECTION);
}

void RacePayoffUIManager::RestartFired() {
    Record(Action::RESTART_RACE);
    TriggerAction(Actions::GO_TO_RACE_SCENE);
}

void RacePayoffUIManager::HomeFired() {
    Record(Action::MAIN_MENU);
    TriggerAction(m_BackButtonAction);
}

// Starts the upload, then updates the tracker and the local flag before opening the community
// tracks, which receive the stage id as a parameter to tell them which track is being uploaded.
void RacePayoffUIManager::UploadButtonFired() {
    const std::string stageId = SelectedStageId();
    const GameStatus* status = PayoffStatus();
    TrackSharingUtilities::OnUploadButtonFired(status != nullptr ? status->StageDataManager().get() : nullptr, stageId);
    Record(Action::MY_TRACKS_SHARE);
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->DidShareMap = true;
    m_IsUploadedOnlineByUser = true;
    ParameterDictionary parameters;
    parameters.insert_or_assign(std::string(UPLOADING_TRACK_ID_PARAMETER), std::any(stageId));
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(Actions::GO_TO_COMMUNITY_TRACKS, parameters);
}

void RacePayoffUIManager::LikeButtonFired() {
    // The record is tested besides the flag because CleanUp nulls the one and leaves the other.
    if (!m_IsWorldwideMap || m_WorldwideStageData == nullptr) return;
    VOController::PlayVoiceOver("LIKE_REWARD_RANDOM", {}, kVoiceOverDelay);
    TrackSharingUtilities::OnLikeButtonFired(m_WorldwideStageData);
    // Run after the like has been handed on, so that the counter's text and anchor are worked out
    // again from the record.
    SetupLikeCounter();
    SetActive(m_LikeButton, false);
}

// The handler is added before the ad is requested, so an ad that ends at once is still heard. If
// no ad is triggered, OnAdCompleted is called directly and the same follow-up runs.
void RacePayoffUIManager::OnRacePayoffUIShown() {
    MarketingUtilities::OnAdEnded().Add({this, &RacePayoffUIManager::OnAdCompleted});
    if (!MarketingUtilities::IsTriggeringAd(MarketingUtilities::eAdLocation::RaceCompleted)) OnAdCompleted();
    SetActive(m_Environment, false);
}

void RacePayoffUIManager::OnAdCompleted() {
    // Taken off at once, since the event is shared by ads elsewhere and each showing of this
    // interface should be followed up once.
    MarketingUtilities::OnAdEnded().Remove({this, &RacePayoffUIManager::OnAdCompleted});
    const auto* ftux = RacingServices::Get<FTUXController>();
    GameStatus* status = PayoffStatus();
    // Races finished during the onboarding leave here, so they neither raise today's count nor get
    // a suggestion.
    if (ftux == nullptr || !ftux->IsFtuxCompleted() || status == nullptr) return;
    status->SetCompletedVersusRaceToday(status->CompletedVersusRaceToday() + 1);
    const int count = status->CompletedVersusRaceToday();
    const auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    const bool challengesLeft = challenges != nullptr && !challenges->AllChallengesCompletedToday();
    // While challenges remain today, every third counted race suggests them instead of the track
    // hints: counts 3, 6 and 9 do, 4 and 5 fall through. The return keeps two voice-overs from
    // being requested together.
    if (challengesLeft && count % 3 == 0) {
        VOController::PlayVoiceOver("RACE_FINISH_CHOICE_CHALLENGES", {}, kVoiceOverDelay);
        return;
    }
    // The player's own record is considered before the world one: uploaded gives the general
    // choice, not uploaded suggests sharing. A world track is suggested for a like only if it has
    // none from the player yet; an already liked one stays silent.
    if (m_StageData != nullptr && m_IsUploadedOnlineByUser)
        VOController::PlayVoiceOver("RACE_FINISH_CHOICE_RANDOM", {}, kVoiceOverDelay);
    else if (m_StageData != nullptr)
        VOController::PlayVoiceOver("TRACKSHARING_WHATSNEXT_RANDOM", {}, kVoiceOverDelay);
    else if (m_IsWorldwideMap && !m_WorldwideStageData->UserHasLiked)
        VOController::PlayVoiceOver("ONLINE_WHATSNEXT_RANDOM", {}, kVoiceOverDelay);
}

void RacePayoffUIManager::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                   const Engine::Marker& marker) {
    if (marker.name == "OnRacePayoffUIShown") OnRacePayoffUIShown();
}

}  // namespace Tamsel::Racing
