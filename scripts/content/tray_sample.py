"""Writes the tray sample scene (resources/Scenes/TraySample.json) and the two
dropped-item templates it loads by key (resources/Templates/UI/Tray/Drops):
a draggable vertical piece tray with its container manager and asset
manager, a momentum list, a one-slide pager, a scrollable view, a group of
three toggles and an internet toggle.
"""
from .helpers import RESOURCES, Output, ref

LIST_ENTRY = "Templates/UI/ScrollLists/ListEntry"
# The silent touch clips of the entries (content.audio_content writes them).
TOUCH_SOUNDS = {"SfxTouchBegin": {"resource": "Audio/SFX/RXNA_UI_TouchBegin"},
                "SfxTouchEnded": {"resource": "Audio/SFX/RXNA_UI_TouchEnd"},
                "SfxTap": {"resource": "Audio/SFX/RXNA_UI_Tap"}}


def at(x, y, z=0):
    return {"localPosition": [x, y, z]}


def entry_label(index):
    """The entry's number on its face, so each entry of a list tells apart."""
    return {"name": "Label", "transform": at(0, 0, -2), "components": [
        {"type": "TextMesh", "fields": {"m_FontSize": 32, "m_CharacterSize": 10, "m_Text": str(index + 1),
                                        "m_Anchor": "MiddleCenter"}},
        {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}]}


def entries(list_name, count, key, entry_type="Tamsel.UI.Scrollers.ScrollDataItem", extra=None):
    made = []
    for i in range(count):
        name = "Entry%02d" % i
        fields = {"_itemID": key(i), "ToBeDisplayed": {"ref": "%s/Data/%s/Shown" % (list_name, name)}}
        fields.update(extra or {})
        made.append({"name": name, "components": [{"type": entry_type, "fields": fields}],
                     "children": [{"name": "Shown", "template": LIST_ENTRY, "children": [entry_label(i)]}]})
    return made


def scroll_list(name, position, vertical, count, key, controller_type, settings, entry_type=None, extra_children=(),
                entry_fields=None):
    half = 350
    begin, end = ([0, half, 0], [0, -half, 0]) if vertical else ([-half, 0, 0], [half, 0, 0])
    fields = {
        "InitialScrollData": ref(name + "/Data", "Tamsel.UI.Scrollers.ScrollData"),
        "BeginClippingPoint": ref(name + "/Begin", "Transform"),
        "EndClippingPoint": ref(name + "/End", "Transform"),
        "IsVertical": vertical,
        "_layerMask": "GUI",
    }
    fields.update(settings)
    surface = [200, 2 * half, 1] if vertical else [2 * half, 200, 1]
    data_kwargs = {"entry_type": entry_type} if entry_type else {}
    if entry_fields:
        data_kwargs["extra"] = entry_fields
    return {
        "name": name, "layer": "GUI", "transform": at(*position),
        "children": [
            {"name": "Data", "components": [{"type": "Tamsel.UI.Scrollers.ScrollData"}],
             "children": entries(name, count, key, **data_kwargs)},
            {"name": "Begin", "transform": at(*begin)},
            {"name": "End", "transform": at(*end)},
            *extra_children,
            {"name": "Controller", "components": [{"type": controller_type, "fields": fields}]},
            {"name": "Surface", "transform": at(0, 0, -2), "components": [
                {"type": "BoxCollider", "fields": {"size": surface}},
                {"type": "Tamsel.UI.Scrollers.ScrollTouchController",
                 "fields": {"ScrollItemController": ref(name + "/Controller", controller_type)}}]},
        ],
    }


def toggle(name, x, button_id):
    path = "Toggles/" + name
    return {"name": name, "template": "Templates/UI/Sprites/ToggleAnimations", "transform": at(x, 0, 0),
            "components": [
                {"type": "BoxCollider", "fields": {"size": [96, 48, 1]}},
                {"type": "Tamsel.UI.UIToggleButton", "fields": {
                    "UIButtonID": button_id, "ButtonOnAnimationId": 0, "ButtonOffAnimationId": 1,
                    "ButtonFireSFX": {"resource": "Audio/SFX/RXNA_UI_ToggleOn"},
                    "ButtonIsDownSFX": {"resource": "Audio/SFX/RXNA_UI_ToggleOff"},
                    "IconSprite": ref(path + "/Icon", "Tamsel.Sprites.TamselSprite"),
                    "ButtonOnIconSpriteName": "Icon_Sound_On", "ButtonOffIconSpriteName": "Icon_Sound_Off"}}],
            "children": [{"name": "Icon", "transform": at(0, 0, -2), "components": [
                {"type": "Tamsel.Sprites.TamselSprite",
                 "fields": {"_atlasData": {"resource": "UI/Atlases/Widgets"}, "_currentSprite": "Icon_Sound_On"}}]}]}


