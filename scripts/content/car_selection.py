"""Writes car selection's templates under resources/Templates/CarSelection/:

- CarCardVisual.json, one card: its button and collider, the grey card back,
  the car's picture, the edge holder with four edge slots (icon and
  background each) in the unlocked-edges container, the locked-edges
  container, the other player's lock and the "new" badge, all sprites of the
  CarCards atlas (UI/Atlases/CarCards);
- CarCardScrollItem.json, one scroll item of a car list: its collider and two
  card spots (one card sits in the first on a phone, two on a 4:3 screen);
- CarSelectionPodium.json, one player's podium, which the car selection
  screens place: the vehicle anchor the chosen car is parented to, the
  podium circle, the nameplate's car and skin names and four display edges.
"""
from .helpers import RESOURCES, Output, ref

ATLAS = {"resource": "UI/Atlases/CarCards"}
CARD_VISUAL_PATH = "Templates/CarSelection/CarCardVisual"
SCROLL_ITEM_PATH = "Templates/CarSelection/CarCardScrollItem"
PODIUM_PATH = "Templates/CarSelection/CarSelectionPodium"
GUI_LAYER = 8  # the screens' interface layer, the one the GUI camera draws and hit-tests
CARD_SIZE = (96, 128)
EDGE_SLOTS = 4


def sprite(name, current, position=(0, 0, 0), active=True):
    node = {"name": name, "transform": {"localPosition": list(position)},
            "components": [{"type": "Tamsel.Sprites.TamselSprite",
                            "fields": {"_atlasData": ATLAS, "_currentSprite": current}}]}
    if not active:
        node["active"] = False
    return node


