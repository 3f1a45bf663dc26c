"""Writes the builder scene (resources/Scenes/RXBuilderScene.json) whole from its parts: the stage, services,
grid, effects, camera, the free-play builder's mode and interface.

Scene.json of scripts/content/sources/Scenes/RXBuilderScene/ holds the scene's roots; an entry {"part": NAME}
among an object's children stands for the part NAME, whose own entries may name parts in turn: the
hand-written NAME.json beside it, or one this writer makes (made_parts()) where the scene follows a pattern:
the lessons' and the mode's state machines and the interface's panels, buttons and slots. The subtrees that
refer to nothing outside themselves are hand-written templates of resources/Templates/Builder/Scene/ that
the parts name with "template" entries. The theme tray's one card becomes a card of each theme. Edit the
parts (or the patterns here), then run scripts/make-content; the puzzle and benchmark scenes follow this
scene (scene())."""
import copy
import functools
import json

from .helpers import RESOURCES, SOURCES, Output, ref, renamed_scene, scene_child

BUILDER_SCENE = "RXBuilderScene"  # the builder scene the benchmark and puzzle scenes follow
PARTS = SOURCES / "Scenes" / BUILDER_SCENE  # its hand-written parts
# The theme tray's cards, left to right, THEME_CARD_STEP apart about the tray's middle.
THEMES = ("DEFAULT", "DINO", "ATLANTIS", "SKYVANE", "FROSTLINGS", "QUIVLETS", "KRAGGEN_DROME")
THEME_CARD_STEP = 80
# The builder interface's fields that only the free-play interface manager has.
FREE_PLAY_UI_FIELDS = ("m_UndoPanel", "m_UndoButton", "m_RaceUnconnectedPanel", "m_ExitCameraModePanel",
                       "m_ExitCameraModeButton", "m_ThemeTrayPanel", "m_ThemeTray", "m_DisableBackButtonSaveMap")


R = "Tamsel.Racing."
MODE = BUILDER_SCENE + "/Services/BuilderMode"
UI = MODE + "/UI"
THEME_TRAY = UI + "/ThemeTrayPanelAnchor/ThemeTrayPanel"
UI_LAYER = 8  # the builder interface's layer ("GUI")
SPRITE = "Tamsel.Sprites.TamselSprite"
LENS = {"FieldOfView": 40, "NearClipPlane": 0.3, "FarClipPlane": 1000}  # the builder's virtual cameras'


# ---- state machines --------------------------------------------------------------------------------


def states(path, id_field, table):
    """The states of a machine, one node each under `path`: the rows of `table` are (name, type, state id,
    the next state's name or None[, more fields[, children]]), each type without its "Tamsel.Racing."."""
    types = {row[0]: R + row[1] for row in table}
    nodes = []
    for name, type_name, state_id, following, *more in table:
        fields = {id_field: state_id}
        if following:
            fields["m_NextState"] = ref(path + "/" + following, types[following])
        fields.update(more[0] if more else {})
        state = {"name": name, "components": [{"type": R + type_name, "fields": fields}]}
        if len(more) > 1:
            state["children"] = more[1]
        nodes.append(state)
    return {"name": "States", "children": nodes}, [ref(path + "/" + name, types[name]) for name in types]


def machine(path, context_type, fields, starts, id_field, table, pulsing_effects, children=()):
    """A lesson's machine at `path`: its context, which starts in its first state (when it starts itself, at
    once if `starts`, else when the mode starts it) and flashes `pulsing_effects`, its states and children."""
    node, refs = states(path + "/States", id_field, table)
    context = dict(fields, m_UseEngineUpdate=False, m_StartMachineOnInitialize=starts, m_InitialState=refs[0],
                   m_States=refs, m_PulsingEffects=pulsing_effects)
    return {"name": path.rsplit("/", 1)[-1], "components": [{"type": R + context_type, "fields": context}],
            "children": [node, *children]}


def mesh(name, transform, mesh_name, material):
    return {"name": name, "transform": transform, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/" + mesh_name}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Builder/" + material}]}}]}


