// The last two tab states of the builder onboarding. The props state
// introduces the props tab, repeats a hand hint that drags the first prop
// onto a free tile in the upper middle of the view, and unlocks the terrain
// tab at five props on the grid, at 20 connected pieces, or after five
// changes of the connected count in a visit once the onboarding is complete.
// The terrain state introduces the terrain tab, shows a drag-and-tap hint
// onto "Swamp", scrolls the list to it and repeats a painting demonstration
// until the player starts painting.
#pragma once

#include <string_view>

#include "game/builder/BuilderFtuxState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::UI::Scrollers::Draggable {
class DraggableItemContainer;
}

namespace Tamsel::Racing {

class GridDraggableItemContainer;
class GridObject;
class GridPainterEvent;
class Tile;

class BuilderFtuxPropsTabState : public BuilderFtuxState {
public:
    static constexpr std::string_view HAS_UNLOCKED_DECORATION_TAB_SAVE_KEY = "HasUnlockedDecorationTabSaveKey";
    static constexpr std::string_view HAS_OPENED_DECORATION_TAB_SAVE_KEY = "HasOpenedDecorationTabSaveKey";
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION = 5;
    static constexpr int MINIMUM_PROPS_PIECES_ON_GRID = 5;
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB = 20;
    static constexpr float DRAG_HINT_COOLDOWN_DURATION = 8.0f;
    static constexpr float DRAG_HINT_DURATION = 2.167f;  // one drag-hint animation
    static constexpr float HINT_Z_POSITION = -500.0f;
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_PROPS_TAB_INTRO";
    static constexpr std::string_view CTA_VO = "ONBOARDING_FREEBUILDER_PROPS_TAB_CTA";
    static constexpr std::string_view REACTION_VO = "ONBOARDING_FREEBUILDER_PROPS_TAB_REACTION";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    /// The base end, then its placement and tray handlers go and the hint stops.
    void EndState() override;
    void ProcessEndState() override;
    void SetupTimers() override;
    void CleanUpTimers() override;
    void UpdateTimers(float deltaTime) override;
    bool CanShowBackButton() const override { return IsFtuxCompleted(); }
    bool CanShowRaceButton() const override { return true; }
    void OnRaceConfigurationUpdated() override;
    void OnTapIntroVODone() override;
    void OnTrayTabTapped(eGridTrayType oldTrayType, eGridTrayType newTrayType) override;
    void OnTrayScrollFinished() override;

    /// The first free tile in tile order whose viewport position lies in
    /// x 0.25..0.75, y 0.5..0.75 in front of the builder camera, leaving out
    /// the path-direction arrow's tile (and the one past it for a plain arrow).
    Tile* GetEmptyTileClosesToScreenCenter() const;
    void TriggerDragHint();
    void StopHint();
    /// A placement by the play state: props stop the hint and count.
    void OnGridObjectPlacementSuccessful(GridObject* gridObject);
    void UnlockTerrainTab();

    bool HasUnlockedDecorationTab() const { return m_HasUnlockedDecorationTab.Get(); }
    void SetHasUnlockedDecorationTab(bool value) { m_HasUnlockedDecorationTab.Set(value); }
    bool HasOpenedDecorationTab() const { return m_HasOpenedDecorationTab.Get(); }
    void SetHasOpenedDecorationTab(bool value) { m_HasOpenedDecorationTab.Set(value); }
    int CurrentNumberPropsConnected() const { return m_CurrentNumberPropsConnected; }
    int NumberValidTrackUpdate() const { return m_NumberValidTrackUpdate; }
    const ManualUpdateTimer& DragHintRepeatTimer() const { return m_DragHintRepeatTimer; }
    const ManualUpdateTimer& DragHintDurationTimer() const { return m_DragHintDurationTimer; }

private:
    void OnDragHintAnimationDone();
    void StopDragHintFromContainer(GridDraggableItemContainer* container);
    void StopDragHintFromDraggedOut(UI::Scrollers::Draggable::DraggableItemContainer* container);
    void AttachItemContainerCallbacks();
    void ItemContainersCallbackCleanUp();
    void AttachCallbackToGridObjectPlacementSuccessful();
    void DetachCallbackToGridObjectPlacementSuccessful();
    void UpdatePropsConnectedCount();
    bool IsProp(const GridObject* gridObject) const;

