"""Writes the race HUD template (resources/Templates/RacingMode/RaceHUD.json) that the race scenes hold, on
the GUI camera's layer ("UI"), with its materials and textures:

- the root (RaceModeUI) with the four player layouts: one-player controls on the left and on the right, and
  the two halves of a split screen;
- each layout (RaceUIPlayer): the race buttons panel with an anchor for each control button ("Buttons/
  AccelerationAnchor", "Buttons/BoostAnchor", each holding its button's controller, visuals and touch
  button, hidden until the race shows them), the steering-wheel
  anchor, the 3-2-1-GO countdown (number texts 1, 2, 3 and the GO texts), the race time, the lap counter
  (its container, lap text, background sprite, the anchor the hologram's number flies to, and its lap
  animation with the "ChangeLapNumber" signal), the wrong-way warning (title panel, overlay and three grid
  sprites) and the two position bars (with and without the lap frame: bar quads on the position-bar
  material, car icons in the HUD atlas, min and max slider anchors, placement badges with their animators);
- the pause button and its three anchors (left, right, centre top), the skip-intro and skip-puzzle-race
  buttons with their panels, the full-screen white fade quad and the three portal-mask quads (whole screen,
  left half, right half) on the portal-mask material ("_SrcTex", "_OutlineTex", "_MainTex", "_Scale").
"""
from .helpers import RESOURCES, Output, png, ref

PATH = "Templates/RacingMode/RaceHUD.json"
ROOT = "RaceHUD"
MATERIALS = "Materials/RaceHUD/"
TEXTURES = "Textures/RaceHUD/"
QUAD = {"resource": "Meshes/Grid/TileQuad"}
UI_LAYER = 5
LAYOUTS = (("LeftControls", -1), ("RightControls", 1), ("MultiplayerLeftControls", -1),
           ("MultiplayerRightControls", 1))
PLACES = ("One", "Two", "Three", "Four", "Five", "Six")
# A badge's triggers: unchanged ("IdleTwo"), one place lost ("DownTwoToThree") or gained ("UpThreeToTwo").
PLACEMENT_TRIGGERS = (["Idle" + p for p in PLACES] +
                      ["Down" + PLACES[i - 1] + "To" + PLACES[i] for i in range(1, len(PLACES))] +
                      ["Up" + PLACES[i + 1] + "To" + PLACES[i] for i in range(len(PLACES) - 1)])
LAP_CHANGE = "RacingMode/HUD/LapChange"
PLACEMENT_CONTROLLER = "RacingMode/HUD/PlacementBadge"
PLACEMENT_CLIPS = "Animation/Clips/RaceHUD/Placement/"
RAMP_ROWS = 31


def node(name, components=(), children=(), position=(0, 0, 0), scale=None, active=True):
    transform = {"localPosition": list(position)}
    if scale is not None:
        transform["localScale"] = list(scale)
    document = {"name": name, "layer": UI_LAYER, "transform": transform, "components": list(components),
                "children": list(children)}
    if not active:
        document["active"] = False
    return document


def quad(name, material, position=(0, 0, 0), scale=(1, 1, 1), active=True):
    return node(name, [{"type": "MeshFilter", "fields": {"sharedMesh": QUAD}},
                       {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": MATERIALS + material.removesuffix(".json")}]}}],
                position=position, scale=scale, active=active)


def text(name, value, position=(0, 0, 0), size=8):
    return node(name, [{"type": "MeshText", "fields": {"m_Text": value, "m_FontSize": size,
                                                        "m_Alignment": "MiddleCenter"}}], position=position)


def sprite(name, sprite_name, position=(0, 0, 0)):
    return node(name, [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
        "_atlasData": {"resource": "UI/Atlases/RaceHUD"}, "_currentSprite": sprite_name}}],
                position=position)


def button(name, position):
    return node(name, [{"type": "Tamsel.UI.UIButton"}, {"type": "BoxCollider", "fields": {"size": [1, 1, 0.1]}}],
                position=position)


