// The close-up popup's work (its time format is in game/menus/).
#include "game/menus/StadiumCloseUpPopupView.h"

#include <algorithm>
#include <any>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/SeasonalService.h"
#include "game/racing/RaceResults.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "game/track_selection/TrackDeletion.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view LOG_TAG = "StadiumCloseUpPopupView";

Grids::StageDataManager* SavedTracks() { return RacingServices::Get<Grids::StageDataManager>(); }

/// The card reference under the key, when the value has the card's type.
template <typename T>
T* CardParameter(const Flow::ParameterDictionary& parameters, std::string_view key) {
    // FindParameter returns a pointer to the stored value, and that value is itself a pointer. The
    // outer one is null when nothing fits the key, the inner one when a null card was passed; both
    // come out as null.
    const auto* value = Flow::FindParameter<T*>(parameters, key);
    return value != nullptr ? *value : nullptr;
}

// Compares ids, not objects, and skips empty records. Without the track manager the answer is
// false, which makes the popup treat the track as a world track.
bool IsCreatedStage(const Grids::StageData& stage) {
    const Grids::StageDataManager* tracks = SavedTracks();
    if (tracks == nullptr) return false;
    const auto& created = tracks->UserCreatedStages();
    return std::any_of(created.begin(), created.end(),
                       [&stage](const auto& record) { return record && record->StageId == stage.StageId; });
}
}  // namespace

StadiumCloseUpPopupView::~StadiumCloseUpPopupView() = default;

void StadiumCloseUpPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    SetupCloseUpPopup(parameters);
}

void StadiumCloseUpPopupView::GainFocus(const Flow::ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    SeasonalService::PlaySeasonalMainMenuMusic();
    // The delete-track popup's yes (the bomb tapped rather than held): the
    // track goes as after the explosion, and the popup closes with the answer.
    const auto* confirmed = Flow::FindParameter<bool>(parameters, DELETE_CONFIRMED_PARAMETER);
    // The popup has to hold a track and a flow manager must exist before anything is deleted;
    // otherwise the track could go while the popup had no way to close with the answer.
    if (confirmed == nullptr || !*confirmed || m_StageData == nullptr || Flow::FlowManager::IsInstanceNull()) return;
    VOController::PlayVoiceOver(TrackDeletion::DELETED_VO);
    // The result is passed on as it is: when DeleteSelectedMap refuses, the popup still closes,
    // with false under DELETED_MAP_PARAMETER.
    const bool deleted = DeleteSelectedMap();
    Flow::ParameterDictionary closing;
    closing.insert_or_assign(std::string(DELETED_MAP_PARAMETER), std::any(deleted));
    Flow::FlowManager::Instance()->TriggerAction("CLOSE", closing);
}

void StadiumCloseUpPopupView::OnViewClosed() {
    View::OnViewClosed();
    // Runs while the button reference is still at hand, and does no harm for a world track, where
    // the handler was never added.
    ListenToLapsButton(false);
    m_StageData.reset();
    m_AssignedMapScrollDataItem = nullptr;
    m_AssignedMapVisual = nullptr;
    m_AssignedMapInfo = nullptr;
}

