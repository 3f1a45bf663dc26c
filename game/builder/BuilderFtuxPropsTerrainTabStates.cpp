/*
 * Leads the player through the props tab and then the terrain tab, each with an intro, a prompt to
 * tap the tab, and a repeated hint once it is open. A start either presents the tab or snaps it in
 * as already known, depending on the saved flags, on whether the onboarding is complete and on the
 * context's mark for a tab unlocked in this visit. The props state hands over by setting the
 * terrain state's unlocked flag and then ending. The hints run on chains of manual timers:
 * SetupTimers must have set their callbacks, and UpdateTimers must be called for them to advance.
 */
#include "game/builder/BuilderFtuxPropsTerrainTabStates.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, BuilderFtuxPropsTabState::INTRO_VO, BuilderFtuxPropsTabState::CTA_VO,
                     BuilderFtuxPropsTabState::REACTION_VO, BuilderFtuxTerrainTabState::INTRO_VO,
                     BuilderFtuxTerrainTabState::CTA_VO, BuilderFtuxTerrainTabState::REACTION_VO);

// --- PROPS_TAB -------------------------------------------------------------------------

void BuilderFtuxPropsTabState::Initialize(MachineContext* context) {
    BuilderFtuxState::Initialize(context);
    // The terrain state reads these two flags through Sibling, and this state reads the terrain's
    // in its start, so both states need their flags loaded before either one starts.
    m_HasUnlockedDecorationTab.Load();
    m_HasOpenedDecorationTab.Load();
}

void BuilderFtuxPropsTabState::StartState() {
    BuilderFtuxState::StartState();
    // Once the tab has been opened, in this visit or an earlier one, there is no first tap left to
    // wait for. The counter takes the present number as its base: starting at 7, an update that
    // still finds 7 is no change, and one that finds 8 is the first.
    if (!m_HasOpenedDecorationTab.Get()) {
        SubscribeTraySwitch();
        m_TracksOnValidPathCounter = ConnectedPieces();
        AttachItemContainerCallbacks();
    }
    const auto* terrain = Sibling<BuilderFtuxTerrainTabState>(eBuilderFtuxStateID::TERRAIN_TAB);
    const bool terrainUnlocked = terrain != nullptr && terrain->HasUnlockedTerrainTab();
    BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    const bool unlockedThisVisit = context != nullptr && context->UnlockedNewTabPostFTUX();
    // The tab is presented if it was never opened during the onboarding, or if it was unlocked in
    // this visit, even when the onboarding is complete. A tab opened earlier, with no unlock in
    // this visit, goes on to the snap below.
    if ((!m_HasOpenedDecorationTab.Get() && !IsFtuxCompleted()) || unlockedThisVisit) {
        ShowTray(eGridTrayType::DECORATIONS, INTRO_VO);
        // Race updates serve only to unlock the terrain tab here, so they are not needed when it
        // is unlocked already.
        if (!terrainUnlocked) SubscribeRaceConfiguration();
        return;
    }
    SnapTab(eGridTrayType::DECORATIONS, true);
    if (terrainUnlocked) {
        EndState();
    } else if (IsFtuxCompleted()) {
        // With the onboarding complete and the terrain tab still locked, it is unlocked without
        // any further count. The mark on the context makes the terrain state's start present its
        // tab instead of snapping it; both must be set before EndState, as the next state reads
        // them when it starts.
        if (auto* next = Sibling<BuilderFtuxTerrainTabState>(eBuilderFtuxStateID::TERRAIN_TAB))
            next->SetHasUnlockedTerrainTab(true);
        if (context != nullptr) context->SetUnlockedNewTabPostFTUX(true);
        EndState();
    } else {
        // The state stays current here: the onboarding is not complete and the terrain tab is
        // locked, so an update with enough connected pieces has to end it.
        SubscribeRaceConfiguration();
    }
}