def block(name, position, scale):
    """A block of the direction arrows' material."""
    return mesh(name, {"localPosition": list(position), "localScale": list(scale)}, "PieceBlock",
                "Hints/DirectionArrow")


ONBOARDING = MODE + "/Onboarding"
ONBOARDING_ARROW = {"m_EndArchArrowHint": {"ref": ONBOARDING + "/FinishArchArrow"},
                    "m_ArchEndArrowTweenTransform": ref(ONBOARDING + "/FinishArchArrow/Bounce", "Transform")}


def onboarding():
    """The builder's first-time lessons: a tab at a time, the highlight pulsing on the tab to press and the
    arrow over the finish arch."""
    tray = ref(THEME_TRAY, R + "ThemeTray")
    table = (("Initialization", "BuilderFtuxInitializationState", "INITIALIZATION", "FirstTime"),
             ("FirstTime", "BuilderFtuxFirstTimeState", "FIRST_TIME_FTUX", "BasicTracksTab", ONBOARDING_ARROW),
             ("ThemeTab", "BuilderFtuxThemeTabState", "THEME_TAB", None,
              {"_themeTray": tray, "_themeTrayPanel": ref(THEME_TRAY, R + "EliteUIPanel")}),
             ("BasicTracksTab", "BuilderFtuxBasicTracksTabState", "BASIC_TRACKS_TAB", "StuntTracksTab",
              ONBOARDING_ARROW),
             ("StuntTracksTab", "BuilderFtuxStuntTracksTabState", "STUNT_TRACKS_TAB", "CarTab"),
             ("CarTab", "BuilderFtuxCarTabState", "CAR_TAB", "PropsTab"),
             ("PropsTab", "BuilderFtuxPropsTabState", "PROPS_TAB", "TerrainTab"),
             ("TerrainTab", "BuilderFtuxTerrainTabState", "TERRAIN_TAB", "ThemeTab"))
    highlight = ONBOARDING + "/TabHighlight"
    effects, flashed = pulsing(highlight, 4, [0.6, 0.6, 1], [0.6, 0.6, 1], [1.4, 1.4, 1])
    arrow = {"name": "FinishArchArrow", "active": False, "children": [
        {"name": "Bounce", "transform": {"localPosition": [0, 40, 0]}, "children": [
            block("Shaft", (0, 7, 0), (1.5, 8, 1.5)), block("Head", (0, 2, 0), (4, 2, 4)),
            block("Tip", (0, 0.5, 0), (1.5, 1, 1.5))]}]}
    return machine(ONBOARDING, "BuilderFtuxContext", {"_themeTray": tray}, False, "m_FtuxStateID", table,
                   ref(highlight, effects["type"]),
                   ({"name": "TabHighlight", "layer": UI_LAYER, "components": [effects], "children": flashed}, arrow))


ROTATION_TUTORIAL = MODE + "/RotationTutorial"


def rotation_tutorial():
    """The lesson on turning a piece: tap it, turn it, confirm, or drag it and confirm; over a dimming
    overlay."""
    drag = {"m_TileGridHintManager": ref(BUILDER_SCENE + "/Services/GridHint/TileGridHintManager",
                                         R + "TileGridHintManager"),
            "m_DragHint": ref(MODE + "/HintManager/DragHint", R + "DragHint")}
    table = (("Start", "ManualRotationTutorialStartState", "START", None),
             ("WaitForTrigger", "ManualRotationTutorialTriggerState", "WAIT_FOR_TRIGGER", "TapPiece"),
             ("TapPiece", "ManualRotationTutorialTapPieceState", "TAP_PIECE", "Rotate"),
             ("Rotate", "ManualRotationTutorialRotateState", "ROTATE", None),
             ("Confirm", "ManualRotationTutorialConfirmState", "CONFIRM", "End"),
             ("Drag", "ManualRotationTutorialDragState", "DRAG", "Confirm", drag),
             ("End", "ManualRotationTutorialEndState", "END", "Idle"),
             ("Idle", "ManualRotationTutorialIdleState", "IDLE", None))
    overlay = ROTATION_TUTORIAL + "/Overlay"
    show = {"resource": "Sequences/BuilderMode/RotationTutorial/OverlayShow"}
    overlay_node = {"name": "Overlay", "active": False, "components": [
        {"type": "Director", "fields": {"m_PlayableAsset": show, "m_UpdateMode": "Manual", "m_WrapMode": "Hold",
                                        "m_PlayOnAwake": False,
                                        "m_Bindings": [{"track": "Overlay", "object": {"ref": overlay}}]}},
        {"type": R + "BuilderCameraOverlay", "fields": {
            "m_Timeline": ref(overlay, "Director"), "m_ShowAnimation": show,
            "m_HideAnimation": {"resource": "Sequences/BuilderMode/RotationTutorial/OverlayHide"},
            "m_Overlay": ref(overlay + "/Quad", "MeshRenderer")}}],
        "children": [mesh("Quad", {"localPosition": [0, 0, 1.0], "localRotation": [-0.707107, 0.0, 0.0, 0.707107],
                                   "localScale": [4, 1, 4]}, "TileQuad", "Tutorial/Overlay")]}
    return machine(ROTATION_TUTORIAL, "ManualRotationTutorialContext",
                   {"m_BuilderCameraOverlay": ref(overlay, R + "BuilderCameraOverlay")}, True, "m_TutorialStateID",
                   table, ref(ONBOARDING + "/TabHighlight", R + "PulsingSpriteUIButtonEffects"), (overlay_node,))