void StadiumCloseUpPopupView::SetupCloseUpPopup(const Flow::ParameterDictionary& parameters) {
    const auto* stage = Flow::FindParameter<std::shared_ptr<Grids::StageData>>(parameters, STAGE_DATA_PARAMETER);
    m_AssignedMapScrollDataItem = CardParameter<MapScrollDataItem>(parameters, ASSIGNED_ITEM_PARAMETER);
    m_AssignedMapVisual = CardParameter<MapVisual>(parameters, ASSIGNED_VISUAL_PARAMETER);
    m_AssignedMapInfo = CardParameter<MapInfo>(parameters, ASSIGNED_INFO_PARAMETER);
    // Without a track the method stops before the UI manager's Init, so no panel is shown and no
    // entry is counted.
    if (stage == nullptr || *stage == nullptr) {
        Detamsel::LogError(LOG_TAG, "The close-up popup was opened without the track's StageData.");
        return;
    }
    m_StageData = *stage;
    m_MapId = m_StageData->StageId;
    m_IsDisconnected = m_StageData->HasDisconnectedStartTrack;
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    // Only tracks that can be raced count as entries. A first opening loads 0 and saves 1, the
    // second saves 2; a disconnected track leaves the number as it is. The save has to come before
    // Init below, which reads the counter back to choose the voice-over.
    if (!m_IsDisconnected && saves != nullptr) {
        m_StadiumCloseUpEnterCounter = saves->Load(ENTER_COUNTER_SAVE, 0) + 1;
        saves->Save(ENTER_COUNTER_SAVE, m_StadiumCloseUpEnterCounter, true);
    }
    // Must be known before UpdateLapsAndBestTime, which uses it to place the laps block and the
    // banner.
    m_IsWorldwideMap = !IsCreatedStage(*m_StageData);
    if (!m_MapId.empty()) UpdateLapsAndBestTime();
    if (m_IsWorldwideMap) {
        if (UI::UIButton* laps = m_LapsButton.get()) laps->gameObject()->SetActive(false);
    } else {
        ListenToLapsButton(true);
    }
    // Loaded last and moved into Init, which puts it on the screenshot material.
    std::shared_ptr<Engine::Texture2D> screenshot = Grids::StageScreenshotHandler::LoadScreenshot(*m_StageData, true);
    if (StadiumCloseUpPopupUIManager* ui = m_UIManager.get()) ui->Init(m_StageData, std::move(screenshot));
}

// The handler is built anew each time, so removal works by the same object and method and not by a
// stored delegate.
void StadiumCloseUpPopupView::ListenToLapsButton(bool listen) {
    UI::UIButton* laps = m_LapsButton.get();
    if (laps == nullptr) return;
    const Tamsel::Delegate<void()> handler(this, &StadiumCloseUpPopupView::OnLapButtonFired);
    if (listen)
        laps->ButtonFiredResponse.Add(handler);
    else
        laps->ButtonFiredResponse.Remove(handler);
}

// The lap count is changed by the track manager under the map id; the refresh then reads it from
// m_StageData, so this method never counts for itself.
void StadiumCloseUpPopupView::OnLapButtonFired() {
    if (Grids::StageDataManager* tracks = SavedTracks()) tracks->IncreaseLapsCount(m_MapId);
    UpdateLapsAndBestTime();
}

