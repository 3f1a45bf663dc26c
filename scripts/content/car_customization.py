"""Writes the car customisation editor's content: the custom-car catalogue
(resources/DataAssets/CarCustomization/CarCustomizationManagerData), one custom car definition
per customisable car (DataAssets/CarCustomization/Cars/<Base>Custom) with its customisation data
(DataAssets/CarCustomization/Vehicles/<Base>CustomData: default ramps and the decals it takes on its
sides, roof and hood), the custom car templates (GameScene/Prefabs/Vehicles/Custom/<Base>Custom: a
grid object whose visual names its body, window, rim and decal renderers) drawn with the colour-ramp
material (Materials/CarCustomization/), their catalog (Catalog/CarCustomization.json), the decal
pictures (Textures/CarCustomization/Decals/), the editor scene (Scenes/CarCustomization.json: its
steps and their links, the camera anchors per step for cars and for monster trucks, the capture with
two anchors, the second with the suffix "top", the car list with its card and visual templates, the
26 colour swatches whose item ids are the palette keys, the decal panels and the step dots) and the
save popup (Scenes/CarCustomizationSavePopup.json).
"""
from .helpers import RESOURCES, Output, catalog_entry, icon, png, node, ref

T = "Tamsel.Racing."
ROOT = "CarCustomization"
BLOCK = {"resource": "Meshes/Grid/PieceBlock"}
MATERIALS = "Materials/CarCustomization/"
DECALS = "Textures/CarCustomization/Decals/"
TEMPLATES = "GameScene/Prefabs/Vehicles/Custom/"
DEFINITIONS = "DataAssets/CarCustomization/Cars/"
DATA = "DataAssets/CarCustomization/"
UI_LAYER = 8
CAR_CARDS_ATLAS = {"resource": "UI/Atlases/CarCards"}
# A car card's face, in the list's units. The car list spaces its cards by this size: it measures an
# entry by the node the entry shows, and a card's collider sits on the pooled visual under that node.
CARD_SIZE = (160, 110)
# The customisable cars: (base id, type name, custom id value, monster truck, default body ramp, decals).
CARS = [
    ("Pelmaro", "Pelmaro", True, False, 0.70, True),
    ("Quintrel", "Quintrel", True, False, 0.52, True),
    ("Corvane3", "Corvane3", True, False, 0.86, False),
    ("QuintrelMonsterTruck", "QuintrelMonsterTruck", True, True, 0.68, False),
]
# The palette in ramp order, 0.50 to 1.00.
PALETTE = ["00B9FF", "0084D0", "00589A", "0E2C51", "015D74", "007F96", "00B5C3", "00EDFF", "821524", "D80011",
           "FF7800", "FFDD00", "C19447", "086426", "229236", "80C11F", "C6FF00", "41285F", "613E93", "9B248E",
           "F8559A", "FF41E6", "323E48", "7A848B", "C1C4C7", "FFFFFF"]
DECAL_PICTURES = {"Flames": (255, 120, 0), "Stripes": (255, 255, 255), "Stars": (255, 221, 0)}


def part(name, position, scale, material, enabled=True):
    renderer = {"sharedMaterials": [{"resource": material}]}
    if not enabled:
        renderer["enabled"] = False
    return node(name, position, scale=scale, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK}}, {"type": "MeshRenderer", "fields": renderer}])


def on_ui_layer(doc):
    """The node and everything under it on the GUI camera's layer (a child keeps no parent's layer)."""
    doc["layer"] = UI_LAYER
    for child in doc.get("children", []):
        on_ui_layer(child)
    return doc


def hexcolour(key):
    return [int(key[i:i + 2], 16) / 255.0 for i in (0, 2, 4)] + [1.0]