void BuilderFtuxPropsTabState::OnTapIntroVODone() {
    // A tap on the tab during the intro clears the flag, and the prompt to tap it is then dropped.
    if (!m_PlayCTAOnTab) return;
    DelayIdleTimer();
    VOController::PlayVoiceOver(CTA_VO, {}, VO_GUARD);
    PointAtTab(eGridTrayType::DECORATIONS);
}

void BuilderFtuxPropsTabState::OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    if (newTrayType != eGridTrayType::DECORATIONS) return;
    // Cleared so that an intro still playing cannot bring up the prompt afterwards. The handler
    // unsubscribes below, so the reaction and the scroll belong to the first tap only. The drag
    // hint waits for OnTrayScrollFinished, because it reads the first item's position once and
    // would start from the wrong place while the list moves.
    m_PlayCTAOnTab = false;
    SetHasOpenedDecorationTab(true);
    DelayIdleTimer();
    VOController::PlayVoiceOverQueuedOnce(REACTION_VO);
    StopPulsingHint();
    UnsubscribeTraySwitch();
    ScrollTrayThen();
}

void BuilderFtuxPropsTabState::OnTrayScrollFinished() {
    TriggerDragHint();
    AttachCallbackToGridObjectPlacementSuccessful();
}

Tile* BuilderFtuxPropsTabState::GetEmptyTileClosesToScreenCenter() const {
    const auto* handler = RacingServices::Get<GridHandler>();
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    const BuilderModeContext* builder = BuilderContext();
    const BuilderModeCameraController* cameraController =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    const Engine::Camera* camera = cameraController != nullptr ? cameraController->MainCamera() : nullptr;
    // A grid was reached through the handler, so past this line the handler is not null either and
    // is used below without a check.
    if (grid == nullptr || camera == nullptr) return nullptr;
    const Tile* excludedA = nullptr;
    const Tile* excludedB = nullptr;
    const auto* gridHint = RacingServices::Get<GridHint>();
    if (const PathDirectionHint* arrow = gridHint != nullptr ? gridHint->GetPathDirectionHint() : nullptr)
        if (const Engine::GameObject* shown = arrow->CurrentHint()) {
            const Engine::Vector3 at = shown->transform()->position();
            excludedA = handler->GetTileFromWorldPosition(at);
            // A plain arrow also takes the tile one step ahead. With a tile size of 10 and an
            // arrow at x 30 facing along x, the tiles at 30 and 40 are left out; for a jump hint
            // only the one at 30.
            if (!arrow->IsJumpHint())
                excludedB = handler->GetTileFromWorldPosition(at + shown->transform()->forward() * handler->TileSize());
        }
    for (const Engine::Ref<Tile>& ref : grid->Tiles()) {
        Tile* tile = ref.get();
        // With no arrow showing, both excluded tiles are null and match nothing, as null tiles are
        // dropped first.
        if (tile == nullptr || !tile->IsTileAvailable() || tile == excludedA || tile == excludedB) continue;
        const Engine::Vector3 viewport = camera->WorldToViewportPoint(tile->transform()->position());
        // The bounds are exclusive, so a tile exactly at the centre (0.5, 0.5) fails on y, while
        // (0.3, 0.7) passes. The first match wins even if a later tile is nearer to the centre.
        // The z test is needed because a point behind the camera can also give x and y inside the
        // window.
        if (viewport.x > 0.25f && viewport.x < 0.75f && viewport.y > 0.5f && viewport.y < 0.75f && viewport.z > 0.0f)
            return tile;
    }
    return nullptr;
}