def countdown(base):
    at = base + "/Countdown"
    numbers = [text(str(n), str(n), size=24) for n in (1, 2, 3)]
    return node("Countdown", [{"type": "Tamsel.Racing.UI.RacingCountdown", "fields": {
        "m_CountdownTimerObject": {"ref": at + "/Counter"},
        "m_GoTextObject": {"ref": at + "/Go"},
        "m_CountdownTexts": [ref(at + "/Counter/" + str(n), "MeshText") for n in (1, 2, 3)],
        "m_GoTexts": [ref(at + "/Go/GoText", "MeshText"), ref(at + "/Go/GoShadow", "MeshText")]}}],
        [node("Counter", children=numbers, active=False),
         node("Go", children=[text("GoText", "GO!", size=24), text("GoShadow", "GO!", (0.05, -0.05, 0.01), 24)],
              active=False)],
        position=(0, 2, 0))


def race_time(base):
    at = base + "/RaceTime"
    return node("RaceTime", [{"type": "Tamsel.Racing.UI.RacingTimeUIHandler", "fields": {
        "m_RacingTimeDisplay": ref(at + "/Display", "Tamsel.Racing.UI.RacingTimeDisplay")}}],
        [node("Display", [{"type": "MeshText", "fields": {"m_Text": "--:--:--", "m_FontSize": 6}},
                          {"type": "Tamsel.Racing.UI.RacingTimeDisplay",
                           "fields": {"m_CurrentRaceTimeTextMesh": ref(at + "/Display", "MeshText")}}])],
        position=(0, 4.2, 0))