def car_data(base, type_name, body, decals):
    entries = []
    if decals:
        entries = [
            {"Texture": {"resource": DECALS + "Flames"}, "UseSideDecals": True,
             "SideModifiersData": {"Tiling": [1, 1], "Offset": [0, 0]}, "UseHoodDecals": True,
             "HoodModifiersData": {"Tiling": [2, 1], "Offset": [0.5, 0]}},
            {"Texture": {"resource": DECALS + "Stripes"}, "UseSideDecals": True,
             "SideModifiersData": {"Tiling": [4, 1], "Offset": [0, 0]}, "UseRoofDecals": True,
             "RoofModifiersData": {"Tiling": [1, 3], "Offset": [0, 0.25]}},
            {"Texture": {"resource": DECALS + "Stars"}, "UseRoofDecals": True, "UseHoodDecals": True,
             "RoofModifiersData": {"Tiling": [2, 2], "Offset": [0, 0]},
             "HoodModifiersData": {"Tiling": [2, 2], "Offset": [0, 0]}}]
    return {"type": "CarCustomization.Vehicle.CustomVehicleData", "fields": {
        "VehicleType": type_name, "DefaultPrimaryColorValue": body, "DefaultSecondaryColorValue": body,
        "DefaultWindowColorValue": 0.56, "DefaultRimColorValue": 0.94,
        "DefaultSideDecalTexture": {"resource": DECALS + "Blank"},
        "DefaultTopDecalTexture": {"resource": DECALS + "Blank"},
        "DecalData": entries, "HasSideDecals": decals, "HasTopDecals": decals}}


def definition(base, truck):
    return {"type": "VehicleDefinition", "fields": {
        "m_ID": base + "Custom", "m_CarSelectionCarSpriteName": "CarSelection_" + base,
        "m_RacingUIIconSpriteName": "RacingUI_" + base, "m_TrayIconSpriteName": "Tray_" + base,
        "_customScaleAnchorMultiplier": 0.8 if truck else 1.0}}


def template(base, body, truck):
    key = base + "Custom"
    high = 1.2 if truck else 0.6
    visual = "Visual"
    parts = [
        part("Body", (0, high, 0), (1.2, 0.5, 2.4), MATERIALS + "Body"),
        part("Windows", (0, high + 0.45, -0.1), (1.0, 0.4, 1.2), MATERIALS + "Windows"),
        part("SideDecalLeft", (-0.61, high, 0), (0.02, 0.3, 1.8), MATERIALS + "Decal", False),
        part("SideDecalRight", (0.61, high, 0), (0.02, 0.3, 1.8), MATERIALS + "Decal", False),
        part("RoofDecal", (0, high + 0.66, -0.1), (0.8, 0.02, 1.0), MATERIALS + "Decal", False),
        part("HoodDecal", (0, high + 0.26, 0.85), (0.9, 0.02, 0.6), MATERIALS + "Decal", False)]
    wheel = 0.8 if truck else 0.45
    rims = [part("Rim" + name, (x, wheel / 2, z), (0.3, wheel, wheel), MATERIALS + "Rims")
            for name, x, z in (("FrontLeft", -0.65, 0.8), ("FrontRight", 0.65, 0.8), ("RearLeft", -0.65, -0.8),
                               ("RearRight", 0.65, -0.8))]
    look = {"type": "CarCustomization.Vehicle.CustomVehicleVisuals", "fields": {
        "_vehicleData": {"resource": DATA + "Vehicles/" + key + "Data"},
        "_primaryRenderers": [ref(visual + "/Body", "MeshRenderer")],
        "_windowRenderers": [ref(visual + "/Windows", "MeshRenderer")],
        "_rimRenderers": [ref(visual + "/Rim" + n, "MeshRenderer")
                          for n in ("FrontLeft", "FrontRight", "RearLeft", "RearRight")],
        "_sideDecalRenderers": [ref(visual + "/SideDecalLeft", "MeshRenderer"),
                                ref(visual + "/SideDecalRight", "MeshRenderer")],
        "_roofDecalRenderer": [ref(visual + "/RoofDecal", "MeshRenderer")],
        "_hoodDecalRenderer": [ref(visual + "/HoodDecal", "MeshRenderer")],
        "_primaryRampValue": body, "_secondaryRampValue": body, "_windowRampValue": 0.56, "_rimRampValue": 0.94}}
    return {"name": key, "components": [
        {"type": T + "GridObject", "fields": {"m_ItemID": key, "m_PlacementStyle": "FREE_FORM",
                                              "m_IsSavable": False}}],
        "children": [node(visual, components=[look], children=parts + rims)]}


