"""Writes the car selection sample scene (resources/Scenes/CarSelectionSample.json): one player's car card
list and its podium under an orthographic camera (one unit a pixel on a 640x360 screen), opened by the
sample's driver as the car selection screen opens a player's choice, so a tap on a card loads that car onto
the podium. The list is a horizontal row of card items along the screen's lower half; the podium, made
from the car selection podium template and scaled up to screen units, stands at the right.
"""
from .helpers import RESOURCES, Output, ref

CAMERA_Z = -100
CAMERA_SIZE = 180  # half the view's height in units: one unit a pixel at 360 pixels high
LIST_Y = -130  # the list's line; a phone's card sits in the item's first spot, 70 above it
LIST_BEGIN_X = -310
LIST_END_X = 110
PODIUM_POSITION = (220, -40, 0)
PODIUM_SCALE = 40  # the podium template is made in world units
CARD_VISUAL = "Templates/CarSelection/CarCardVisual"
SCROLL_ITEM = "Templates/CarSelection/CarCardScrollItem"
PODIUM = "Templates/CarSelection/CarSelectionPodium"
DISPLAY_EDGES = 4


def camera():
    return {"name": "SampleCamera", "transform": {"localPosition": [0, 0, CAMERA_Z]}, "components": [
        {"type": "Camera", "fields": {
            "orthographic": True, "orthographicSize": CAMERA_SIZE, "nearClipPlane": 0.3, "farClipPlane": 400,
            "depth": 20, "clearFlags": "SolidColor", "backgroundColor": [0.1, 0.12, 0.16, 1]}},
        {"type": "Tamsel.Cameras.CameraSetup", "fields": {"AddToTouchManager": True}}]}


def card_list():
    controller_ref = ref("Player/List/Controller", "RXN.CarSelectionScrollItemController")
    data = {"name": "Data", "components": [
        {"type": "Tamsel.Racing.CarCardScrollData", "fields": {
            "m_ScrollItemAsset_OneRow": {"resource": SCROLL_ITEM},
            "m_CarSelectionUIManager": ref("Player", "Tamsel.Racing.CarSelectionUIManager"),
            "ScrollItemController": controller_ref}}]}
    controller = {"name": "Controller", "components": [
        {"type": "RXN.CarSelectionScrollItemController", "fields": {
            "InitialScrollData": ref("Player/List/Data", "Tamsel.Racing.CarCardScrollData"),
            "BeginClippingPoint": ref("Player/List/Begin", "Transform"),
            "EndClippingPoint": ref("Player/List/End", "Transform"),
            "IsVertical": False, "IsLoopable": False, "SnapItems": True,
            # The containers pass touches on to the cards' buttons, so that a tap selects a card.
            "DetectButtonsInItemContainer": True}}]}
    return {"name": "List", "transform": {"localPosition": [0, LIST_Y, 0]}, "children": [
        data,
        {"name": "Begin", "transform": {"localPosition": [LIST_BEGIN_X, 0, 0]}},
        {"name": "End", "transform": {"localPosition": [LIST_END_X, 0, 0]}},
        controller]}


def player():
    podium = "Player/Podium"
    ui = {
        "m_CarSelectionContext": ref("Player", "Tamsel.Racing.CarSelectionContext"),
        "m_CurrentScrollData": ref("Player/List/Data", "Tamsel.Racing.CarCardScrollData"),
        "m_CarCardVisualPool": ref("Player/Pool", "Tamsel.Racing.CarCardVisualPool"),
        "m_VehicleAnchor": ref(podium + "/VehicleAnchor", "Transform"),
        "m_PodiumCircleRenderer": ref(podium + "/PodiumCircle", "MeshRenderer"),
        "m_CarNameText": ref(podium + "/Nameplate/CarName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_SkinNameText": ref(podium + "/Nameplate/SkinName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_DisplayEdges": [ref(podium + "/Nameplate/DisplayEdge%d" % i, "Tamsel.Racing.CarSelectionDisplayEdge")
                           for i in range(DISPLAY_EDGES)],
    }
    return {"name": "Player", "active": False, "components": [
        {"type": "Tamsel.Racing.CarSelectionContext", "fields": {
            "m_PlayerId": "PLAYER_ONE",
            "m_CarSelectionUIManager": ref("Player", "Tamsel.Racing.CarSelectionUIManager"),
            "m_ScrollItemController": ref("Player/List/Controller",
                                          "RXN.CarSelectionScrollItemController")}},
        {"type": "Tamsel.Racing.CarSelectionUIManager", "fields": ui},
],
        "children": [
            {"name": "Pool", "components": [{"type": "Tamsel.Racing.CarCardVisualPool", "fields": {
                "m_CarCardVisualPrefab": {"resource": CARD_VISUAL, "component": "Tamsel.Racing.CarCardVisual"}}}]},
            card_list(),
            {"name": "Podium", "template": PODIUM, "transform": {
                "localPosition": list(PODIUM_POSITION), "localScale": [PODIUM_SCALE] * 3,
                "localRotation": [15, 35, 0]}}]}


def scene():
    # The driver opens the player once the car catalogue is loaded.
    driver = {"name": "Sample", "components": [{"type": "CarSelectionSample", "fields": {
        "m_CarSelectionContext": ref("Player", "Tamsel.Racing.CarSelectionContext"),
        # The tutorial car, which the list opens on, and the next card's car shown unlocked, so that a tap
        # on that card loads another car.
        "m_UnlockedCars": ["Pelmaro", "Quintrel"]}}]}
    return {"roots": [{"name": "Listener", "components": [{"type": "AudioListener"}]}, camera(), driver, player()]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/CarSelectionSample.json", scene())
    return out.written
