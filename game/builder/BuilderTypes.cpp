/*
 * Fills the type registry with the builder's classes, pairing each with a base class and a dotted
 * name. One function does it all: it first runs the challenge and grid registrations, then goes
 * through the mode states, interface, touch handling, hints, trays, onboarding and rotation
 * tutorial. A base that is registered here comes before the types derived from it. Along the way
 * the function also registers shaders and assigns two maker callbacks, through which the grid
 * obtains the builder's handlers.
 */
#include "game/builder/BuilderTypes.h"

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/AutomaticRotationHandler.h"
#include "game/builder/BaseGhostingHandler.h"
#include "game/builder/BuilderFtuxBasicTracksTabState.h"
#include "game/builder/BuilderFtuxCarTabState.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderFtuxFirstTimeStates.h"
#include "game/builder/BuilderFtuxPropsTerrainTabStates.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/BuilderFtuxStuntTracksTabState.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModePaintingState.h"
#include "game/builder/BuilderModePayoff.h"
#include "game/builder/BuilderModeRacingSelectionPopupView.h"
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/CameraModes.h"
#include "game/builder/CarCameraGhostingHandler.h"
#include "game/builder/CarSlotsBar.h"
#include "game/builder/DeleteTrackPopupView.h"
#include "game/builder/DisconnectedTrackEffect.h"
#include "game/builder/DisconnectedTrackPopupView.h"
#include "game/builder/FTUXButtonFocuser.h"
#include "game/builder/GarbageTray.h"
#include "game/builder/GarbageZonePiece.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridObjectDeletionHintHandler.h"
#include "game/builder/GridObjectGhostingHandler.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTileHighlightsHandler.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/builder/ManualRotationTutorialStates.h"
#include "game/builder/PaintingControls.h"
#include "game/builder/RaceStartButtonController.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/StageTouchManagerStates.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/ThemesAsset.h"
#include "game/builder/TrackContainerData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemVisual.h"
#include "game/builder/TrayItemVisualParticleRequest.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/builder/UndoButton.h"
#include "game/builder/hints/ArrowHint.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/DragTapHint.h"
#include "game/builder/hints/FuriousTapHintHandler.h"
#include "game/builder/hints/GridJumpHintsHandler.h"
#include "game/builder/hints/HandHint.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/JumpDirectionHint.h"
#include "game/builder/hints/JumpHint.h"
#include "game/builder/hints/MultiTapHandHint.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/builder/hints/SwipeHint.h"
#include "game/builder/hints/TapHint.h"
#include "game/builder/hints/TileGridHint.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/framework/ui/ScalableIconButton.h"
#include "game/grid/GridTypes.h"