def ramp_material(ramp):
    return {"shader": "Rallux/CustomCarRamp", "colors": {"_Color": [1, 1, 1, 1]},
            "floats": {"_ColorRampValue": ramp, "_ColorRampAltValue": ramp}}


def plain(colour):
    return {"shader": "Unlit/Color", "colors": {"_Color": colour}}


# The icon each of the editor's buttons shows on its face.
BUTTON_ICONS = {"Back": "Icon_Back", "Next": "Arrow_Right", "Previous": "Arrow_Left", "Save": "Icon_Confirm",
                "Confirm": "Icon_Confirm"}


def button(name, position, size, material, text_colour=None):
    # The block stands on its origin: lowered by half its height, the face is centred where a tap lands.
    children = [part("Face", (0, -size[1] / 2, 0), (size[0], size[1], 4), material)]
    if name in BUTTON_ICONS:
        children.append(icon(BUTTON_ICONS[name], size=0.7 * min(size), layer=UI_LAYER))
    return node(name, position, layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"}}}],
        children=children)


def state(path, kind, next_path=None, previous=None, anchor=None, extra=None):
    fields = {"m_StateID": path.rsplit("/", 1)[-1], "m_ShowStateIdInEditor": False}
    if next_path:
        fields["m_NextState"] = ref(next_path[0], T + next_path[1] if "." not in next_path[1] else next_path[1])
    if previous:
        fields["_previousStep"] = ref(previous[0], T + previous[1] if "." not in previous[1] else previous[1])
    if anchor:
        fields["_cameraPosition"] = ref(ROOT + "/Anchors/" + anchor, "Transform")
        fields["_cameraPositionMT"] = ref(ROOT + "/Anchors/" + anchor + "MT", "Transform")
    fields.update(extra or {})
    return node(path.rsplit("/", 1)[-1], components=[{"type": kind if "." in kind else T + kind, "fields": fields}])