def camera_touches(path, context_type, table, fields):
    """A camera mode's touch handler and its machine, on one object that a box under the whole stage
    catches touches with: the rows of `table` are (state type, state id[, more fields])."""
    state_types = [R + row[0] for row in table]
    context = {"m_UseEngineUpdate": False, "m_States": [ref(path, t) for t in state_types],
               "m_InitialState": ref(path, state_types[0]), **fields}
    return {"name": "Touches", "components": [
        {"type": "BoxCollider", "fields": {"size": [2000, 1, 2000]}},
        {"type": R + "CameraModeTouchHandler", "fields": {"m_CameraModeContext": ref(path, R + context_type),
                                                          "m_BoxCollider": ref(path, "BoxCollider")}},
        {"type": R + context_type, "fields": context},
        *({"type": R + kind, "fields": {"m_CameraModeStateID": state_id, **(more[0] if more else {})}}
          for kind, state_id, *more in table)]}


def builder_states():
    """The builder mode's states: START hands over to the intro, the intro to the first-time play and that
    to play; the camera modes look at the track along a path about it or turn about the car."""
    states_path = MODE + "/States"
    track, car = states_path + "/TrackCamera", states_path + "/CarCamera"
    track_camera = {
        "m_ThemeTrayPanel": ref(THEME_TRAY, R + "EliteUIPanel"),
        "m_VirtualCamera": ref(track + "/Cart/Camera", "VirtualCamera"),
        "m_CameraModeTouchhandler": ref(track + "/Touches", R + "CameraModeTouchHandler"),
        "m_TrackSmoothPath": ref(track + "/Path", "SmoothPath"),
        "m_CameraLookAtAnchor": ref(track + "/LookAt", "Transform"),
        "m_CameraRotationAnchor": ref(track + "/Cart", "Transform")}
    track_children = [
        {"name": "Path", "transform": {"localPosition": [0, 14, 0]}, "components": [{"type": "SmoothPath", "fields": {
            "m_Looped": True, "m_Waypoints": [{"position": [x, 0, z]} for x, z in ((-20, -20), (-20, 20), (20, 20),
                                                                                   (20, -20))]}}]},
        {"name": "Cart", "components": [{"type": "DollyCart",
                                         "fields": {"m_Path": ref(track + "/Path", "SmoothPath")}}],
         "children": [{"name": "Camera", "components": [
             {"type": "VirtualCamera", "fields": {"m_Priority": 10, "m_LookAt": ref(track + "/LookAt", "Transform"),
                                                  "m_Lens": LENS}},
             {"type": "Composer", "fields": {"m_HorizontalDamping": 0, "m_VerticalDamping": 0}}]}]},
        {"name": "LookAt"},
        camera_touches(track + "/Touches", "TrackCameraModeContext", (
            ("CameraModeInactiveState", "INACTIVE"), ("TrackCameraModeIdleState", "IDLE"),
            ("TrackCameraModeDollyState", "DOLLY"),
            ("TrackCameraModeSwipeState", "SWIPE",
             {"m_MaxTopDownAngle": [0, 10, 0], "m_MinTopDownAngle": [0, 60, 0]}),
            ("CameraModePinchState", "PINCH_ZOOM")), {
            "m_RotationAnchor": ref(track + "/Cart", "Transform"),
            "m_TargetAnchor": ref(track + "/Cart/Camera", "Transform"),
            "m_SmoothPath": ref(track + "/Path", "SmoothPath"), "m_DollyCart": ref(track + "/Cart", "DollyCart")})]
    car_panel = UI + "/CarCameraPanelAnchor/CarCameraPanel"
    car_camera = {
        "m_VirtualCamera": ref(car + "/Rotation/Target", "VirtualCamera"),
        "m_CameraModeTouchhandler": ref(car + "/Touches", R + "CameraModeTouchHandler"),
        "m_CurrentCarControlsPanel": ref(car_panel, R + "EliteUIPanel"),
        "m_LeftArrowButton": ref(car_panel + "/Left", "Tamsel.UI.UIButton"),
        "m_RightArrowButton": ref(car_panel + "/Right", "Tamsel.UI.UIButton"),
        "m_CurrentCarSprite": ref(car_panel + "/Car", SPRITE),
        "m_CameraRotationAnchor": ref(car + "/Rotation", "Transform"),
        "m_CarCameraGhostingHandler": ref(MODE + "/CarCameraGhostingHandler", R + "CarCameraGhostingHandler")}
    car_children = [
        {"name": "Rotation", "children": [{"name": "Target", "transform": {"localPosition": [30, 0, 0]},
                                           "components": [{"type": "VirtualCamera",
                                                           "fields": {"m_Priority": 10, "m_Lens": LENS}}]}]},
        camera_touches(car + "/Touches", "CameraModeContext", (
            ("CameraModeInactiveState", "INACTIVE"), ("CameraModeIdleState", "IDLE"),
            ("CameraModeCarSwipeState", "SWIPE"), ("CameraModePinchState", "PINCH_ZOOM")), {
            "m_RotationAnchor": ref(car + "/Rotation", "Transform"),
            "m_TargetAnchor": ref(car + "/Rotation/Target", "Transform")})]
    camera_mode_panel = UI + "/CameraModePanelAnchor/CameraModePanel"
    car_tray = {"m_CameraModePanel": ref(camera_mode_panel, R + "EliteUIPanel"),
                "m_CarCameraModeButton": ref(camera_mode_panel + "/Button", R + "EliteUIButton")}
    intro = {"m_BuilderModeIntroSequenceManager": ref(MODE + "/IntroSequence", R + "BuilderModeIntroSequenceManager")}
    node, _ = states(states_path, "m_BuilderModeStateID", (
        ("Start", "BuilderModeStartState", "START", "Intro"),
        ("Intro", "FreePlayIntroState", "INTRO", "FtuxPlay", intro),
        ("FtuxPlay", "BuilderModeFtuxPlayState", "FTUX_PLAY", "Play"),
        ("Play", "BuilderModePlayState", "PLAY", None),
        ("End", "BuilderModeEndState", "END", None),
        ("SaveMap", "BuilderModeSaveMapState", "SAVE_MAP", None, {"m_StateDuration": 5.0}),
        ("RacingSelection", "BuilderModeRacingSelectionState", "RACING_SELECTION", None),
        ("Painting", "BuilderModePaintingState", "PAINTING", None),
        ("TrackCamera", "BuilderModeTrackCameraState", "TRACK_CAMERA", None, track_camera, track_children),
        ("CarTray", "BuilderModeCarTrayState", "CAR_TRAY", None, car_tray),
        ("CarCamera", "BuilderModeCarCameraState", "CAR_CAMERA", None, car_camera, car_children)))
    return node


