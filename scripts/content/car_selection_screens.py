"""Writes the car selection screens under resources/Scenes/ and the card hint template:

- CarSelection.json and CarSelectionMultiplayer.json, the screens after a track (one player, two players
  side by side), CommunityCarSelection.json and CommunityCarSelectionMultiplayer.json after a world track,
  EndlessRunnerCarSelection.json, DestroyerCarSelection.json (the monster trucks') and RaceChallengeCarSelection.json;
- MultiplayerOnboardingPopup.json, the two-player explainer over the two-player screens;
- Templates/CarSelection/CarCardHint.json, the pulsing hint the onboarding puts on a card.

Each screen lies on the GUI layer in the GUI camera's units (768 high); a podium camera draws the cars
on the players' layers ("RaceCam", "RaceCam2") over it. A player is a selection context with its UI
manager, its card pool and list, its podium (the car selection podium template) and its buttons; the
context's states run FTUX, POST_RACE_FTUX, IDLE. Screens that race carry the versus screen as their
custom loading screen and a portrait rig for the car renders.
"""
from .car_selection import CARD_VISUAL_PATH, PODIUM_PATH, SCROLL_ITEM_PATH
from .helpers import RESOURCES, Output, ref

GUI = 8
CARD_HINT = "Templates/CarSelection/CarCardHint"
VERSUS = "LoadingScreen/Prefabs/RacingModeLoadingScreen"
PODIUM_SCALE = 80
VIDEO = "Videos/TwoPlayerExplainer"
ONE_PLAYER_VO = "CAR_SELECTION_1P_ENTRANCE_RANDOM"


def gui(node):
    """The node and everything under it on the GUI layer."""
    node["layer"] = GUI
    for child in node.get("children", []):
        gui(child)
    return node


def text(name, key, position, size=32, localized=True):
    """A label: the text of a localisation key, or (not localized) a sign that reads the same in every
    locale, shown as it stands."""
    components = [{"type": "TextMesh", "fields": {"m_FontSize": size, "m_CharacterSize": 10, "m_Text": key,
                                                  "m_Anchor": "MiddleCenter"}}]
    if localized:
        components.append({"type": "Tamsel.UI.Components.Text.LocalizedText",
                           "fields": {"LocalizedKey": key, "TextColor": [1, 1, 1, 1]}})
    return {"name": name, "transform": {"localPosition": list(position)}, "components": components}


