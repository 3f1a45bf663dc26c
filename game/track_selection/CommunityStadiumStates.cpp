/*
 * Runs two states of the stadium: one rests and plays an entry line, the other scrolls to a season
 * card and drops it in. The seasonal state chooses and hides its card in StartState, counts time
 * in UpdateState and finishes in DoFalling, which shows the card again and ends the state. When no
 * card can be chosen, StartState ends the state at once and no timer runs. The entry line is
 * guarded by a flag held in VOController, not in the state, so entering the idle state again does
 * not repeat it while the flag is set.
 */
#include "game/track_selection/CommunityStadiumStates.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalService.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumUIManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, CommunityStadiumIdleState::HOLIDAYS_ENTRY_VO, CommunityStadiumIdleState::ENTRY_VO);

// --- IDLE ---

void CommunityStadiumIdleState::Initialize(MachineContext* context) {
    StadiumState::Initialize(context);
    if (StadiumContext* stadium = CurrentContext())
        if (StadiumUIManager* ui = stadium->GetStadiumUIManager()) ui->Show();
}

void CommunityStadiumIdleState::StartState() {
    StadiumState::StartState();
    if (VOController::PerStadiumSessionFlags::s_DidPlayEntryVO) return;
    const SeasonalService* seasons = RacingServices::Get<SeasonalService>();
    // The holiday line needs a current season, an ID other than NONE and a season that reports
    // itself active; otherwise, also without the service, the general line plays.
    const bool holidays = seasons != nullptr && seasons->ActiveSeasonal() != nullptr &&
                          seasons->ActiveSeasonalIDValue() != RXMainMenu::SeasonalID::NONE &&
                          seasons->ActiveSeasonal()->IsActive();
    VOController::PlayVoiceOver(holidays ? HOLIDAYS_ENTRY_VO : ENTRY_VO);
    VOController::PerStadiumSessionFlags::s_DidPlayEntryVO = true;
}

// --- SEASONAL_SHOW ---

int StadiumSeasonalState::FallingIndex(int itemCount, int matching) {
    if (matching <= 0) return -1;
    // Integer division rounds the half down: 12 items with 5 matches give 12 - 2 = 10. If the
    // matches are the last five items, 7 to 11, that is one of them.
    return itemCount - matching / 2;
}

void StadiumSeasonalState::StartState() {
    StadiumState::StartState();
    const SeasonalService* seasons = RacingServices::Get<SeasonalService>();
    const RXMainMenu::SeasonalAdditionsScriptable* additions =
        seasons != nullptr ? seasons->SeasonalAdditionsScriptable() : nullptr;
    StadiumContext* stadium = CurrentContext();
    const MapScrollData* cards = stadium != nullptr ? stadium->CardScrollData() : nullptr;
    if (seasons == nullptr || seasons->ActiveSeasonalIDValue() == RXMainMenu::SeasonalID::NONE || cards == nullptr ||
        additions == nullptr) {
        EndState();
        return;
    }
    const auto& entries = cards->ComponentList;
    int matching = 0;
    for (const auto& entry : entries) {
        // Only the top card of an item is compared with the season's ids; an item of another type
        // or without a top map is passed over.
        const auto* item = dynamic_cast<const MapScrollDataItem*>(entry.get());
        const MapInfo* top = item != nullptr ? item->TopMapInfo() : nullptr;
        if (top != nullptr && additions->HasId(top->MapId())) ++matching;
    }
    const int index = FallingIndex(static_cast<int>(entries.size()), matching);
    // An index outside the list, such as the -1 for no match, leaves nothing chosen, and the state
    // ends below.
    auto* chosen = index >= 0 && index < static_cast<int>(entries.size())
                       ? dynamic_cast<MapScrollDataItem*>(entries[static_cast<std::size_t>(index)].get())
                       : nullptr;
    MapVisual* top = chosen != nullptr ? chosen->m_TopMapVisual.get() : nullptr;
    if (top == nullptr) {
        EndState();
        return;
    }
    m_FallingItem = chosen;
    m_Timer.OnDone = [this] { DoFalling(); };
    // The fall is timed, not tied to the scroll's arrival, so m_ScrollTime has to leave the scroll
    // enough time at m_ScrollSpeed.
    m_Timer.Start(m_ScrollTime);
    if (UI::Scrollers::ScrollItemController* scroller = stadium->ScrollItemController())
        scroller->ScrollTo(m_ScrollSpeed, index, true, false);
    top->gameObject()->SetActive(false);
}

void StadiumSeasonalState::UpdateState(float deltaTime) {
    StadiumState::UpdateState(deltaTime);
    m_Timer.UpdateTimer(deltaTime);
}

void StadiumSeasonalState::DoFalling() {
    if (MapScrollDataItem* item = m_FallingItem.get()) {
        if (MapVisual* top = item->m_TopMapVisual.get()) top->gameObject()->SetActive(true);
        item->DoFallingAnimation();
    }
    m_FallingItem.reset();
    EndState();
}

void StadiumSeasonalState::CleanUp() {
    // The callback captures this, so it is dropped here to keep the timer from calling into a
    // state that was cleaned up.
    m_Timer.OnDone = nullptr;
    m_Timer.Stop();
    m_FallingItem.reset();
    StadiumState::CleanUp();
}

void StadiumSeasonalState::DescribeFields(Engine::FieldTable<StadiumSeasonalState>& f) {
    f.Field("m_ScrollTime", &StadiumSeasonalState::m_ScrollTime);
    f.Field("m_ScrollSpeed", &StadiumSeasonalState::m_ScrollSpeed);
}

}  // namespace Tamsel::Racing