# ---- the interface ---------------------------------------------------------------------------------

BACK_SCALE = [0.43, 0.7, 1]  # a button's back, 110 wide; a wide button's is twice as wide
WIDE_BACK_SCALE = [0.86, 0.7, 1]


def sprite(name, position=None, scale=None, image="Panel_Back", atlas="Widgets", active=True):
    node = {"name": name, "layer": UI_LAYER}
    transform = {key: list(value) for key, value in (("localPosition", position), ("localScale", scale)) if value}
    if transform:
        node["transform"] = transform
    node["components"] = [{"type": SPRITE, "fields": {"_atlasData": {"resource": "UI/Atlases/" + atlas},
                                                      "_currentSprite": image}}]
    if not active:
        node["active"] = False
    return node


def pulsing(path, interval, highlight_scale, ring_scale, final_scale):
    """The pulsing effects of the object at `path` and the children they show: a highlight it flashes and
    two rings that grow from it and fade."""
    def ring(name):
        return {"name": name, "layer": UI_LAYER, "transform": {"localPosition": [0, 0, 1.5]}, "components": [
            {"type": R + "PulsingSprite", "fields": {
                "m_PulseSprite": ref(path + "/" + name + "/Sprite", SPRITE), "m_FinalScale": final_scale,
                "m_AnimationDuration": 0.8, "m_FadeDuration": 0.5}}],
            "children": [sprite("Sprite", scale=ring_scale, active=False)]}
    effects = {"type": R + "PulsingSpriteUIButtonEffects", "fields": {
        "m_IdleHintTimeInterval": interval, "m_CustomEffectObject": {"ref": path + "/Highlight"},
        "m_PulsingSprite1": ref(path + "/RingA", R + "PulsingSprite"),
        "m_PulsingSprite2": ref(path + "/RingB", R + "PulsingSprite"),
        "m_ObjectToggleOnOFFInterval": 0.25, "m_IntervalBetweenPulsingSprites": 0.35}}
    return effects, [sprite("Highlight", (0, 0, -0.5), highlight_scale, active=False), ring("RingA"), ring("RingB")]


