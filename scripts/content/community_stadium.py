"""Writes the world-track stadium (resources/Scenes/CommunityStadium.json), its card-burn animator
(resources/Animation/Stadium/CardBurnTransition.json), the track-is-online popup
(resources/Scenes/TrackIsOnlinePopup.json) and the shake of the track close-up while its bomb is held
(resources/Sequences/Stadium/DeletionShake.json, looped by the close-up's scene-shake player).

The world-track stadium is the stadium of the player's own tracks (the hand-written
resources/Scenes/Stadium.json) with three rows of cards in a vertical scroller: the season's tracks,
this week's world tracks and the player's shared tracks. Each row is the own-track stadium's card
scroller with one card an item and its row's stage type. The states: INITIALIZATION, UPLOAD (the burn
of a card just shared, then IDLE), SEASONAL_SHOW, MARKETING and IDLE.
"""
import copy

from .helpers import RESOURCES, Output, node, ref, renamed_scene, scene_child, source_json

SCENE = "CommunityStadium"
STATE = "Tamsel.Racing.StadiumState"
ROW_HEIGHT = 220  # between the rows' centres
CARD_SIZE = [200, 180, 1]  # a one-card item
BURN_CONTROLLER = "Animation/Stadium/CardBurnTransition"
BURN_LENGTH = 1.0  # seconds of the burn before the card settles
# The screen behind the rows (its centre and size, world units), the height of the back button and the
# sign above it, and the hint that stands in for the shared-track row, below the screen.
FRAME_POSITION = [0, 5, 20]
FRAME_SCALE = [900, 510, 1]
TOP_ROW_Y = 310
HIDE_SHARED_Y = -310
ROWS = (("SeasonalRow", "SEASONAL_TRACKS"), ("WorldRow", "WORLDWIDE"), ("SharedRow", "MY_SHARED_TRACKS"))


def state(name, kind, state_id, next_state=None, fields=None):
    values = {"m_StadiumStateID": state_id, "m_ShowStateIdInEditor": False}
    if next_state:
        values["m_NextState"] = ref(SCENE + "/Context/" + next_state, STATE)
    values.update(fields or {})
    return {"name": name, "layer": 8, "components": [{"type": "Tamsel.Racing." + kind, "fields": values}]}


def one_card_row(stadium_scroller, row, stage_type):
    """The own-track card scroller, renamed under the row, one card an item, of the row's stage type."""
    base = "%s/Rows/Data/%s/Row/Scroller" % (SCENE, row)
    scroller = renamed_scene(copy.deepcopy(stadium_scroller), [("Stadium/Scroller", base)])
    scroller["transform"] = {"localPosition": [0, 0, 0]}
    data = scene_child(scroller, "Data")
    data["components"][0]["fields"]["m_StageType"] = stage_type
    item = scene_child(data, "CardItem")
    cards = scene_child(item, "Cards")
    cards["children"] = [c for c in cards["children"] if c["name"] != "Bottom"]
    scene_child(cards, "Top")["transform"] = {"localPosition": [0, 0, 0]}
    for component in item["components"]:
        if component["type"] == "BoxCollider":
            component["fields"]["size"] = CARD_SIZE
        else:
            component["fields"].pop("m_BottomMapVisual", None)
    surface = scene_child(scroller, "Surface")
    surface["components"][0]["fields"]["size"] = [900, CARD_SIZE[1], 1]
    return scroller


def rows(stadium_scroller):
    entries = []
    for row, stage_type in ROWS:
        path = "%s/Rows/Data/%s" % (SCENE, row)
        entries.append({"name": row, "layer": 8, "components": [
            {"type": "BoxCollider", "fields": {"size": [2000, ROW_HEIGHT, 1]}},
            {"type": "Tamsel.Racing.StadiumVerticalScrollerDataItem", "fields": {
                "ToBeDisplayed": {"ref": path + "/Row"},
                "ItemCollider": ref(path, "BoxCollider"),
                "m_ScrollItemController": ref(path + "/Row/Scroller/Controller",
                                              "Tamsel.UI.Scrollers.ScrollItemController")}}],
            "children": [{"name": "Row", "layer": 8, "children": [one_card_row(stadium_scroller, row, stage_type)]}]})
    controller = ref(SCENE + "/Rows/Controller", "Tamsel.UI.Scrollers.ScrollItemController")
    return {"name": "Rows", "layer": 8, "transform": {"localPosition": [0, 20, 0]}, "children": [
        node("Begin", (0, 364, 0), layer=8), node("End", (0, -364, 0), layer=8),
        {"name": "Controller", "layer": 8, "components": [{"type": "Tamsel.UI.Scrollers.ScrollItemController", "fields": {
            "InitialScrollData": ref(SCENE + "/Rows/Data", "Tamsel.UI.Scrollers.ScrollData"),
            "BeginClippingPoint": ref(SCENE + "/Rows/Begin", "Transform"),
            "EndClippingPoint": ref(SCENE + "/Rows/End", "Transform"),
            "NbItemContainer": 3, "IsVertical": True, "IsLoopable": False, "SnapItems": True}}]},
        {"name": "Surface", "layer": 8, "transform": {"localPosition": [0, 0, -4]}, "components": [
            {"type": "BoxCollider", "fields": {"size": [2000, 728, 1]}},
            {"type": "Tamsel.UI.Scrollers.ScrollTouchController", "fields": {"ScrollItemController": controller}}]},
        {"name": "Data", "layer": 8, "components": [{"type": "Tamsel.UI.Scrollers.ScrollData", "fields": {
            "AutoFeedComponentList": False, "ShouldSortComponentList": False}}], "children": entries},
        node("HideShared", (0, HIDE_SHARED_Y, 0), layer=8, children=[
            {"name": "Label", "layer": 8, "transform": {"localPosition": [0, 0, -1]}, "components": [
                {"type": "TextMesh", "fields": {"m_FontSize": 24, "m_CharacterSize": 10,
                                                "m_Text": "Share a track to see it here", "m_Anchor": "MiddleCenter"}},
                {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}]}])]}