def button(name, position, size, label, localized=True, face="Button_Up"):
    """A button with its label on a coloured face of the buttons' atlas, stretched over its touch area."""
    face_scale = [round(size[0] / 118.0, 2), round(size[1] / 46.5, 2), 1]
    return {"name": name, "transform": {"localPosition": list(position)}, "components": [
        {"type": "BoxCollider", "fields": {"size": [size[0], size[1], 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface2"}}],
        "children": [
            {"name": "Face", "transform": {"localPosition": [0, 0, 0.5], "localScale": face_scale}, "components": [
                {"type": "Tamsel.Sprites.TamselSprite", "fields": {
                    "_atlasData": {"resource": "UI/Atlases/Buttons"}, "_currentSprite": face}}]},
            text("Label", label, (0, 0, -1), localized=localized)]}


def panel(name, position, hidden_offset, child, button_path):
    return {"name": name, "transform": {"localPosition": list(position)}, "components": [
        {"type": "Tamsel.Racing.EliteUIPanel", "fields": {
            "m_HiddenPositionDiff": list(hidden_offset), "m_AnimationDuration": 0.3,
            "m_UIButtons": [ref(button_path, "Tamsel.UI.UIButton")]}}],
        "children": [child]}


def player(root, name, seat, layout, other=None, challenge=False):
    """One player's context, UI manager, pool, list, podium and buttons under the screen's root."""
    base = "%s/%s" % (root, name)
    podium = base + "/Podium"
    list_y, begin_x, end_x, podium_at, race_at, back_at = layout
    ui = {
        "m_CarSelectionContext": ref(base, "Tamsel.Racing.CarSelectionContext"),
        "m_CurrentScrollData": ref(base + "/List/Data", "Tamsel.Racing.CarCardScrollData"),
        "m_CarCardVisualPool": ref(base + "/Pool", "Tamsel.Racing.CarCardVisualPool"),
        "m_VehicleAnchor": ref(podium + "/VehicleAnchor", "Transform"),
        "m_PodiumCircleRenderer": ref(podium + "/PodiumCircle", "MeshRenderer"),
        "m_CarNameText": ref(podium + "/Nameplate/CarName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_SkinNameText": ref(podium + "/Nameplate/SkinName", "Tamsel.UI.Components.Text.LocalizedText"),
        "m_DisplayEdges": [ref(podium + "/Nameplate/DisplayEdge%d" % i, "Tamsel.Racing.CarSelectionDisplayEdge")
                           for i in range(4)],
        "m_RaceButton": ref(race_at[0], "Tamsel.UI.UIButton"),
        "m_RaceButtonPanel": ref(race_at[1], "Tamsel.Racing.EliteUIPanel"),
        "m_BackButton": ref(base + "/BackPanel/BackButton", "Tamsel.UI.UIButton"),
        "m_BackButtonPanel": ref(base + "/BackPanel", "Tamsel.Racing.EliteUIPanel"),
    }
    if other is not None:
        ui["m_OtherPlayerScrollData"] = ref("%s/%s/List/Data" % (root, other), "Tamsel.Racing.CarCardScrollData")
    manager = "Tamsel.Racing.RaceChallengeCarSelectionUIManager" if challenge else "Tamsel.Racing.CarSelectionUIManager"
    if challenge:
        ui["m_CurrentEdgeSprite"] = ref(root + "/EdgeBanner", "Tamsel.Sprites.TamselSprite")
    context = {"m_PlayerId": seat,
               "m_CarSelectionUIManager": ref(base, manager),
               "m_ScrollItemController": ref(base + "/List/Controller", "RXN.CarSelectionScrollItemController"),
               "m_InitialState": ref(base + "/States/Ftux", "Tamsel.Racing.FtuxCarSelectionState"),
               "m_UseEngineUpdate": True, "m_StartMachineOnInitialize": False}
    if other is not None:
        context["m_OtherCarSelectionContext"] = ref("%s/%s" % (root, other), "Tamsel.Racing.CarSelectionContext")
    states = {"name": "States", "children": [
        {"name": "Ftux", "components": [{"type": "Tamsel.Racing.FtuxCarSelectionState", "fields": {
            "m_CarSelectionStateID": "FTUX", "m_CarCallToActionTemplate": {"resource": CARD_HINT},
            "m_NextState": ref(base + "/States/PostRaceFtux", "Tamsel.Racing.CarSelectionPostRaceFtuxState")}}]},
        {"name": "PostRaceFtux", "components": [{"type": "Tamsel.Racing.CarSelectionPostRaceFtuxState", "fields": {
            "m_CarSelectionStateID": "POST_RACE_FTUX",
            "m_NextState": ref(base + "/States/Idle", "Tamsel.Racing.CarSelectionState")}}]},
        {"name": "Idle", "components": [
            {"type": "Tamsel.Racing.CarSelectionState", "fields": {"m_CarSelectionStateID": "IDLE"}}]}]}
    context["m_States"] = [ref(base + "/States/Ftux", "Tamsel.Racing.FtuxCarSelectionState"),
                           ref(base + "/States/PostRaceFtux", "Tamsel.Racing.CarSelectionPostRaceFtuxState"),
                           ref(base + "/States/Idle", "Tamsel.Racing.CarSelectionState")]
    data = {"name": "Data", "components": [
        {"type": "Tamsel.Racing.CarCardScrollData", "fields": {
            "m_ScrollItemAsset_OneRow": {"resource": SCROLL_ITEM_PATH},
            "m_CarSelectionUIManager": ref(base, manager),
            "ScrollItemController": ref(base + "/List/Controller", "RXN.CarSelectionScrollItemController")}}]}
    controller = {"name": "Controller", "components": [
        {"type": "RXN.CarSelectionScrollItemController", "fields": {
            "InitialScrollData": ref(base + "/List/Data", "Tamsel.Racing.CarCardScrollData"),
            "BeginClippingPoint": ref(base + "/List/Begin", "Transform"),
            "EndClippingPoint": ref(base + "/List/End", "Transform"),
            "IsVertical": False, "IsLoopable": False, "SnapItems": True,
            # The containers pass touches on to the cards' buttons, so that a tap selects a card.
            "DetectButtonsInItemContainer": True}}]}
    card_list = {"name": "List", "transform": {"localPosition": [0, list_y, 0]}, "children": [
        data, {"name": "Begin", "transform": {"localPosition": [begin_x, 0, 0]}},
        {"name": "End", "transform": {"localPosition": [end_x, 0, 0]}}, controller]}
    back = panel("BackPanel", back_at, (-300, 0, 0), button("BackButton", (0, 0, 0), (160, 64), "BACK"),
                 base + "/BackPanel/BackButton")
    return {"name": name, "components": [
        {"type": "Tamsel.Racing.CarSelectionContext", "fields": context},
        {"type": manager, "fields": ui}],
        "children": [
            states,
            {"name": "Pool", "components": [{"type": "Tamsel.Racing.CarCardVisualPool", "fields": {
                "m_CarCardVisualPrefab": {"resource": CARD_VISUAL_PATH, "component": "Tamsel.Racing.CarCardVisual"}}}]},
            card_list,
            {"name": "Podium", "template": PODIUM_PATH, "transform": {
                "localPosition": list(podium_at), "localScale": [PODIUM_SCALE] * 3, "localRotation": [15, 35, 0]}},
            back]}


def cameras():
    """The podium camera: the players' car layers over the GUI camera's picture."""
    return {"name": "PodiumCamera", "transform": {"localPosition": [0, 0, -1000]}, "components": [
        {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 384, "nearClipPlane": 0.3,
                                      "farClipPlane": 1100, "depth": 11, "cullingMask": (1 << 10) | (1 << 11),
                                      "clearFlags": "Depth"}}]}


def portrait_rig(root):
    base = root + "/PortraitRig"
    return {"name": "PortraitRig", "transform": {"localPosition": [0, -3000, 0]}, "components": [
        {"type": "Tamsel.Racing.CarsRenderSetup", "fields": {
            "CAMERA_ANCHOR_Y_OFFSET": 1.2, "m_TextureSize": 128,
            "m_VehicleAnchor": ref(base + "/VehicleAnchor", "Transform"),
            "m_RenderTextureCamera": ref(base + "/PortraitCamera", "Camera"),
            "m_LeftSideCameraAnchor": ref(base + "/LeftCameraAnchor", "Transform"),
            "m_RightSideCameraAnchor": ref(base + "/RightCameraAnchor", "Transform")}}],
        "children": [
            {"name": "VehicleAnchor"},
            {"name": "LeftCameraAnchor", "transform": {"localPosition": [-4, 1.5, -4], "localRotation": [15, 45, 0]}},
            {"name": "RightCameraAnchor", "transform": {"localPosition": [4, 1.5, -4], "localRotation": [15, -45, 0]}},
            {"name": "PortraitCamera", "active": False, "components": [
                {"type": "Camera", "fields": {"fieldOfView": 40, "nearClipPlane": 0.1, "farClipPlane": 100,
                                              "depth": -5, "clearFlags": "SolidColor",
                                              "backgroundColor": [0, 0, 0, 0]}}]}]}


def screen(root, view, players, races=True, extra=None, launch=None, exit_reason=None):
    """A screen: the view, its players (name, seat, layout, other), the race button panel, the title."""
    # The race button slides in and out as its own panel.
    race_button = root + "/RaceButton"
    race = button("RaceButton", (450, -300, 0), (220, 64), "BM_RACE_BUTTON", face="Button_Up_Teal")
    race["components"].append({"type": "Tamsel.Racing.EliteUIPanel", "fields": {
        "m_HiddenPositionDiff": [400, 0, 0], "m_AnimationDuration": 0.3,
        "m_UIButtons": [ref(race_button, "Tamsel.UI.UIButton")]}})
    challenge = view.endswith("RaceChallengeCarSelectionView")
    nodes = [player(root, name, seat, layout + ((race_button, race_button), back_at),
                    other, challenge)
             for name, seat, layout, back_at, other in players]
    fields = {"m_CarSelectionContexts": [ref("%s/%s" % (root, p[0]), "Tamsel.Racing.CarSelectionContext")
                                         for p in players],
              "m_CarCardScrollData": ref("%s/%s/List/Data" % (root, players[0][0]), "Tamsel.Racing.CarCardScrollData")}
    if launch is not None:
        fields["m_TriggerRaceSceneFlowAction"] = launch
    if exit_reason is not None:
        fields["m_TelemetryExitReason"] = exit_reason
    children = [text("Title", "CAR_SELECTION_TITLE", (0, 300, 0), 48), race] + nodes
    if races:
        fields["m_RacingModeLoadingScreen"] = ref(root + "/VersusScreen", "Tamsel.Racing.RacingModeLoadingScreen")
        fields["m_CarsRenderSetup"] = ref(root + "/PortraitRig", "Tamsel.Racing.CarsRenderSetup")
        children.append({"name": "VersusScreen", "template": VERSUS, "active": False})
        children.append(portrait_rig(root))
    if extra:
        children.extend(extra(root))
    node = {"name": root, "components": [{"type": view, "fields": fields}], "children": children}
    gui(node)
    for child in node["children"]:
        if child["name"] in ("PortraitRig",):
            strip_layer(child)
    return {"roots": [node, cameras()]}


def strip_layer(node):
    node.pop("layer", None)
    for child in node.get("children", []):
        strip_layer(child)


# (list y, list begin x, list end x, podium position); then the back panel's position.
ONE = ("PlayerOne", "PLAYER_ONE", (-250, -620, 620, (0, 20, 0)), (-520, 300, 0), None)
LEFT = ("PlayerOne", "PLAYER_ONE", (-250, -640, -40, (-330, 20, 0)), (-520, 300, 0), "PlayerTwo")
RIGHT = ("PlayerTwo", "PLAYER_TWO", (-250, 40, 640, (330, 20, 0)), (520, 300, 0), "PlayerOne")


def multiplayer_help(root):
    # The "?" opens the two-player explainer over the screen.
    help_button = button("MultiplayerHelpButton", (0, 200, 0), (96, 64), "?", localized=False, face="Button_Up_Purple")
    help_button["components"][1] = {"type": "Tamsel.UI.ActionUIButton", "fields": {
        "_touchPriority": "Interface2", "ActionKey": "GO_TO_MULTIPLAYER_ONBOARDING_POPUP"}}
    return [help_button]


def edge_banner(root):
    return [{"name": "EdgeBanner", "transform": {"localPosition": [0, 220, 0]}, "components": [
        {"type": "Tamsel.Sprites.TamselSprite", "fields": {"_atlasData": {"resource": "UI/Atlases/CarCards"},
                                                            "_currentSprite": "UI_CarCard_Grayscale"}}]}]


def popup():
    root = "MultiplayerOnboardingPopup"
    screen_button = {"name": "ScreenButton", "transform": {"localPosition": [0, 0, -5]}, "components": [
        {"type": "BoxCollider", "fields": {"size": [2000, 1000, 1]}},
        {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface1"}}]}
    # The clip is drawn on a sprite stretched to the picture fitted into the rectangle.
    video_path = root + "/Panel/Video"
    video = {"name": "Video", "transform": {"localPosition": [0, -30, 0]}, "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [360, 360]}},
        {"type": "SpriteRenderer", "fields": {}},
        {"type": "Tamsel.Videos.Output.Video.SpriteRendererVideoTarget", "fields": {
            "Renderer": ref(video_path, "SpriteRenderer")}},
        {"type": "VideoPlayer", "fields": {"playOnAwake": False}},
        {"type": "Tamsel.Videos.TamselVideoPlayer", "fields": {
            "_player": ref(video_path, "VideoPlayer"),
            "_videoTarget": ref(video_path, "Tamsel.Videos.Output.Video.SpriteRendererVideoTarget")}}]}
    body = {"name": "Panel", "components": [{"type": "Tamsel.Racing.EliteUIPanel", "fields": {
        "m_HiddenPositionDiff": [0, -800, 0], "m_AnimationDuration": 0.3}}],
        "children": [{"name": "Backdrop", "transform": {"localPosition": [0, 0, 2], "localScale": [8, 5, 1]},
                      "components": [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
                          "_atlasData": {"resource": "UI/Atlases/CarCards"},
                          "_currentSprite": "UI_CarCard_Grayscale"}}]},
                     text("Title", "CAR_SELECTION_MULTIPLAYER_HELP", (0, 250, 0), 40), video]}
    node = {"name": root, "components": [{"type": "Tamsel.Racing.MultiplayerOnboardingPopupView", "fields": {
        "m_VideoResource": {"resource": VIDEO},
        "m_VideoPlayer": ref(video_path, "Tamsel.Videos.TamselVideoPlayer"),
        "m_UIPanel": ref(root + "/Panel", "Tamsel.Racing.EliteUIPanel"),
        "m_ScreenButton": ref(root + "/ScreenButton", "Tamsel.UI.UIButton")}}],
        "children": [body, screen_button]}
    return {"roots": [gui(node)]}


def card_hint():
    ring = {"name": "Ring", "transform": {"localPosition": [0, 0, -9]}, "components": [
        {"type": "Tamsel.Sprites.TamselSprite", "fields": {"_atlasData": {"resource": "UI/Atlases/CarCards"},
                                                            "_currentSprite": "UI_CarCard_Grayscale"}},
        {"type": "Tamsel.Racing.PulsingSprite", "fields": {
            "m_PulseSprite": ref("Ring", "Tamsel.Sprites.TamselSprite"), "m_FinalScale": [1.3, 1.3, 1]}}]}
    return {"name": "CarCardHint", "components": [
        {"type": "Tamsel.Racing.PulsingSpriteUIButtonEffects", "fields": {
            "m_PulsingSprite1": ref("Ring", "Tamsel.Racing.PulsingSprite"), "m_Repeating": True}}],
        "children": [ring]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(CARD_HINT + ".json", gui(card_hint()))
    out.json(VIDEO + ".json", {"type": "Tamsel.Videos.Assets.VideoResource", "fields": {
        "_clip": {"resource": "Videos/Clips/TwoPlayerExplainer"}, "_isLooping": True}})
    out.json("Scenes/CarSelection.json", screen("CarSelection", "Tamsel.Racing.CarSelectionView", [ONE]))
    out.json("Scenes/CarSelectionMultiplayer.json",
             screen("CarSelectionMultiplayer", "Tamsel.Racing.CarSelectionView", [LEFT, RIGHT],
                    extra=multiplayer_help))
    out.json("Scenes/CommunityCarSelection.json",
             screen("CommunityCarSelection", "Tamsel.Racing.CarSelectionView", [ONE]))
    out.json("Scenes/CommunityCarSelectionMultiplayer.json",
             screen("CommunityCarSelectionMultiplayer", "Tamsel.Racing.CarSelectionView", [LEFT, RIGHT],
                    extra=multiplayer_help))
    out.json("Scenes/EndlessRunnerCarSelection.json",
             screen("EndlessRunnerCarSelection", "Tamsel.Racing.CarSelectionEndlessRunnerView", [ONE], races=False,
                    launch="GO_TO_ENDLESS_RUNNER_SCENE", exit_reason="ENDLESS_RUNNER"))
    out.json("Scenes/DestroyerCarSelection.json",
             # The root's name holds "Destroyer": the screen and its report tell the truck selection by it.
             screen("DestroyerCarSelection", "Tamsel.CarSelectionMonsterTruckView", [ONE], races=False,
                    launch="GO_TO_MONSTER_TRUCK_STADIUM_SCENE", exit_reason="MONSTER_TRUCK"))
    out.json("Scenes/RaceChallengeCarSelection.json",
             screen("RaceChallengeCarSelection", "Tamsel.Racing.RaceChallengeCarSelectionView", [ONE],
                    extra=edge_banner, launch="GO_TO_RACE_CHALLENGE_SCENE"))
    out.json("Scenes/MultiplayerOnboardingPopup.json", popup())
    return out.written