def text_mesh(text, size):
    return {"type": "TextMesh", "fields": {"m_FontSize": size, "m_CharacterSize": 10, "m_Text": text,
                                           "m_Anchor": "MiddleCenter"}}


def label(key):
    """A button's label: the text of a localisation key."""
    return {"name": "Label", "layer": UI_LAYER, "transform": {"localPosition": [0, 0, -1]}, "components": [
        text_mesh(key, 44), {"type": "Tamsel.UI.Components.Text.LocalizedText",
                             "fields": {"LocalizedKey": key, "TextColor": [1, 1, 1, 1]}}]}


def button(path, position=None, wide=False, kind="Tamsel.UI.UIButton", fields=None, text=None, pulses=False,
           children=()):
    """A button at `path`: its touch box, its back, its label (a localisation key) and what it holds; a
    pulsing one flashes a highlight and rings about its back."""
    back = WIDE_BACK_SCALE if wide else BACK_SCALE
    node = {"name": path.rsplit("/", 1)[-1], "layer": UI_LAYER}
    if position is not None:
        node["transform"] = {"localPosition": list(position)}
    node["components"] = [{"type": "BoxCollider", "fields": {"size": [220 if wide else 110, 90, 1]}},
                          {"type": kind, "fields": {"_touchPriority": "Interface2", **(fields or {})}}]
    node["children"] = [sprite("Back", (0, 0, 1), back), *([label(text)] if text else []), *children]
    if pulses:
        effects, flashed = pulsing(path, 8, [back[0] * 1.08, back[1] * 1.15, 1], back, [1.3, 1.5, 1])
        node["components"].append(effects)
        node["children"] += flashed
    return node


def screen_anchor(name, position, children):
    """An anchor that keeps its place on the screen (a viewport point, inside the safe area)."""
    return {"name": name, "layer": UI_LAYER, "transform": {"localPosition": list(position)}, "components": [
        {"type": "Tamsel.UI.Components.ScreenAnchor",
         "fields": {"_horizontalMode": "Viewport", "_verticalMode": "Viewport", "_isSafeAreaEnabled": True}}],
        "children": list(children)}


