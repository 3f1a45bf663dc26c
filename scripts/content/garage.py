"""Writes the garage screen (resources/Scenes/Garage.json) and its look (resources/Materials/Garage/).

The scene: the GarageView on its root; the context with its four states chained FTUX_SHOW_CAR,
FTUX_RETURN_HINT, CAR_UNLOCKED, SCROLL_SHOW_OFF; the manager; the car holder, off screen, with one visual
per car of the catalogue ("<id>Visual": a body, a cabin and four wheels in the car's own colour); the floor
list with its five inactive floor templates (a family floor of eight slots, a featured floor of five, a
three- and a two-truck floor with a name per truck, and the Lumadash floor of two), each floor a shelf in
its own colour with a name label and its slots (button, anchor, spawn particles); the vertical looping
scroller of ten containers; and the back button on its sliding panel. Sizes are in the GUI camera's units
(768 to the screen's height): a floor is 130 high, a car about 110 long.
"""
from . import vehicle_content
from .helpers import RESOURCES, Output, node, ref

SCENE = "Scenes/Garage.json"
MATERIALS = "Materials/Garage/"
BLOCK = {"resource": "Meshes/Grid/PieceBlock"}
UI_LAYER = 8  # what the GUI camera sees and touches reach
FLOOR_WIDTH, FLOOR_HEIGHT = 1200, 130
CAR_SCALE = 60  # a slot's scale: the car visuals are about two units long
T = "Tamsel.Racing."
# The floor templates: (node name, slots, a name per slot, shelf colour).
FLOORS = {
    "m_RootItem": ("FamilyFloor", 8, False, [0.30, 0.34, 0.42, 1]),
    "m_AmbrakRootItem": ("FeaturedFloor", 5, False, [0.45, 0.30, 0.55, 1]),
    "m_MonsterTruckRootItem": ("MonsterTruckFloor", 3, True, [0.45, 0.32, 0.22, 1]),
    "m_TwoMonsterTruckRootItem": ("TwoMonsterTruckFloor", 2, True, [0.40, 0.28, 0.20, 1]),
    "m_NoctavelTrayRootItem": ("LumadashFloor", 2, False, [0.10, 0.35, 0.40, 1]),
}
# The cars' own colours (by the car's colour ramp index) and the silhouette's.
CAR_COLOURS = [[0.90, 0.20, 0.15, 1], [0.95, 0.75, 0.20, 1], [0.20, 0.45, 0.90, 1], [0.95, 0.50, 0.10, 1],
               [0.55, 0.25, 0.80, 1], [0.20, 0.75, 0.55, 1]]
SILHOUETTE = [0.08, 0.10, 0.16, 1]
LOCKED_NAME = [0.35, 0.35, 0.40, 1]
HAND_WRITTEN_RAMPS = {"Pelmaro": 0, "PelmaroGildmark": 1, "Quintrel": 2, "QuintrelMonsterTruck": 2,
                      "Corvane3": 3, "Ambrak": 4, "Zantor": 5, "Lumbrix": 5}


def block(name, position, scale, material):
    return node(name, position, scale=scale, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])


def label(name, position, size, layer=None):
    return node(name, position, layer=layer, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "TextMesh", "fields": {"m_FontSize": 32, "m_CharacterSize": 10, "m_Text": "",
                                        "m_Anchor": "MiddleCenter"}},
        {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}])


def cars():
    ramps = dict(HAND_WRITTEN_RAMPS)
    for vehicle_id, _source, _collection, _edges, ramp in vehicle_content.EXTRA_CARS:
        ramps[vehicle_id] = ramp
    return [(vehicle_id, ramps[vehicle_id]) for vehicle_id in
            vehicle_content.HAND_WRITTEN_CARS + [extra[0] for extra in vehicle_content.EXTRA_CARS]]


def car_visual(vehicle_id, ramp, index):
    """A car as the garage shows it, lengthwise along its local z (the slot turns it side on)."""
    truck = "MonsterTruck" in vehicle_id
    wheel = 0.8 if truck else 0.4
    body_height = 0.6 if truck else 0.45
    colour = MATERIALS + "Car%d" % ramp
    parts = [block("Body", [0, wheel / 2 + body_height / 2, 0], [0.9, body_height, 1.8], colour),
             block("Cabin", [0, wheel / 2 + body_height + 0.15, -0.15], [0.8, 0.3, 0.9], colour)]
    for name, x, z in (("WheelFrontLeft", -0.45, 0.6), ("WheelFrontRight", 0.45, 0.6),
                       ("WheelRearLeft", -0.45, -0.6), ("WheelRearRight", 0.45, -0.6)):
        parts.append(block(name, [x, wheel / 2, z], [0.25, wheel, wheel], MATERIALS + "Tyre"))
    # Spread out under the holder: only the visuals a floor borrows are on screen.
    return node(vehicle_id + "Visual", (0, -3 * index, 0), children=parts,
                components=[{"type": T + "VehicleVisual"}])


