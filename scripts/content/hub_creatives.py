"""Writes the creatives of the maker's three apps that the cross-promotion documents list (the
documents' "Hub/<app>/..." addresses, under resources/CrossPromo/Creatives/): per app a 128 x 128 icon
and a 192 x 108 promo image, RGBA PNGs drawn from plain geometry in the app's own colours, each easy to
tell apart in a capture: Puddle Jump a blue drop over a puddle, Bakery Buddies a cupcake on orange,
Moon Marbles a cratered moon on night blue; and the sample screen of a row of their icons
(Scenes/HubIconsSample.json, `rallux --scene HUB_ICONS_SAMPLE`), each icon an UIIcon that the row fills from
the creatives catalogue. Running it again rewrites the same bytes."""

from .helpers import RESOURCES, Output, png

ICON = 128
IMAGE_W, IMAGE_H = 192, 108
FOLDER = "CrossPromo/Creatives/Hub/"


def disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rounded(x, y, w, h, r):
    """Inside a w x h rectangle with corners rounded by r."""
    cx, cy = min(max(x, r), w - 1 - r), min(max(y, r), h - 1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def drop(x, y, cx, cy, s):
    """A raindrop: a disc with a point on top."""
    if disc(x, y, cx, cy + 0.3 * s, 0.55 * s):
        return True
    top = cy - 0.9 * s
    if top <= y <= cy + 0.3 * s:
        half = 0.55 * s * (y - top) / (1.2 * s)
        return abs(x - cx) <= half
    return False


def puddle_jump(x, y, w, h):
    sky = (60, 150, 235, 255)
    if ellipse(x, y, w * 0.5, h * 0.82, w * 0.4, h * 0.1):
        return (30, 90, 190, 255)
    if drop(x, y, w * 0.5, h * 0.42, min(w, h) * 0.32):
        return (235, 248, 255, 255)
    return sky


def bakery_buddies(x, y, w, h):
    s = min(w, h)
    cx = w * 0.5
    if disc(x, y, cx, h * 0.2, s * 0.06):
        return (215, 30, 60, 255)
    if abs(x - cx) <= s * 0.3 - (y - h * 0.6) * 0.25 and h * 0.6 <= y <= h * 0.86:
        return (150, 85, 40, 255) if int((x - cx) / (s * 0.08)) % 2 == 0 else (120, 65, 30, 255)
    if ellipse(x, y, cx, h * 0.5, s * 0.34, s * 0.22) and y <= h * 0.62:
        return (255, 225, 235, 255)
    return (245, 145, 40, 255)


def moon_marbles(x, y, w, h):
    s = min(w, h)
    cx, cy = w * 0.5, h * 0.5
    if disc(x, y, cx, cy, s * 0.36):
        for dx, dy, r in ((-0.12, -0.1, 0.08), (0.14, 0.05, 0.06), (-0.02, 0.17, 0.05)):
            if disc(x, y, cx + dx * s, cy + dy * s, r * s):
                return (150, 150, 165, 255)
        return (215, 215, 225, 255)
    for sx, sy in ((0.15, 0.2), (0.85, 0.15), (0.2, 0.85), (0.9, 0.8), (0.7, 0.92)):
        if disc(x, y, sx * w, sy * h, s * 0.025):
            return (250, 240, 160, 255)
    return (35, 30, 90, 255)


APPS = {"PDJ": puddle_jump, "BKB": bakery_buddies, "MNM": moon_marbles}


def picture(draw, w, h, corner):
    def pixel(x, y):
        if corner and not rounded(x, y, w, h, corner):
            return (0, 0, 0, 0)
        return draw(x + 0.5, y + 0.5, w, h)
    return png(w, h, pixel)


def write(root=RESOURCES):
    out = Output(root)
    for app, draw in APPS.items():
        out.bytes(FOLDER + "%s/%s_icon.png" % (app, app), picture(draw, ICON, ICON, 22))
        out.bytes(FOLDER + "%s/%s_promo_en.png" % (app, app), picture(draw, IMAGE_W, IMAGE_H, 0))
    write_scene(out)
    return out.written


SCENE = "HubIconsSample"


def rect(**fields):
    return {"type": "RectTransform", "fields": fields}


def text(value, size, color, bold=False):
    fields = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return {"type": "Tamsel.UI.TUIText", "fields": fields}


def icon_slot(index, x):
    path = "%s/Canvas/Icons/Icon%d" % (SCENE, index)
    dark = [0.12, 0.14, 0.2, 1]
    return {
        "name": "Icon%d" % index,
        "layer": 5,
        "components": [
            rect(sizeDelta=[240, 340], anchoredPosition=[x, -10]),
            {"type": "Tamsel.CrossPromo.UIIcon", "fields": {
                "m_Icon": {"ref": path + "/Frame/Image", "component": "Tamsel.UI.TUIImage"},
                "m_Button": {"ref": path + "/Frame/Image", "component": "Button"},
                "m_AppNameLine1": {"ref": path + "/Line1", "component": "Tamsel.UI.TUIText"},
                "m_AppNameLine2": {"ref": path + "/Line2", "component": "Tamsel.UI.TUIText"}}},
        ],
        "children": [
            {"name": "Frame", "layer": 5,
             "components": [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[220, 220],
                                 anchoredPosition=[0, 0])],
             "children": [{"name": "Image", "layer": 5,
                           "components": [rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                                          {"type": "Tamsel.UI.TUIImage", "fields": {"color": [1, 1, 1, 1]}},
                                          {"type": "Button"}]}]},
            {"name": "Line1", "layer": 5,
             "components": [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 50],
                                 anchoredPosition=[0, 56]), text("", 36, dark, bold=True)]},
            {"name": "Line2", "layer": 5,
             "components": [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 50],
                                 anchoredPosition=[0, 8]), text("", 32, dark)]},
        ],
    }