def panel(name, position, hidden_offset, children, hidden_at_start=False, components=()):
    """A panel "<name>" that slides `hidden_offset` away to hide, on its anchor "<name>Anchor"."""
    fields = {"m_HiddenPositionDiff": list(hidden_offset), "m_AnimationDuration": 0.25}
    if hidden_at_start:
        fields["m_HideOnStart"] = True
    return screen_anchor(name + "Anchor", position, [{"name": name, "layer": UI_LAYER, "components": [
        {"type": R + "EliteUIPanel", "fields": fields}, *components], "children": list(children)}])


def at(anchor, *names):
    return "/".join((UI, anchor) + names)


def undo_panel():
    """The undo button: its five slots light up, one an undo step that it can take back."""
    path = at("UndoPanelAnchor", "UndoPanel", "Button")
    slots = [sprite("Slot%d" % i, (-40 + 20 * i, -30, -1), (0.12, 0.12, 1)) for i in range(5)]
    visual = button(path, (0, 0, 0), kind=R + "UndoButtonVisual", pulses=True, children=slots,
                    fields={"m_SlotSceneNodes": [{"ref": path + "/" + slot["name"]} for slot in slots]})
    undo = {"type": R + "UndoButton", "fields": {"m_UndoButtonVisual": ref(path, R + "UndoButtonVisual"),
                                                 "m_PulsingEffects": ref(path, R + "PulsingSpriteUIButtonEffects")}}
    return panel("UndoPanel", (-380, -260, 0), (-400, 0, 0), [visual], components=[undo])


def d_pad():
    """The painting's arrows, at the screen's two sides; the right one's place on a phone and on a tablet."""
    def side(name, x):
        return screen_anchor(name + "Anchor", (x, 0, 0), [button(at("DPad", name + "Anchor", name), (0, 0, 0))])
    fields = {"m_RightButtonPhoneAnchor": ref(at("DPad", "RightPhoneAnchor"), "Transform"),
              "m_RightButtonTabletAnchor": ref(at("DPad", "RightTabletAnchor"), "Transform"),
              "m_LeftButton": ref(at("DPad", "LeftAnchor", "Left"), "Tamsel.UI.UIButton"),
              "m_RightButton": ref(at("DPad", "RightAnchor", "Right"), "Tamsel.UI.UIButton"),
              "m_ArrowSprites": [ref(at("DPad", "LeftAnchor", "Left", "Back"), SPRITE),
                                 ref(at("DPad", "RightAnchor", "Right", "Back"), SPRITE)]}
    return {"name": "DPad", "layer": UI_LAYER, "components": [{"type": R + "DPadManager", "fields": fields}],
            "children": [side("Left", -440), side("Right", 440),
                         {"name": "RightPhoneAnchor", "layer": UI_LAYER, "transform": {"localPosition": [440, 0, 0]}},
                         {"name": "RightTabletAnchor", "layer": UI_LAYER, "transform": {"localPosition": [400, 0, 0]}}]}


def brush_size():
    """The brush size button: its label counts through the sizes."""
    path = at("BrushSizeAnchor", "BrushSize", "Button")
    size = {"name": "Label", "layer": UI_LAYER, "transform": {"localPosition": [0, 0, 0]}, "components": [
        text_mesh("1", 40), {"type": "Tamsel.UI.Components.Text.BoundedText"}]}
    manager = {"type": R + "BrushSizeManager", "fields": {
        "m_BrushSizeButton": ref(path, "Tamsel.UI.UIButton"),
        "m_Text": ref(path + "/Label", "Tamsel.UI.Components.Text.BoundedText"), "m_BrushSizes": [1, 2, 3]}}
    return screen_anchor("BrushSizeAnchor", (380, -60, 0), [
        {"name": "BrushSize", "layer": UI_LAYER, "components": [manager],
         "children": [button(path, (0, 0, 0), children=[size])]}])


