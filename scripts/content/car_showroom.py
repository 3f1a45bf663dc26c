"""Writes the car showroom screen (resources/Scenes/CarShowroom.json), its podium sequences
(resources/Sequences/CarShowroom/) and its look (resources/Materials/CarShowroom/).

The scene: the CarShowroomView on its root; the context with its states INIT (next IDLE), IDLE, STATS
(seven stats buttons) and a camera-mode state that no button reaches; the UI manager with its sliding
panels (back button with its hint, nameplate with the car's and the skin's names, four edge buttons,
the stats panel hidden at start) and the engine-roar, stats and customise buttons; the podium whose lift
(the stand and the car's anchor) rises from under the floor in the show sequence and sinks in the hide
sequence, each on its own director; the garage (floor, back wall and the roof that rises with the
camera's tilt); the camera rig (yaw at the rig's root above the car, pitch under it, the perspective
camera at the orbit's origin); and the orbit's touch surface on the interface layer, behind the
buttons. Interface sizes are in the GUI camera's units (768 to the screen's height); the 3D part is in
metres, the car about two long.
"""
from .car_customization import part
from .helpers import RESOURCES, Output, icon, node, ref

T = "Tamsel.Racing."
ROOT = "CarShowroom"
SCENE = "Scenes/CarShowroom.json"
MATERIALS = "Materials/CarShowroom/"
SEQUENCES = "Sequences/CarShowroom/"
UI_LAYER = 8
# Where the yaw transform turns: above the podium, so the camera (at its local (0, -3.65, -2), the rig
# scaled by RIG_SCALE so the whole car is in view) looks down at the car from behind, and a tilt lifts
# it towards the roof, which rises with it.
RIG_HEIGHT = 10.0
RIG_SCALE = 2.5
# How far under the floor the lift waits, and how long it takes to rise or sink.
LIFT_DEPTH = -1.6
LIFT_DURATION = 1.5
ROOF_BASE = 4.0  # the roof's parent height; the roof's own local y (0.725 to 3) is scaled by RIG_SCALE
EDGE_BUTTONS = 4
STATS = ["TIME_PLAYED", "CHALLENGES", "DISTANCE_TRAVELED", "LOOPS", "JUMPS", "DRIFTS", "CRASHES"]
COLOURS = {
    "Floor": [0.22, 0.24, 0.30, 1], "Wall": [0.30, 0.34, 0.44, 1], "Roof": [0.16, 0.18, 0.24, 1],
    "Podium": [0.85, 0.62, 0.18, 1], "PodiumRing": [0.95, 0.85, 0.55, 1], "Button": [0.95, 0.55, 0.15, 1],
    "Back": [0.85, 0.25, 0.20, 1], "Edge": [0.25, 0.55, 0.90, 1], "Panel": [0.10, 0.12, 0.18, 1],
    "Stat": [0.30, 0.70, 0.45, 1], "Customize": [0.65, 0.35, 0.85, 1],
}


# The icon each of the screen's buttons shows on its face.
BUTTON_ICONS = {"Back": "Icon_Back", "EngineRoar": "Icon_Horn", "StatsButton": "Icon_Stats", "Customize": "Icon_Customize"}


def button(name, position, size, material):
    """A pressable block on the interface layer (its face too, so the GUI camera draws it), with its icon."""
    # The block stands on its origin: lowered by half its height, the face is centred where a tap lands.
    face = part("Face", (0, -size[1] / 2, 0), (size[0], size[1], 4), material)
    face["layer"] = UI_LAYER
    children = [face]
    if name in BUTTON_ICONS:
        children.append(icon(BUTTON_ICONS[name], size=0.8 * min(size), layer=UI_LAYER))
    return node(name, position, layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"}}}],
        children=children)


def ui_part(name, position, scale, material_path):
    doc = part(name, position, scale, material_path)
    doc["layer"] = UI_LAYER
    return doc


def material(colour):
    return {"shader": "Unlit/Color", "colors": {"_Color": colour}}


