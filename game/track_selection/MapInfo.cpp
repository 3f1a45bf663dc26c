/*
 * Connects one track card's buttons to what they do and carries the card's data into the resulting
 * flow action or stadium state. Init subscribes the handlers through Listen, and CleanUp or the
 * destructor takes them off again. SetupInfo copies values from the record, and the tap handler
 * then decides by those copies, not by the record itself. Actions leave through the flow manager
 * with a parameter dictionary, after the track's id has been stored as the selected stage. Without
 * a flow manager or a challenge status, the helpers at the top do nothing.
 */
#include "game/track_selection/MapInfo.h"

#include <any>

#include "engine/render/Texture2D.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "game/audio/VOController.h"
#include "game/builder/ThemeTray.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingUtilities.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/track_selection/LikeButton.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumView.h"
#include "game/track_selection/TrackSharingButton.h"
#include "game/track_selection/eStadiumStateID.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, MapInfo::PLACE_HOLDER_CARD_VO);

namespace {
// Null when there is no flow manager or when the current view is not a stadium view, so callers
// have to check the result.
StadiumView* CurrentStadiumView() {
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    return dynamic_cast<StadiumView*>(Flow::FlowManager::Instance()->CurrentView());
}

void SetSelectedStageId(const std::string& stageId) {
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->SetSelectedStageId(stageId);
}

void TriggerCardAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}
}  // namespace

Grids::StageDataManager* MapInfo::SavedTracks() { return RacingServices::Get<Grids::StageDataManager>(); }

// The delegates point at this object, so they must be off the buttons before it goes.
MapInfo::~MapInfo() { Listen(false); }

// Rebuilds the same three delegates on each call, so that Remove can match what an earlier call
// added. Without a card visual there are no buttons to reach and m_Listening keeps its value, so
// the visual must be set before Init.
void MapInfo::Listen(bool listen) {
    const Tamsel::Delegate<void()> tap(this, &MapInfo::ProcessTapAction);
    const Tamsel::Delegate<void()> like(this, &MapInfo::OnLikeButtonFired);
    const Tamsel::Delegate<void()> upload(this, &MapInfo::OnUploadButtonFired);
    Racing::MapVisual* visual = m_MapVisual.get();
    if (visual == nullptr) return;
    UI::UIButton* mapButton = visual->MapButton();
    EliteUIButton* likeButton = visual->GetLikeButton() != nullptr ? visual->GetLikeButton()->UIButton() : nullptr;
    EliteUIButton* uploadButton =
        visual->GetUploadButton() != nullptr ? visual->GetUploadButton()->UIButton() : nullptr;
    // Removing first, even when about to add, keeps a repeated Init from subscribing twice and
    // running a handler twice per tap.
    if (mapButton != nullptr) mapButton->ButtonFiredResponse.Remove(tap);
    if (likeButton != nullptr) likeButton->ButtonFiredResponse.Remove(like);
    if (uploadButton != nullptr) uploadButton->ButtonFiredResponse.Remove(upload);
    m_Listening = listen;
    if (!listen) return;
    if (mapButton != nullptr) mapButton->ButtonFiredResponse.Add(tap);
    if (likeButton != nullptr) likeButton->ButtonFiredResponse.Add(like);
    if (uploadButton != nullptr) uploadButton->ButtonFiredResponse.Add(upload);
}

void MapInfo::Init() {
    Listen(true);
    if (Racing::MapVisual* visual = m_MapVisual.get())
        if (LikeButton* likeButton = visual->GetLikeButton()) likeButton->Initialize(m_StageData.get());
    m_IsInitialized = true;
}

void MapInfo::SetupInfo() {
    // Without a record the earlier values stay; on a new object that means an empty id and
    // m_IsEmpty true.
    if (!m_StageData) return;
    m_MapName = m_StageData->StageName;
    m_MapId = m_StageData->StageId;
    m_IsDisconnected = m_StageData->HasDisconnectedStartTrack;
    m_IsEmpty = m_StageData->IsEmpty;
    m_LikeCount = m_StageData->LikeCount;
    m_IsWorldwideMap = m_StageData->IsWorldwideMap;
}

