"""Writes the race HUD template (resources/Templates/RacingMode/RaceHUD.json) that the race scenes hold, on
the GUI camera's layer, with its materials and textures:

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
import colorsys
import math

from .helpers import RESOURCES, Output, png, ref

PATH = "Templates/RacingMode/RaceHUD.json"
ROOT = "RaceHUD"
MATERIALS = "Materials/RaceHUD/"
TEXTURES = "Textures/RaceHUD/"
QUAD = {"resource": "Meshes/Grid/TileQuad"}
UI_LAYER = 8  # "GUI", the layer the GUI camera draws and hit-tests
# The HUD is laid out in GUI units: the GUI camera shows 768 of them from the bottom of the screen to its top
# (orthographic size 384), as many across as the screen's shape gives (1365 on a 16:9 screen, 1024 on 4:3);
# a sprite of the atlases is as many units as its points.
STAND_UP = [0.7071068, 0, 0, -0.7071068]
TEXT_SCALE = 10  # a mesh text lays out ten font pixels to a local unit
# Sizes in GUI units: the texts' heights, the race buttons' and wheel's sprites (64 points) scaled up, their
# centres' distance from their screen corner, the position bars' height and distance from their edge, the pause
# button. The race buttons keep to their corner, under the height (a quarter of the screen's) where a thumb taps
# the screen's edges to steer.
TIME_SIZE, LAP_SIZE, COUNTDOWN_SIZE, WRONG_WAY_SIZE = 44, 30, 150, 60
CONTROL_SCALE, CONTROL_SIZE, CONTROL_CORNER = 2.2, 140, 110
WHEEL_SCALE, WHEEL_CORNER = 2.4, 140
BAR_HEIGHT, BAR_INSET = 260, 60
PAUSE_SIZE, PAUSE_INSET = 84, 64
SKIP_SLIDE = 300
# Each layout: its side, the player it steers for and, on a split screen, the middle of its half (a share of
# the screen width from the centre).
LAYOUTS = (("LeftControls", -1, "PLAYER_ONE", None), ("RightControls", 1, "PLAYER_ONE", None),
           ("MultiplayerLeftControls", -1, "PLAYER_ONE", -0.25), ("MultiplayerRightControls", 1, "PLAYER_TWO", 0.25))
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


def quad(name, material, position=(0, 0, 0), size=(1, 1), active=True):
    """A flat quad facing the GUI camera: the tile quad (which lies flat) stood up, `size` its width and height
    in GUI units."""
    document = node(name, [{"type": "MeshFilter", "fields": {"sharedMesh": QUAD}},
                           {"type": "MeshRenderer", "fields": {
                               "sharedMaterials": [{"resource": MATERIALS + material.removesuffix(".json")}]}}],
                    position=position, scale=(size[0], 1, size[1]), active=active)
    document["transform"]["localRotation"] = STAND_UP
    return document


def text_fields(value, size):
    """A one-line text `size` GUI units high: the mesh text lays out ten font pixels to its local unit, so its
    node is scaled by TEXT_SCALE and the glyphs are drawn at the size they show at the reference height."""
    return {"m_Text": value, "m_FontSize": size, "m_Alignment": "MiddleCenter", "m_WordWrapping": False,
            "m_RectSize": [size * 12 / TEXT_SCALE, size * 1.5 / TEXT_SCALE]}


def text(name, value, position=(0, 0, 0), size=8, scaled=True):
    """A centred text; `scaled` lays it out at GUI size (text_fields), else at the mesh text's own units."""
    if not scaled:
        return node(name, [{"type": "MeshText", "fields": {"m_Text": value, "m_FontSize": size,
                                                            "m_Alignment": "MiddleCenter"}}], position=position)
    return node(name, [{"type": "MeshText", "fields": text_fields(value, size)}], position=position,
                scale=(TEXT_SCALE, TEXT_SCALE, 1))


def snap(name, ratio_x, ratio_y, children=(), axis="XAndY"):
    """An anchor kept at a share of the GUI camera's visible width and height from the screen's centre
    (-0.5 the left or bottom edge, 0.5 the right or top), whatever the screen's shape; what it holds is laid
    out from there in GUI units."""
    return node(name, [{"type": "SnapToScreenEdge", "fields": {
        "m_RepositionAxis": axis, "m_ScreenPositionRatio_X": ratio_x, "m_ScreenPositionRatio_Y": ratio_y}}],
        children)


def sprite(name, sprite_name, position=(0, 0, 0), scale=None, atlas="UI/Atlases/RaceHUD"):
    return node(name, [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
        "_atlasData": {"resource": atlas}, "_currentSprite": sprite_name}}],
                position=position, scale=scale)


def button(name, position, priority=None, size=(1, 1), children=()):
    """A touch button of `size` GUI units; a priority makes it hear a touch before the steering areas under it."""
    ui_button = {"type": "Tamsel.UI.UIButton"}
    if priority is not None:
        ui_button["fields"] = {"_touchPriority": priority}
    return node(name, [ui_button, {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}}], children,
                position=position)


