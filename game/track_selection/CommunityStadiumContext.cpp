/*
 * Decides which rows the community track screen shows and gathers the facts its telemetry reports.
 * Initialize and ResetScroller both go through SetupScrollers, which checks for shared tracks and
 * seasonal stages, switches the optional rows on or off, fills the vertical list and then resets
 * it. The view below builds its telemetry with a callback that asks the services for their state
 * when it is called. Services and scene references are tested for null before use, so an absent
 * one means a row or a value is left out.
 */
#include "game/track_selection/CommunityStadiumContext.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/Seasonal.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"

namespace Tamsel::Racing {

namespace {
using UI::Scrollers::ScrollItemController;

// A controller that is itself switched on still counts as inactive when one of its parents is off;
// null counts as inactive too.
bool IsActiveInHierarchy(const ScrollItemController* controller) {
    return controller != nullptr && controller->gameObject()->activeInHierarchy();
}

void SetActive(const ScrollItemController* controller, bool active) {
    if (controller != nullptr) controller->gameObject()->SetActive(active);
}

/// The row's cards built once, then rebuilt on the card they showed.
void SetupRow(StadiumContext& context, ScrollItemController* controller) {
    if (controller == nullptr) return;
    // A row whose data is of another type skips the card building but is still reset below.
    if (auto* cards = dynamic_cast<MapScrollData*>(controller->GetScrollData())) cards->SetupData();
    context.ResetScrollController(controller);
}

/// The active season, or the brand line's when no season is active.
RXMainMenu::SeasonalID ShownSeason(const SeasonalService* seasons) {
    // NONE covers two cases, no service and no active season, and both end in the same fallback.
    const RXMainMenu::SeasonalID active =
        seasons != nullptr ? seasons->ActiveSeasonalIDValue() : RXMainMenu::SeasonalID::NONE;
    return active == RXMainMenu::SeasonalID::NONE ? RXMainMenu::SeasonalID::SKYVANE : active;
}
}  // namespace

void StadiumVerticalScrollerDataItem::DescribeFields(Engine::FieldTable<StadiumVerticalScrollerDataItem>& f) {
    f.Field("m_ScrollItemController", &StadiumVerticalScrollerDataItem::m_ScrollItemController);
}

bool CommunityStadiumContext::ShowSharedTracks() {
    const Grids::StageDataManager* saved = MapInfo::SavedTracks();
    return saved != nullptr && saved->HasSharedTrack();
}

void CommunityStadiumContext::Initialize(const ParameterDictionary& parameters) {
    // The rows are settled first, so the base initialisation runs with the vertical list already
    // filled.
    SetupScrollers();
    StadiumContext::Initialize(parameters);
}

// Adds the row unless the same object is already listed. SetupScrollers runs again on every reset,
// and without this test each pass would append the rows once more. Rows are never removed here; an
// optional row goes out of sight through SetActive.
void CommunityStadiumContext::AddRow(StadiumVerticalScrollerDataItem* row) {
    UI::Scrollers::ScrollItemController* vertical = m_VerticalScrollItemController.get();
    UI::Scrollers::ScrollData* rows = vertical != nullptr ? vertical->GetScrollData() : nullptr;
    if (rows == nullptr || row == nullptr) return;
    const bool present = std::any_of(rows->ComponentList.begin(), rows->ComponentList.end(),
                                     [row](const auto& entry) { return entry.get() == row; });
    if (!present) rows->ComponentList.emplace_back(row);
}

void CommunityStadiumContext::SetupScrollers() {
    const bool shared = ShowSharedTracks();
    const SeasonalService* seasons = RacingServices::Get<SeasonalService>();
    const RXMainMenu::SeasonalAdditionsScriptable* additions =
        seasons != nullptr ? seasons->SeasonalAdditionsScriptable() : nullptr;
    // Zero without the service, without its additions, or when the shown season has no stages;
    // each of these hides the seasonal row.
    const std::size_t seasonalCount =
        additions != nullptr ? additions->SeasonalStageIDs(ShownSeason(seasons)).size() : 0;

    SetActive(m_MySharedTracksScrollItemController.get(), shared);
    SetActive(m_SeasonalScrollItemController.get(), seasonalCount > 0);
    if (Engine::GameObject* hide = m_HideSharedTracksContainer.get()) hide->SetActive(!shared);
    // One optional row is enough for the larger size: no shared tracks and 4 seasonal stages give
    // the dual size, and only when both are missing is the single size used.
    if (Engine::BoxCollider* collider = m_CommunityScrollerTouchCollider.get())
        collider->setSize(shared || seasonalCount > 0 ? DUAL_ROW_TOUCH_COLLIDER_SIZE : SINGLE_ROW_TOUCH_COLLIDER_SIZE);

    // On the first pass the order of these calls is the order of the list: seasonal, stadium
    // tracks, shared tracks. A row already listed keeps its place.
    if (seasonalCount > 0) {
        AddRow(m_SeasonalScrollDataItem.get());
        SetupRow(*this, m_SeasonalScrollItemController.get());
    }
    AddRow(m_StadiumTracksScrollDataItem.get());
    if (shared) {
        AddRow(m_MySharedTracksScrollDataItem.get());
        SetupRow(*this, m_MySharedTracksScrollItemController.get());
    }
    // Comes last, so that the reset works on the completed list.
    if (UI::Scrollers::ScrollItemController* vertical = m_VerticalScrollItemController.get())
        vertical->ResetScrollController();
}

// Setup goes first because it decides which optional rows are active, and the checks below reset
// only those.
void CommunityStadiumContext::ResetScroller() {
    SetupScrollers();
    ResetScrollController(ScrollItemController());
    if (IsActiveInHierarchy(m_MySharedTracksScrollItemController.get()))
        ResetScrollController(m_MySharedTracksScrollItemController.get());
    if (IsActiveInHierarchy(m_SeasonalScrollItemController.get()))
        ResetScrollController(m_SeasonalScrollItemController.get());
}

void CommunityStadiumContext::Cleanup() {
    StadiumContext::Cleanup();
    if (RXSeasonalVisualsManager* seasonal = m_RxSeasonalVisualsManager.get()) seasonal->CleanUp();
}

void CommunityStadiumContext::DescribeFields(Engine::FieldTable<CommunityStadiumContext>& f) {
    f.Field("m_VerticalScrollItemController", &CommunityStadiumContext::m_VerticalScrollItemController);
    f.Field("m_MySharedTracksScrollItemController", &CommunityStadiumContext::m_MySharedTracksScrollItemController);
    f.Field("m_SeasonalScrollItemController", &CommunityStadiumContext::m_SeasonalScrollItemController);
    f.Field("m_SeasonalScrollDataItem", &CommunityStadiumContext::m_SeasonalScrollDataItem);
    f.Field("m_StadiumTracksScrollDataItem", &CommunityStadiumContext::m_StadiumTracksScrollDataItem);
    f.Field("m_MySharedTracksScrollDataItem", &CommunityStadiumContext::m_MySharedTracksScrollDataItem);
    f.Field("m_HideSharedTracksContainer", &CommunityStadiumContext::m_HideSharedTracksContainer);
    f.Field("m_CommunityScrollerTouchCollider", &CommunityStadiumContext::m_CommunityScrollerTouchCollider);
    f.Field("m_RxSeasonalVisualsManager", &CommunityStadiumContext::m_RxSeasonalVisualsManager);
}

// The callback captures nothing and looks the services up on each call, so it reports the state of
// that moment and not the one at setup.
void CommunityStadiumView::SetupTelemetry() {
    m_CommunityTelemetry = std::make_unique<Events::CommunityStadiumTelemetry>(this, [] {
        Events::CommunityStadiumTelemetry::WorldTracks tracks;
        const auto* saved = RacingServices::Get<Grids::StageDataManager>();
        const IChallengeGameStatus* status = IChallengeGameStatus::Current();
        // Without a game status the id is empty, and the test below then reports no saved track
        // selected.
        const std::string selectedId = status != nullptr ? status->SelectedStageId() : std::string();
        if (saved != nullptr) {
            tracks.SelectedIsSavedTrack = !selectedId.empty() && saved->GetDataById(selectedId) != nullptr;
            // Null entries are skipped: of three stages, one null and two with IsWorldwideMap set,
            // the count is 2.
            for (const auto& stage : saved->UserCreatedStages())
                if (stage != nullptr && stage->IsWorldwideMap) tracks.SavedWorldTracks += 1;
        }
        if (const auto* sharing = RacingServices::Get<TrackSharingManager>()) {
            if (const StageData* selected = sharing->GetDataById(selectedId)) {
                tracks.SelectedName = selected->StageName;
                int index = 0;
                // The index is copied only when the lookup succeeds; otherwise SelectedIndex keeps
                // its default.
                if (sharing->GetMapIndex(selected, index)) tracks.SelectedIndex = index;
            }
        }
        if (const auto* seasons = RacingServices::Get<SeasonalService>())
            if (const auto& seasonal = seasons->ActiveSeasonal()) tracks.SeasonalActive = seasonal->IsActive();
        return tracks;
    });
}

// The base view takes focus first, then the seasonal music is started, each time the view gains
// focus.
void CommunityStadiumView::GainFocus(const Flow::ParameterDictionary& parameters) {
    StadiumView::GainFocus(parameters);
    SeasonalService::PlaySeasonalMainMenuMusic();
}

}  // namespace Tamsel::Racing