def card_visual():
    slots = []
    for i in range(EDGE_SLOTS):
        x = -36 + 24 * i
        slots.append(sprite("EdgeBackground%d" % i, "UI_Boost", (x, 0, -0.1)))
        slots.append(sprite("Edge%d" % i, "UI_Icon_Boost", (x, 0, -0.2)))
    holder = sprite("EdgeHolder", "UI_CarCard_4Edge_GS", (0, -48, -0.5))
    unlocked = {"name": "UnlockedEdges", "transform": {"localPosition": [0, -48, -0.6]}, "children": slots}
    locked = {"name": "LockedEdges", "transform": {"localPosition": [0, -48, -0.6]}, "active": False}
    lock = sprite("AlreadySelectedLock", "UI_CarCard_LockP1", (0, 0, -8), active=False)
    new = sprite("NewBadge", "UI_CarCard_LockP2", (40, 56, -8), active=False)
    fields = {
        "m_CardButton": ref("", "Tamsel.UI.UIButton"),
        "m_CardBackground": ref("Background", "Tamsel.Sprites.TamselSprite"),
        "m_CardCarSprite": ref("CarPicture", "Tamsel.Sprites.TamselSprite"),
        "m_AlreadySelectedLock": ref("AlreadySelectedLock", "Tamsel.Sprites.TamselSprite"),
        "m_EdgeHolder": ref("EdgeHolder", "Tamsel.Sprites.TamselSprite"),
        "_newIcon": {"ref": "NewBadge"},
        "m_UnlockedEdgesContainer": {"ref": "UnlockedEdges"},
        "m_LockedEdgesContainer": {"ref": "LockedEdges"},
        "m_CarEdges": [ref("UnlockedEdges/Edge%d" % i, "Tamsel.Sprites.TamselSprite") for i in range(EDGE_SLOTS)],
        "m_CarEdgeBackgrounds": [ref("UnlockedEdges/EdgeBackground%d" % i, "Tamsel.Sprites.TamselSprite")
                                 for i in range(EDGE_SLOTS)],
    }
    return {"name": "CarCardVisual", "components": [
        {"type": "BoxCollider", "fields": {"size": [CARD_SIZE[0], CARD_SIZE[1], 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ButtonFire"}}},
        {"type": "Tamsel.Racing.CarCardVisual", "fields": fields}],
        "children": [sprite("Background", "UI_CarCard_Grayscale"),
                     sprite("CarPicture", "CarSelection_Pelmaro", (0, 0, -7)),
                     holder, unlocked, locked, lock, new]}


def scroll_item():
    spots = [{"name": "CardSpot%d" % i, "transform": {"localPosition": [0, 70 - 140 * i, 0]}} for i in range(2)]
    # Hidden until a container shows the item: only the items on screen borrow card visuals.
    displayed = {"name": "ToBeDisplayed", "active": False, "components": [
        {"type": "Tamsel.Racing.CarCardToBeDisplayed",
         "fields": {"m_CardSpots": [ref("ToBeDisplayed/CardSpot%d" % i, "Transform") for i in range(2)]}}],
        "children": spots}
    return {"name": "CarCardScrollItem", "components": [
        {"type": "BoxCollider", "fields": {"size": [CARD_SIZE[0] * 1.3, CARD_SIZE[1] * 1.3, 1]}},
        {"type": "Tamsel.Racing.CarCardScrollDataItem", "fields": {
            "ToBeDisplayed": {"ref": "ToBeDisplayed"},
            "ItemCollider": ref("", "BoxCollider"),
            "m_CarCardToBeDisplayed": ref("ToBeDisplayed", "Tamsel.Racing.CarCardToBeDisplayed")}}],
        "children": [displayed]}


def display_edge(index):
    x = -1.5 + index
    return {"name": "DisplayEdge%d" % index, "transform": {"localPosition": [x, 0, 0], "localScale": [0.01, 0.01, 0.01]},
            "components": [
                {"type": "BoxCollider", "fields": {"size": [24, 24, 1]}},
                {"type": "Tamsel.Racing.EliteUIButton", "fields": {}},
                {"type": "Tamsel.Racing.CarSelectionDisplayEdge", "fields": {
                    "m_EdgeButton": ref("Nameplate/DisplayEdge%d" % index, "Tamsel.Racing.EliteUIButton"),
                    "m_EdgeSprite": ref("Nameplate/DisplayEdge%d/Icon" % index, "Tamsel.Sprites.TamselSprite"),
                    "m_EdgeSpriteBackground": ref("Nameplate/DisplayEdge%d/Background" % index,
                                                  "Tamsel.Sprites.TamselSprite")}}],
            "children": [sprite("Background", "UI_Boost"), sprite("Icon", "UI_Icon_Boost", (0, 0, -0.1))]}


def text(name, y, size):
    return {"name": name, "transform": {"localPosition": [0, y, 0]}, "components": [
        {"type": "MeshText", "fields": {"m_Text": "", "m_FontSize": size}},
        {"type": "Tamsel.UI.Components.Text.LocalizedText", "fields": {}}]}


def podium():
    circle = {"name": "PodiumCircle", "transform": {"localScale": [3, 0.2, 3]}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Samples/PlainGreen"}]}}]}
    anchor = {"name": "VehicleAnchor", "transform": {"localPosition": [0, 0.2, 0]}}
    nameplate = {"name": "Nameplate", "transform": {"localPosition": [0, -0.6, -1.5]},
                 "children": [text("CarName", 0.3, 4), text("SkinName", 0.0, 3)] +
                 [display_edge(i) for i in range(4)]}
    return {"name": "CarSelectionPodium", "children": [circle, anchor, nameplate]}


def on_gui_layer(node):
    node["layer"] = GUI_LAYER
    for child in node.get("children", []):
        on_gui_layer(child)
    return node


def write(root=RESOURCES):
    out = Output(root)
    out.json(CARD_VISUAL_PATH + ".json", on_gui_layer(card_visual()))
    out.json(SCROLL_ITEM_PATH + ".json", on_gui_layer(scroll_item()))
    out.json(PODIUM_PATH + ".json", on_gui_layer(podium()))
    return out.written