namespace Tamsel::Racing {

// To add a class, include its header above and give Register the class, its base and its name,
// below the line of that base if the base is registered here. The name is a plain string, so
// renaming a C++ class leaves it unchanged, and a lookup by name matches only as long as the
// string stays the same.
void RegisterBuilderTypes() {
    // These two run before the registrations below, so the challenge and grid types they cover are
    // dealt with when the builder's own types start.
    RegisterChallengeTypes();
    RegisterGridTypes();
    using Engine::TypeRegistry;
    // The mode contexts and states.
    TypeRegistry::Register<BuilderModeContext, GameSceneContext>("Tamsel.Racing.BuilderModeContext");
    // The second argument is the base, so the chain reads FreePlayBuilderModeContext,
    // BuilderModeContext, GameSceneContext. The first two have a line in this function;
    // GameSceneContext is only named as a base.
    TypeRegistry::Register<FreePlayBuilderModeContext, BuilderModeContext>("Tamsel.Racing.FreePlayBuilderModeContext");
    // Root of the builder mode's own states. The others in the family name it, or a state derived
    // from it, as their base, so its line stays ahead of theirs.
    TypeRegistry::Register<BuilderModeState, MachineState>("Tamsel.Racing.BuilderModeState");
    TypeRegistry::Register<BuilderModeStartState, BuilderModeState>("Tamsel.Racing.BuilderModeStartState");
    TypeRegistry::Register<BuilderModeIntroSequenceState, BuilderModeState>(
        "Tamsel.Racing.BuilderModeIntroSequenceState");
    // Extends the general intro state rather than the root, which gives the chain
    // FreePlayIntroState, BuilderModeIntroSequenceState, BuilderModeState, MachineState. The
    // manager registered next has a similar name but is a behaviour and belongs to no state
    // family.
    TypeRegistry::Register<FreePlayIntroState, BuilderModeIntroSequenceState>("Tamsel.Racing.FreePlayIntroState");
    TypeRegistry::Register<BuilderModeIntroSequenceManager, Engine::Behaviour>(
        "Tamsel.Racing.BuilderModeIntroSequenceManager");
    TypeRegistry::Register<BuilderModePlayState, BuilderModeState>("Tamsel.Racing.BuilderModePlayState");
    // Derives from the ordinary play state, so a change to BuilderModePlayState can alter this
    // variant too.
    TypeRegistry::Register<BuilderModeFtuxPlayState, BuilderModePlayState>("Tamsel.Racing.BuilderModeFtuxPlayState");
    TypeRegistry::Register<BuilderModeEndState, BuilderModeState>("Tamsel.Racing.BuilderModeEndState");
    TypeRegistry::Register<BuilderModeRacingSelectionState, BuilderModeState>(
        "Tamsel.Racing.BuilderModeRacingSelectionState");
    TypeRegistry::Register<BuilderModePaintingState, BuilderModeState>("Tamsel.Racing.BuilderModePaintingState");
    // DPadManager and CarSlotsBar, like BrushSizeManager further down, are behaviours that
    // BuilderModeUIManager refers to through its fields. Those fields may be absent, so a
    // registered type here does not mean that a scene holds an object of it.
    TypeRegistry::Register<DPadManager, Engine::Behaviour>("Tamsel.Racing.DPadManager");
    TypeRegistry::Register<CarSlot, Engine::Behaviour>("Tamsel.Racing.CarSlot");
    TypeRegistry::Register<CarSlotsBar, Engine::Behaviour>("Tamsel.Racing.CarSlotsBar");
    // The camera states' touch control.
    TypeRegistry::Register<CameraModeContext, MachineContext>("Tamsel.Racing.CameraModeContext");
    // The camera touch control has its own context and its own root state, apart from the
    // BuilderModeState classes. The track variant extends the general context, just as the track
    // states below extend general camera states.
    TypeRegistry::Register<TrackCameraModeContext, CameraModeContext>("Tamsel.Racing.TrackCameraModeContext");
    TypeRegistry::Register<CameraModeState, MachineState>("Tamsel.Racing.CameraModeState");
    TypeRegistry::Register<CameraModeInactiveState, CameraModeState>("Tamsel.Racing.CameraModeInactiveState");
    TypeRegistry::Register<CameraModeIdleState, CameraModeState>("Tamsel.Racing.CameraModeIdleState");
    TypeRegistry::Register<CameraModeSwipeState, CameraModeState>("Tamsel.Racing.CameraModeSwipeState");
    // Sits two levels below CameraModeState, with the general swipe state between them, so it has
    // to follow CameraModeSwipeState.
    TypeRegistry::Register<CameraModeCarSwipeState, CameraModeSwipeState>("Tamsel.Racing.CameraModeCarSwipeState");
    TypeRegistry::Register<CameraModePinchState, CameraModeState>("Tamsel.Racing.CameraModePinchState");
    // The track idle and dolly states both derive from CameraModeIdleState and are therefore
    // siblings. Behaviour added to TrackCameraModeIdleState does not reach
    // TrackCameraModeDollyState; what both need belongs in CameraModeIdleState.
    TypeRegistry::Register<TrackCameraModeIdleState, CameraModeIdleState>("Tamsel.Racing.TrackCameraModeIdleState");
    TypeRegistry::Register<TrackCameraModeDollyState, CameraModeIdleState>("Tamsel.Racing.TrackCameraModeDollyState");
    TypeRegistry::Register<TrackCameraModeSwipeState, CameraModeSwipeState>("Tamsel.Racing.TrackCameraModeSwipeState");
    TypeRegistry::Register<CameraModeTouchHandler, Engine::Behaviour>("Tamsel.Racing.CameraModeTouchHandler");
    TypeRegistry::Register<BrushSizeManager, Engine::Behaviour>("Tamsel.Racing.BrushSizeManager");
    TypeRegistry::Register<BuilderModeSaveMapState, BuilderModeState>("Tamsel.Racing.BuilderModeSaveMapState");
    TypeRegistry::Register<BuilderModePayoff, Engine::Behaviour>("Tamsel.Racing.BuilderModePayoff");
    // These are states of the builder mode itself, unlike the similarly named CameraMode classes
    // above. BuilderModeCameraState derives from BuilderModeState, and the track and car camera
    // states derive from it in turn.
    TypeRegistry::Register<BuilderModeCameraState, BuilderModeState>("Tamsel.Racing.BuilderModeCameraState");
    TypeRegistry::Register<BuilderModeTrackCameraState, BuilderModeCameraState>(
        "Tamsel.Racing.BuilderModeTrackCameraState");
    TypeRegistry::Register<BuilderModeCarCameraState, BuilderModeCameraState>(
        "Tamsel.Racing.BuilderModeCarCameraState");
    // Derives straight from BuilderModeState, so changes to BuilderModeCameraState do not touch it
    // although its name resembles BuilderModeCarCameraState.
    TypeRegistry::Register<BuilderModeCarTrayState, BuilderModeState>("Tamsel.Racing.BuilderModeCarTrayState");
    // The interface manager and the popups.
    TypeRegistry::Register<BuilderModeUIManager, Engine::Behaviour>("Tamsel.Racing.BuilderModeUIManager");
    // The base manager also implements IGridObjectTouchBehaviour, but its registration names
    // Engine::Behaviour alone. The free-play manager inherits that interface through
    // BuilderModeUIManager, which is the one base named for it.
    TypeRegistry::Register<FreePlayBuilderModeUIManager, BuilderModeUIManager>(
        "Tamsel.Racing.FreePlayBuilderModeUIManager");
    // The undo button is split in two: UndoButton is a plain behaviour and is what the free-play
    // manager's m_UndoButton refers to, while UndoButtonVisual is an EliteUIButton.
    TypeRegistry::Register<UndoButton, Engine::Behaviour>("Tamsel.Racing.UndoButton");
    TypeRegistry::Register<UndoButtonVisual, EliteUIButton>("Tamsel.Racing.UndoButtonVisual");
    // Four popups derive from Flow::View: this one, the two that follow it, and the
    // racing-selection popup, which comes after its handler.
    TypeRegistry::Register<DisconnectedTrackPopupView, Flow::View>("Tamsel.Racing.DisconnectedTrackPopupView");
    TypeRegistry::Register<DeleteTrackPopupView, Flow::View>("Tamsel.Racing.DeleteTrackPopupView");
    TypeRegistry::Register<BuilderModeMapNamePopupView, Flow::View>("Tamsel.Racing.BuilderModeMapNamePopupView");
    // The handler is a behaviour of its own and not part of the popup view, which reaches it
    // through its m_UIHandler field. It implements INotificationReceiver as well, an interface
    // that is not named in the registration.
    TypeRegistry::Register<RaceModeSelectionUIHandler, Engine::Behaviour>("Tamsel.Racing.RaceModeSelectionUIHandler");
    TypeRegistry::Register<BuilderModeRacingSelectionPopupView, Flow::View>(
        "Tamsel.Racing.BuilderModeRacingSelectionPopupView");
    TypeRegistry::Register<RaceModeSelectionUIButton, UI::UIButton>("Tamsel.Racing.RaceModeSelectionUIButton");
    // This listener and the next one receive clip events and each holds a reference to the
    // map-name popup view. They are separate behaviours, so each needs a registration beside that
    // of the view.
    TypeRegistry::Register<TrackNameGeneratorEventListener, Engine::Behaviour>(
        "Tamsel.Racing.TrackNameGeneratorEventListener");
    TypeRegistry::Register<RocketFireAnimationListener, Engine::Behaviour>("Tamsel.Racing.RocketFireAnimationListener");
    TypeRegistry::Register<BillboardEffect, Engine::Behaviour>("Tamsel.Racing.BillboardEffect");
    TypeRegistry::Register<ThemeTray, Engine::Behaviour>("Tamsel.Racing.ThemeTray");
    // The theme tray builds on the plain scroller classes, whereas the grid tray's data item and
    // item controller further down build on the draggable ones. A change to the draggable base
    // classes therefore concerns the grid tray and not the theme cards.
    TypeRegistry::Register<ThemeTrayCard, UI::Scrollers::ScrollDataItem>("Tamsel.Racing.ThemeTrayCard");
    TypeRegistry::Register<ThemeTrayScrollItemController, UI::Scrollers::ScrollItemController>(
        "Tamsel.Racing.ThemeTrayScrollItemController");
    TypeRegistry::Register<ShineSequence, Engine::Behaviour>("Tamsel.Racing.ShineSequence");
    TypeRegistry::Register<TrackLengthIndicator, Engine::Behaviour>("Tamsel.Racing.TrackLengthIndicator");
    TypeRegistry::Register<RaceStartButtonController, Engine::Behaviour>("Tamsel.Racing.RaceStartButtonController");
    // The slot machine's classes live in a nested namespace and their names repeat it:
    // Tamsel::Racing::SlotMachine::NameSlotMachine is registered as
    // Tamsel.Racing.SlotMachine.NameSlotMachine. Leaving out the middle part would give a
    // different name.
    TypeRegistry::Register<SlotMachine::NameSlotMachine, Engine::Behaviour>(
        "Tamsel.Racing.SlotMachine.NameSlotMachine");
    TypeRegistry::Register<SlotMachine::SlotMachineWord, Engine::Behaviour>(
        "Tamsel.Racing.SlotMachine.SlotMachineWord");
    // The touch router, the placement hints and the tray's mapping.
    TypeRegistry::Register<StageTouchManager, SerializedRacingService>("Tamsel.Racing.StageTouchManager");
    // Common base of the grid-object and car-camera ghosting handlers, which are siblings: neither
    // one sees changes made in the other.
    TypeRegistry::Register<BaseGhostingHandler, Engine::Behaviour>("Tamsel.Racing.BaseGhostingHandler");
    TypeRegistry::Register<GridObjectGhostingHandler, BaseGhostingHandler>("Tamsel.Racing.GridObjectGhostingHandler");
    TypeRegistry::Register<CarCameraGhostingHandler, BaseGhostingHandler>("Tamsel.Racing.CarCameraGhostingHandler");
    TypeRegistry::Register<GarbageTray, Engine::Behaviour>("Tamsel.Racing.GarbageTray");
    TypeRegistry::Register<GarbageZonePiece, Engine::Behaviour>("Tamsel.Racing.GarbageZonePiece");
    // Shader registration is a step apart from type registration, and the two come in no fixed
    // order. BaseGhostingHandler already has its type registered at this point,
    // GridScrollItemController gets its own further down, and DisconnectedTrackEffect has only its
    // shader call in this function.
    BaseGhostingHandler::RegisterShaders();
    GridScrollItemController::RegisterShaders();
    DisconnectedTrackEffect::RegisterShaders();
    TypeRegistry::Register<GridTileHighlightsHandler, Engine::Behaviour>("Tamsel.Racing.GridTileHighlightsHandler");
    // Extends the ordinary highlights handler, so an edit to GridTileHighlightsHandler has to suit
    // locked tiles as well.
    TypeRegistry::Register<LockedTileHighlightsHandler, GridTileHighlightsHandler>(
        "Tamsel.Racing.LockedTileHighlightsHandler");
    // The touch manager itself is the service registered above; its state machine is made of this
    // context, a root state and six concrete states that all derive directly from that root.
    TypeRegistry::Register<StageTouchManagerContext, MachineContext>("Tamsel.Racing.StageTouchManagerContext");
    TypeRegistry::Register<StageTouchManagerState, MachineState>("Tamsel.Racing.StageTouchManagerState");
    TypeRegistry::Register<StageTouchManagerInactiveState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerInactiveState");
    TypeRegistry::Register<StageTouchManagerConfirmingTouchState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerConfirmingTouchState");
    TypeRegistry::Register<StageTouchManagerDragState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerDragState");
    TypeRegistry::Register<StageTouchManagerGridTouchState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerGridTouchState");
    TypeRegistry::Register<StageTouchManagerPinchZoomState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerPinchZoomState");
    TypeRegistry::Register<StageTouchManagerSwipeState, StageTouchManagerState>(
        "Tamsel.Racing.StageTouchManagerSwipeState");
    TypeRegistry::Register<FTUXButtonFocuser, Engine::Behaviour>("Tamsel.Racing.FTUXButtonFocuser");
    // The one hint in this group that is a SerializedRacingService, like StageTouchManager. The
    // hints and hint managers below are behaviours, directly or through HandHint.
    TypeRegistry::Register<GridHint, SerializedRacingService>("Tamsel.Racing.GridHint");
    TypeRegistry::Register<TileGridHint, Engine::Behaviour>("Tamsel.Racing.TileGridHint");
    TypeRegistry::Register<TileGridHintManager, Engine::Behaviour>("Tamsel.Racing.TileGridHintManager");
    TypeRegistry::Register<JumpHint, Engine::Behaviour>("Tamsel.Racing.JumpHint");
    TypeRegistry::Register<GridJumpHintsHandler, Engine::Behaviour>("Tamsel.Racing.GridJumpHintsHandler");
    TypeRegistry::Register<PathDirectionHint, Engine::Behaviour>("Tamsel.Racing.PathDirectionHint");
    TypeRegistry::Register<JumpDirectionHint, Engine::Behaviour>("Tamsel.Racing.JumpDirectionHint");
    // The tap, drag and drag-tap hints derive from HandHint. MultiTapHandHint further down does
    // not, in spite of its name: its base is Engine::Behaviour, so a change to HandHint passes it
    // by.
    TypeRegistry::Register<HandHint, Engine::Behaviour>("Tamsel.Racing.HandHint");
    TypeRegistry::Register<TapHint, HandHint>("Tamsel.Racing.TapHint");
    TypeRegistry::Register<DragHint, HandHint>("Tamsel.Racing.DragHint");
    TypeRegistry::Register<DragTapHint, HandHint>("Tamsel.Racing.DragTapHint");
    TypeRegistry::Register<HintManager, Engine::Behaviour>("Tamsel.Racing.HintManager");
    TypeRegistry::Register<SwipeHint, Engine::Behaviour>("Tamsel.Racing.SwipeHint");
    TypeRegistry::Register<ArrowHint, Engine::Behaviour>("Tamsel.Racing.ArrowHint");
    TypeRegistry::Register<MultiTapHandHint, Engine::Behaviour>("Tamsel.Racing.MultiTapHandHint");
    TypeRegistry::Register<FuriousTapHintHandler, Engine::Behaviour>("Tamsel.Racing.FuriousTapHintHandler");
    // This type and the two after it are data assets and not behaviours. The doubled word in
    // TrayItemDataDataAsset belongs to both the class and its registered name, so keep it in both.
    TypeRegistry::Register<GridTrayMappingDataAsset, Engine::DataAsset>("Tamsel.Racing.GridTrayMappingDataAsset");
    TypeRegistry::Register<TrayItemDataDataAsset, Engine::DataAsset>("Tamsel.Racing.TrayItemDataDataAsset");
    TypeRegistry::Register<ThemesAsset, Engine::DataAsset>("Tamsel.Racing.ThemesAsset");
    TypeRegistry::Register<GridTrayDataGenerator, Engine::Behaviour>("Tamsel.Racing.GridTrayDataGenerator");
    // The tray is itself an EliteUIPanel, as TrayTabPanel is further down, while
    // GridTrayController and TrayTab are plain behaviours.
    TypeRegistry::Register<GridTray, EliteUIPanel>("Tamsel.Racing.GridTray");
    TypeRegistry::Register<TrayItem, Engine::Behaviour>("Tamsel.Racing.TrayItem");
    // Unlike the popup views, which have a static DescribeFields, this type is given its field
    // description on the spot as an extra argument. The unary plus turns the lambda into a plain
    // function pointer, which works only while the lambda captures nothing.
    TypeRegistry::Register<TrackContainerData, Engine::Behaviour>(
        "Tamsel.Racing.TrackContainerData", +[](Engine::FieldTable<TrackContainerData>& f) {
            // Each call pairs a field's name with a pointer to the member. A member added to
            // TrackContainerData is not described by this lambda until it gets a line of its own,
            // and it must be accessible from here.
            f.Field("m_GridTileSize", &TrackContainerData::m_GridTileSize);
            f.Field("m_ContainerSize", &TrackContainerData::m_ContainerSize);
        });
    TypeRegistry::Register<TrayItemVisual, Engine::Behaviour>("Tamsel.Racing.TrayItemVisual");
    TypeRegistry::Register<TrayItemVisualParticleRequest, Engine::Behaviour>(
        "Tamsel.Racing.TrayItemVisualParticleRequest");
    TypeRegistry::Register<GridTrayItemContainerVisual, Engine::Behaviour>("Tamsel.Racing.GridTrayItemContainerVisual");
    // The car, paint and track visuals each extend GridTrayItemContainerVisual directly, so what
    // all three share belongs there.
    TypeRegistry::Register<CarTrayItemContainerVisual, GridTrayItemContainerVisual>(
        "Tamsel.Racing.CarTrayItemContainerVisual");
    TypeRegistry::Register<PaintTrayItemContainerVisual, GridTrayItemContainerVisual>(
        "Tamsel.Racing.PaintTrayItemContainerVisual");
    TypeRegistry::Register<TrackTrayItemContainerVisual, GridTrayItemContainerVisual>(
        "Tamsel.Racing.TrackTrayItemContainerVisual");
    TypeRegistry::Register<GridTrayController, Engine::Behaviour>("Tamsel.Racing.GridTrayController");
    // The grid tray's scroller classes derive from the draggable variants, with one exception:
    // GridTrayItemManager below derives from the plain UI::Scrollers::ItemManager.
    TypeRegistry::Register<GridScrollItemController, UI::Scrollers::Draggable::DraggableScrollItemController>(
        "Tamsel.Racing.GridScrollItemController");
    TypeRegistry::Register<GridScrollDataItem, UI::Scrollers::Draggable::DraggableScrollDataItem>(
        "Tamsel.Racing.GridScrollDataItem");
    TypeRegistry::Register<GridDraggableItemContainer, UI::Scrollers::Draggable::DraggableItemContainer>(
        "Tamsel.Racing.GridDraggableItemContainer");
    TypeRegistry::Register<GridTrayItemManager, UI::Scrollers::ItemManager>("Tamsel.Racing.GridTrayItemManager");
    TypeRegistry::Register<GridTrayItemContainerManager, UI::Scrollers::Draggable::DraggableItemContainerManager>(
        "Tamsel.Racing.GridTrayItemContainerManager");
    TypeRegistry::Register<TrayTab, Engine::Behaviour>("Tamsel.Racing.TrayTab");
    TypeRegistry::Register<TrayTabPanel, EliteUIPanel>("Tamsel.Racing.TrayTabPanel");
    // Comes from the framework's interface headers and not from the builder's, yet it is
    // registered here along with the builder's types.
    TypeRegistry::Register<ScalableIconButton, UI::UIButton>("Tamsel.Racing.ScalableIconButton");

    // What the grid's selection state machine makes of the builder's.
    IAutomaticRotationHandler::HandlerMaker() = [](bool usePuzzleRules) -> std::unique_ptr<IAutomaticRotationHandler> {
        // The flag picks the class: true makes a PuzzleAutomaticRotationHandler, false an
        // AutomaticRotationHandler. The lambda spells out its return type because the two branches
        // return different unique_ptr types, from which the compiler could not deduce a single
        // one. The caller owns the new handler.
        if (usePuzzleRules) return std::make_unique<PuzzleAutomaticRotationHandler>();
        return std::make_unique<AutomaticRotationHandler>();
    };
    // Each call makes a new handler and passes its ownership on with the unique_ptr. With a single
    // return statement, this lambda needs no written return type, unlike the one above.
    IGridObjectDeletionHintHandler::HandlerMaker() = [] { return std::make_unique<GridObjectDeletionHintHandler>(); };

    // The builder onboarding.
    TypeRegistry::Register<BuilderFtuxContext, MachineContext>("Tamsel.Racing.BuilderFtuxContext");
    // Root of the onboarding's states. All the states in this group derive directly from it, so
    // none of the tab states inherits from another.
    TypeRegistry::Register<BuilderFtuxState, MachineState>("Tamsel.Racing.BuilderFtuxState");
    TypeRegistry::Register<BuilderFtuxInitializationState, BuilderFtuxState>(
        "Tamsel.Racing.BuilderFtuxInitializationState");
    // Despite the BuilderMode prefix this is an onboarding state: its base is BuilderFtuxState and
    // not BuilderModeState.
    TypeRegistry::Register<BuilderModePostRaceFtuxState, BuilderFtuxState>(
        "Tamsel.Racing.BuilderModePostRaceFtuxState");
    TypeRegistry::Register<BuilderFtuxBasicTracksTabState, BuilderFtuxState>(
        "Tamsel.Racing.BuilderFtuxBasicTracksTabState");
    TypeRegistry::Register<BuilderFtuxStuntTracksTabState, BuilderFtuxState>(
        "Tamsel.Racing.BuilderFtuxStuntTracksTabState");
    TypeRegistry::Register<BuilderFtuxCarTabState, BuilderFtuxState>("Tamsel.Racing.BuilderFtuxCarTabState");
    TypeRegistry::Register<BuilderFtuxPropsTabState, BuilderFtuxState>("Tamsel.Racing.BuilderFtuxPropsTabState");
    TypeRegistry::Register<BuilderFtuxTerrainTabState, BuilderFtuxState>("Tamsel.Racing.BuilderFtuxTerrainTabState");
    TypeRegistry::Register<BuilderFtuxFirstTimeState, BuilderFtuxState>("Tamsel.Racing.BuilderFtuxFirstTimeState");
    TypeRegistry::Register<BuilderFtuxThemeTabState, BuilderFtuxState>("Tamsel.Racing.BuilderFtuxThemeTabState");
    // The manual-rotation tutorial.
    TypeRegistry::Register<BuilderCameraOverlay, Engine::Behaviour>("Tamsel.Racing.BuilderCameraOverlay");
    // The tutorial brings its own context and root state, separate from those of the onboarding
    // above, so the two can be changed independently at this level.
    TypeRegistry::Register<ManualRotationTutorialContext, MachineContext>(
        "Tamsel.Racing.ManualRotationTutorialContext");
    TypeRegistry::Register<ManualRotationTutorialState, MachineState>("Tamsel.Racing.ManualRotationTutorialState");
    TypeRegistry::Register<ManualRotationTutorialIdleState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialIdleState");
    TypeRegistry::Register<ManualRotationTutorialStartState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialStartState");
    // The one state in this group that does not derive directly from the root. Its chain is
    // ManualRotationTutorialPuzzleStartState, ManualRotationTutorialStartState,
    // ManualRotationTutorialState, so a change to the ordinary start state can affect the puzzle
    // one.
    TypeRegistry::Register<ManualRotationTutorialPuzzleStartState, ManualRotationTutorialStartState>(
        "Tamsel.Racing.ManualRotationTutorialPuzzleStartState");
    TypeRegistry::Register<ManualRotationTutorialTriggerState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialTriggerState");
    TypeRegistry::Register<ManualRotationTutorialTapPieceState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialTapPieceState");
    TypeRegistry::Register<ManualRotationTutorialRotateState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialRotateState");
    TypeRegistry::Register<ManualRotationTutorialConfirmState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialConfirmState");
    TypeRegistry::Register<ManualRotationTutorialDragState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialDragState");
    // The order of these lines sets no transitions between the tutorial's states; a registration
    // gives only the type, its base and its name.
    TypeRegistry::Register<ManualRotationTutorialEndState, ManualRotationTutorialState>(
        "Tamsel.Racing.ManualRotationTutorialEndState");
}

}  // namespace Tamsel::Racing