void BuilderFtuxPropsTabState::TriggerDragHint() {
    const Tile* target = GetEmptyTileClosesToScreenCenter();
    GridDraggableItemContainer* first = FirstItemContainer();
    HintManager* hints = Hints();
    // Leaving here starts no timer, so the chain of repeats does not go on by itself from a round
    // without a free tile, an item or a hint manager.
    if (target == nullptr || first == nullptr || hints == nullptr) return;
    Engine::Vector3 start = first->transform()->position();
    start.z = HINT_Z_POSITION;
    Engine::Vector3 end = target->transform()->position();
    const BuilderModeContext* builder = BuilderContext();
    const BuilderModeCameraController* cameraController =
        builder != nullptr ? builder->GetBuilderModeCameraController() : nullptr;
    const Engine::Camera* camera = cameraController != nullptr ? cameraController->MainCamera() : nullptr;
    const Engine::Camera* gui =
        Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance()->GUICamera();
    // The item lies in the GUI camera's space and the tile in the builder camera's. Going through
    // screen coordinates brings the end point into the same space as the start. If either camera
    // is missing, the tile's world position is used as it is.
    if (camera != nullptr && gui != nullptr) end = gui->ScreenToWorldPoint(camera->WorldToScreenPoint(end));
    // The conversion leaves a z that comes from the tile's distance to the builder camera, which
    // means nothing in the GUI, so it is overwritten.
    end.z = 0.0f;
    const GridScrollDataItem* data = first->GetGridScrollDataItem();
    hints->TriggerDragHint(start, end, data != nullptr ? data->GetTrayItem() : nullptr);
    // This timer covers one animation and the repeat timer covers the pause, so a full round takes
    // 2.167 + 8 = 10.167 before the next hint starts.
    m_DragHintDurationTimer.Start(DRAG_HINT_DURATION);
}

void BuilderFtuxPropsTabState::OnDragHintAnimationDone() {
    // A state that has been left must not schedule another hint.
    if (IsCurrent()) m_DragHintRepeatTimer.Start(DRAG_HINT_COOLDOWN_DURATION);
}

void BuilderFtuxPropsTabState::StopHint() {
    m_DragHintRepeatTimer.Stop();
    if (HintManager* hints = Hints()) hints->StopDragHint();
}

void BuilderFtuxPropsTabState::StopDragHintFromContainer(GridDraggableItemContainer* /*container*/) {
    StopHint();
    // The first touch takes the handlers off all listed containers, not just the touched one, so
    // later touches do not come back here.
    ItemContainersCallbackCleanUp();
}

void BuilderFtuxPropsTabState::StopDragHintFromDraggedOut(
    UI::Scrollers::Draggable::DraggableItemContainer* /*container*/) {
    StopHint();
    ItemContainersCallbackCleanUp();
}

void BuilderFtuxPropsTabState::AttachItemContainerCallbacks() {
    // Containers are used without a null check, here and in the clean-up, so the list must hold
    // none. The Remove calls must name the same methods as these Add calls to find them.
    for (GridDraggableItemContainer* container : ItemContainers()) {
        container->OnItemDraggedOut.Add({this, &BuilderFtuxPropsTabState::StopDragHintFromDraggedOut});
        container->OnItemContainerTouched.Add({this, &BuilderFtuxPropsTabState::StopDragHintFromContainer});
    }
}

void BuilderFtuxPropsTabState::ItemContainersCallbackCleanUp() {
    for (GridDraggableItemContainer* container : ItemContainers()) {
        container->OnItemDraggedOut.Remove({this, &BuilderFtuxPropsTabState::StopDragHintFromDraggedOut});
        container->OnItemContainerTouched.Remove({this, &BuilderFtuxPropsTabState::StopDragHintFromContainer});
    }
}

void BuilderFtuxPropsTabState::AttachCallbackToGridObjectPlacementSuccessful() {
    const auto* terrain = Sibling<BuilderFtuxTerrainTabState>(eBuilderFtuxStateID::TERRAIN_TAB);
    // Placements are counted only to unlock the terrain tab, so there is nothing to listen for
    // once it is unlocked.
    if (terrain != nullptr && terrain->HasUnlockedTerrainTab()) return;
    BuilderModeContext* builder = BuilderContext();
    auto* play = builder != nullptr
                     ? dynamic_cast<BuilderModePlayState*>(builder->GetState(eBuilderModeStateID::PLAY.Value()))
                     : nullptr;
    if (play == nullptr) return;
    play->OnPlacementSuccessful().Add({this, &BuilderFtuxPropsTabState::OnGridObjectPlacementSuccessful});
    // Set only after the handler is really added. If the play state was not found it stays false,
    // and the detach does nothing.
    m_ListensToPlacements = true;
}

