"""Writes the builder's piece-tray controller templates for tablets and phones
(resources/Templates/Builder/Tray/GridTrayController_Tablet and
GridTrayController_Phone): the controller, its sliding tray panel (hidden at
start) with the background the tabs tint and its recycling list (entries,
clipping points, drag-out cells, touch surface, the selector), the tab panel with one tab per
tray type (body, icon and its pressed face, badge, a theme character, the pulse of new items) and the
tray data generator with one mapping asset per theme. The two differ in how
far the panels slide and how long they take. Beside them it writes the list's
entry and item templates (resources/BuilderMode/Tray/Prefabs/).
"""
import json

from .helpers import RESOURCES, SOURCE, Output, ref

ROOT = "GridTrayController"
# The later themes have no pieces of their own yet: their cards open the default pieces.
THEME_MAPPINGS = (("DEFAULT", "DataAssets/Builder/GridTrayMappingDataAsset"),
                  ("DINO", "DataAssets/Builder/GridTrayMappingDataAsset_DINO"),
                  *((theme, "DataAssets/Builder/GridTrayMappingDataAsset")
                    for theme in ("ATLANTIS", "SKYVANE", "FROSTLINGS", "QUIVLETS", "KRAGGEN_DROME")))
DEVICES = {"Tablet": {"slide": -180, "duration": 0.3}, "Phone": {"slide": -220, "duration": 0.25}}


def panel(name, type_name, device, extra=None):
    fields = {"m_HiddenAtStart": True, "m_HiddenPositionDiff": [0, device["slide"], 0],
              "m_AnimationDuration": device["duration"]}
    fields.update(extra or {})
    return {"name": name, "components": [{"type": type_name, "fields": fields}]}


ATLAS = {"resource": "UI/Atlases/TrayTabs"}
GUI_LAYER = 8  # what the interface camera draws and touches
# Tray type, icon sprite; the tabs stand in this order from the left.
TABS = (("BASIC_GRID_OBJECTS", "Tab_Basic"), ("EPIC_GRID_OBJECTS", "Tab_Epic"), ("DECORATIONS", "Tab_Decorations"),
        ("TERRAINS", "Tab_Terrains"), ("CARS", "Tab_Cars"))
TAB_SPACING = 104


def sprite(name, image, position=(0, 0, 0), scale=(1, 1, 1), active=True):
    node = {"name": name, "layer": GUI_LAYER, "transform": {"localPosition": list(position), "localScale": list(scale)},
            "components": [{"type": "Tamsel.Sprites.TamselSprite",
                            "fields": {"_atlasData": ATLAS, "_currentSprite": image}}]}
    if not active:
        node["active"] = False
    return node


def pulse(path, size, interval, depth):
    """The idle pulse of a tab or an item: two rings growing out of the middle one after the other and a
    blinking highlight over it, every interval seconds while it runs (nothing shows until it is started).
    `path` is the node's path from the template's root, `size` the covered area in the atlas's units, `depth`
    how far behind the node the highlight stands (the rings a little further)."""
    width, height = size
    cover = (width / 160.0, height / 32.0, 1)  # "Tray_Back" is 160 x 32

    def ring(name):
        shown = sprite("Sprite", "Tray_Back", scale=cover, active=False)
        return {"name": name, "layer": GUI_LAYER, "transform": {"localPosition": [0, 0, depth + 0.5]},
                "components": [{"type": "Tamsel.Racing.PulsingSprite", "fields": {
                    "m_PulseSprite": ref("%s/%s/Sprite" % (path, name), "Tamsel.Sprites.TamselSprite"),
                    "m_FinalScale": [cover[0] * 1.3, cover[1] * 1.3, 1], "m_AnimationDuration": 0.8,
                    "m_FadeDuration": 0.5}}],
                "children": [shown]}
    highlight = sprite("Highlight", "Tray_Back", (0, 0, depth), cover, active=False)
    return {"name": "Pulse", "layer": GUI_LAYER, "components": [
        {"type": "Tamsel.Racing.PulsingSpriteUIButtonEffects", "fields": {
            "m_IdleHintTimeInterval": interval,
            "m_CustomEffectObject": {"ref": path + "/Highlight"},
            "m_PulsingSprite1": ref(path + "/RingA", "Tamsel.Racing.PulsingSprite"),
            "m_PulsingSprite2": ref(path + "/RingB", "Tamsel.Racing.PulsingSprite"),
            "m_ObjectToggleOnOFFInterval": 0.25, "m_IntervalBetweenPulsingSprites": 0.35}}],
        "children": [highlight, ring("RingA"), ring("RingB")]}