def scene():
    draggable = "Tamsel.UI.Scrollers.Draggable.DraggableScrollItemController"
    tray = scroll_list(
        "PieceTray", (-700, 0, 0), True, 6, lambda i: ("Ramp", "Block")[i % 2], draggable,
        {"NbItemContainer": 5, "ItemContainersManager": ref(
            "PieceTray/Containers", "Tamsel.UI.Scrollers.Draggable.DraggableItemContainerManager")},
        entry_type="Tamsel.UI.Scrollers.Draggable.DraggableScrollDataItem", entry_fields=TOUCH_SOUNDS,
        extra_children=[{"name": "Containers", "components": [
            {"type": "Tamsel.UI.Scrollers.Draggable.DraggableItemContainerManager"}]}])
    momentum = scroll_list("MomentumList", (0, 380, 0), False, 12, lambda i: "Glide%02d" % i,
                           "Tamsel.UI.Scrollers.ScrollItemController",
                           {"NbItemContainer": 8, "ScrollBehaviourType": "Momentum", "SnapItems": True,
                            "IgnoreTapOnScrollingMomentum": True}, entry_fields=TOUCH_SOUNDS)
    pager = scroll_list("Pager", (0, 0, 0), False, 5, lambda i: "Page%02d" % i,
                        "Tamsel.UI.Scrollers.ScrollItemController",
                        {"NbItemContainer": 5, "ScrollBehaviourType": "Oneslide", "AreLimitItemsCentered": True,
                         "FirstItemAtBegin": False})
    view = {"name": "ScrollView", "layer": "GUI", "transform": at(650, 0, 0), "components": [
        {"type": "BoxCollider", "fields": {"size": [300, 400, 1]}},
        {"type": "Tamsel.UI.Components.ScrollableView",
         "fields": {"ScrollingObject": {"ref": "ScrollView/Content"}, "IsVertical": True}}],
        "children": [{"name": "Content", "components": [{"type": "BoxCollider", "fields": {"size": [300, 1200, 1]}}],
                      "children": [dict(name="Row%d" % i, template=LIST_ENTRY, transform=at(0, 450 - 150 * i, -1),
                                        children=[entry_label(i)])
                                   for i in range(7)]}]}
    group = {"name": "Toggles", "layer": "GUI", "transform": at(0, -380, 0),
             "components": [{"type": "Tamsel.UI.Components.ToggleButtonGroup", "fields": {"ToggleButtons": [
                 ref("Toggles/Toggle%d" % i, "Tamsel.UI.UIToggleButton") for i in (1, 2, 3)]}}],
             "children": [toggle("Toggle%d" % i, 150 * (i - 2), i) for i in (1, 2, 3)]}
    online = {"name": "OnlineBadge", "transform": at(650, -380, 0),
              "components": [{"type": "Tamsel.UI.Components.ToggleInternet"}]}
    assets = {"name": "TrayAssets", "components": [
        {"type": "Tamsel.UI.Scrollers.ScrollItemAssetManager", "fields": {"PrefabPath": "Templates/UI/Tray/Drops"}}]}
    # The sample's tray is on the GUI layer: its camera draws after the app's GUI camera (depth 10), so the
    # sample shows at its own scale.
    camera = {"name": "SampleCamera", "transform": at(0, 0, -100), "components": [
        {"type": "Camera", "fields": {"orthographic": True, "orthographicSize": 540, "nearClipPlane": 0.3,
                                      "farClipPlane": 200, "depth": 20}},
        {"type": "Tamsel.Cameras.CameraSetup", "fields": {"AddToTouchManager": True}}]}
    return {"roots": [{"name": "Listener", "components": [{"type": "AudioListener"}]}, camera, assets, tray,
                      momentum, pager, view, group, online]}


def drops():
    ramp = {"name": "Ramp", "children": [{"name": "Body", "components": [
        {"type": "PolygonCollider2D", "fields": {"points": [[-60, -40], [60, -40], [60, 40]]}}]}]}
    block = {"name": "Block", "children": [{"name": "Body", "components": [
        {"type": "BoxCollider", "fields": {"size": [100, 100, 100]}}]}]}
    return {"Ramp": ramp, "Block": block}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/TraySample.json", scene())
    for key, document in drops().items():
        out.json("Templates/UI/Tray/Drops/" + key + ".json", document)
    return out.written