def countdown(base, size=COUNTDOWN_SIZE, shadow=(6, -6, 0), position=(0, 110, 0), scaled=True):
    """The 3-2-1-GO countdown under `base`: texts `size` high (in GUI units when `scaled`, else in the mesh
    text's own units, as the endless runner's HUD scales its whole tree), the GO sign's shadow `shadow` off."""
    at = base + "/Countdown"
    numbers = [text(str(n), str(n), size=size, scaled=scaled) for n in (1, 2, 3)]
    return node("Countdown", [{"type": "Tamsel.Racing.UI.RacingCountdown", "fields": {
        "m_CountdownTimerObject": {"ref": at + "/Counter"},
        "m_GoTextObject": {"ref": at + "/Go"},
        "m_CountdownTexts": [ref(at + "/Counter/" + str(n), "MeshText") for n in (1, 2, 3)],
        "m_GoTexts": [ref(at + "/Go/GoText", "MeshText"), ref(at + "/Go/GoShadow", "MeshText")]}}],
        [node("Counter", children=numbers, active=False),
         node("Go", children=[text("GoText", "GO!", size=size, scaled=scaled),
                              text("GoShadow", "GO!", shadow, size, scaled)],
              active=False)],
        position=position)


def race_time(at):
    display = node("Display", [{"type": "MeshText", "fields": text_fields("--:--:--", TIME_SIZE)},
                               {"type": "Tamsel.Racing.UI.RacingTimeDisplay",
                                "fields": {"m_CurrentRaceTimeTextMesh": ref(at + "/Display", "MeshText")}}],
                   position=(0, 0, -1), scale=(TEXT_SCALE, TEXT_SCALE, 1))
    return node("RaceTime", [{"type": "Tamsel.Racing.UI.RacingTimeUIHandler", "fields": {
        "m_RacingTimeDisplay": ref(at + "/Display", "Tamsel.Racing.UI.RacingTimeDisplay")}}],
        [sprite("Tab", "UI_RaceMode_Tab_Time", scale=(4, 2.4, 1)), display],
        position=(0, -44, 0))


def laps(at):
    return node("Laps", [{"type": "Tamsel.Racing.UI.RacingLapsUIHandler", "fields": {
        "m_VisualContainer": {"ref": at + "/Container"},
        "m_LapText": ref(at + "/Container/LapText", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_BackgroundSprite": ref(at + "/Container/Background", "Tamsel.Sprites.TamselSprite"),
        "m_UILapNumberAnimateToAnchor": {"ref": at + "/AnimateToAnchor", "component": "Transform"},
        "m_TimeLineDirector": ref(at + "/LapAnimation", "Director")}}],
        [node("Container", children=[
            sprite("Background", "UI_RaceMode_Tab_2PTimer", scale=(3.2, 1.8, 1)),
            node("LapText", [{"type": "MeshText", "fields": text_fields("LAP 1/1", LAP_SIZE)},
                             {"type": "Tamsel.UI.Components.Text.LocalizedText",
                              "fields": {"DefaultText": "LAP", "LocalizedKey": "STADIUM_LAP_TEXT"}}],
                 position=(0, 0, -1), scale=(TEXT_SCALE, TEXT_SCALE, 1))]),
         node("AnimateToAnchor", position=(60, 0, 0)),
         node("LapAnimation", [{"type": "Director", "fields": {
             "m_PlayableAsset": {"resource": LAP_CHANGE}, "m_PlayOnAwake": False, "m_WrapMode": "None",
             "m_Bindings": [{"track": "Signals", "object": {"ref": at, "component":
                                                             "Tamsel.Racing.UI.RacingLapsUIHandler"}}]}}])],
        position=(0, -106, 0))


def title_poses(at):
    """The wrong-way title grows in past its size and settles, and shrinks away."""
    def pose(name, duration, ease):
        return {"m_DataName": name, "m_AnimationAnchor": {"ref": at + "/TitlePoses/" + name, "component": "Transform"},
                "m_AnimateScale": True, "m_ScaleAnimationDuration": duration, "m_ScaleAnimationEaseType": ease}
    return {"m_AnimationTransform": {"ref": at + "/Title", "component": "Transform"},
            "m_ShowAnimationDatas": [pose("Grown", 0.2, "OutBack"), pose("Shown", 0.1, "InOutSine")],
            "m_HideAnimationDatas": [pose("Hidden", 0.2, "InBack")]}


def wrong_way(at):
    grid = [sprite(name, "UI_WrongWay_Grid", (x, 0, 0), (2.5, 2.5, 1)) for name, x in
            (("GridLeft", -190), ("GridMiddle", 0), ("GridRight", 190))]
    return node("WrongWay", [{"type": "Tamsel.Racing.UI.WrongWayUIHandler", "fields": {
        "m_TitleTransform": {"ref": at + "/Title", "component": "Transform"},
        "m_TitlePanel": ref(at + "/Title", "Tamsel.Racing.WorldSpacePanel"),
        "m_FadeTime": 0.25,
        "m_OverlaySprite": ref(at + "/Overlay", "Tamsel.Sprites.TamselSprite"),
        "m_GridLeftSprite": ref(at + "/GridLeft", "Tamsel.Sprites.TamselSprite"),
        "m_GridMiddleSprite": ref(at + "/GridMiddle", "Tamsel.Sprites.TamselSprite"),
        "m_GridRightSprite": ref(at + "/GridRight", "Tamsel.Sprites.TamselSprite"),
        "m_SequenceDuration": 2.0}}],
        [node("Title", [{"type": "Tamsel.Racing.WorldSpacePanel", "fields": title_poses(at)}],
              [node("Text", [{"type": "MeshText", "fields": text_fields("WRONG WAY!", WRONG_WAY_SIZE)}],
                    position=(0, 0, -2), scale=(TEXT_SCALE, TEXT_SCALE, 1))], position=(0, 0, -1)),
         node("TitlePoses", [], [node("Grown", scale=(1.15, 1.15, 1)), node("Shown", scale=(1, 1, 1)),
                                 node("Hidden", scale=(0, 0, 1))]),
         sprite("Overlay", "UI_WrongWay_Overlay", (0, 0, 2), (14, 4, 1)), *grid],
        position=(0, 20, 0))


def position_bar(at, name, position):
    sides = []
    for side, offset in (("Left", -14), ("Right", 14)):
        sides.append(quad(side + "Bar", "PositionBar.json", (offset, 0, 0), (16, BAR_HEIGHT)))
        sides.append(sprite(side + "Icon", "UI_CarIcon_Default", (offset * 2, -BAR_HEIGHT / 2, -1), (1.2, 1.2, 1)))
        sides.append(node(side + "LaneAnchor", position=(offset * 2, BAR_HEIGHT / 2 + 30, 0)))
        sides.append(node(side + "Placement", [{"type": "Animator", "fields": {
            "m_Controller": {"resource": PLACEMENT_CONTROLLER}}}],
            [sprite("Badge", "UI_Placement_Badge", scale=(1.2, 1.2, 1))], active=False))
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
        [node("MaxSlider", position=(0, BAR_HEIGHT / 2, 0)), node("MinSlider", position=(0, -BAR_HEIGHT / 2, 0)),
         *sides],
        position=position)