// Finds the best time for the current lap count only. With laps at 3 and a record holding 1 lap at
// 40.2 and 3 laps at 125.5, the result is 125.5; with laps at 5 nothing matches and it stays 0,
// which means no time yet.
void StadiumCloseUpPopupView::UpdateLapsAndBestTime() {
    if (!m_StageData) return;
    const int laps = m_StageData->LapsCount;
    if (Engine::TextMesh* text = m_LapCountText.get()) text->setText(std::to_string(laps));
    m_BestTime = 0.0f;
    if (const std::shared_ptr<RaceResults> record = RaceResults::LoadRecord(m_MapId)) {
        for (const auto& entry : record->LapBestTimes())
            if (entry.LapsCount == laps) m_BestTime = entry.BestTime;
    }
    // The text's parent is switched, not just the text, so whatever else sits under that parent
    // disappears with it when the time is 0.
    if (Engine::TextMesh* text = m_BestTimeText.get()) {
        if (Engine::Transform* parent = text->transform()->parent())
            parent->gameObject()->SetActive(m_BestTime != 0.0f);
        text->setText(FormatTime(m_BestTime));
    }
    // World tracks take the layout with a best time even when the time is 0, so their laps block
    // and banner don't move.
    const bool withBestTime = m_BestTime > 0.0f || m_IsWorldwideMap;
    if (Engine::Transform* lapsTransform = m_LapsTransform.get()) {
        Engine::Transform* anchor = withBestTime ? m_WithBestTimeAnchor.get() : m_WithoutBestTimeAnchor.get();
        // The local position is zeroed after the change of parent, so the block sits exactly on
        // the anchor and keeps no offset from its old place. With no anchor set it stays under its
        // present parent.
        if (anchor != nullptr) lapsTransform->SetParent(anchor, true);
        lapsTransform->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (Engine::Transform* banner = m_TimeBanner.get()) {
        // Only y is replaced; x and z keep the values from the scene.
        Engine::Vector3 position = banner->localPosition();
        position.y = withBestTime ? BANNER_WITH_BEST_TIME_Y_POSITION : BANNER_WITHOUT_BEST_TIME_Y_POSITION;
        banner->setLocalPosition(position);
    }
    // Passes the time to the card behind the popup, so the two agree after the lap count is
    // changed; a 0 is passed on too.
    if (m_AssignedMapInfo != nullptr) m_AssignedMapInfo->SetMapBestTime(m_BestTime);
}

// Returns true only after the data has been reset. The checks run from the id's form to its
// presence in the saved tracks, and each failure is logged and leaves the data untouched.
bool StadiumCloseUpPopupView::DeleteSelectedMap() {
    // The empty and temporary ids are refused by name as well, because neither stands for a track
    // the player has saved. The logged id is cut to 64 characters, as a malformed one could be of
    // any length.
    if (!Grids::GridSaveLoadHandler::IsValidStageId(m_MapId) || m_MapId == Grids::GridSaveLoadHandler::EMPTY_STAGE_ID ||
        m_MapId == Grids::StageDataManager::TEMP_STAGE_ID) {
        Detamsel::LogErrorFormat(LOG_TAG, "\"{0}\" is no saved track's stage id; nothing is deleted.",
                                 m_MapId.substr(0, 64));
        return false;
    }
    Grids::StageDataManager* tracks = SavedTracks();
    // A well-formed id may still belong to no saved track, such as a world track, so the lookup
    // has to succeed before the reset.
    if (tracks == nullptr || tracks->GetDataById(m_MapId) == nullptr) {
        Detamsel::LogErrorFormat(LOG_TAG, "No saved track has the stage id \"{0}\"; nothing is deleted.", m_MapId);
        return false;
    }
    tracks->ResetData(m_MapId, true);
    // The card's tap checks the free storage again before it opens the builder on the emptied slot.
    if (MapScrollDataItem* item = m_AssignedMapScrollDataItem.get(); item != nullptr && m_AssignedMapInfo != nullptr)
        item->SetupMap(*m_AssignedMapInfo, m_StageData, m_AssignedMapVisual.get());
    return true;
}

// The names are plain text that the compiler can't check against the members, so a renamed
// reference needs its entry here changed as well. The card references are left out, since they
// come with the parameters at each opening.
void StadiumCloseUpPopupView::DescribeFields(Engine::FieldTable<StadiumCloseUpPopupView>& f) {
    f.Field("m_UIManager", &StadiumCloseUpPopupView::m_UIManager);
    f.Field("m_BestTimeText", &StadiumCloseUpPopupView::m_BestTimeText);
    f.Field("m_LapCountText", &StadiumCloseUpPopupView::m_LapCountText);
    f.Field("m_LapsButton", &StadiumCloseUpPopupView::m_LapsButton);
    f.Field("m_LapsTransform", &StadiumCloseUpPopupView::m_LapsTransform);
    f.Field("m_WithBestTimeAnchor", &StadiumCloseUpPopupView::m_WithBestTimeAnchor);
    f.Field("m_WithoutBestTimeAnchor", &StadiumCloseUpPopupView::m_WithoutBestTimeAnchor);
    f.Field("m_TimeBanner", &StadiumCloseUpPopupView::m_TimeBanner);
    f.Field("m_BuilderModeLoadingScreen", &StadiumCloseUpPopupView::m_BuilderModeLoadingScreen);
}

}  // namespace Tamsel::Racing