    SavedOnboardingFlag m_HasUnlockedDecorationTab{HAS_UNLOCKED_DECORATION_TAB_SAVE_KEY};
    SavedOnboardingFlag m_HasOpenedDecorationTab{HAS_OPENED_DECORATION_TAB_SAVE_KEY};
    bool m_PlayCTAOnTab = true;
    ManualUpdateTimer m_DragHintDurationTimer{0.0f};
    ManualUpdateTimer m_DragHintRepeatTimer{DRAG_HINT_COOLDOWN_DURATION};
    int m_CurrentNumberPropsConnected = 0;  // props on the grid at the last count
    int m_NumberValidTrackUpdate = 0;       // changes of the connected count after the onboarding
    int m_TracksOnValidPathCounter = 0;     // the connected count last seen
    bool m_ListensToPlacements = false;
};

class BuilderFtuxTerrainTabState : public BuilderFtuxState {
public:
    static constexpr std::string_view HAS_UNLOCKED_TERRAIN_TAB_SAVE_KEY = "HasUnlockedTerrainTabSaveKey";
    static constexpr std::string_view HAS_OPENED_TERRAIN_TAB_SAVE_KEY = "HasOpenedTerrainTabSaveKey";
    static constexpr int MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION = 5;
    static constexpr std::string_view WATER_TERRAIN_ITEM_ID = "Swamp";
    static constexpr float PAINTING_DEMO_COOLDOWN_DURATION = 8.0f;
    static constexpr float DRAG_TAP_HINT_DURATION = 3.0f;
    static constexpr float PAINTING_DEMO_DURATION = 4.0f;
    static constexpr float SCROLL_VELOCITY = 1000.0f;
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_TERRAINS_TAB_INTRO";
    static constexpr std::string_view CTA_VO = "ONBOARDING_FREEBUILDER_TERRAINS_TAB_CTA";
    static constexpr std::string_view REACTION_VO = "ONBOARDING_FREEBUILDER_TERRAINS_TAB_REACTION_SEQUENCE";

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void ProcessEndState() override;
    void SetupTimers() override;
    void CleanUpTimers() override;
    void UpdateTimers(float deltaTime) override;
    bool CanShowBackButton() const override { return IsFtuxCompleted(); }
    bool CanShowRaceButton() const override { return true; }
    void OnRaceConfigurationUpdated() override;
    void OnTapIntroVODone() override;
    void OnTrayTabTapped(eGridTrayType oldTrayType, eGridTrayType newTrayType) override;
    void OnTrayScrollFinished() override;

    GridDraggableItemContainer* GetWaterTerrainItemContainer() const;
    void OnAutoScrollDone();
    void FakeTapWaterTerrain();
    void TriggerPaintingDemonstration();
    /// Painting started, a cell was touched or the state is cleaned up: the
    /// demonstration stops for the rest of the visit.
    void StopDragTapHint();

    bool HasUnlockedTerrainTab() const { return m_HasUnlockedTerrainTab.Get(); }
    void SetHasUnlockedTerrainTab(bool value) { m_HasUnlockedTerrainTab.Set(value); }
    bool HasOpenedTerrainTab() const { return m_HasOpenedTerrainTab.Get(); }
    void SetHasOpenedTerrainTab(bool value) { m_HasOpenedTerrainTab.Set(value); }
    const ManualUpdateTimer& DragTapHintDurationTimer() const { return m_DragTapHintDurationTimer; }
    const ManualUpdateTimer& PaintingDemonstrationTimer() const { return m_PaitingDemonstrationTimer; }
    const ManualUpdateTimer& PaintingDemonstrationRepeatTimer() const { return m_PaintingDemonstrationRepeatTimer; }

private:
    void OnPaintingDemonstrationDone();
    void OnItemContainerTouched(GridDraggableItemContainer* container);
    void OnPainterEvent(GridPainterEvent& gameEvent);

    SavedOnboardingFlag m_HasUnlockedTerrainTab{HAS_UNLOCKED_TERRAIN_TAB_SAVE_KEY};
    SavedOnboardingFlag m_HasOpenedTerrainTab{HAS_OPENED_TERRAIN_TAB_SAVE_KEY};
    bool m_PlayCTAOnTab = true;
    ManualUpdateTimer m_DragTapHintDurationTimer{0.0f};
    ManualUpdateTimer m_PaitingDemonstrationTimer{0.0f};
    ManualUpdateTimer m_PaintingDemonstrationRepeatTimer{0.0f};
    bool m_ListensToPainter = false;
};

}  // namespace Tamsel::Racing