void BuilderFtuxPropsTabState::DetachCallbackToGridObjectPlacementSuccessful() {
    // Both EndState and ProcessEndState come through here; the flag makes the second call return
    // at once.
    if (!m_ListensToPlacements) return;
    m_ListensToPlacements = false;
    BuilderModeContext* builder = BuilderContext();
    if (auto* play = builder != nullptr
                         ? dynamic_cast<BuilderModePlayState*>(builder->GetState(eBuilderModeStateID::PLAY.Value()))
                         : nullptr)
        play->OnPlacementSuccessful().Remove({this, &BuilderFtuxPropsTabState::OnGridObjectPlacementSuccessful});
}

bool BuilderFtuxPropsTabState::IsProp(const GridObject* gridObject) const {
    const GridTrayController* tray = TrayController();
    const GridTrayDataGenerator* generator = tray != nullptr ? tray->GetGridTrayDataGenerator() : nullptr;
    const GridTrayMappingDataAsset* mapping = generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
    // The tray mapping decides what a prop is, by item id. If any link to the mapping is missing
    // the answer is false, and the placement is then ignored.
    return gridObject != nullptr && mapping != nullptr &&
           mapping->GetTrayTypeFromItemID(gridObject->ItemID()) == eGridTrayType::DECORATIONS;
}

void BuilderFtuxPropsTabState::UpdatePropsConnectedCount() {
    // Counted anew each time rather than added up, so props taken off the grid drop out: five
    // counted and one removed gives 4 at the next count. No test asks whether a prop touches the
    // track, whatever the counter's name suggests.
    m_CurrentNumberPropsConnected = 0;
    if (const auto* manager = RacingServices::Get<GridObjectManager>())
        for (const Engine::Ref<GridObject>& object : manager->SnappingGridObjects())
            if (IsProp(object.get())) ++m_CurrentNumberPropsConnected;
}

void BuilderFtuxPropsTabState::OnGridObjectPlacementSuccessful(GridObject* gridObject) {
    if (!IsProp(gridObject)) return;
    StopHint();
    ItemContainersCallbackCleanUp();
    UpdatePropsConnectedCount();
    // Four props change nothing more; at five the terrain tab is unlocked and the state ends.
    if (m_CurrentNumberPropsConnected >= MINIMUM_PROPS_PIECES_ON_GRID) UnlockTerrainTab();
}

void BuilderFtuxPropsTabState::OnRaceConfigurationUpdated() {
    // A held piece can change the count for a moment without being placed, so updates during a
    // drag are not counted.
    if (IsHoldingGridObject()) return;
    const int connected = ConnectedPieces();
    // Any difference counts, also a loss. From a base of 7, the counts 8, 9, 8, 9, 10 are five
    // changes, enough to unlock although only 10 pieces are connected. Before the onboarding is
    // complete this counter stands still, and only the threshold of 20 applies: 19 is not enough,
    // 20 is.
    if (IsFtuxCompleted() && connected != m_TracksOnValidPathCounter) {
        ++m_NumberValidTrackUpdate;
        m_TracksOnValidPathCounter = connected;
    }
    if (m_HasUnlockedDecorationTab.Get() &&
        (connected >= MINIMUM_TRACK_PIECES_CONNECTED_TO_UNLOCK_NEXT_TAB ||
         (IsFtuxCompleted() && m_NumberValidTrackUpdate >= MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION)))
        UnlockTerrainTab();
}