def laps(base):
    at = base + "/Laps"
    return node("Laps", [{"type": "Tamsel.Racing.UI.RacingLapsUIHandler", "fields": {
        "m_VisualContainer": {"ref": at + "/Container"},
        "m_LapText": ref(at + "/Container/LapText", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_BackgroundSprite": ref(at + "/Container/Background", "Tamsel.Sprites.TamselSprite"),
        "m_UILapNumberAnimateToAnchor": {"ref": at + "/AnimateToAnchor", "component": "Transform"},
        "m_TimeLineDirector": ref(at + "/LapAnimation", "Director")}}],
        [node("Container", children=[
            sprite("Background", "UI_RaceMode_Tab_2PTimer"),
            node("LapText", [{"type": "MeshText", "fields": {"m_Text": "LAP 1/1", "m_FontSize": 6}},
                             {"type": "Tamsel.UI.Components.Text.LocalizedText",
                              "fields": {"DefaultText": "LAP", "LocalizedKey": "STADIUM_LAP_TEXT"}}],
                 position=(0, 0, -0.01))]),
         node("AnimateToAnchor", position=(0.6, 0, 0)),
         node("LapAnimation", [{"type": "Director", "fields": {
             "m_PlayableAsset": {"resource": LAP_CHANGE}, "m_PlayOnAwake": False, "m_WrapMode": "None",
             "m_Bindings": [{"track": "Signals", "object": {"ref": at, "component":
                                                             "Tamsel.Racing.UI.RacingLapsUIHandler"}}]}}])],
        position=(0, 3.4, 0))


def title_poses(at):
    """The wrong-way title grows in past its size and settles, and shrinks away."""
    def pose(name, duration, ease):
        return {"m_DataName": name, "m_AnimationAnchor": {"ref": at + "/TitlePoses/" + name, "component": "Transform"},
                "m_AnimateScale": True, "m_ScaleAnimationDuration": duration, "m_ScaleAnimationEaseType": ease}
    return {"m_AnimationTransform": {"ref": at + "/Title", "component": "Transform"},
            "m_ShowAnimationDatas": [pose("Grown", 0.2, "OutBack"), pose("Shown", 0.1, "InOutSine")],
            "m_HideAnimationDatas": [pose("Hidden", 0.2, "InBack")]}


def wrong_way(base):
    at = base + "/WrongWay"
    grid = [sprite(name, "UI_WrongWay_Grid", (x, 0, 0)) for name, x in
            (("GridLeft", -1.5), ("GridMiddle", 0), ("GridRight", 1.5))]
    return node("WrongWay", [{"type": "Tamsel.Racing.UI.WrongWayUIHandler", "fields": {
        "m_TitleTransform": {"ref": at + "/Title", "component": "Transform"},
        "m_TitlePanel": ref(at + "/Title", "Tamsel.Racing.WorldSpacePanel"),
        "m_FadeTime": 0.25,
        "m_OverlaySprite": ref(at + "/Overlay", "Tamsel.Sprites.TamselSprite"),
        "m_GridLeftSprite": ref(at + "/GridLeft", "Tamsel.Sprites.TamselSprite"),
        "m_GridMiddleSprite": ref(at + "/GridMiddle", "Tamsel.Sprites.TamselSprite"),
        "m_GridRightSprite": ref(at + "/GridRight", "Tamsel.Sprites.TamselSprite"),
        "m_SequenceDuration": 2.0}}],
        [node("Title", [{"type": "Tamsel.Racing.WorldSpacePanel", "fields": title_poses(at)},
                        {"type": "MeshText", "fields": {"m_Text": "WRONG WAY!", "m_FontSize": 10}}]),
         node("TitlePoses", [], [node("Grown", scale=(1.15, 1.15, 1)), node("Shown", scale=(1, 1, 1)),
                                 node("Hidden", scale=(0, 0, 1))]),
         sprite("Overlay", "UI_WrongWay_Overlay", (0, 0, 0.02)), *grid],
        position=(0, 1, 0))


def position_bar(base, name, x):
    at = base + "/" + name
    sides = []
    for side, offset in (("Left", -0.15), ("Right", 0.15)):
        sides.append(quad(side + "Bar", "PositionBar.json", (offset, 0, 0), (0.2, 3, 1)))
        sides.append(sprite(side + "Icon", "UI_CarIcon_Default", (offset, -1.5, -0.01)))
        sides.append(node(side + "LaneAnchor", position=(offset * 3, 1.8, 0)))
        sides.append(node(side + "Placement", [{"type": "Animator", "fields": {
            "m_Controller": {"resource": PLACEMENT_CONTROLLER}}}],
            [sprite("Badge", "UI_Placement_Badge")], active=False))
    return node(name, [
        {"type": "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler", "fields": {
            "m_LeftSideVehicleIcon": ref(at + "/LeftIcon", "Tamsel.Sprites.TamselSprite"),
            "m_RightSideVehicleIcon": ref(at + "/RightIcon", "Tamsel.Sprites.TamselSprite"),
            "m_LeftSideProgressBarRenderer": ref(at + "/LeftBar", "MeshRenderer"),
            "m_LeftSideProgressBarMeshFilter": ref(at + "/LeftBar", "MeshFilter"),
            "m_RightSideProgressBarRenderer": ref(at + "/RightBar", "MeshRenderer"),
            "m_RightSideProgressBarMeshFilter": ref(at + "/RightBar", "MeshFilter"),
            "m_MaxSliderAnchor": {"ref": at + "/MaxSlider", "component": "Transform"},
            "m_MinSliderAnchor": {"ref": at + "/MinSlider", "component": "Transform"},
            "m_LeftLanePlacementAnchor": {"ref": at + "/LeftLaneAnchor", "component": "Transform"},
            "m_RightLanePlacementAnchor": {"ref": at + "/RightLaneAnchor", "component": "Transform"},
            "m_ShowAllPlacementSprites": False,
            "m_LeftPlacementContainer": {"ref": at + "/LeftPlacement"},
            "m_RightPlacementContainer": {"ref": at + "/RightPlacement"},
            "m_RacePlacementAnimation": ref(at, "Tamsel.Racing.UI.RacePlacementAnimation")}},
        {"type": "Tamsel.Racing.UI.RacePlacementAnimation", "fields": {
            "m_LeftPlacementAnimator": ref(at + "/LeftPlacement", "Animator"),
            "m_RightPlacementAnimator": ref(at + "/RightPlacement", "Animator")}}],
        [node("MaxSlider", position=(0, 1.5, 0)), node("MinSlider", position=(0, -1.5, 0)), *sides],
        position=(x, 0, 0))


ACCELERATION = "/Buttons/AccelerationAnchor/Acceleration"
BOOST = "/Buttons/BoostAnchor/Boost"


def acceleration_button(base):
    """The acceleration button: its visuals (with the fan) and the touch button, hidden until the race shows it."""
    at = base + ACCELERATION
    return node("Acceleration", [{"type": "Tamsel.Racing.AccelerationUIController", "fields": {
        "m_VisualContainer": {"ref": at + "/Visuals"},
        "m_AccelerationUIButton": ref(at + "/Button", "Tamsel.UI.UIButton"),
        "m_FanTransform": {"ref": at + "/Visuals/Fan", "component": "Transform"}}}],
        [node("Visuals", [], [node("Fan")], active=False), {**button("Button", (0, 0, 0)), "active": False}])


def boost_button(base):
    """The boost button: its visuals and the touch button, hidden until the race shows it."""
    at = base + BOOST
    return node("Boost", [{"type": "Tamsel.Racing.BoostUIController", "fields": {
        "m_BoostUIButton": ref(at + "/Button", "Tamsel.UI.UIButton"),
        "m_VisualContainer": {"ref": at + "/Visuals"},
        "m_ButtonContainer": {"ref": at + "/Visuals/Container", "component": "Transform"}}}],
        [node("Visuals", [], [node("Container")], active=False), {**button("Button", (0, 0, 0)), "active": False}])


def layout(name, side):
    base = name
    x = 6 * side
    return node(name, [{"type": "Tamsel.Racing.UI.RaceUIPlayer", "fields": {
        "m_RacingTimeUIHandler": ref(base + "/RaceTime", "Tamsel.Racing.UI.RacingTimeUIHandler"),
        "m_RacingLapsUIHandler": ref(base + "/Laps", "Tamsel.Racing.UI.RacingLapsUIHandler"),
        "m_WrongWayUIHandler": ref(base + "/WrongWay", "Tamsel.Racing.UI.WrongWayUIHandler"),
        "m_RaceProgressBarWithoutLapsUI": ref(base + "/PositionBar",
                                              "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler"),
        "m_RaceProgressBarWithLapsUI": ref(base + "/PositionBarWithLaps",
                                           "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler"),
        "m_RaceCountdown": ref(base + "/Countdown", "Tamsel.Racing.UI.RacingCountdown"),
        "m_RaceButtonsPanel": ref(base + "/Buttons", "Tamsel.Racing.EliteUIPanel"),
        "m_AccelerationUIController": ref(base + ACCELERATION, "Tamsel.Racing.AccelerationUIController"),
        "m_BoostUIController": ref(base + BOOST, "Tamsel.Racing.BoostUIController")}}],
        [node("Buttons", [{"type": "Tamsel.Racing.EliteUIPanel", "fields": {"m_AnimationDuration": 0.3}}],
              [node("AccelerationAnchor", children=[acceleration_button(base)], position=(x, -3, 0)),
               node("BoostAnchor", children=[boost_button(base)], position=(x - side * 2, -3, 0)),
               node("SteeringWheelAnchor", position=(-x, -3, 0))]),
         countdown(base), race_time(base), laps(base), wrong_way(base),
         position_bar(base, "PositionBar", -x), position_bar(base, "PositionBarWithLaps", -x)],
        active=False)


def template():
    return node(ROOT, [{"type": "Tamsel.Racing.UI.RaceModeUI", "fields": {
        "m_LeftControls": ref("LeftControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_RightControls": ref("RightControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_AdjacentMultiplayerLeftControls": ref("MultiplayerLeftControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_AdjacentMultiplayerRightControls": ref("MultiplayerRightControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_WhiteFadeRenderer": ref("WhiteFade", "MeshRenderer"),
        "m_PauseButton": ref("PauseButton", "Tamsel.UI.UIButton"),
        "m_PauseButtonLeftScreenAnchor": {"ref": "PauseLeftScreenAnchor", "component": "Transform"},
        "m_PauseButtonRightScreenAnchor": {"ref": "PauseRightScreenAnchor", "component": "Transform"},
        "m_PauseButtonCenterTopAnchor": {"ref": "PauseCenterTopAnchor", "component": "Transform"},
        "m_FullScreenVFX": ref("FullScreenVFX", "MeshRenderer"),
        "m_LeftSideScreenVFX": ref("LeftSideScreenVFX", "MeshRenderer"),
        "m_RightSideScreenVFX": ref("RightSideScreenVFX", "MeshRenderer"),
        "m_SkipIntroButton": ref("SkipIntroPanel/SkipIntroButton", "Tamsel.UI.UIButton"),
        "m_SkipIntroPanel": ref("SkipIntroPanel", "Tamsel.UI.UIPanel"),
        "m_SkipPuzzleRaceButton": ref("SkipPuzzleRacePanel/SkipPuzzleRaceButton", "Tamsel.UI.UIButton"),
        "m_SkipPuzzleRacePanel": ref("SkipPuzzleRacePanel", "Tamsel.UI.UIPanel"),
        "m_TapHint": ref("TapHint", "Tamsel.Racing.TapHint")}}],
        [*(layout(name, side) for name, side in LAYOUTS),
         node("PauseLeftScreenAnchor", position=(-7, 4, 0)), node("PauseRightScreenAnchor", position=(7, 4, 0)),
         node("PauseCenterTopAnchor", position=(0, 4, 0)),
         button("PauseButton", (7, 4, 0)),
         node("SkipIntroPanel", [{"type": "Tamsel.UI.UIPanel", "fields": {
             "HiddenPositionDiff": [0, -3, 0], "AnimationDuration": 0.3, "IsHiddenAtStart": True}}],
              [button("SkipIntroButton", (0, 0, 0))], position=(6, -4, 0)),
         node("SkipPuzzleRacePanel", [{"type": "Tamsel.UI.UIPanel", "fields": {
             "HiddenPositionDiff": [0, -3, 0], "AnimationDuration": 0.3, "IsHiddenAtStart": True}}],
              [button("SkipPuzzleRaceButton", (0, 0, 0))], position=(6, -4, 0)),
         tap_hint(),
         quad("WhiteFade", "WhiteFade.json", (0, 0, 1), (40, 24, 1)),
         quad("FullScreenVFX", "PortalMask.json", (0, 0, 2), (40, 24, 1), active=False),
         quad("LeftSideScreenVFX", "PortalMask.json", (-10, 0, 2), (40, 24, 1), active=False),
         quad("RightSideScreenVFX", "PortalMask.json", (10, 0, 2), (40, 24, 1), active=False)])


def tap_hint():
    """The hand the boost lesson points at the boost button (the builder's tapping hand)."""
    visual = node("Visual", [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/TileQuad"}}},
                             {"type": "MeshRenderer", "fields": {
                                 "sharedMaterials": [{"resource": "Materials/Builder/Hints/Hand"}]}}],
                  scale=(0.8, 1, 1.2))
    visual["transform"]["localRotation"] = [0.7071068, 0, 0, -0.7071068]
    hand = node("Hand", [{"type": "Animator", "fields": {"m_Controller": "Animation/Hints/HandHint"}}], [visual],
                scale=(0, 0, 0))
    return node("TapHint", [{"type": "Tamsel.Racing.TapHint", "fields": {
        "m_HandHintAnimator": ref("TapHint/Hand", "Animator"),
        "m_HandHintTransform": {"ref": "TapHint/Hand", "component": "Transform"},
        "m_RenderersToDuplicate": [ref("TapHint/Hand/Visual", "MeshRenderer")]}}], [hand])


def materials():
    white = {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 0]}}
    portal = {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Scale": 100.0},
              "textures": {"_SrcTex": {"resource": TEXTURES + "PortalMask", "scale": [1, 1]},
                           "_OutlineTex": {"resource": TEXTURES + "PortalOutline", "scale": [1, 1]},
                           "_MainTex": {"resource": TEXTURES + "PortalMask", "scale": [1, 1]}}}
    bar = {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_PositionTop": 0.0},
           "textures": {"_RampTex": {"resource": TEXTURES + "PositionRamp", "scale": [1, 1]}}}
    return {"WhiteFade.json": white, "PortalMask.json": portal, "PositionBar.json": bar}


def portal_mask(x, y):
    """A round hole in the middle, opaque around it."""
    inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 < 12 ** 2
    return (255, 255, 255, 0 if inside else 255)


def portal_outline(x, y):
    ring = 11 ** 2 <= (x - 15.5) ** 2 + (y - 15.5) ** 2 < 13 ** 2
    return (120, 220, 255, 255 if ring else 0)


def ramp(x, y):
    """One colour per row, a car's colour-ramp index picks its row."""
    hue = y / RAMP_ROWS
    return (int(255 * hue), int(255 * (1 - hue)), 200, 255)


def lap_change():
    """The lap counter's change: its text changes halfway through."""
    return {"name": "LapChange", "duration": 0.6,
            "tracks": [{"kind": "SignalTrack", "name": "Signals", "markers": [{"time": 0.3, "name": "ChangeLapNumber"}]}]}


def placement_controller():
    """A state per placement trigger, reached from any state."""
    return {"name": "RaceHUDPlacement",
            "parameters": [{"name": t, "type": "Trigger"} for t in PLACEMENT_TRIGGERS],
            "layers": [{"name": "Base Layer", "stateMachine": {
                "defaultState": "IdleOne",
                "anyStateTransitions": [{"destinationState": t, "duration": 0, "canTransitionToSelf": True,
                                         "conditions": [{"mode": "If", "parameter": t}]} for t in PLACEMENT_TRIGGERS],
                "states": [{"name": t, "motion": PLACEMENT_CLIPS + t} for t in PLACEMENT_TRIGGERS]}}]}


def placement_height(place):
    """The badge's height beside its lane for a place (first at the top)."""
    return round(-0.35 * PLACES.index(place), 3)


def placement_clip(trigger):
    """An idle clip holds the badge at its place; a move slides it to the new place with a small pop."""
    if trigger.startswith("Idle"):
        y = placement_height(trigger[len("Idle"):])
        keys, length = [[0, y, 0, 0]], 0.1
        scale = [[0, 1, 0, 0]]
    else:
        body = trigger[len("Down"):] if trigger.startswith("Down") else trigger[len("Up"):]
        start, end = body.split("To")
        length = 0.4
        keys = [[0, placement_height(start), 0, 0], [length, placement_height(end), 0, 0]]
        scale = [[0, 1, 0, 0], [length / 2, 1.25, 0, 0], [length, 1, 0, 0]]
    curves = [{"path": "Badge", "type": "Transform", "property": "localPosition.y", "keys": keys}]
    curves += [{"path": "Badge", "type": "Transform", "property": "localScale." + axis, "keys": scale}
               for axis in ("x", "y")]
    return {"name": trigger, "length": length, "isLooping": False, "curves": curves}


def write(root=RESOURCES):
    out = Output(root)
    out.json(PATH, template())
    out.json(LAP_CHANGE + ".json", lap_change())
    out.json(PLACEMENT_CONTROLLER + ".json", placement_controller())
    for trigger in PLACEMENT_TRIGGERS:
        out.json(PLACEMENT_CLIPS + trigger + ".json", placement_clip(trigger))
    for name, document in materials().items():
        out.json(MATERIALS + name, document)
    out.bytes(TEXTURES + "PortalMask.png", png(32, 32, portal_mask))
    out.bytes(TEXTURES + "PortalOutline.png", png(32, 32, portal_outline))
    out.bytes(TEXTURES + "PositionRamp.png", png(4, RAMP_ROWS, ramp))
    return out.written