def car_slots():
    """The bar of the five cars that race the track."""
    bar = at("CarSlotsAnchor", "CarSlotsBar")
    slots = []
    for i in range(5):
        path = bar + "/Slot%d" % i
        slots.append({"name": "Slot%d" % i, "layer": UI_LAYER, "transform": {"localPosition": [-200 + 100 * i, 0, 0]},
                      "components": [{"type": "BoxCollider", "fields": {"size": [90, 90, 1]}},
                                     {"type": R + "CarSlot", "fields": {"m_CarSprite": ref(path + "/Car", SPRITE),
                                                                        "m_BoxCollider": ref(path, "BoxCollider")}}],
                      "children": [sprite("Back", (0, 0, 2), (0.35, 0.6, 1)), sprite("Car", (0, 0, 1), (0.3, 0.3, 1))]})
    return screen_anchor("CarSlotsAnchor", (0, 250, 0), [
        {"name": "CarSlotsBar", "layer": UI_LAYER, "components": [{"type": R + "CarSlotsBar", "fields": {
            "m_CarSlots": [ref(bar + "/" + slot["name"], R + "CarSlot") for slot in slots]}}], "children": slots}])


def interface_parts():
    """The interface's parts the writer makes: its panels and buttons (UI.json places them)."""
    elite = R + "EliteUIButton"
    return {
        "RacePanelAnchor": panel("RacePanel", (380, -150, 0), (400, 0, 0), [
            button(at("RacePanelAnchor", "RacePanel", "Button"), wide=True, text="BM_RACE_BUTTON", pulses=True)]),
        "BackPanelAnchor": panel("BackPanel", (-380, 190, 0), (-400, 0, 0), [
            button(at("BackPanelAnchor", "BackPanel", "Button"), wide=True, text="BM_BACK_BUTTON")]),
        "RaceReadyPanelAnchor": panel("RaceReadyPanel", (380, -150, 0), (400, 0, 0), [
            sprite("Glow", (0, 0, 2), (0.94, 0.8, 1))]),
        "RotatePanelAnchor": panel("RotatePanel", (0, -260, 0), (0, -300, 0), [
            button(at("RotatePanelAnchor", "RotatePanel", name), (x, 0, 0))
            for name, x in (("Rotate", -130), ("Delete", 0), ("Deselect", 130))], hidden_at_start=True),
        "UndoPanelAnchor": undo_panel(),
        "ExitCameraModePanelAnchor": panel("ExitCameraModePanel", (380, 190, 0), (400, 0, 0), [
            button(at("ExitCameraModePanelAnchor", "ExitCameraModePanel", "Button"), (0, 0, 0), kind=elite)],
            hidden_at_start=True),
        "SkipPanelAnchor": panel("SkipPanel", (380, 190, 0), (400, 0, 0), [
            button(at("SkipPanelAnchor", "SkipPanel", "Button"), (0, 0, 0))], hidden_at_start=True),
        "CameraModePanelAnchor": panel("CameraModePanel", (380, 60, 0), (400, 0, 0), [
            button(at("CameraModePanelAnchor", "CameraModePanel", "Button"), (0, 0, 0), kind=elite)],
            hidden_at_start=True),
        "CarCameraPanelAnchor": panel("CarCameraPanel", (0, -230, 0), (0, -300, 0), [
            button(at("CarCameraPanelAnchor", "CarCameraPanel", "Left"), (-200, 0, 0)),
            button(at("CarCameraPanelAnchor", "CarCameraPanel", "Right"), (200, 0, 0)),
            sprite("Car", (0, 0, 1), (0.6, 0.6, 1))], hidden_at_start=True),
        "DPad": d_pad(),
        "BrushSizeAnchor": brush_size(),
        "CarSlotsAnchor": car_slots(),
    }


# ---- assembling the parts --------------------------------------------------------------------------


def made_parts():
    """The parts the writer makes, by name (the others are files of PARTS)."""
    return {"Onboarding": onboarding(), "RotationTutorial": rotation_tutorial(), "States": builder_states(),
            **interface_parts()}


def _part_file(name):
    with open(PARTS / (name + ".json")) as f:
        return json.load(f)