def slot(path, index, count):
    spacing = FLOOR_WIDTH / count
    x = -FLOOR_WIDTH / 2 + spacing * (index + 0.5)
    here = path + "/Slot%d" % index
    particles = {"type": "ParticleSystem", "fields": {
        "main": {"duration": 0.5, "loop": False, "startLifetime": [0.4, 0.8], "startSpeed": [1, 2],
                 "startSize": [0.1, 0.2], "startColor": [1, 0.9, 0.5, 1], "simulationSpace": "World",
                 "playOnAwake": False, "maxParticles": 32},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 16}]},
        "shape": {"shapeType": "Sphere", "radius": 0.5}}}
    return node("Slot%d" % index, (x, -45, -20), scale=[CAR_SCALE] * 3, layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [2, 1.6, 1], "center": [0, 0.6, 0]}},
        # Off until a car stands on the slot: an empty slot takes no press.
        {"type": "Tamsel.UI.UIButton", "fields": {"IsEnabled": False}},
        {"type": T + "GarageVehicleAnchorAnimationHandler", "fields": {
            "m_SpawnCarParticles": [ref(here + "/SpawnParticles", "ParticleSystem")]}},
        {"type": T + "GarageVehicleTouchHandler", "fields": {
            "m_Button": ref(here, "Tamsel.UI.UIButton"),
            "m_CarPlacementAnchor": ref(here + "/Anchor", "Transform"),
            "m_AnimationHandler": ref(here, T + "GarageVehicleAnchorAnimationHandler")}}],
        children=[node("Anchor", rotation=[0, 90, 0]),
                  node("SpawnParticles", (0, 0.5, -1), components=[particles])])


def floor_template(path, name, slots, truck_names, colour_index):
    here = path + "/" + name
    floor = here + "/Floor"
    truck_labels = [label("TruckName%d" % k, (-FLOOR_WIDTH / 2 + FLOOR_WIDTH / slots * (k + 0.5), -55, -30),
                          (FLOOR_WIDTH / slots - 20, 24)) for k in range(slots)] if truck_names else []
    for truck in truck_labels:
        truck["active"] = False
    children = [block("Shelf", [0, -55, 10], [FLOOR_WIDTH, 20, 40], MATERIALS + "Shelf%d" % colour_index),
                block("Wall", [0, 0, 40], [FLOOR_WIDTH, FLOOR_HEIGHT - 10, 2], MATERIALS + "Wall"),
                label("Name", (0, 45, -30), (600, 28))] + [slot(floor, k, slots) for k in range(slots)] + truck_labels
    unlocked = []
    if truck_names:
        children.append(node("Lights", (0, 58, -10), active=False, children=[
            block("Strip", [0, 0, 0], [FLOOR_WIDTH - 40, 6, 4], MATERIALS + "Light")]))
        unlocked = [{"ref": floor + "/Lights"}]
    placement = {"type": T + "GarageFloorCarPlacement", "fields": {
        "m_CarPlacementAnchors": [ref(floor + "/Slot%d" % k, T + "GarageVehicleTouchHandler") for k in range(slots)],
        "m_MonsterTruckNames": [ref(floor + "/TruckName%d" % k, "Tamsel.UI.Components.Text.BoundedText")
                                for k in range(slots)] if truck_names else [],
        "m_MainCarName": ref(floor + "/Name", "Tamsel.UI.Components.Text.BoundedText"),
        "m_LockedTextColour": LOCKED_NAME,
        "m_UnlockedVisuals": unlocked,
        "m_ColourizeShader": "Rallux/Colourize",
        "m_ColourizeColour": SILHOUETTE}}
    return node(name, components=[
        {"type": "BoxCollider", "fields": {"size": [FLOOR_WIDTH, FLOOR_HEIGHT, 1]}},
        {"type": T + "GarageScrollDataItem", "fields": {
            "ToBeDisplayed": {"ref": floor}, "ItemCollider": ref(here, "BoxCollider"),
            "m_FloorPlacement": ref(floor, T + "GarageFloorCarPlacement")}}],
        children=[node("Floor", active=False, components=[placement], children=children)])


def state(kind, next_kind, extra=None):
    fields = {"m_ShowStateIdInEditor": False}
    if next_kind:
        fields["m_NextState"] = ref("Garage/Context", T + next_kind)
    fields.update(extra or {})
    return {"type": T + kind, "fields": fields}