ACCELERATION = "/Buttons/AccelerationAnchor/Acceleration"
BOOST = "/Buttons/BoostAnchor/Boost"
WHEEL = "/Buttons/SteeringWheelAnchor/SteeringWheel"
INPUT = "/InputDirection"
CONTROLS_ATLAS = "UI/Atlases/RaceControls"
BOOST_SEQUENCES = "RacingMode/HUD/Boost/"
EDGE_TAP_ARROW = "RacingMode/HUD/EdgeTapArrow"
# The power-up icons the boost button shows, by type; the icon's animator is bound to the collect sequence.
POWERUP_ICONS = (("NITRO", "Nitro", "UI_Powerup_Nitro", "m_NitroAnimator"),
                 ("OIL", "Oil", "UI_Powerup_Oil", "m_OilAnimator"),
                 ("ROCKET", "Rocket", "UI_Powerup_Rocket", "m_RocketAnimator"),
                 ("SHIELD", "Shield", "UI_Powerup_Shield", "m_ShieldAnimator"),
                 ("QUAKE", "Shockwave", "UI_Powerup_Shockwave", "m_ShockwaveAnimator"))
# Finger steering's share of the screen width for a full swipe, by the display's diagonal (inches): the first
# entry at or above the display's size wins; the last, negative, fits every display.
SCREEN_SIZE_INPUT = ((6.5, 0.5), (9.0, 0.4), (-1, 0.3))
# The GUI camera's visible height (twice its orthographic size): the touch areas span it.
SCREEN_HEIGHT = 768
# Race buttons hear a touch before the steering areas under them (a lower priority goes first).
BUTTON_PRIORITY = "Interface2"
SCREEN_BUTTON_PRIORITY = "Interface1"  # the pause and skip buttons



def controls_sprite(name, sprite_name, position=(0, 0, 0), scale=None):
    """A sprite of the race controls' atlas, drawn through the UI colour ramp."""
    document = node(name, [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
        "_atlasData": {"resource": CONTROLS_ATLAS}, "_currentSprite": sprite_name}}], position=position, scale=scale)
    return document


def race_button(name, hint_target, size, interval=8.0):
    """The touch button of a race control with its onboarding hint (a punch of the visuals), hidden until shown."""
    document = button(name, (0, 0, 0), BUTTON_PRIORITY, size)
    document["components"].append({"type": "Tamsel.Racing.HintUIButtonEffect", "fields": {
        "SceneNodeToEffect": {"ref": hint_target}, "m_IdleHintTimeInterval": interval}})
    document["active"] = False
    return document


def acceleration_button(base, position):
    """The acceleration button: its visuals (face and fan), the touch button fitted to the visuals' reference
    when shown, and the onboarding hint on the visuals; hidden until the race shows it."""
    at = base + ACCELERATION
    return node("Acceleration", [{"type": "Tamsel.Racing.AccelerationUIController", "fields": {
        "m_VisualContainer": {"ref": at + "/Visuals"},
        "m_AccelerationUIButton": ref(at + "/Button", "Tamsel.UI.UIButton"),
        "m_FanTransform": {"ref": at + "/Visuals/Fan", "component": "Transform"},
        "m_ButtonCollider": ref(at + "/Button", "BoxCollider"),
        "m_ColliderReferenceTransform": {"ref": at + "/Visuals/ColliderReference", "component": "Transform"}}}],
        [node("Visuals", [], [controls_sprite("Face", "UI_Accelerate_Face"),
                              controls_sprite("Fan", "UI_Accelerate_Fan", (0, 0, -1)),
                              node("ColliderReference", scale=(64, 64, 1))],
              scale=(CONTROL_SCALE, CONTROL_SCALE, 1), active=False),
         race_button("Button", at + "/Visuals", (CONTROL_SIZE, CONTROL_SIZE))],
        position=position)