def tab(index, tray_type, icon):
    name = "Tab_" + tray_type
    base = "Tabs/" + name
    body = sprite("Body", "Tab_Back", (0, 0, 1))
    body["children"] = [sprite("Icon", icon, (0, 0, -1)), sprite("Badge", "Tab_Badge", (34, 22, -2), active=False),
                        sprite("Character", "Tab_Character", (-26, 0, -2), active=False)]
    button = {"name": "Button", "layer": GUI_LAYER, "components": [
        {"type": "BoxCollider", "fields": {"size": [96, 64, 1]}},
        {"type": "Tamsel.Racing.ScalableIconButton", "fields": {
            "_touchPriority": "Interface2",
            "IconSprite": ref(base + "/Body/Icon", "Tamsel.Sprites.TamselSprite"),
            "IconObject": ref(base + "/Body/Icon", "Transform"),
            "m_IconLocalScale": [0.9, 0.9, 1]}}]}
    fields = {
        "m_UIButton": ref(base + "/Button", "Tamsel.Racing.ScalableIconButton"),
        "m_UIPanel": ref(base, "Tamsel.Racing.EliteUIPanel"),
        "m_ButtonVisual": ref(base + "/Body", "Transform"),
        "m_ButtonIcon": ref(base + "/Body/Icon", "Transform"),
        "m_ButtonCharacterIcon": ref(base + "/Body/Character", "Transform"),
        "m_ButtonContainer": ref(base, "Transform"),
        "m_NewItemIcon": {"ref": base + "/Body/Badge"},
        "m_PulsingEffects": ref(base + "/Pulse", "Tamsel.Racing.PulsingSpriteUIButtonEffects"),
        "m_TrayType": tray_type,
        "m_MoveTabOnSelected": True, "m_SelectedLocalPosition": [0, 10, 1], "m_UnselectedLocalPosition": [0, 0, 1],
        "m_MoveTabIconOnSelected": True, "m_IconSelectedLocalPosition": [0, 2, -1],
        "m_IconUnselectedLocalPosition": [0, 0, -1],
        "m_ScaleTabIconOnSelected": True, "m_IconSelectedScale": 1.15, "m_IconUnselectedScale": 1.0}
    return {"name": name, "layer": GUI_LAYER, "transform": {"localPosition": [index * TAB_SPACING, 0, 0]},
            "components": [{"type": "Tamsel.Racing.TrayTab", "fields": fields},
                           {"type": "Tamsel.Racing.EliteUIPanel",
                            "fields": {"m_HiddenPositionDiff": [0, -90, 0], "m_AnimationDuration": 0.2}}],
            "children": [body, button, pulse(base + "/Pulse", (96, 64), 4, 0.5)]}


def tab_panel(device):
    node = panel("Tabs", "Tamsel.Racing.TrayTabPanel", device, {
        "m_TrayTabs": [ref("Tabs/Tab_" + tray_type, "Tamsel.Racing.TrayTab") for tray_type, _ in TABS],
        "m_TrayBGSprites": [ref("GridTray/Background", "Tamsel.Sprites.TamselSprite")]})
    node["transform"] = {"localPosition": [-2 * TAB_SPACING, 120, 0]}
    node["children"] = [tab(i, tray_type, icon) for i, (tray_type, icon) in enumerate(TABS)]
    return node