def panel(name, position, hidden_offset, children, hidden_at_start=False):
    fields = {"m_HiddenPositionDiff": list(hidden_offset), "m_AnimationDuration": 0.3}
    if hidden_at_start:
        fields["m_HideOnStart"] = True
    return node(name, position, components=[{"type": T + "EliteUIPanel", "fields": fields}], children=children)


def text(name, position, size, font_size, default=""):
    """A fitted text; `default` shows until the showroom writes the car's own (and in a scene opened bare)."""
    return node(name, position, layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "TextMesh", "fields": {"m_FontSize": font_size, "m_CharacterSize": 10, "m_Text": default,
                                        "m_Anchor": "MiddleCenter"}},
        {"type": "Tamsel.UI.Components.Text.LocalizedText", "fields": {"TextColor": [1, 1, 1, 1],
                                                                        "DefaultText": default}}])


def card_sprite(name, image, z, scale):
    """A sprite of the car cards' atlas (the edges' backgrounds and icons), `scale` times its 24 units."""
    return {"name": name, "layer": UI_LAYER, "transform": {"localPosition": [0, 0, z], "localScale": [scale, scale, 1]},
            "components": [{"type": "Tamsel.Sprites.TamselSprite",
                            "fields": {"_atlasData": {"resource": "UI/Atlases/CarCards"}, "_currentSprite": image}}]}


def edge_button(index):
    """One of the car's edges: its background and icon from the car cards' atlas (the button switches them to
    the edge of the car on show)."""
    path = ROOT + "/UI/EdgesPanel/Edge%d" % index
    sprite_type = "Tamsel.Sprites.TamselSprite"
    doc = node("Edge%d" % index, (-540 + index * 100, -300, -50), layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [80, 80, 1]}},
        {"type": T + "EliteUIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"},
                                                 "Sprite": ref(path + "/Background", sprite_type),
                                                 "IconSprite": ref(path + "/Icon", sprite_type)}},
        {"type": T + "CarShowroomEdgesButton", "fields": {"m_EdgeButton": ref(path, T + "EliteUIButton")}}],
        children=[card_sprite("Background", "UI_Boost", 0, 3.3), card_sprite("Icon", "UI_Icon_Boost", -1, 2.6)])
    return doc


def stats_button(index, kind):
    path = ROOT + "/UI/StatsPanel/" + kind
    return node(kind, (420, 220 - index * 70, -50), layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [260, 60, 1]}},
        {"type": "Tamsel.UI.UIButton"},
        {"type": T + "CarShowroomStatsButton", "fields": {
            "m_StatsType": kind, "m_StatsButton": ref(path, "Tamsel.UI.UIButton"),
            "m_StatsText": ref(path + "/Text", "Tamsel.UI.Components.Text.BoundedText")}}],
        children=[ui_part("Face", (0, 0, 2), (260, 60, 4), MATERIALS + "Stat"),
                  text("Text", (0, 0, -4), (240, 40), 24)])


def state(name, kind, state_id, next_name=None, extra=None):
    fields = {"m_CarShowroomStateID": state_id, "m_ShowStateIdInEditor": False}
    if next_name:
        fields["m_NextState"] = ref(ROOT + "/Context/States/" + next_name[0], T + next_name[1])
    fields.update(extra or {})
    return node(name, components=[{"type": T + kind, "fields": fields}])


def lift_sequence(name, start, end):
    """The lift's local y from `start` to `end`, eased in and out."""
    return {"name": name, "duration": LIFT_DURATION, "tracks": [
        {"kind": "AnimationTrack", "name": "Lift", "clips": [
            {"start": 0, "duration": LIFT_DURATION, "clip": {"name": name, "length": LIFT_DURATION, "curves": [
                {"path": "", "type": "Transform", "property": "localPosition.y",
                 "keys": [[0, start, 0, 0], [LIFT_DURATION, end, 0, 0]]}]}}]}]}