def boost_icon(name, sprite_name):
    """A power-up's icon on the boost button, shown while that power-up is held."""
    return node(name, [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
        "_atlasData": {"resource": "UI/Atlases/RaceHUD"}, "_currentSprite": sprite_name}},
        {"type": "Animator"}], scale=(CONTROL_SCALE, CONTROL_SCALE, 1), active=False)


def boost_button(base, position):
    """The boost button: the wave-filled face, the power-up icons (one shown per collected type, each with the
    animator the collect sequence drives), the trail particles while ready, the icon's flight start, the
    director of its show, hide, idle and collect sequences, and the touch button with its onboarding hint;
    hidden until the race shows it."""
    at = base + BOOST
    icons = at + "/Visuals/PickupIcon/IdleRotation/"
    return node("Boost", [
        {"type": "Tamsel.Racing.BoostUIController", "fields": {
            "m_PickupItemVisualDatas": [{"m_VisualObject": {"ref": icons + name}, "m_PickupType": type_name}
                                        for type_name, name, _, _ in POWERUP_ICONS],
            "m_BoostUIButton": ref(at + "/Button", "Tamsel.UI.UIButton"),
            "m_BoostButtonRenderer": ref(at + "/Visuals/Container/Face/Quad", "MeshRenderer"),
            "m_ClipWaveAnimPerWaveDuration": 1.0,
            "m_VisualContainer": {"ref": at + "/Visuals"},
            "m_IdleRotationTransform": {"ref": at + "/Visuals/PickupIcon/IdleRotation", "component": "Transform"},
            "m_CircularTrailParticles": ref(at + "/Visuals/Container/Trail", "ParticleSystem"),
            "m_ScalingVisualTransforms": [{"ref": at + "/Visuals/Container/Face", "component": "Transform"},
                                          {"ref": at + "/Visuals/PickupIcon", "component": "Transform"}],
            "m_ButtonContainer": {"ref": at + "/Visuals/Container", "component": "Transform"},
            "m_TimelineDirector": ref(at, "Director"),
            "m_ShowPlayableAsset": {"resource": BOOST_SEQUENCES + "Show"},
            "m_HidePlayableAsset": {"resource": BOOST_SEQUENCES + "Hide"},
            "m_IdlePlayableAsset": {"resource": BOOST_SEQUENCES + "Idle"},
            "m_PickupShowPlayableAsset": {"resource": BOOST_SEQUENCES + "Collect"},
            "m_PickupAnimationAnchor": {"ref": at + "/Visuals/PickupIcon", "component": "Transform"},
            "m_PickupAnchorStartPosition": {"ref": at + "/PickupStart", "component": "Transform"},
            **{field: ref(icons + name, "Animator") for _, name, _, field in POWERUP_ICONS}}},
        {"type": "Director", "fields": {
            "m_PlayableAsset": {"resource": BOOST_SEQUENCES + "Collect"}, "m_PlayOnAwake": False,
            "m_WrapMode": "None",
            "m_Bindings": [{"track": "Content", "object": {"ref": at}},
                           {"track": "Signals", "object": {"ref": at, "component": "Tamsel.Racing.BoostUIController"}}]}}],
        [node("Visuals", [], [
            node("Container", [], [
                node("Face", [], [quad("Quad", "BoostWave", size=(CONTROL_SIZE, CONTROL_SIZE))]),
                node("Trail", [{"type": "ParticleSystem", "fields": {
                    "main": {"duration": 1.0, "loop": True, "startLifetime": 0.5, "startSpeed": 20,
                             "startSize": 12, "startColor": [0.4, 0.85, 1.0, 1.0], "playOnAwake": False,
                             "maxParticles": 30},
                    "emission": {"rateOverTime": 24}, "shape": {"shapeType": "Circle", "radius": CONTROL_SIZE / 2}}}],
                     position=(0, 0, -1))]),
            node("PickupIcon", [], [node("IdleRotation", [], [
                boost_icon(name, sprite_name) for _, name, sprite_name, _ in POWERUP_ICONS])],
                position=(0, 0, -2))], active=False),
         node("PickupStart", position=(0, 320, 0)),
         race_button("Button", at + "/Visuals/Container", (CONTROL_SIZE, CONTROL_SIZE))],
        position=position)


def steering_wheel(base, position):
    """The on-screen wheel: its panel slides it in and out; its rim and grip, in the car's colour through the
    UI colour ramp, turn with the steering."""
    at = base + WHEEL
    return node("SteeringWheel", [
        {"type": "Tamsel.Racing.SteeringWheelUI", "fields": {
            "m_RotationSmoothDampTime": 0.05, "m_RotationResetSmoothDampTime": 0.25,
            "m_UIPanel": ref(at, "Tamsel.Racing.EliteUIPanel"),
            "m_RotationTransform": {"ref": at + "/Rotation", "component": "Transform"},
            "m_ColorRampedSprites": [ref(at + "/Rotation/Rim", "Tamsel.Sprites.TamselSprite"),
                                     ref(at + "/Rotation/Grip", "Tamsel.Sprites.TamselSprite")]}},
        {"type": "Tamsel.Racing.EliteUIPanel", "fields": {"m_AnimationDuration": 0.3,
                                                          "m_HiddenPositionDiff": [0, -400, 0]}}],
        [node("Rotation", [], [controls_sprite("Rim", "UI_SteeringWheel"),
                               controls_sprite("Grip", "UI_SteeringWheel_Grip", (0, 22, -1))],
              scale=(WHEEL_SCALE, WHEEL_SCALE, 1))],
        position=position)