def template(device):
    generator = {"name": "Generator", "components": [{"type": "Tamsel.Racing.GridTrayDataGenerator", "fields": {
        "m_TrayData": [{"m_Theme": theme, "m_GridTrayDataAsset": {"resource": path}}
                       for theme, path in THEME_MAPPINGS]}}]}
    return {"name": ROOT, "layer": GUI_LAYER, "transform": {"localPosition": [0, -500, 0]}, "components": [{"type": "Tamsel.Racing.GridTrayController", "fields": {
        "m_GridTray": ref("GridTray", "Tamsel.Racing.GridTray"),
        "m_TrayTabPanel": ref("Tabs", "Tamsel.Racing.TrayTabPanel"),
        "m_GridTrayDataGenerator": ref("Generator", "Tamsel.Racing.GridTrayDataGenerator")}}],
        "children": [tray_panel(device), tab_panel(device), generator]}


LIST = "GridTray/List"
LIST_CONTROLLER = "Tamsel.Racing.GridScrollItemController"
LIST_HALF_WIDTH = 460
PREFABS = "BuilderMode/Tray/Prefabs/"


def tray_list():
    def node(name, position=(0, 0, 0), components=(), active=True):
        made = {"name": name, "layer": GUI_LAYER, "transform": {"localPosition": list(position)},
                "components": list(components)}
        if not active:
            made["active"] = False
        return made
    controller = {"type": LIST_CONTROLLER, "fields": {
        "InitialScrollData": ref(LIST + "/Data", "Tamsel.UI.Scrollers.ScrollData"),
        "BeginClippingPoint": ref(LIST + "/Begin", "Transform"),
        "EndClippingPoint": ref(LIST + "/End", "Transform"),
        "IsVertical": False, "_layerMask": "GUI", "NbItemContainer": 8, "TouchPriority": "Interface4",
        # A flick glides on; the onboarding spins the list a full turn.
        "ScrollBehaviourType": "Momentum",
        "ItemContainersManager": ref(LIST + "/Containers", "Tamsel.Racing.GridTrayItemContainerManager"),
        "m_TrayItemDataDataAsset": {"resource": "DataAssets/Builder/TrayItemDataDataAsset"},
        "m_TraySelector": {"ref": LIST + "/Selector"},
        "m_ScrollTouchCollider": ref(LIST + "/Surface", "BoxCollider"),
        "m_UnusedTrayItemContainer": ref(LIST + "/Unused", "Transform"),
        "m_GridTrayItemManager": ref(LIST + "/Manager", "Tamsel.Racing.GridTrayItemManager")}}
    surface = {"type": "Tamsel.UI.Scrollers.ScrollTouchController",
               "fields": {"ScrollItemController": ref(LIST + "/Controller", LIST_CONTROLLER)}}
    return {"name": "List", "layer": GUI_LAYER, "children": [
        node("Data", components=[{"type": "Tamsel.UI.Scrollers.ScrollData",
                                  "fields": {"AutoFeedComponentList": False, "ShouldSortComponentList": False}}]),
        node("Begin", (-LIST_HALF_WIDTH, 0, 0)), node("End", (LIST_HALF_WIDTH, 0, 0)),
        node("Containers", components=[{"type": "Tamsel.Racing.GridTrayItemContainerManager"}]),
        node("Controller", components=[controller]),
        node("Manager", components=[{"type": "Tamsel.Racing.GridTrayItemManager", "fields": {
            "m_GridScrollItemController": ref(LIST + "/Controller", LIST_CONTROLLER)}}]),
        dict(node("Surface", (0, 0, -2), [{"type": "BoxCollider", "fields": {"size": [2 * LIST_HALF_WIDTH, 160, 1]}},
                                          surface]), layer=GUI_LAYER),
        sprite("Selector", "Tab_Badge", (0, -70, -3), active=False),
        node("Unused", active=False)]}


