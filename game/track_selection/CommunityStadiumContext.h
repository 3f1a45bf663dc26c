// The world-track stadium ("COMMUNITY_STADIUM", opened by
// "GO_TO_COMMUNITY_TRACKS"): the stadium of the player's own tracks with
// three rows of cards stacked in a vertical scroller: the season's tracks,
// this week's world tracks (the inherited card scroller) and the player's
// shared tracks. A row shows only when it has tracks to show; rows are only
// ever added, so their order is the order of their first showing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "game/telemetry/CommunityStadiumTelemetry.h"
#include "game/track_selection/StadiumContext.h"
#include "game/track_selection/StadiumView.h"

namespace Engine {
class BoxCollider;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class RXSeasonalVisualsManager;

/// A row of the vertical scroller: the horizontal card scroller it holds.
class StadiumVerticalScrollerDataItem : public UI::Scrollers::ScrollDataItem {
public:
    Engine::Ref<UI::Scrollers::ScrollItemController> m_ScrollItemController;

    UI::Scrollers::ScrollItemController* CheckActiveScrollItemController() const {
        return m_ScrollItemController.get();
    }

    static void DescribeFields(Engine::FieldTable<StadiumVerticalScrollerDataItem>& f);
};

class CommunityStadiumContext : public StadiumContext {
public:
    static constexpr Engine::Vector3 SINGLE_ROW_TOUCH_COLLIDER_SIZE{2000.0f, 728.0f, 1.0f};
    static constexpr Engine::Vector3 DUAL_ROW_TOUCH_COLLIDER_SIZE{2000.0f, 364.0f, 1.0f};

    Engine::Ref<UI::Scrollers::ScrollItemController> m_VerticalScrollItemController;
    Engine::Ref<UI::Scrollers::ScrollItemController> m_MySharedTracksScrollItemController;
    Engine::Ref<UI::Scrollers::ScrollItemController> m_SeasonalScrollItemController;
    Engine::Ref<StadiumVerticalScrollerDataItem> m_SeasonalScrollDataItem;
    Engine::Ref<StadiumVerticalScrollerDataItem> m_StadiumTracksScrollDataItem;
    Engine::Ref<StadiumVerticalScrollerDataItem> m_MySharedTracksScrollDataItem;
    Engine::Ref<Engine::GameObject> m_HideSharedTracksContainer;  // shown while the shared row is not
    Engine::Ref<Engine::BoxCollider> m_CommunityScrollerTouchCollider;
    Engine::Ref<RXSeasonalVisualsManager> m_RxSeasonalVisualsManager;

    /// The rows, then the stadium's own initialisation.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The rows again, then every row that shows rebuilt on the card it showed.
    void ResetScroller() override;
    /// The stadium's clean-up, then the seasonal visuals'.
    void Cleanup() override;

    /// True when the player has at least one shared track.
    static bool ShowSharedTracks();
    UI::Scrollers::ScrollItemController* VerticalScroller() const { return m_VerticalScrollItemController.get(); }
    UI::Scrollers::ScrollItemController* SharedTracksScroller() const {
        return m_MySharedTracksScrollItemController.get();
    }
    UI::Scrollers::ScrollItemController* SeasonalScroller() const { return m_SeasonalScrollItemController.get(); }
    RXSeasonalVisualsManager* SeasonalVisualsManager() const { return m_RxSeasonalVisualsManager.get(); }

    static void DescribeFields(Engine::FieldTable<CommunityStadiumContext>& f);

private:
    void SetupScrollers();
    /// Appends the row to the vertical scroller's list unless it is there.
    void AddRow(StadiumVerticalScrollerDataItem* row);
};

/// The world-track stadium's view: the stadium's, restarting the season's
/// menu music at every focus gain and reporting the visit as the world
/// tracks' ("CloseWorldTracks").
class CommunityStadiumView : public StadiumView {
public:
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    static void DescribeFields(Engine::FieldTable<CommunityStadiumView>& /*f*/) {}

protected:
    void SetupTelemetry() override;

private:
    std::unique_ptr<Events::CommunityStadiumTelemetry> m_CommunityTelemetry;  // the visit's report
};

}  // namespace Tamsel::Racing