def edge_zone(at, name, side):
    """One edge-tap zone: its touch area (laid out by the scheme) and the direction arrow kept inside it."""
    zone = at + "/" + name
    arrow = zone + "/Hint/Arrow"
    return node(name, [
        {"type": "Tamsel.Racing.EdgeTapZone", "fields": {
            "m_BoxCollider": ref(zone, "BoxCollider"),
            "m_EdgeTapDirectionHint": ref(zone + "/Hint", "Tamsel.Racing.EdgeTapDirectionHint")}},
        {"type": "BoxCollider", "fields": {"size": [1, SCREEN_HEIGHT, 1]}}],
        [node("Hint", [{"type": "Tamsel.Racing.EdgeTapDirectionHint", "fields": {
            "m_ArrowHint": {"ref": arrow},
            "m_TimelineSprites": [ref(arrow, "Tamsel.Racing.TamselSpriteTimeline")],
            "m_ArrowTimeline": ref(arrow, "Director"),
            "m_HintCollider": ref(arrow, "BoxCollider"),
            "m_EdgeZoneCollider": ref(zone, "BoxCollider")}}],
            [node("Arrow", [
                {"type": "Tamsel.Sprites.TamselSprite", "fields": {
                    "_atlasData": {"resource": CONTROLS_ATLAS}, "_currentSprite": "UI_EdgeTap_Arrow"}},
                {"type": "Tamsel.Racing.TamselSpriteTimeline", "fields": {
                    "m_Sprite": ref(arrow, "Tamsel.Sprites.TamselSprite"), "m_Color": [1, 1, 1, 1]}},
                {"type": "Director", "fields": {
                    "m_PlayableAsset": {"resource": EDGE_TAP_ARROW}, "m_PlayOnAwake": False, "m_WrapMode": "Loop",
                    "m_Bindings": [{"track": "Arrow", "object": {"ref": arrow}}]}},
                {"type": "BoxCollider", "fields": {"size": [96, 96, 1]}}],
                scale=(side * 96, 96, 1), active=False)])])


def input_direction(base, player, screen_ratio):
    """A player's steering: finger sliding over the player's screen area, or taps on its two edges; the area
    sits on the middle of the player's share of the screen."""
    at = base + INPUT
    components = [{"type": "Tamsel.Racing.RaceInputDirectionController", "fields": {
        "m_PlayerID": player,
        "m_FingerSteeringControlScheme": ref(at + "/FingerSteering", "Tamsel.Racing.FingerSteeringControlScheme"),
        "m_EdgeTapControlScheme": ref(at + "/EdgeTaps", "Tamsel.Racing.EdgeTapControlScheme")}}]
    if screen_ratio is not None:
        components.append({"type": "SnapToScreenEdge", "fields": {
            "m_RepositionAxis": "XOnly", "m_ScreenPositionRatio_X": screen_ratio}})
    finger = node("FingerSteering", [
        {"type": "Tamsel.Racing.FingerSteeringControlScheme", "fields": {
            "m_ScreenSizeInputDatas": [{"m_MinimumScreenSize": size, "m_ScreenWidthRatioForFullRangeOfMotion": ratio}
                                       for size, ratio in SCREEN_SIZE_INPUT],
            "m_SwipeDetector": ref(at + "/FingerSteering", "Tamsel.Racing.VehicleSelection.SwipeDetector"),
            "m_SwipeCollider": ref(at + "/FingerSteering", "BoxCollider")}},
        {"type": "Tamsel.Racing.VehicleSelection.SwipeDetector", "fields": {
            "m_HandleMultipleTouch": True, "m_SwallowsTouches": True, "m_Priority": "High"}},
        {"type": "BoxCollider", "fields": {"size": [1, SCREEN_HEIGHT, 1]}}], position=(0, 0, 5))
    edges = node("EdgeTaps", [{"type": "Tamsel.Racing.EdgeTapControlScheme", "fields": {
        "m_LeftEdge": ref(at + "/EdgeTaps/Left", "Tamsel.Racing.EdgeTapZone"),
        "m_RightEdge": ref(at + "/EdgeTaps/Right", "Tamsel.Racing.EdgeTapZone"),
        "m_LeftSideCollider": ref(at + "/EdgeTaps/Left", "BoxCollider"),
        "m_RightSideCollider": ref(at + "/EdgeTaps/Right", "BoxCollider")}}],
        [edge_zone(at + "/EdgeTaps", "Left", -1), edge_zone(at + "/EdgeTaps", "Right", 1)], position=(0, 0, 5))
    return node("InputDirection", components, [finger, edges])