def _assembled(value, made, used):
    """A part's document with each {"part": NAME} entry replaced by that part, assembled in turn."""
    if isinstance(value, dict):
        if set(value) == {"part"}:
            name = value["part"]
            if name in used:
                raise RuntimeError("the builder scene's part %s is used twice" % name)
            used.add(name)
            if (PARTS / (name + ".json")).exists() == (name in made):
                raise RuntimeError("the builder scene's part %s is %s" % (
                    name, "both a file and made by the writer" if name in made else "neither a file nor made"))
            return _assembled(made[name] if name in made else _part_file(name), made, used)
        return {key: _assembled(item, made, used) for key, item in value.items()}
    if isinstance(value, list):
        return [_assembled(item, made, used) for item in value]
    return value


# The builder's icon-only buttons (under the UI) and the icon each shows on its face.
BUTTON_ICONS = {("RotatePanelAnchor", "RotatePanel", "Rotate"): "Icon_Rotate",
                ("RotatePanelAnchor", "RotatePanel", "Delete"): "Icon_Delete",
                ("RotatePanelAnchor", "RotatePanel", "Deselect"): "Icon_Deselect",
                ("UndoPanelAnchor", "UndoPanel", "Button"): "Icon_Undo",
                ("SkipPanelAnchor", "SkipPanel", "Button"): "Icon_Skip"}


def _icon(atlas, image, scale):
    """An icon on a button's face, in front of its back."""
    return {"name": "Icon", "layer": 8, "transform": {"localPosition": [0, 0, -0.5], "localScale": [scale, scale, 1]},
            "components": [{"type": "Tamsel.Sprites.TamselSprite",
                            "fields": {"_atlasData": {"resource": atlas}, "_currentSprite": image}}]}


def _button_icons(doc):
    ui = scene_child(scene_child(scene_child(doc["roots"][0], "Services"), "BuilderMode"), "UI")
    for path, image in BUTTON_ICONS.items():
        button = ui
        for name in path:
            button = scene_child(button, name)
        button["children"] = button.get("children", []) + [_icon("UI/Atlases/Widgets", image, 1.0)]


def _theme_cards(doc):
    """The theme tray holds one card, "Card", which becomes a card "Card_<theme>" of each theme of THEMES,
    listed on the tray."""
    ui = scene_child(scene_child(scene_child(doc["roots"][0], "Services"), "BuilderMode"), "UI")
    tray_panel = scene_child(scene_child(ui, "ThemeTrayPanelAnchor"), "ThemeTrayPanel")
    card = scene_child(tray_panel, "Card")
    cards = []
    for index, theme in enumerate(THEMES):
        copied = renamed_scene(card, ((THEME_TRAY + "/Card", THEME_TRAY + "/Card_" + theme),))
        themed = {"name": "Card_" + theme, "layer": copied["layer"],
                  "transform": {"localPosition": [(index - (len(THEMES) - 1) // 2) * THEME_CARD_STEP, 0, 0]}}
        themed.update((k, v) for k, v in copied.items() if k not in themed)
        for component in themed["components"]:
            if component["type"] == "Tamsel.Racing.ThemeTrayCard":
                component["fields"] = {"m_Theme": theme, **component["fields"]}
        themed["children"] = themed.get("children", []) + [_icon("UI/Atlases/TrayTabs", "Theme_" + theme, 1.4)]
        cards.append(themed)
    tray_panel["children"] = cards
    tray = next(c for c in tray_panel["components"] if c["type"] == "Tamsel.Racing.ThemeTray")
    context = tray["fields"].pop("m_Context")
    tray["fields"] = {"m_Context": context,
                      "_cards": [ref(THEME_TRAY + "/" + c["name"], "Tamsel.Racing.ThemeTrayCard") for c in cards],
                      **tray["fields"]}


@functools.lru_cache(maxsize=None)
def _scene():
    used, made = set(), made_parts()
    doc = _assembled(_part_file("Scene"), made, used)
    unused = sorted((set(made) | {path.stem for path in PARTS.glob("*.json")}) - used - {"Scene"})
    if unused:
        raise RuntimeError("the builder scene uses no part " + ", ".join(unused))
    _theme_cards(doc)
    _button_icons(doc)
    return doc


def scene():
    """The builder scene, a copy of its own for the caller to change."""
    return copy.deepcopy(_scene())


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/%s.json" % BUILDER_SCENE, scene())
    return out.written