void MapInfo::ProcessTapAction() {
    // Tested before m_IsEmpty, which is true by default: a placeholder without a record would
    // otherwise open the builder. The tap ends here even when the line has already played.
    if (m_IsSharedPlaceholder) {
        if (!VOController::PerStadiumSessionFlags::s_DidPlayPlaceHolderCardVO) {
            VOController::PlayVoiceOverQueuedOnce(PLACE_HOLDER_CARD_VO);
            VOController::PerStadiumSessionFlags::s_DidPlayPlaceHolderCardVO = true;
        }
        return;
    }
    if (!m_IsEmpty) {
        TriggerStadiumCloseUp();
        return;
    }
    // Storage is checked only on the way to the builder; the close-up of an existing track opens
    // without this check.
    if (NativeMemoryWarning::HasSufficientDiskSpace())
        TriggerBuilderMode();
    else
        NativeMemoryWarning::TriggerMemoryPopup(false);
}

void MapInfo::TriggerBuilderMode() {
    Flow::ParameterDictionary parameters;
    if (const StadiumView* view = CurrentStadiumView()) {
        // The flow's loading screen takes the custom screen as the loading screen it is.
        if (Flow::LoadingScreens::LoadingScreen* loading = view->BuilderModeLoadingScreen())
            parameters.insert_or_assign(std::string(CUSTOM_LOADING_SCREEN_PARAMETER), std::any(loading));
        // NONE adds no entry, so the receiver has to handle a missing theme key. Without a stadium
        // view the builder action still goes out, with no parameters.
        if (view->InitialTheme() != ThemeTray::eTrayTheme::NONE)
            parameters.insert_or_assign(std::string(THEME_TO_OPEN_PARAMETER), std::any(view->InitialTheme()));
    }
    SetSelectedStageId(m_MapId);
    TriggerCardAction(BUILDER_ACTION, parameters);
}

void MapInfo::TriggerStadiumCloseUp() {
    Flow::ParameterDictionary parameters;
    // std::any gives a value back only under its exact type, so the reader must ask for a
    // shared_ptr to StageData here and for plain pointers in the three entries below. The record
    // is shared with the receiver, while the plain pointers keep nothing alive.
    parameters.insert_or_assign(std::string(STAGE_DATA_PARAMETER), std::any(m_StageData));
    parameters.insert_or_assign(std::string(ASSIGNED_ITEM_PARAMETER), std::any(m_AssignedMapScrollDataItem.get()));
    parameters.insert_or_assign(std::string(ASSIGNED_VISUAL_PARAMETER), std::any(m_MapVisual.get()));
    parameters.insert_or_assign(std::string(ASSIGNED_INFO_PARAMETER), std::any(this));
    if (m_StageData) SetSelectedStageId(m_StageData->StageId);
    TriggerCardAction(CLOSE_UP_ACTION, parameters);
}

void MapInfo::OnLikeButtonFired() {
    if (!m_StageData) return;
    TrackSharingUtilities::OnLikeButtonFired(m_StageData.get());
    // Read after the utility call, so that the copy and the card show the count the record holds
    // once the like has been handled.
    m_LikeCount = m_StageData->LikeCount;
    if (Racing::MapVisual* visual = m_MapVisual.get()) visual->SetLikeCount(m_StageData->LikeCount);
}

void MapInfo::OnUploadButtonFired() {
    // The button is hidden before the view is looked up, so it disappears even when the upload
    // cannot go on.
    if (Racing::MapVisual* visual = m_MapVisual.get())
        if (UploadButton* upload = visual->GetUploadButton()) upload->SetVisible(false);
    StadiumView* view = CurrentStadiumView();
    if (view == nullptr) return;
    TrackSharingUtilities::OnUploadButtonFired(SavedTracks(), m_MapId);
    SetSelectedStageId(m_MapId);
    // The state changes last, when the upload has been handed over and the track is already the
    // selected stage.
    if (StadiumContext* context = view->GetStadiumContext()) context->SetState(eStadiumStateID::UPLOAD);
}

void MapInfo::CleanUp() {
    if (Racing::MapVisual* visual = m_MapVisual.get()) {
        if (LikeButton* likeButton = visual->GetLikeButton()) likeButton->CleanUp();
        // Listen reaches the buttons through the visual, so the handlers come off before the
        // visual is cleaned up.
        Listen(false);
        visual->CleanUp();
    }
    DestroyMapScreenshot();
}

void MapInfo::DestroyMapScreenshot() {
    // Drops only this object's reference; the texture is freed once no other shared_ptr holds it.
    // A thumbnail without the flag stays assigned.
    if (m_ShouldDestroyTexture && m_MapScreenshot) m_MapScreenshot.reset();
}

}  // namespace Tamsel::Racing