def scene():
    canvas = SCENE + "/Canvas"
    return {"roots": [{
        "name": SCENE,
        "layer": 5,
        "components": [{"type": "Tamsel.UI.TUIView", "fields": {
            "_canvas": {"ref": canvas, "component": "Tamsel.UI.TUICanvas"},
            "_eventSystem": {"ref": SCENE + "/EventSystem", "component": "Tamsel.UI.TUIEventSystem"}}}],
        "children": [
            {"name": "EventSystem", "components": [
                {"type": "Tamsel.UI.TUIEventSystem", "fields": {"_canvas": {"ref": canvas, "component": "Canvas"}}},
                {"type": "StandaloneInputModule"},
                {"type": "Tamsel.UI.TUIEventSystemController",
                 "fields": {"EventSystem": {"ref": SCENE + "/EventSystem", "component": "Tamsel.UI.TUIEventSystem"}}}]},
            {"name": "Canvas", "layer": 5, "components": [
                {"type": "RectTransform"},
                {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 10}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                                    "matchWidthOrHeight": 0.5}},
                {"type": "GraphicRaycaster"},
                {"type": "CanvasGroup"},
                {"type": "Tamsel.UI.TUICanvas", "fields": {"_renderModeOnEnable": "ScreenSpaceOverlay"}}],
             "children": [
                {"name": "Background", "layer": 5, "components": [
                    rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    {"type": "Tamsel.UI.TUIImage", "fields": {"color": [0.86, 0.9, 0.95, 1], "raycastTarget": False}}]},
                {"name": "Title", "layer": 5, "components": [
                    rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 80], anchoredPosition=[0, -40]),
                    text("More games", 52, [0.12, 0.14, 0.2, 1], bold=True)]},
                {"name": "Icons", "layer": 5,
                 "components": [
                     rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                     {"type": "Tamsel.CrossPromo.UIIconRow", "fields": {"m_Icons": [
                         {"ref": "%s/Icons/Icon%d" % (canvas, i), "component": "Tamsel.CrossPromo.UIIcon"}
                         for i in (1, 2, 3)]}}],
                 "children": [icon_slot(i, x) for i, x in ((1, -320), (2, 0), (3, 320))]},
             ]},
        ],
    }]}


def write_scene(out):
    out.json("Scenes/%s.json" % SCENE, scene())