def director(name, asset):
    return node(name, components=[{"type": "Director", "fields": {
        "m_PlayableAsset": {"resource": SEQUENCES + asset}, "m_UpdateMode": "GameTime", "m_WrapMode": "None",
        "m_PlayOnAwake": False, "m_Bindings": [{"track": "Lift", "object": {"ref": ROOT + "/Podium/Lift"}}]}}])


def scene():
    states_path = ROOT + "/Context/States/"
    states = [
        state("Init", "CarShowroomInitState", "INIT", ("Idle", "CarShowroomIdleState")),
        state("Idle", "CarShowroomIdleState", "IDLE"),
        state("Stats", "CarShowroomStatsState", "STATS", extra={"m_StatsButtons": [
            ref(ROOT + "/UI/StatsPanel/" + kind, T + "CarShowroomStatsButton") for kind in STATS]}),
        state("CameraMode", "CarShowroomCameraModeState", "CAMERA_MODE"),
    ]
    kinds = [("Init", "CarShowroomInitState"), ("Idle", "CarShowroomIdleState"), ("Stats", "CarShowroomStatsState"),
             ("CameraMode", "CarShowroomCameraModeState")]
    context = node("Context", components=[{"type": T + "CarShowroomContext", "fields": {
        "m_CarShowroomUIManager": ref(ROOT + "/UI", T + "CarShowroomUIManager"),
        "m_InitialState": ref(states_path + "Init", T + "CarShowroomInitState"),
        "m_States": [ref(states_path + name, T + kind) for name, kind in kinds],
        "m_StartMachineOnInitialize": False}}], children=[node("States", children=states)])

    back = button("Back", (-560, 310, -50), (100, 70), MATERIALS + "Back")
    back["components"].append({"type": T + "HintUIButtonEffect", "fields": {"m_IdleHintTimeInterval": 4}})
    ui = node("UI", components=[{"type": T + "CarShowroomUIManager", "fields": {
        "m_BackButtonHintEffect": ref(ROOT + "/UI/BackPanel/Back", T + "HintUIButtonEffect"),
        "m_BackButton": ref(ROOT + "/UI/BackPanel/Back", "Tamsel.UI.UIButton"),
        "m_EngineRoarButton": ref(ROOT + "/UI/EngineRoar", "Tamsel.UI.UIButton"),
        "m_StatsButton": ref(ROOT + "/UI/StatsButton", "Tamsel.UI.UIButton"),
        "_customizationButton": ref(ROOT + "/UI/Customize", "Tamsel.UI.UIButton"),
        "m_BackButtonPanel": ref(ROOT + "/UI/BackPanel", T + "EliteUIPanel"),
        "m_EdgesPanel": ref(ROOT + "/UI/EdgesPanel", T + "EliteUIPanel"),
        "m_NameplatePanel": ref(ROOT + "/UI/NameplatePanel", T + "EliteUIPanel"),
        "m_StatsPanel": ref(ROOT + "/UI/StatsPanel", T + "EliteUIPanel"),
        "m_EdgesButtons": [ref(ROOT + "/UI/EdgesPanel/Edge%d" % i, T + "CarShowroomEdgesButton")
                           for i in range(EDGE_BUTTONS)],
        "m_CarNameText": ref(ROOT + "/UI/NameplatePanel/CarName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_SkinNameText": ref(ROOT + "/UI/NameplatePanel/SkinName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_VehicleAnchor": ref(ROOT + "/Podium/Lift/Anchor", "Transform"),
        "m_PodiumController": ref(ROOT + "/Podium", T + "CarShowroomPodiumController"),
        "m_CarRotationController": ref(ROOT + "/Orbit", T + "CarShowroomCarRotationController")}}],
        children=[
            panel("BackPanel", (0, 0, 0), (-300, 0, 0), [back]),
            panel("NameplatePanel", (0, 0, 0), (0, 300, 0), [
                ui_part("Plate", (0, 300, -40), (520, 110, 4), MATERIALS + "Panel"),
                text("CarName", (0, 318, -50), (480, 50), 40, "Showroom"),
                text("SkinName", (0, 275, -50), (480, 30), 26)]),
            panel("EdgesPanel", (0, 0, 0), (0, -300, 0), [edge_button(i) for i in range(EDGE_BUTTONS)]),
            panel("StatsPanel", (0, 0, 0), (600, 0, 0),
                  [ui_part("Board", (420, 10, -40), (300, 520, 4), MATERIALS + "Panel")] +
                  [stats_button(i, kind) for i, kind in enumerate(STATS)], hidden_at_start=True),
            button("EngineRoar", (560, -310, -50), (100, 70), MATERIALS + "Button"),
            button("StatsButton", (560, -220, -50), (100, 70), MATERIALS + "Stat"),
            button("Customize", (560, 310, -50), (100, 70), MATERIALS + "Customize")])

    podium = node("Podium", components=[{"type": T + "CarShowroomPodiumController", "fields": {
        "m_ShowSequenceDirector": ref(ROOT + "/Podium/ShowSequence", "Director"),
        "m_HideSequenceDirector": ref(ROOT + "/Podium/HideSequence", "Director")}}], children=[
        node("Lift", (0, LIFT_DEPTH, 0), children=[
            part("Stand", (0, -0.15, 0), (3.2, 0.3, 3.2), MATERIALS + "Podium"),
            part("Ring", (0, -0.02, 0), (3.4, 0.06, 3.4), MATERIALS + "PodiumRing"),
            node("Anchor", rotation=(0, 30, 0))]),
        director("ShowSequence", "ShowVehicle"), director("HideSequence", "HideVehicle")])

    garage = node("Garage", children=[
        part("Floor", (0, -0.35, 0), (24, 0.1, 24), MATERIALS + "Floor"),
        part("BackWall", (0, 5, 9), (24, 12, 0.2), MATERIALS + "Wall"),
        part("LeftWall", (-12, 5, 0), (0.2, 12, 24), MATERIALS + "Wall"),
        part("RightWall", (12, 5, 0), (0.2, 12, 24), MATERIALS + "Wall"),
        part("FrontWall", (0, 5, -9), (24, 12, 0.2), MATERIALS + "Wall"),
        node("RoofBase", (0, ROOF_BASE, 0), scale=(1, RIG_SCALE, 1), children=[
            node("Roof", (0, 0.725, 0), children=[part("Panel", (0, 0, 0), (24, 0.08, 24), MATERIALS + "Roof")])])])

    camera = node("ShowroomCamera", (0, -3.65, -2), rotation=(15, 0, 0), components=[
        {"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 100, "depth": 5,
                                      "cullingMask": 1, "clearFlags": "SolidColor",
                                      "backgroundColor": [0.08, 0.09, 0.12, 1]}}])
    rig = node("CameraYaw", (0, RIG_HEIGHT, 0), scale=(RIG_SCALE,) * 3,
               children=[node("CameraPitch", children=[camera])])

    orbit = node("Orbit", (0, 0, 200), layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [4000, 2000, 1]}},
        {"type": T + "CarShowroomCarRotationController", "fields": {
            "m_PerspectiveCamera": ref(ROOT + "/CameraYaw/CameraPitch/ShowroomCamera", "Camera"),
            "m_CameraYaw": ref(ROOT + "/CameraYaw", "Transform"),
            "m_CameraPitch": ref(ROOT + "/CameraYaw/CameraPitch", "Transform"),
            "m_GarageRoof": ref(ROOT + "/Garage/RoofBase/Roof", "Transform")}}])

    view = node(ROOT, components=[{"type": T + "CarShowroomView", "fields": {
        "m_CarShowroomContext": ref(ROOT + "/Context", T + "CarShowroomContext")}}],
        children=[context, ui, podium, garage, rig, orbit])
    return {"roots": [view]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(SCENE, scene())
    out.json(SEQUENCES + "ShowVehicle.json", lift_sequence("ShowVehicle", LIFT_DEPTH, 0.0))
    out.json(SEQUENCES + "HideVehicle.json", lift_sequence("HideVehicle", 0.0, LIFT_DEPTH))
    for name, colour in COLOURS.items():
        out.json(MATERIALS + name + ".json", material(colour))
    return out.written