def tray_panel(device):
    node = panel("GridTray", "Tamsel.Racing.GridTray", device, {
        "m_ScrollItemController": ref(LIST + "/Controller", LIST_CONTROLLER),
        "m_ScrollTouchController": ref(LIST + "/Surface", "Tamsel.UI.Scrollers.ScrollTouchController")})
    node["children"] = [sprite("Background", "Tray_Back", (0, 0, 2), (6.4, 5, 1)), tray_list()]
    return node


TILE_MATERIAL = "Materials/Tray/Tile"
TILE_COLOURS = {"TileA": (0.80, 0.80, 0.76), "TileB": (0.72, 0.74, 0.70)}


def track_parts(name):
    """A track container's own parts: the one-tile collider of a 1 x 1 piece, the parent of the tiles a
    larger piece stands on (tiles 10 apart, scaled to the tray's units), the bottom tiles to pick from
    (inactive templates) and the anchor the count hangs from."""
    tiles = [{"name": tile, "layer": GUI_LAYER, "active": False, "transform": {"localScale": [9.6, 1, 9.6]},
              "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                             {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": TILE_MATERIAL + tile[-1]}]}}]}
             for tile in TILE_COLOURS]
    fields = {"m_1x1TrackCollider": ref("%s/OneTile" % name, "BoxCollider"),
              "m_TileParent": ref("%s/Tiles" % name, "Transform"),
              "m_ItemCountCornerAnchor": ref("%s/Anchor" % name, "Transform"),
              "m_BottomTiles": [{"ref": "%s/BottomTiles/%s" % (name, tile)} for tile in TILE_COLOURS]}
    children = [{"name": "OneTile", "layer": GUI_LAYER, "active": False,
                 "components": [{"type": "BoxCollider", "fields": {"size": [90, 80, 1]}}]},
                {"name": "Tiles", "layer": GUI_LAYER, "active": False,
                 "transform": {"localPosition": [0, -40, 4], "localScale": [4.5, 4.5, 4.5]}},
                {"name": "BottomTiles", "layer": GUI_LAYER, "children": tiles}]
    return fields, children


def container(name, type_name, frame=False, track=False):
    """A container visual (inactive: the item copies the one of its tray type): its bounds, the count of
    copies left at its lower right, the new-item badge and its idle pulse and, for a car, the frame shown
    while it is out;
    a track piece's also its tiles."""
    count = {"name": "Count", "layer": GUI_LAYER, "active": False,
             "transform": {"localPosition": [-9, 10, -3] if track else [36, -30, -3]},
             "components": [{"type": "TextMesh", "fields": {"m_FontSize": 28, "m_CharacterSize": 10,
                                                            "m_Text": "0", "m_Anchor": "MiddleCenter"}}]}
    fields = {"m_BoundsCollider": ref(name, "BoxCollider"),
              "m_ItemCountText": ref("%s/%sCount" % (name, "Anchor/" if track else ""), "TextMesh"),
              "m_NewItemTray": {"ref": "%s/Badge" % name},
              "m_PulsingEffects": ref("%s/Pulse" % name, "Tamsel.Racing.PulsingSpriteUIButtonEffects")}
    children = [sprite("Badge", "Tab_Badge", (36, 30, -3), active=False), pulse("%s/Pulse" % name, (90, 80), 4, 6)]
    if track:
        parts, own = track_parts(name)
        fields.update(parts)
        children += own + [{"name": "Anchor", "layer": GUI_LAYER, "transform": {"localPosition": [45, -40, 0]},
                            "children": [count]}]
    else:
        children.insert(0, count)
    if frame:
        fields["m_SelectedVisualContainer"] = {"ref": "%s/Frame" % name}
        children.append(sprite("Frame", "Tab_Character", (0, -40, -2), (3, 0.4, 1), active=False))
    return {"name": name, "layer": GUI_LAYER, "active": False,
            "components": [{"type": "BoxCollider", "fields": {"size": [90, 80, 1]}},
                           {"type": type_name, "fields": fields}],
            "children": children}