def scene():
    root = "Garage"
    templates = root + "/List/Templates"
    chain = ["GarageFtuxShowCarState", "GarageFtuxReturnHintState", "GarageCarUnlockedState",
             "GarageScrollShowoffState"]
    states = [state(kind, chain[i + 1] if i + 1 < len(chain) else None,
                    {"m_WaitTime": 3.5} if kind == "GarageFtuxShowCarState" else None)
              for i, kind in enumerate(chain)]
    context = node("Context", components=[
        {"type": T + "GarageContext", "fields": {
            "m_GarageManager": ref(root + "/Manager", T + "GarageManager"),
            "m_GarageScrollItemController": ref(root + "/List/Controller", T + "GarageScrollItemController"),
            "m_GarageUIManager": ref(root + "/UI", T + "GarageUIManager"),
            "m_ReturnHintButtonEffect": None,
            "m_InitialState": ref(root + "/Context", T + chain[0]),
            "m_States": [ref(root + "/Context", T + kind) for kind in chain],
            "m_StartMachineOnInitialize": False}}] + states)
    manager = node("Manager", components=[{"type": T + "GarageManager", "fields": {
        "m_GarageScrollItemController": ref(root + "/List/Controller", T + "GarageScrollItemController"),
        "m_CarHolder": ref(root + "/Holder", T + "GarageCarHolder")}}])
    holder = node("Holder", (5000, 0, 0), scale=[CAR_SCALE] * 3,
                  components=[{"type": T + "GarageCarHolder"}],
                  children=[car_visual(vehicle_id, ramp, i) for i, (vehicle_id, ramp) in enumerate(cars())])
    floor_nodes = [floor_template(templates, name, slots, names, i)
                   for i, (name, slots, names, _colour) in enumerate(FLOORS.values())]
    data_fields = {field: ref(templates + "/" + name, T + "GarageScrollDataItem")
                   for field, (name, _slots, _names, _colour) in FLOORS.items()}
    data_fields["m_GarageManager"] = ref(root + "/Manager", T + "GarageManager")
    data_fields["AutoFeedComponentList"] = True
    data_fields["ShouldSortComponentList"] = False
    controller = {"type": T + "GarageScrollItemController", "fields": {
        "InitialScrollData": ref(root + "/List/Data", T + "GarageScrollData"),
        "BeginClippingPoint": ref(root + "/List/Begin", "Transform"),
        "EndClippingPoint": ref(root + "/List/End", "Transform"),
        "IsVertical": True, "IsLoopable": True, "FirstItemAtBegin": False, "NbItemContainer": 10,
        "ScrollBehaviourType": "Custom", "SnapItems": True, "_snapSpeed": 600, "_scrollVelocity": 600,
        "UseFixedSpacing": True, "_fixedPadding": 10,
        # The floor containers pass touches on to the cars' buttons, so that a tap opens the showroom.
        "DetectButtonsInItemContainer": True}}
    scroll_list = node("List", children=[
        node("Data", components=[{"type": T + "GarageScrollData", "fields": data_fields}]),
        node("Templates", active=False, children=floor_nodes),
        node("Begin", (0, 384, 0)), node("End", (0, -384, 0)),
        node("Controller", components=[controller])])
    back = node("BackButton", (-560, 310, -50), layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [110, 80, 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"}}}],
        children=[block("Face", [0, 0, 0], [100, 70, 4], MATERIALS + "BackButton"),
                  label("Label", (0, 0, -5), (90, 40), layer=UI_LAYER)])
    back["children"][1]["components"][1]["fields"]["m_Text"] = "<"
    ui = node("UI", components=[
        {"type": T + "GarageUIManager", "fields": {
            "m_BackButton": ref(root + "/UI/BackPanel/BackButton", "Tamsel.UI.UIButton"),
            "m_BackButtonPanel": ref(root + "/UI/BackPanel", T + "EliteUIPanel")}}],
        children=[node("BackPanel", components=[{"type": T + "EliteUIPanel", "fields": {
            "m_HiddenPositionDiff": [-300, 0, 0], "m_AnimationDuration": 0.3}}], children=[back])])
    backdrop = block("Backdrop", [0, 0, 90], [1600, 900, 2], MATERIALS + "Backdrop")
    view = node(root, components=[{"type": T + "GarageView", "fields": {
        "m_GarageContext": ref(root + "/Context", T + "GarageContext"),
        "m_DisabledComponentsOnLoad": [{"ref": root + "/UI"}]}}],
        children=[backdrop, context, manager, holder, scroll_list, ui])
    return {"roots": [view]}


def material(colour):
    return {"shader": "Unlit/Color", "colors": {"_Color": colour}}


def write(root=RESOURCES):
    out = Output(root)
    out.json(SCENE, scene())
    for i, colour in enumerate(CAR_COLOURS):
        out.json(MATERIALS + "Car%d.json" % i, material(colour))
    for i, (_name, _slots, _names, colour) in enumerate(FLOORS.values()):
        out.json(MATERIALS + "Shelf%d.json" % i, material(colour))
    out.json(MATERIALS + "Tyre.json", material([0.08, 0.08, 0.08, 1]))
    out.json(MATERIALS + "Wall.json", material([0.18, 0.20, 0.26, 1]))
    out.json(MATERIALS + "Light.json", material([1.0, 0.85, 0.4, 1]))
    out.json(MATERIALS + "BackButton.json", material([0.95, 0.55, 0.15, 1]))
    out.json(MATERIALS + "Backdrop.json", material([0.10, 0.11, 0.15, 1]))
    return out.written