void BuilderFtuxPropsTabState::UnlockTerrainTab() {
    // The flag is set before EndState so that the terrain state finds its tab unlocked when it
    // starts.
    if (auto* terrain = Sibling<BuilderFtuxTerrainTabState>(eBuilderFtuxStateID::TERRAIN_TAB))
        terrain->SetHasUnlockedTerrainTab(true);
    UnsubscribeRaceConfiguration();
    EndState();
}

void BuilderFtuxPropsTabState::EndState() {
    // UnlockTerrainTab can be reached from a placement or a race update; when the state is no
    // longer current, the end must not run again.
    if (!IsCurrent()) return;
    BuilderFtuxState::EndState();
    DetachCallbackToGridObjectPlacementSuccessful();
    StopHint();
    ItemContainersCallbackCleanUp();
}

void BuilderFtuxPropsTabState::ProcessEndState() {
    BuilderFtuxState::ProcessEndState();
    // The same clean-up as in EndState, but without its check for the current state, so it also
    // covers an end that did not come through EndState. Each step can be repeated.
    DetachCallbackToGridObjectPlacementSuccessful();
    StopHint();
    ItemContainersCallbackCleanUp();
}

void BuilderFtuxPropsTabState::SetupTimers() {
    m_DragHintDurationTimer.SetIsHandlingPauseManager(true);
    m_DragHintRepeatTimer.SetIsHandlingPauseManager(true);
    // The two callbacks form a ring: the end of an animation starts the pause, and the end of the
    // pause triggers the hint, which starts the animation timer again.
    m_DragHintDurationTimer.OnDone = [this] { OnDragHintAnimationDone(); };
    m_DragHintRepeatTimer.OnDone = [this] { TriggerDragHint(); };
}

void BuilderFtuxPropsTabState::CleanUpTimers() {
    m_DragHintDurationTimer.Stop();
    m_DragHintRepeatTimer.Stop();
    // The callbacks hold this state's pointer and are dropped with the stop. Until SetupTimers
    // runs again, a restarted timer would run out without effect.
    m_DragHintDurationTimer.OnDone = nullptr;
    m_DragHintRepeatTimer.OnDone = nullptr;
}

void BuilderFtuxPropsTabState::UpdateTimers(float deltaTime) {
    m_DragHintDurationTimer.UpdateTimer(deltaTime);
    m_DragHintRepeatTimer.UpdateTimer(deltaTime);
}

// --- TERRAIN_TAB -----------------------------------------------------------------------

void BuilderFtuxTerrainTabState::Initialize(MachineContext* context) {
    BuilderFtuxState::Initialize(context);
    m_HasUnlockedTerrainTab.Load();
    m_HasOpenedTerrainTab.Load();
}

void BuilderFtuxTerrainTabState::StartState() {
    BuilderFtuxState::StartState();
    if (!m_HasOpenedTerrainTab.Get()) {
        SubscribeTraySwitch();
        Utilities::GameEventDispatcher::AddEventHandler<GridPainterEvent>(
            {this, &BuilderFtuxTerrainTabState::OnPainterEvent});
        // Pairs the global handler with its removal: StopDragTapHint removes it only while this is
        // true.
        m_ListensToPainter = true;
    }
    const BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    const bool unlockedThisVisit = context != nullptr && context->UnlockedNewTabPostFTUX();
    // An unlock in this visit outweighs the other two conditions, so the tab is presented even if
    // it was opened before or the onboarding is complete. Otherwise one of the two is enough to
    // snap it in and end.
    if ((m_HasOpenedTerrainTab.Get() || IsFtuxCompleted()) && !unlockedThisVisit) {
        SnapTab(eGridTrayType::TERRAINS, true);
        EndState();
        return;
    }
    ShowTray(eGridTrayType::TERRAINS, INTRO_VO);
    // If the tab is shown while still locked, race updates have to unlock it later.
    if (!m_HasUnlockedTerrainTab.Get()) SubscribeRaceConfiguration();
}