def layout(name, side, player, screen_ratio):
    """One HUD: on a split screen (`screen_ratio` the middle of its half) its texts stand on the middle of its
    half, its buttons in the half's outer bottom corner and its wheel beside the split; a one-player HUD has
    its buttons in the bottom corner of its side, its wheel and position bar on the other side."""
    base = name
    middle = screen_ratio if screen_ratio is not None else 0
    halved = screen_ratio is not None
    wheel_ratio = 0 if halved else -side * 0.5
    bar_ratio, bar_x = (side * 0.5, -side * BAR_INSET) if halved else (-side * 0.5, side * BAR_INSET)
    corner = (-side * CONTROL_CORNER, CONTROL_CORNER, 0)
    top, centre, bars = base + "/Top", base + "/Middle", base + "/BarAnchor"
    return node(name, [{"type": "Tamsel.Racing.UI.RaceUIPlayer", "fields": {
        "m_RacingTimeUIHandler": ref(top + "/RaceTime", "Tamsel.Racing.UI.RacingTimeUIHandler"),
        "m_RacingLapsUIHandler": ref(top + "/Laps", "Tamsel.Racing.UI.RacingLapsUIHandler"),
        "m_WrongWayUIHandler": ref(centre + "/WrongWay", "Tamsel.Racing.UI.WrongWayUIHandler"),
        "m_RaceProgressBarWithoutLapsUI": ref(bars + "/PositionBar",
                                              "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler"),
        "m_RaceProgressBarWithLapsUI": ref(bars + "/PositionBarWithLaps",
                                           "Tamsel.Racing.UI.RacingPositionProgressBarUIHandler"),
        "m_RaceCountdown": ref(centre + "/Countdown", "Tamsel.Racing.UI.RacingCountdown"),
        "m_RaceButtonsPanel": ref(base + "/Buttons", "Tamsel.Racing.EliteUIPanel"),
        "m_AccelerationUIController": ref(base + ACCELERATION, "Tamsel.Racing.AccelerationUIController"),
        "m_BoostUIController": ref(base + BOOST, "Tamsel.Racing.BoostUIController"),
        "m_SteeringWheelUI": ref(base + WHEEL, "Tamsel.Racing.SteeringWheelUI"),
        "m_RaceInputDirectionController": ref(base + INPUT, "Tamsel.Racing.RaceInputDirectionController"),
        "m_AccelerationHintUIButtonEffect": ref(base + ACCELERATION + "/Button", "Tamsel.Racing.HintUIButtonEffect"),
        "m_BoostHintUIButtonEffect": ref(base + BOOST + "/Button", "Tamsel.Racing.HintUIButtonEffect")}}],
        [node("Buttons", [{"type": "Tamsel.Racing.EliteUIPanel", "fields": {"m_AnimationDuration": 0.3}}],
              [snap("AccelerationAnchor", side * 0.5, -0.5, [acceleration_button(base, corner)]),
               snap("BoostAnchor", side * 0.5, -0.5, [boost_button(base, corner)]),
               snap("SteeringWheelAnchor", wheel_ratio, -0.5,
                    [steering_wheel(base, (side * WHEEL_CORNER, WHEEL_CORNER, 0))])]),
         input_direction(base, player, screen_ratio),
         snap("Top", middle, 0.5, [race_time(top + "/RaceTime"), laps(top + "/Laps")]),
         snap("Middle", middle, 0, [countdown(centre), wrong_way(centre + "/WrongWay")]),
         snap("BarAnchor", bar_ratio, 0, [position_bar(bars + "/PositionBar", "PositionBar", (bar_x, 40, 0)),
                                          position_bar(bars + "/PositionBarWithLaps", "PositionBarWithLaps",
                                                       (bar_x, 40, 0))])],
        active=False)