def swatch_list(name, position):
    base = ROOT + "/" + name
    items = []
    for i, key in enumerate(PALETTE):
        x = (i % 13) * 60 - 360
        y = -(i // 13) * 60
        items.append(node(key, (x, y, 0), layer=UI_LAYER, components=[
            {"type": T + "SelectableScrollDataItem", "fields": {
                "_itemID": key, "ToBeDisplayed": {"ref": base + "/Data/" + key + "/Swatch"},
                "_selectedVisuals": {"ref": base + "/Data/" + key + "/Ring"},
                "_toScaleSelected": ref(base + "/Data/" + key + "/Swatch", "Transform"),
                "_selectedScale": [60, 60, 4], "_selectedZOffset": -10}}],
            children=[part("Swatch", (0, 0, 0), (50, 50, 4), MATERIALS + "Swatch" + key),
                      node("Ring", active=False, children=[part("Face", (0, 0, 2), (58, 58, 2), MATERIALS + "Ring")])]))
    controller = {"type": T + "CustomizationScrollItemController", "fields": {
        "InitialScrollData": ref(base + "/Data", "Tamsel.UI.Scrollers.ScrollData"),
        "BeginClippingPoint": ref(base + "/Begin", "Transform"), "EndClippingPoint": ref(base + "/End", "Transform"),
        "IsVertical": False, "IsLoopable": False, "NbItemContainer": 13, "SnapItems": False}}
    return node(name, position, children=[
        node("Data", components=[{"type": "Tamsel.UI.Scrollers.ScrollData", "fields": {
            "AutoFeedComponentList": True, "ShouldSortComponentList": False}}], children=items),
        node("Begin", (-420, 0, 0)), node("End", (420, 0, 0)), node("Controller", components=[controller])])


def decal_panel(name, pictures):
    base = ROOT + "/" + name
    items = []
    for i, picture in enumerate(pictures):
        item = base + "/" + picture
        items.append(node(picture, (i * 120 - 120, 0, 0), layer=UI_LAYER, components=[
            {"type": "BoxCollider", "fields": {"size": [100, 100, 1]}},
            {"type": T + "EliteUIButton"},
            {"type": "Tamsel.CustomCarDecalDataItem", "fields": {
                "_button": ref(item, T + "EliteUIButton"), "_renderer": ref(item + "/Picture", "SpriteRenderer"),
                "_spriteSelected": {"resource": DECALS + picture},
                "_spriteUnselected": {"resource": DECALS + picture + "Off"},
                "_sfxOnTap": "Audio/SFX/RXNA_UI_ButtonFire"}}],
            children=[node("Picture", components=[{"type": "SpriteRenderer"}])]))
    # Away until its step slides it in: it stands where the car list does.
    return node(name, (0, -280, -40), components=[{"type": T + "EliteUIPanel", "fields": {
        "m_HiddenPositionDiff": [0, -300, 0], "m_AnimationDuration": 0.3, "m_HideOnStart": True}}], children=items)


def card_templates():
    base = ROOT + "/CarList/Templates"
    visual = base + "/CardVisual"
    card_visual = node("CardVisual", layer=UI_LAYER, components=[
        {"type": "BoxCollider", "fields": {"size": [CARD_SIZE[0], CARD_SIZE[1], 1]}},
        {"type": "Tamsel.UI.UIButton"},
        {"type": T + "CarCustomizationCardVisual", "fields": {
            "_cardBackground": ref(visual + "/Background", "Tamsel.Sprites.TamselSprite"),
            "_carSprite": ref(visual + "/Car", "Tamsel.Sprites.TamselSprite"),
            "_cardButton": ref(visual, "Tamsel.UI.UIButton")}}],
        # The card's face (tinted by its state) and the car's picture on it, from the car cards' atlas.
        children=[node("Background", scale=(CARD_SIZE[0] / 96, CARD_SIZE[1] / 128, 1), components=[
                      {"type": "Tamsel.Sprites.TamselSprite",
                       "fields": {"_atlasData": CAR_CARDS_ATLAS, "_currentSprite": "UI_CarCard_Grayscale"}}]),
                  node("Car", (0, 0, -1), scale=(2, 2, 1), components=[
                      {"type": "Tamsel.Sprites.TamselSprite", "fields": {"_atlasData": CAR_CARDS_ATLAS}}])])
    item = node("CardItem", components=[
        {"type": "Tamsel.CarSelectionScrollDataItem", "fields": {
            "ToBeDisplayed": {"ref": base + "/CardItem/Spot"},
            "_carCardToBeDisplayed": ref(base + "/CardItem/Spot", T + "CarCustomizationToBeDisplayed")}}],
        children=[node("Spot", components=[{"type": T + "CarCustomizationToBeDisplayed", "fields": {
            "_cardSpot": ref(base + "/CardItem/Spot", "Transform"), "_cardSpotScale": 1.0}}])])
    return node("Templates", active=False, children=[item, card_visual])


STEPS = [  # (node, kind, camera anchor)
    ("Initialization", "CarCustomizationInitializationState", None),
    ("CarSelection", "CarCustomizationCarSelectionState", "Overview"),
    ("BodyColour", "CarCustomizationMainColorSelectionState", "Body"),
    ("RimColour", "CarCustomizationRimColorSelectionState", "Rims"),
    ("WindowColour", "CarCustomizationWindowColorSelectionState", "Windows"),
    ("SideDecal", "CarCustomizationSideDecalSelectionState", "Side"),
    ("TopDecal", "CarCustomizationTopDecalSelectionState", "Top"),
    ("Save", "CarCustomizationSaveState", "Overview"),
]
ANCHORS = {  # name: (position, euler) looking at the podium; MT variants sit further out
    "Overview": ((0, 2.6, -6.5), (15, 0, 0)), "Body": ((-3.5, 2.2, -4.5), (12, 38, 0)),
    "Rims": ((-3.2, 0.8, -2.2), (5, 60, 0)), "Windows": ((2.5, 2.8, -3.5), (25, -35, 0)),
    "Side": ((-5.5, 1.4, 0), (6, 90, 0)), "Top": ((0, 6.5, -2.5), (65, 0, 0)),
}


def scene():
    context_path = ROOT + "/Context"
    steps_path = context_path + "/Steps/"
    states = []
    for i, (name, kind, anchor) in enumerate(STEPS):
        nxt = (steps_path + STEPS[i + 1][0], STEPS[i + 1][1]) if i + 1 < len(STEPS) else None
        prev = (steps_path + STEPS[i - 1][0], STEPS[i - 1][1]) if i >= 2 else None
        extra = {}
        if i == 1:
            extra = {"_hasPreviousStep": False, "_scroller": ref(ROOT + "/CarList", T + "EliteUIPanel"),
                     "_nextStepButton": {"ref": ROOT + "/UI/Next"}}
        if kind.endswith("ColorSelectionState"):
            extra = {"_mainColorScroller": ref(ROOT + "/Swatches/Controller", T + "CustomizationScrollItemController")}
        if name == "SideDecal":
            extra = {"_sideDecalPanel": ref(ROOT + "/SideDecals", T + "EliteUIPanel"),
                     "_dataItems": [ref(ROOT + "/SideDecals/" + p, "Tamsel.CustomCarDecalDataItem")
                                    for p in ("Flames", "Stripes")]}
        if name == "TopDecal":
            extra = {"_topDecalPanel": ref(ROOT + "/TopDecals", T + "EliteUIPanel"),
                     "_dataItems": [ref(ROOT + "/TopDecals/" + p, "Tamsel.CustomCarDecalDataItem")
                                    for p in ("Stripes", "Stars")]}
        if name == "Save":
            extra = {"_hasNextStep": False, "_saveCarButton": ref(ROOT + "/UI/Save", "Tamsel.UI.UIButton"),
                     "_saveSnapshotCamera": ref(ROOT + "/SnapshotCamera", "Camera")}
        if i == 0:
            extra = {"_hasNextStep": False, "_hasPreviousStep": False}
        states.append(state(steps_path + name, kind, nxt, prev, anchor, extra))
    state_refs = [ref(steps_path + name, T + kind) for name, kind, _a in STEPS]
    context = node("Context", components=[{"type": T + "CarCustomizationContext", "fields": {
        "_uiManager": ref(ROOT + "/UI", T + "CarCustomizationUIManager"),
        "_stepsDots": ref(ROOT + "/Dots", T + "StepsDots"),
        "_scrollItemController": ref(ROOT + "/CarList/Controller", T + "CustomizationScrollItemController"),
        "_perspectiveCamera": ref(ROOT + "/PerspectiveCamera", "Camera"),
        "m_InitialState": state_refs[0], "m_States": state_refs, "m_StartMachineOnInitialize": False}}],
        children=[node("Steps", children=states)])
    ui = node("UI", components=[{"type": T + "CarCustomizationUIManager", "fields": {
        "_carCustomizationContext": ref(context_path, T + "CarCustomizationContext"),
        "_backButton": ref(ROOT + "/UI/BackPanel/Back", "Tamsel.UI.UIButton"),
        "_nextStepButton": ref(ROOT + "/UI/Next", "Tamsel.UI.UIButton"),
        "_previousStepButton": ref(ROOT + "/UI/Previous", "Tamsel.UI.UIButton"),
        "_saveCarButton": ref(ROOT + "/UI/Save", "Tamsel.UI.UIButton"),
        "_backButtonPanel": ref(ROOT + "/UI/BackPanel", T + "EliteUIPanel"),
        "_vehiclePodiumAnchor": ref(ROOT + "/Podium/Anchor", "Transform"),
        "_carCustomizationVisualPool": ref(ROOT + "/CarList/Pool", T + "CarCustomizationVisualPool"),
        "_carImageCapture": ref(ROOT + "/Capture", "CarCapture")}}],
        children=[
            node("BackPanel", components=[{"type": T + "EliteUIPanel", "fields": {
                "m_HiddenPositionDiff": [-300, 0, 0], "m_AnimationDuration": 0.3}}],
                children=[button("Back", (-560, 310, -50), (100, 70), MATERIALS + "Button")]),
            # Above the row of cards, swatches and decals, whose lists run on past the screen's edges:
            # none of them may lie under the step buttons and take their taps.
            button("Next", (560, -190, -50), (100, 70), MATERIALS + "Button"),
            button("Previous", (-560, -190, -50), (100, 70), MATERIALS + "Button"),
            {**button("Save", (560, -190, -50), (140, 80), MATERIALS + "Save"), "active": False}])
    anchors = []
    for name, (position, euler) in ANCHORS.items():
        anchors.append(node(name, position, rotation=euler))
        far = [position[0] * 1.5, position[1] * 1.4, position[2] * 1.5]
        anchors.append(node(name + "MT", far, rotation=euler))
    perspective = node("PerspectiveCamera", ANCHORS["Overview"][0], rotation=ANCHORS["Overview"][1], components=[
        {"type": "Camera", "fields": {"fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 100, "depth": 5,
                                      "cullingMask": 1, "clearFlags": "SolidColor",
                                      "backgroundColor": [0.12, 0.14, 0.2, 1]}}])
    snapshot = node("SnapshotCamera", ANCHORS["Overview"][0], rotation=ANCHORS["Overview"][1], components=[
        {"type": "Camera", "fields": {"enabled": False, "fieldOfView": 40, "nearClipPlane": 0.1,
                                      "farClipPlane": 100, "cullingMask": 1, "clearFlags": "SolidColor",
                                      "backgroundColor": [0, 0, 0, 0]}}])
    top_camera = node("SnapshotTopCamera", ANCHORS["Top"][0], rotation=ANCHORS["Top"][1], components=[
        {"type": "Camera", "fields": {"enabled": False, "fieldOfView": 40, "nearClipPlane": 0.1,
                                      "farClipPlane": 100, "cullingMask": 1, "clearFlags": "SolidColor",
                                      "backgroundColor": [0, 0, 0, 0]}}])
    capture = node("Capture", components=[{"type": "CarCapture", "fields": {"m_Anchors": [
        {"Camera": ref(ROOT + "/SnapshotCamera", "Camera"), "TextureSize": [512, 512], "CaptureResolution": 2,
         "Filename": ""},
        {"Camera": ref(ROOT + "/SnapshotTopCamera", "Camera"), "TextureSize": [256, 256], "CaptureResolution": 1,
         "Filename": "top"}]}}])
    car_list = node("CarList", (0, -300, -30), components=[{"type": T + "EliteUIPanel", "fields": {
        "m_HiddenPositionDiff": [0, -300, 0], "m_AnimationDuration": 0.3}}], children=[
        card_templates(),
        node("Pool", components=[{"type": T + "CarCustomizationVisualPool", "fields": {
            "_carCardVisualPrefab": ref(ROOT + "/CarList/Templates/CardVisual", T + "CarCustomizationCardVisual")}}]),
        node("Data", components=[{"type": T + "CarSelectionScrollData", "fields": {
            "_scrollItemAsset": {"ref": ROOT + "/CarList/Templates/CardItem"},
            "_carCustomizationUIManager": ref(ROOT + "/UI", T + "CarCustomizationUIManager"),
            "_scrollItemController": ref(ROOT + "/CarList/Controller", T + "CustomizationScrollItemController"),
            "AutoFeedComponentList": False, "ShouldSortComponentList": False}}]),
        node("Begin", (-560, 0, 0)), node("End", (560, 0, 0)),
        node("Controller", components=[{"type": T + "CustomizationScrollItemController", "fields": {
            "InitialScrollData": ref(ROOT + "/CarList/Data", T + "CarSelectionScrollData"),
            "BeginClippingPoint": ref(ROOT + "/CarList/Begin", "Transform"),
            "EndClippingPoint": ref(ROOT + "/CarList/End", "Transform"),
            "IsVertical": False, "IsLoopable": False, "NbItemContainer": 7, "SnapItems": True,
            # A card is a button: its container lets the tap through to it (and holds it while the list moves).
            "FixedColliderSize": list(CARD_SIZE), "DetectButtonsInItemContainer": True,
            "_snapSpeed": 600, "_scrollVelocity": 600}}])])
    dots = node("Dots", (0, 330, -40), components=[{"type": T + "StepsDots", "fields": {
        "_dot": ref(ROOT + "/Dots/Dot", "Tamsel.Sprites.TamselSprite"), "_stepsCount": len(STEPS) - 1,
        "_spacing": 40}}], children=[node("Dot", components=[{"type": "Tamsel.Sprites.TamselSprite"}])])
    podium = node("Podium", children=[part("Stand", (0, -0.1, 0), (5, 0.2, 5), MATERIALS + "Podium"),
                                      node("Anchor")])
    view = node(ROOT, components=[{"type": T + "CarCustomizationView", "fields": {
        "_carCustomizationContext": ref(context_path, T + "CarCustomizationContext")}}],
        children=[context, on_ui_layer(ui), podium, node("Anchors", children=anchors), perspective, snapshot,
                  top_camera, capture, on_ui_layer(car_list), on_ui_layer(swatch_list("Swatches", (0, -300, -30))),
                  on_ui_layer(decal_panel("SideDecals", ["Flames", "Stripes"])),
                  on_ui_layer(decal_panel("TopDecals", ["Stripes", "Stars"])), on_ui_layer(dots)])
    return {"roots": [view]}


def popup():
    root = "CarCustomizationSavePopup"
    return {"roots": [on_ui_layer(node(root, components=[{"type": T + "CarCustomizationSavePopupView", "fields": {
        "_confirmButton": ref(root + "/Panel/Confirm", "Tamsel.UI.UIButton"),
        "_backgroundButton": ref(root + "/Background", "Tamsel.UI.UIButton"),
        "_panel": ref(root + "/Panel", T + "EliteUIPanel"),
        "_snapshotRenderer": ref(root + "/Panel/Snapshot", "MeshRenderer")}}], children=[
        button("Background", (0, 0, 20), (1600, 900), MATERIALS + "PopupBackground"),
        node("Panel", components=[{"type": T + "EliteUIPanel", "fields": {
            "m_HiddenPositionDiff": [0, -900, 0], "m_AnimationDuration": 0.3}}], children=[
            part("Snapshot", (0, 40, -10), (420, 420, 2), MATERIALS + "Snapshot"),
            button("Confirm", (0, -250, -20), (160, 80), MATERIALS + "Save")])]))]}


def write(root=RESOURCES):
    out = Output(root)
    entries = []
    for base, type_name, _custom, truck, body, decals in CARS:
        key = base + "Custom"
        out.json(DEFINITIONS + key + ".json", definition(base, truck))
        out.json(DATA + "Vehicles/" + key + "Data.json", car_data(base, type_name, body, decals))
        out.json(TEMPLATES + key + ".json", template(base, body, truck))
        entries.append(catalog_entry("carcustomization", key, key, TEMPLATES + key))
    out.json(DATA + "CarCustomizationManagerData.json", {"type": T + "CarCustomizationManagerData", "fields": {
        "_customCarDatas": [{"resource": DEFINITIONS + base + "Custom"} for base, *_rest in CARS]}})
    out.json("Catalog/CarCustomization.json", {"entries": entries})
    out.json(MATERIALS + "Body.json", ramp_material(0.7))
    out.json(MATERIALS + "Windows.json", ramp_material(0.56))
    out.json(MATERIALS + "Rims.json", ramp_material(0.94))
    out.json(MATERIALS + "Decal.json", {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 1]}})
    out.json(MATERIALS + "Podium.json", plain([0.3, 0.32, 0.38, 1]))
    out.json(MATERIALS + "Button.json", plain([0.95, 0.55, 0.15, 1]))
    out.json(MATERIALS + "Save.json", plain([0.2, 0.75, 0.35, 1]))
    out.json(MATERIALS + "Ring.json", plain([1, 1, 1, 1]))
    out.json(MATERIALS + "PopupBackground.json", plain([0.05, 0.05, 0.08, 1]))
    out.json(MATERIALS + "Snapshot.json", {"shader": "Unlit/Texture", "colors": {"_Color": [1, 1, 1, 1]}})
    for key in PALETTE:
        out.json(MATERIALS + "Swatch" + key + ".json", plain(hexcolour(key)))
    for name, (r, g, b) in DECAL_PICTURES.items():
        out.bytes(DECALS + name + ".png", png(32, 32, lambda x, y, c=(r, g, b): c + (255 if (x + y) % 8 < 5 else 0,)))
        out.bytes(DECALS + name + "Off.png", png(32, 32, lambda x, y, c=(r, g, b): tuple(v // 3 for v in c) + (255,)))
    out.bytes(DECALS + "Blank.png", png(4, 4, lambda x, y: (0, 0, 0, 0)))
    out.json("Scenes/CarCustomization.json", scene())
    out.json("Scenes/CarCustomizationSavePopup.json", popup())
    return out.written