void BuilderFtuxTerrainTabState::OnRaceConfigurationUpdated() {
    // Once unlocked, later updates return here, so the intro below is not started again by each
    // new piece.
    if (IsHoldingGridObject() || m_HasUnlockedTerrainTab.Get()) return;
    const auto* props = Sibling<BuilderFtuxPropsTabState>(eBuilderFtuxStateID::PROPS_TAB);
    // The props tab has to be both unlocked and opened first, which keeps the order of the tabs.
    // After that, 4 connected pieces are too few and 5 unlock the terrain tab.
    if (props == nullptr || !props->HasUnlockedDecorationTab() || !props->HasOpenedDecorationTab()) return;
    if (ConnectedPieces() < MINIMUM_TRACK_PIECES_CONNECTED_IN_LATER_SESSION) return;
    SetHasUnlockedTerrainTab(true);
    ShowTray(eGridTrayType::TERRAINS, INTRO_VO);
}

void BuilderFtuxTerrainTabState::OnTapIntroVODone() {
    if (!m_PlayCTAOnTab) return;
    DelayIdleTimer();
    VOController::PlayVoiceOver(CTA_VO, {}, VO_GUARD);
    PointAtTab(eGridTrayType::TERRAINS);
}

void BuilderFtuxTerrainTabState::OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    if (newTrayType != eGridTrayType::TERRAINS) return;
    // As in the props state, this drops a prompt that is still to come, and unsubscribing below
    // limits the reaction to the first tap.
    m_PlayCTAOnTab = false;
    SetHasOpenedTerrainTab(true);
    VOController::PlayVoiceOverQueuedOnce(REACTION_VO);
    DelayIdleTimer();
    StopPulsingHint();
    UnsubscribeTraySwitch();
    ScrollTrayThen();
}

void BuilderFtuxTerrainTabState::OnTrayScrollFinished() { OnAutoScrollDone(); }

GridDraggableItemContainer* BuilderFtuxTerrainTabState::GetWaterTerrainItemContainer() const {
    // Gives null when the tray at hand has no such item, so callers must check. Despite the
    // method's name, the item looked for is "Swamp".
    for (GridDraggableItemContainer* container : ItemContainers()) {
        const GridScrollDataItem* data = container->GetGridScrollDataItem();
        // The tray names terrains in capitals ("SWAMP"), as the painter reads them.
        if (data != nullptr && Extensions::StringExtensions::ToConstantCaseInvariant(data->ItemID()) ==
                                   Extensions::StringExtensions::ToConstantCaseInvariant(WATER_TERRAIN_ITEM_ID))
            return container;
    }
    return nullptr;
}

void BuilderFtuxTerrainTabState::OnAutoScrollDone() {
    if (HintManager* hints = Hints())
        if (const GridDraggableItemContainer* swamp = GetWaterTerrainItemContainer())
            hints->TriggerDragTapHint(ScreenCentreInGuiWorld(), swamp->transform()->position());
    // The timer starts even if no hint could be shown, so the demonstration still comes: the first
    // at 3 after the scroll, then one every 4 + 8 = 12, at 15, 27 and so on, until the timers are
    // cleaned up.
    m_DragTapHintDurationTimer.Start(DRAG_TAP_HINT_DURATION);
    for (GridDraggableItemContainer* container : ItemContainers())
        container->OnItemContainerTouched.Add({this, &BuilderFtuxTerrainTabState::OnItemContainerTouched});
}

void BuilderFtuxTerrainTabState::FakeTapWaterTerrain() {
    GridScrollItemController* list = TrayList();
    const GridDraggableItemContainer* swamp = GetWaterTerrainItemContainer();
    if (list != nullptr && swamp != nullptr) {
        const int index = list->GetItemIndexByScrollDataItem(swamp->GetScrollDataItem());
        // A negative index means that the list does not hold the item; the scroll is then left
        // out, but the demonstration runs all the same.
        if (index >= 0) list->ScrollTo(SCROLL_VELOCITY, index, true, false);
    }
    TriggerPaintingDemonstration();
}