def context():
    row = SCENE + "/Rows/Data/"
    controller = "Tamsel.UI.Scrollers.ScrollItemController"
    states = [("Initialization", "StadiumInitializationState", "INITIALIZATION", "Upload", None),
              ("Upload", "StadiumUploadMapState", "UPLOAD", "Seasonal", {
                  "m_CardTransitionAnimator": ref(SCENE + "/CardTransition/Burn", "Animator"),
                  "m_CardTransitionMapAnchor": ref(SCENE + "/CardTransition/Anchor", "Transform")}),
              ("Seasonal", "StadiumSeasonalState", "SEASONAL_SHOW", "Marketing", None),
              ("Marketing", "StadiumMarketingState", "MARKETING", "Idle", None),
              ("Idle", "CommunityStadiumIdleState", "IDLE", None, None)]
    return {"name": "Context", "layer": 8, "components": [{"type": "Tamsel.Racing.CommunityStadiumContext", "fields": {
        "m_StadiumUIManager": ref(SCENE + "/UI", "Tamsel.Racing.StadiumUIManager"),
        "m_ScrollItemController": ref(row + "WorldRow/Row/Scroller/Controller", controller),
        "m_VerticalScrollItemController": ref(SCENE + "/Rows/Controller", controller),
        "m_MySharedTracksScrollItemController": ref(row + "SharedRow/Row/Scroller/Controller", controller),
        "m_SeasonalScrollItemController": ref(row + "SeasonalRow/Row/Scroller/Controller", controller),
        "m_SeasonalScrollDataItem": ref(row + "SeasonalRow", "Tamsel.Racing.StadiumVerticalScrollerDataItem"),
        "m_StadiumTracksScrollDataItem": ref(row + "WorldRow", "Tamsel.Racing.StadiumVerticalScrollerDataItem"),
        "m_MySharedTracksScrollDataItem": ref(row + "SharedRow", "Tamsel.Racing.StadiumVerticalScrollerDataItem"),
        "m_HideSharedTracksContainer": {"ref": SCENE + "/Rows/HideShared"},
        "m_CommunityScrollerTouchCollider": ref(SCENE + "/Rows/Surface", "BoxCollider"),
        "m_InitialState": ref(SCENE + "/Context/Initialization", STATE),
        "m_States": [ref(SCENE + "/Context/" + s[0], STATE) for s in states]}}],
        "children": [state(name, kind, state_id, nxt, fields) for name, kind, state_id, nxt, fields in states]}


def scene():
    stadium = source_json("Scenes/Stadium.json")["roots"][0]
    prefixes = [("Stadium", SCENE)]
    # The own-track stadium's screen holds one row of two-card items; this one holds two rows of cards,
    # so its screen is as tall as both and the back button and the sign stand above it.
    frame = renamed_scene(copy.deepcopy(scene_child(stadium, "ScreenFrame")), prefixes)
    frame["transform"] = {"localPosition": FRAME_POSITION}
    scene_child(frame, "Frame")["transform"]["localScale"] = FRAME_SCALE
    ui = renamed_scene(copy.deepcopy(scene_child(stadium, "UI")), prefixes)
    for name in ("Back", "Sign"):
        scene_child(ui, name)["transform"]["localPosition"][1] = TOP_ROW_Y
    view = {"name": SCENE, "layer": 8, "components": [
        {"type": "Tamsel.Racing.SceneBackButtonViewComponent"},
        {"type": "Tamsel.Racing.CommunityStadiumView", "fields": {
            "m_StadiumContext": ref(SCENE + "/Context", "Tamsel.Racing.StadiumContext")}}],
        "children": [context(),
                     frame,
                     ui,
                     rows(scene_child(stadium, "Scroller")),
                     node("CardTransition", (0, 0, -5), layer=8, children=[
                         node("Anchor", layer=8),
                         node("Burn", layer=8, active=False, components=[
                             {"type": "Animator", "fields": {"m_Controller": BURN_CONTROLLER}}])])]}
    return {"roots": [view]}