def item_templates():
    entry = {"name": "GridScrollDataItemTemplate", "layer": GUI_LAYER,
             "components": [{"type": "Tamsel.Racing.GridScrollDataItem"}]}
    item = {"name": "TrayItemTemplate", "layer": GUI_LAYER, "components": [
        {"type": "BoxCollider"},
        {"type": "Tamsel.Racing.TrayItem", "fields": {
            "m_BoxCollider": ref("", "BoxCollider"), "m_TrayItemVisual": ref("", "Tamsel.Racing.TrayItemVisual"),
            "m_TrackItemContainerVisual": {"ref": "TrackContainer"},
            "m_PaintItemContainerVisual": {"ref": "PaintContainer"},
            "m_CarItemContainerVisual": {"ref": "CarContainer"}}},
        {"type": "Tamsel.Racing.TrayItemVisual", "fields": {
            "m_VisualContainer": ref("VisualContainer", "Transform"),
            "m_RotatedVisualContainer": ref("VisualContainer/Rotated", "Transform")}}],
        "children": [{"name": "VisualContainer", "layer": GUI_LAYER,
                      "children": [{"name": "Rotated", "layer": GUI_LAYER}]},
                     container("TrackContainer", "Tamsel.Racing.TrackTrayItemContainerVisual", track=True),
                     container("PaintContainer", "Tamsel.Racing.PaintTrayItemContainerVisual"),
                     container("CarContainer", "Tamsel.Racing.CarTrayItemContainerVisual", frame=True)]}
    # The placeholder a piece pulled out of the tray is while the piece loads.
    proxy = {"name": "ProxyGridObject", "components": [
        {"type": "Tamsel.Racing.ProxyGridObject", "fields": {
            "m_ItemID": "ProxyGridObject", "m_PlacementStyle": "SNAP_TO_GRID",
            "m_TrackGrid": ref("", "Tamsel.Racing.TrackGrid"),
            "m_TouchHandler": ref("", "Tamsel.Racing.Grids.GridObjectTouchHandler")}},
        {"type": "Tamsel.Racing.TrackGrid", "fields": {
            "m_GridUnit": 10, "m_GridSizeX": 1, "m_GridSizeZ": 1, "m_TilePlacementFlags": ["NONE"],
            "m_TouchHandler": ref("", "Tamsel.Racing.Grids.GridObjectTouchHandler")}},
        {"type": "Tamsel.Racing.Grids.GridObjectTouchHandler", "fields": {"m_BoundsCollider": ref("", "BoxCollider")}},
        {"type": "BoxCollider", "fields": {"size": [10, 1, 10], "center": [0, 0.5, 0]}}]}
    return {"GridScrollDataItemTemplate": entry, "TrayItemTemplate": item, "ProxyGridObject": proxy}


def tray_items():  # their pictures are item_pictures.py's
    """Every item id of the themes' mappings with its tray type, the first listing kept."""
    seen = {}
    for _, path in THEME_MAPPINGS:
        mapping = json.loads((SOURCE / (path + ".json")).read_text())
        for entry in mapping["fields"]["m_GridTrayMappingEntries"]:
            for item in entry.get("m_ItemIds", []):
                seen.setdefault(item, entry["m_TrayType"])
    return seen


def write(root=RESOURCES):
    out = Output(root)
    for name, device in DEVICES.items():
        out.json("Templates/Builder/Tray/GridTrayController_%s.json" % name, template(device))
    for name, document in item_templates().items():
        out.json(PREFABS + name + ".json", document)
    for tile, (r, g, b) in TILE_COLOURS.items():
        out.json(TILE_MATERIAL + tile[-1] + ".json", {"shader": "Unlit/Color", "colors": {"_Color": [r, g, b, 1]}})
    return out.written