def template():
    return node(ROOT, [{"type": "Tamsel.Racing.UI.RaceModeUI", "fields": {
        "m_LeftControls": ref("LeftControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_RightControls": ref("RightControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_AdjacentMultiplayerLeftControls": ref("MultiplayerLeftControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_AdjacentMultiplayerRightControls": ref("MultiplayerRightControls", "Tamsel.Racing.UI.RaceUIPlayer"),
        "m_WhiteFadeRenderer": ref("WhiteFade", "MeshRenderer"),
        "m_PauseButton": ref("PauseButton", "Tamsel.UI.UIButton"),
        "m_PauseButtonLeftScreenAnchor": {"ref": "PauseLeftCorner/PauseLeftScreenAnchor", "component": "Transform"},
        "m_PauseButtonRightScreenAnchor": {"ref": "PauseRightCorner/PauseRightScreenAnchor",
                                           "component": "Transform"},
        "m_PauseButtonCenterTopAnchor": {"ref": "PauseCenterTop/PauseCenterTopAnchor", "component": "Transform"},
        "m_FullScreenVFX": ref("FullScreenVFX", "MeshRenderer"),
        "m_LeftSideScreenVFX": ref("LeftSideScreenVFX", "MeshRenderer"),
        "m_RightSideScreenVFX": ref("RightSideScreenVFX", "MeshRenderer"),
        "m_SkipIntroButton": ref("SkipCorner/SkipIntroPanel/SkipIntroButton", "Tamsel.UI.UIButton"),
        "m_SkipIntroPanel": ref("SkipCorner/SkipIntroPanel", "Tamsel.UI.UIPanel"),
        "m_SkipPuzzleRaceButton": ref("SkipCorner/SkipPuzzleRacePanel/SkipPuzzleRaceButton", "Tamsel.UI.UIButton"),
        "m_SkipPuzzleRacePanel": ref("SkipCorner/SkipPuzzleRacePanel", "Tamsel.UI.UIPanel"),
        "m_TapHint": ref("TapHint", "Tamsel.Racing.TapHint")}}],
        [*(layout(*entry) for entry in LAYOUTS),
         snap("PauseLeftCorner", -0.5, 0.5, [node("PauseLeftScreenAnchor", position=(PAUSE_INSET, -PAUSE_INSET, 0))]),
         snap("PauseRightCorner", 0.5, 0.5,
              [node("PauseRightScreenAnchor", position=(-PAUSE_INSET, -PAUSE_INSET, 0))]),
         snap("PauseCenterTop", 0, 0.5, [node("PauseCenterTopAnchor", position=(0, -PAUSE_INSET, 0))]),
         button("PauseButton", (0, 0, 0), SCREEN_BUTTON_PRIORITY, (PAUSE_SIZE, PAUSE_SIZE), pause_face()),
         snap("SkipCorner", 0.5, -0.5, [skip_panel("SkipIntroPanel", "SkipIntroButton"),
                                        skip_panel("SkipPuzzleRacePanel", "SkipPuzzleRaceButton")]),
         tap_hint(),
         quad("WhiteFade", "WhiteFade.json", (0, 0, 10), (3000, 1000)),
         quad("FullScreenVFX", "PortalMask.json", (0, 0, 20), (3000, 1000), active=False),
         half_screen_mask("LeftSideScreenVFX", -0.25),
         half_screen_mask("RightSideScreenVFX", 0.25)])


def pause_face():
    """The pause button's face: a dark tile with two bars."""
    return [sprite("Face", "UI_Pause_Button", scale=(PAUSE_SIZE / 32, PAUSE_SIZE / 32, 1)),
            sprite("LeftBar", "UI_Pause_Bar", (-12, 0, -1), (2, 2, 1)),
            sprite("RightBar", "UI_Pause_Bar", (12, 0, -1), (2, 2, 1))]


def skip_panel(name, button_name):
    """A skip button (a play sign on a button face) on a panel that slides up from below the screen: it is
    placed where it hides, SKIP_SLIDE below where it shows."""
    face = [sprite("Face", "Button_Up", scale=(1.4, 1.4, 1), atlas="UI/Atlases/Buttons"),
            sprite("Icon", "Icon_Play", (0, 0, -1), (1.4, 1.4, 1), atlas="UI/Atlases/Buttons")]
    return node(name, [{"type": "Tamsel.UI.UIPanel", "fields": {
        "HiddenPositionDiff": [0, -SKIP_SLIDE, 0], "AnimationDuration": 0.3, "IsHiddenAtStart": True}}],
        [button(button_name, (0, 0, 0), SCREEN_BUTTON_PRIORITY, (180, 68), face)],
        position=(-150, 70 - SKIP_SLIDE, 0))


def half_screen_mask(name, ratio):
    """A half screen's portal mask, on the middle of its half (the HUD halves its width when it starts)."""
    document = quad(name, "PortalMask.json", (0, 0, 20), (1366, 1000), active=False)
    document["components"].append({"type": "SnapToScreenEdge", "fields": {
        "m_RepositionAxis": "XOnly", "m_ScreenPositionRatio_X": ratio}})
    return document


def tap_hint():
    """The hand the boost lesson points at the boost button (the builder's tapping hand)."""
    visual = node("Visual", [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/TileQuad"}}},
                             {"type": "MeshRenderer", "fields": {
                                 "sharedMaterials": [{"resource": "Materials/Builder/Hints/Hand"}]}}],
                  scale=(80, 1, 120))
    visual["transform"]["localRotation"] = STAND_UP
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
    # The boost button's face: "_TopWave" x the fill height, y the amplitude, z the wavelength, w the phase;
    # "_WaveCenter" the face's centre.
    wave = {"shader": "Unlit/Transparent", "colors": {"_Color": [0.35, 0.8, 1, 1]},
            "vectors": {"_TopWave": [100, 6, 80, 0], "_WaveCenter": [0, 0, 0, 0]},
            "textures": {"_MainTex": {"resource": TEXTURES + "BoostFace", "scale": [1, 1]}}}
    return {"WhiteFade.json": white, "PortalMask.json": portal, "PositionBar.json": bar, "BoostWave.json": wave}


def portal_mask(x, y):
    """A round hole in the middle, opaque around it."""
    inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 < 12 ** 2
    return (255, 255, 255, 0 if inside else 255)


def portal_outline(x, y):
    ring = 11 ** 2 <= (x - 15.5) ** 2 + (y - 15.5) ** 2 < 13 ** 2
    return (120, 220, 255, 255 if ring else 0)


def boost_face(x, y, size=64, samples=4):
    """The boost button's round face: a disc in a light ring, clear around it (its edge smoothed)."""
    inside = ring = 0
    for sy in range(samples):
        for sx in range(samples):
            r = math.hypot((x + (sx + 0.5) / samples) / size * 2 - 1, (y + (sy + 0.5) / samples) / size * 2 - 1)
            inside += r <= 0.97
            ring += 0.84 <= r <= 0.97
    if inside == 0:
        return (0, 0, 0, 0)
    light = int(round(200 + 55 * ring / inside))
    return (light, light, light, int(round(255 * inside / samples ** 2)))


# The cars' UI colours, by colour-ramp index: the first ones, which the shipped cars pick, are far apart;
# the rest go round the colour wheel by the golden angle, lighter and darker by turns.
RAMP_COLOURS = [
    (230, 50, 50), (40, 110, 235), (250, 205, 40), (60, 190, 80), (250, 130, 30), (150, 70, 220),
    (40, 200, 215), (240, 90, 180),
]


def _ramp_colour(index):
    if index < len(RAMP_COLOURS):
        return RAMP_COLOURS[index]
    k = index - len(RAMP_COLOURS)
    hue = (k * 0.381966 + 0.05) % 1.0
    value = (0.95, 0.7, 0.85)[k % 3]
    saturation = (0.75, 0.9, 0.55)[k % 3]
    return tuple(int(round(255 * c)) for c in colorsys.hsv_to_rgb(hue, saturation, value))


def ramp(x, y):
    """One colour per row, a car's colour-ramp index picks its row (row 0 the bottom one, as the ramp sprite
    shader and the position bars sample it)."""
    return _ramp_colour(RAMP_ROWS - 1 - y) + (255,)


def lap_change():
    """The lap counter's change: its text changes halfway through."""
    return {"name": "LapChange", "duration": 0.6,
            "tracks": [{"kind": "SignalTrack", "name": "Signals", "markers": [{"time": 0.3, "name": "ChangeLapNumber"}]}]}


def scale_curves(path, keys, axes=("x", "y", "z")):
    return [{"path": path, "type": "Transform", "property": "localScale." + axis,
             "keys": [[t, v, 0, 0] for t, v in keys]} for axis in axes]


def content_track(name, duration, curves):
    return {"kind": "AnimationTrack", "name": name, "clips": [
        {"start": 0, "duration": duration, "clip": {"name": name, "length": duration, "curves": curves}}]}


def boost_sequences():
    """The boost button's sequences, on its director's tracks: "Content" (the button's own tree, its visuals and
    the icon's flight progress), "Signals" (the controller's calls) and, in the collect sequence, "Animation
    Track (2)" (the collected power-up's icon, bound to its animator when played)."""
    face = "Visuals/Container/Face"
    container = "Visuals/Container"
    icon = "Visuals/PickupIcon"
    grow = [(0, 0), (0.2, 1.1), (0.3, 1)]
    show = content_track("Content", 0.3, scale_curves(container, grow) + scale_curves(icon, grow) +
                         scale_curves(face, grow, ("x", "y")))
    hide = content_track("Content", 0.25, scale_curves(container, [(0, 1), (0.25, 0)]) +
                         scale_curves(icon, [(0, 1), (0.25, 0)]))
    idle = content_track("Content", 1.0, [{"path": icon + "/IdleRotation", "type": "Transform",
                                           "property": "localEulerAngles.z",
                                           "keys": [[0, 0, 0, 0], [0.25, 8, 0, 0], [0.75, -8, 0, 0], [1, 0, 0, 0]]}])
    flight = [{"path": "", "type": "Tamsel.Racing.BoostUIController", "property": "m_PickupShowMovement" + axis,
               "keys": keys} for axis, keys in (("X", [[0, 0, 0, 0], [0.2, 0, 0, 0], [0.8, 1, 0, 0]]),
                                                ("Y", [[0, 0, 0, 0], [0.2, 0, 0, 0], [0.5, 0.8, 0, 0], [0.8, 1, 0, 0]]))]
    collect = content_track("Content", 1.0, scale_curves(container, [(0, 0), (0.7, 0), (0.9, 1.1), (1.0, 1)]) +
                            scale_curves(icon, [(0, 1), (1.0, 1)]) +
                            scale_curves(face, [(0, 0), (0.7, 0), (0.9, 1.1), (1.0, 1)], ("x", "y")) + flight)
    pop = content_track("Animation Track (2)", 1.0, scale_curves("", [(0, 1.4), (0.8, 1), (0.9, 1.3), (1.0, 1)]))
    signals = {"kind": "SignalTrack", "name": "Signals", "markers": [
        {"time": 0.05, "name": "PlayPickupExplosionParticles"}, {"time": 0.2, "name": "PlayPickUpToUISFX"},
        {"time": 0.8, "name": "PlayPickupImplosionParticles"}]}
    return {"Show": {"name": "BoostShow", "duration": 0.3, "tracks": [show]},
            "Hide": {"name": "BoostHide", "duration": 0.25, "tracks": [hide]},
            "Idle": {"name": "BoostIdle", "duration": 1.0, "tracks": [idle]},
            "Collect": {"name": "BoostCollect", "duration": 1.0, "tracks": [collect, pop, signals]}}


def edge_tap_arrow():
    """The edge-tap arrow's loop: its sprite pulses."""
    return {"name": "EdgeTapArrow", "duration": 0.6, "tracks": [content_track("Arrow", 0.6, [
        {"path": "", "type": "Tamsel.Racing.TamselSpriteTimeline", "property": "m_Color.a",
         "keys": [[0, 1, 0, 0], [0.3, 0.5, 0, 0], [0.6, 1, 0, 0]]}])]}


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
    return -36 * PLACES.index(place)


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
    for name, document in boost_sequences().items():
        out.json(BOOST_SEQUENCES + name + ".json", document)
    out.json(EDGE_TAP_ARROW + ".json", edge_tap_arrow())
    out.json(PLACEMENT_CONTROLLER + ".json", placement_controller())
    for trigger in PLACEMENT_TRIGGERS:
        out.json(PLACEMENT_CLIPS + trigger + ".json", placement_clip(trigger))
    for name, document in materials().items():
        out.json(MATERIALS + name, document)
    out.bytes(TEXTURES + "PortalMask.png", png(32, 32, portal_mask))
    out.bytes(TEXTURES + "PortalOutline.png", png(32, 32, portal_outline))
    out.bytes(TEXTURES + "PositionRamp.png", png(4, RAMP_ROWS, ramp))
    out.bytes(TEXTURES + "BoostFace.png", png(64, 64, boost_face))
    return out.written