def burn_controller():
    """Idle until "CardBurnTransition"; the burn, then Settled, whose behaviour reports the end."""
    return {"name": "CardBurnTransition",
            "clips": [{"name": "Burn", "length": BURN_LENGTH}, {"name": "Settled", "length": 0.1}],
            "parameters": [{"name": "CardBurnTransition", "type": "Trigger"}],
            "layers": [{"name": "Base Layer", "stateMachine": {"defaultState": "Idle", "states": [
                {"name": "Idle"},
                {"name": "Burn", "motion": "Burn", "transitions": [
                    {"destinationState": "Settled", "hasExitTime": True, "exitTime": 1, "duration": 0}]},
                {"name": "Settled", "motion": "Settled", "behaviours": ["Tamsel.Racing.AnimatorStateMachineBehavior"]}],
                "anyStateTransitions": [{"destinationState": "Burn", "duration": 0, "canTransitionToSelf": False,
                                         "conditions": [{"mode": "If", "parameter": "CardBurnTransition"}]}]}}]}


def online_popup():
    root = "TrackIsOnlinePopup"
    return {"roots": [{"name": root, "layer": 8, "components": [
        {"type": "Tamsel.Racing.TrackIsOnlinePopupView", "fields": {
            "m_UIManager": ref(root + "/UI", "Tamsel.Racing.TrackIsOnlineUIManager")}}], "children": [
        {"name": "UI", "layer": 8, "components": [{"type": "Tamsel.Racing.TrackIsOnlineUIManager", "fields": {
            "m_ConfirmButton": ref(root + "/UI/Confirm", "Tamsel.UI.UIButton"),
            "m_HintUIButtonEffect": ref(root + "/UI/Confirm", "Tamsel.Racing.HintUIButtonEffect"),
            "m_NetworkIcon": ref(root + "/UI/NetworkIcon", "Transform")}}], "children": [
            {"name": "Panel", "layer": 8, "transform": {"localPosition": [0, 0, -8], "localScale": [420, 300, 1]},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Builder/BenchmarkBar"}}},
                            {"type": "MeshRenderer", "fields": {
                                "sharedMaterials": [{"resource": "Materials/Stadium/ScreenFrame"}]}}]},
            {"name": "NetworkIcon", "layer": 8, "transform": {"localPosition": [0, 40, -9], "localScale": [1, 1, 1]},
             "children": [{"name": "Label", "layer": 8, "components": [
                 {"type": "TextMesh", "fields": {"m_FontSize": 32, "m_CharacterSize": 10, "m_Text": "ONLINE",
                                                 "m_Anchor": "MiddleCenter"}},
                 {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}]}]},
            {"name": "Confirm", "layer": 8, "transform": {"localPosition": [0, -90, -10]}, "components": [
                {"type": "BoxCollider", "fields": {"size": [160, 60, 1]}},
                {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface2"}},
                {"type": "Tamsel.Racing.HintUIButtonEffect"}], "children": [
                {"name": "Label", "layer": 8, "transform": {"localPosition": [0, 0, -1]}, "components": [
                    {"type": "TextMesh", "fields": {"m_FontSize": 28, "m_CharacterSize": 10, "m_Text": "OK",
                                                    "m_Anchor": "MiddleCenter"}},
                    {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}]}]}]}]}]}


SHAKE = "Sequences/Stadium/DeletionShake"
SHAKE_STEP = 0.05  # seconds between the shake's extremes
SHAKE_OFFSETS = (0, 6, -6, 4, -4, 6, -6, 0)  # the close-up's x, world units


def deletion_shake():
    """The close-up's screen shaken sideways, a loop of SHAKE_STEP * 7 seconds."""
    length = SHAKE_STEP * (len(SHAKE_OFFSETS) - 1)
    keys = [[round(i * SHAKE_STEP, 3), x, 0, 0] for i, x in enumerate(SHAKE_OFFSETS)]
    return {"name": "DeletionShake", "duration": round(length, 3), "tracks": [
        {"kind": "AnimationTrack", "name": "Screen", "clips": [{"start": 0, "duration": round(length, 3), "clip": {
            "name": "DeletionShake", "length": round(length, 3), "curves": [
                {"path": "", "type": "Transform", "property": "localPosition.x", "keys": keys}]}}]}]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/%s.json" % SCENE, scene())
    out.json(BURN_CONTROLLER + ".json", burn_controller())
    out.json("Scenes/TrackIsOnlinePopup.json", online_popup())
    out.json(SHAKE + ".json", deletion_shake())
    return out.written
