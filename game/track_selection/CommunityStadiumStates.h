// The world-track stadium's own states: IDLE, its resting state with the
// entry line once per visit, and SEASONAL_SHOW, which scrolls to one of the
// season's cards and drops it into place.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/track_selection/StadiumState.h"

namespace Tamsel::Racing {

class MapScrollDataItem;

class CommunityStadiumIdleState : public StadiumState {
public:
    static constexpr std::string_view HOLIDAYS_ENTRY_VO = "SEASONAL_WORLDTRACKS_HOLIDAYS_RANDOM";
    static constexpr std::string_view ENTRY_VO = "WORLD_TRACKS_ACCESSED_RANDOM";

    /// Shows the back-button panel.
    void Initialize(MachineContext* context) override;
    /// The entry line, once per visit; the state never ends by itself.
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<CommunityStadiumIdleState>& /*f*/) {}
};

class StadiumSeasonalState : public StadiumState {
public:
    float m_ScrollTime = 1.5f;     // seconds before the card falls
    float m_ScrollSpeed = 400.0f;  // of the scroll to the card

    /// The index of the card that falls, for `itemCount` data items of which
    /// `matching` hold season tracks: the count less half of them (rounded
    /// down); -1 when none match.
    static int FallingIndex(int itemCount, int matching);

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// The card shown again and dropped into place; the state ends.
    void DoFalling();
    MapScrollDataItem* FallingItem() const { return m_FallingItem.get(); }

    static void DescribeFields(Engine::FieldTable<StadiumSeasonalState>& f);

private:
    ManualUpdateTimer m_Timer;
    Engine::Ref<MapScrollDataItem> m_FallingItem;
};

}  // namespace Tamsel::Racing