void BuilderFtuxTerrainTabState::TriggerPaintingDemonstration() {
    if (HintManager* hints = Hints()) hints->PlayPaintingHint();
    m_PaitingDemonstrationTimer.Start(PAINTING_DEMO_DURATION);
}

void BuilderFtuxTerrainTabState::OnPaintingDemonstrationDone() {
    // There is no check for the current state here. The loop of demonstration and pause is broken
    // by CleanUpTimers, which drops the callbacks.
    m_PaintingDemonstrationRepeatTimer.Start(PAINTING_DEMO_COOLDOWN_DURATION);
}

void BuilderFtuxTerrainTabState::OnItemContainerTouched(GridDraggableItemContainer* /*container*/) {
    StopDragTapHint();
}

void BuilderFtuxTerrainTabState::OnPainterEvent(GridPainterEvent& gameEvent) {
    // Other painting states pass without effect; only the start shows that the player has
    // understood the hint.
    if (gameEvent.PaintingState() == GridPainterEvent::ePaintingState::PAINTING_STARTED) StopDragTapHint();
}

void BuilderFtuxTerrainTabState::StopDragTapHint() {
    // Dropping the callbacks, not just stopping the timers, is what keeps the demonstration away:
    // even if OnAutoScrollDone starts its timer afterwards, nothing follows until SetupTimers has
    // run again.
    CleanUpTimers();
    if (HintManager* hints = Hints()) hints->StopDragTapHint();
    for (GridDraggableItemContainer* container : ItemContainers())
        container->OnItemContainerTouched.Remove({this, &BuilderFtuxTerrainTabState::OnItemContainerTouched});
    // This method runs on a touch, on painting and at the end of the state, so it can come more
    // than once; the flag lets the event handler be removed only the first time.
    if (m_ListensToPainter)
        Utilities::GameEventDispatcher::RemoveEventHandler<GridPainterEvent>(
            {this, &BuilderFtuxTerrainTabState::OnPainterEvent});
    m_ListensToPainter = false;
}

void BuilderFtuxTerrainTabState::ProcessEndState() {
    BuilderFtuxState::ProcessEndState();
    // Covers a player who left without touching an item or painting: the timers and the global
    // painter handler would otherwise go on pointing at this state.
    StopDragTapHint();
}

void BuilderFtuxTerrainTabState::SetupTimers() {
    for (ManualUpdateTimer* timer :
         {&m_DragTapHintDurationTimer, &m_PaitingDemonstrationTimer, &m_PaintingDemonstrationRepeatTimer})
        timer->SetIsHandlingPauseManager(true);
    // The first callback runs once per scroll and leads into the other two, which then start each
    // other in turn.
    m_DragTapHintDurationTimer.OnDone = [this] { FakeTapWaterTerrain(); };
    m_PaitingDemonstrationTimer.OnDone = [this] { OnPaintingDemonstrationDone(); };
    m_PaintingDemonstrationRepeatTimer.OnDone = [this] { TriggerPaintingDemonstration(); };
}

void BuilderFtuxTerrainTabState::CleanUpTimers() {
    for (ManualUpdateTimer* timer :
         {&m_DragTapHintDurationTimer, &m_PaitingDemonstrationTimer, &m_PaintingDemonstrationRepeatTimer}) {
        timer->Stop();
        timer->OnDone = nullptr;
    }
}

void BuilderFtuxTerrainTabState::UpdateTimers(float deltaTime) {
    // The timers move only through this call; without it neither the first demonstration nor its
    // repeats would come.
    m_DragTapHintDurationTimer.UpdateTimer(deltaTime);
    m_PaitingDemonstrationTimer.UpdateTimer(deltaTime);
    m_PaintingDemonstrationRepeatTimer.UpdateTimer(deltaTime);
}

}  // namespace Tamsel::Racing
