"""Writes the more-apps hub's screens and views: the screen template per orientation and default aspect
(Prefabs/Hub/Landscape/_4x3/TamselNetworkHubMoreTamsel and its "_VideoAd" form for the automatic hubs,
Prefabs/Hub/Portrait/_3x4/TamselNetworkHubMoreTamsel), each a canvas with a dimmed backdrop, the hub's header
banner, the container the views go under and a close button; the section templates ("LargeIcons" and
"ImagePopup") in the default folders of both orientations and a wider "ImagePopup" for 16:9 screens (whose
"LargeIcons" falls back on 4:3's), and the "VideoPopupTrigger" video popup with its player; the header picture the template shows until the localized banner arrives;
and one banner per language under the hub's UI folder of the creatives (served as the content host's
"TamselNetworkHub/Localization/MoreTamselBanner/MoreTamselMagic_<LANG>.png"). Running it again rewrites the
same bytes."""

from .helpers import RESOURCES, Output, png

UI = 5
HEADER_SPRITE = "Sprites/Hub/MoreTamselHeader"
BANNER_FOLDER = "CrossPromo/Creatives/TamselNetworkHub/Localization/MoreTamselBanner/"
LANGUAGES = {"EN": (40, 120, 220), "FR": (60, 90, 200), "RU": (200, 60, 60), "JA": (220, 80, 140),
             "ZH": (230, 150, 30)}
HEADER_W, HEADER_H = 256, 48

DARK = [0.12, 0.14, 0.2, 1]
WHITE = [1, 1, 1, 1]


def rect(**fields):
    return {"type": "RectTransform", "fields": fields}


def image(color, raycast=False, sprite=None):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = {"resource": sprite, "pivot": [0.5, 0.5]}
    return {"type": "Tamsel.UI.TUIImage", "fields": fields}


def text(value, size, color, bold=False):
    fields = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return {"type": "Tamsel.UI.TUIText", "fields": fields}


def ref(path, component):
    return {"ref": path, "component": component}


def obj(name, components, children=(), active=True):
    entry = {"name": name, "layer": UI, "components": list(components)}
    if children:
        entry["children"] = list(children)
    if not active:
        entry["active"] = False
    return entry


def stretch():
    return rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


# ---- the banner pictures ---------------------------------------------------------------------------------

def banner(color, stripes):
    """A rounded bar in the language's colour with light stripes, so each language tells apart in a capture."""
    r, g, b = color

    def pixel(x, y):
        edge = min(x, y, HEADER_W - 1 - x, HEADER_H - 1 - y)
        if edge < 0:
            return (0, 0, 0, 0)
        if (x // 16) % stripes == 0 and 12 <= y <= HEADER_H - 12:
            return (255, 250, 220, 255)
        return (r, g, b, 255)
    return png(HEADER_W, HEADER_H, pixel)


# ---- the screens -----------------------------------------------------------------------------------------

def screen(name, portrait, video):
    resolution = [720, 1280] if portrait else [1280, 720]
    header_y = -70 if portrait else -48
    return {
        "name": name,
        "layer": UI,
        "components": [{"type": "Tamsel.CrossPromo.TamselNetworkHubMoreTamsel", "fields": {
            "m_LayoutContainer": ref("Canvas/Layout", "Transform"),
            "m_CanvasGroup": ref("Canvas", "CanvasGroup"),
            "m_CloseButton": {"ref": "Canvas/CloseButton"},
            "m_HubCamera": ref("HubCamera", "Camera"),
            "m_Header": ref("Canvas/Header", "Tamsel.CrossPromo.UIMoreTamselHeader"),
            "m_BlurbHeader": ref("Canvas/Blurb", "Tamsel.UI.TUIImage"),
        }}],
        "children": [
            {"name": "HubCamera", "layer": 31, "components": [
                {"type": "Camera", "fields": {"clearFlags": "Depth", "cullingMask": -2147483648, "depth": 50}}]},
            obj("Canvas", [
                {"type": "RectTransform"},
                {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 60}},
                {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                    "referenceResolution": resolution, "matchWidthOrHeight": 0.5}},
                {"type": "GraphicRaycaster"},
                {"type": "CanvasGroup"},
            ], [
                obj("Backdrop", [stretch(), image([0.05, 0.07, 0.12, 0.94 if video else 0.86], raycast=True)]),
                obj("Header", [
                    rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[HEADER_W * 2, HEADER_H * 2],
                         anchoredPosition=[0, header_y]),
                    image(WHITE, sprite=HEADER_SPRITE),
                    {"type": "Tamsel.CrossPromo.UIMoreTamselHeader",
                     "fields": {"m_HeaderImage": ref("Canvas/Header", "Tamsel.UI.TUIImage")}}]),
                obj("Blurb", [
                    rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 10],
                         anchoredPosition=[0, 0]),
                    image([0.95, 0.75, 0.2, 1])]),
                *([obj("Panel", [rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], sizeDelta=[-40, 1000]),
                                 image([0.2, 0.24, 0.34, 1])])] if portrait else []),
                obj("Layout", [stretch()] + ([{"type": "Tamsel.CrossPromo.UIContentContainer", "fields": {
                    "m_Panel": ref("Canvas/Panel", "RectTransform"),
                    "m_Blurb": ref("Canvas/Blurb", "RectTransform")}}] if portrait else [])),
                obj("CloseButton", [
                    rect(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[88, 88],
                         anchoredPosition=[-24, -24]),
                    image([0.9, 0.2, 0.25, 1], raycast=True),
                    {"type": "Button"}], [
                    obj("Cross", [stretch(), text("X", 54, WHITE, bold=True)])]),
            ]),
        ],
    }


# ---- the views -------------------------------------------------------------------------------------------

def icon(path, size):
    return obj("IconTemplate", [
        rect(sizeDelta=[size, size + 90]),
        {"type": "LayoutElement", "fields": {"preferredWidth": size, "preferredHeight": size + 90}},
        {"type": "Tamsel.CrossPromo.UIIcon", "fields": {
            "m_Icon": ref(path + "/Image", "Tamsel.UI.TUIImage"),
            "m_Button": ref(path + "/Image", "Button"),
            "m_AppNameLine1": ref(path + "/Line1", "Tamsel.UI.TUIText"),
            "m_AppNameLine2": ref(path + "/Line2", "Tamsel.UI.TUIText")}},
    ], [
        obj("Image", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[size, size]),
                      image(WHITE, raycast=True), {"type": "Button"}]),
        obj("Line1", [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 44],
                           anchoredPosition=[0, 40]), text("", 32, WHITE, bold=True)]),
        obj("Line2", [rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 40],
                           anchoredPosition=[0, 2]), text("", 28, WHITE)]),
    ], active=False)


def large_icons(portrait):
    size = 200 if portrait else 240
    group = "VerticalLayoutGroup" if portrait else "HorizontalLayoutGroup"
    return obj("LargeIcons", [
        stretch(),
        {"type": "Tamsel.CrossPromo.MoreTamselHubIcons", "fields": {
            "m_IconTemplate": ref("IconTemplate", "Tamsel.CrossPromo.UIIcon"),
            "m_IconsContainer": ref("Icons", "Transform")}},
    ], [
        obj("Icons", [
            rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-80, -260], anchoredPosition=[0, -40]),
            {"type": group, "fields": {"spacing": 40, "childAlignment": "MiddleCenter",
                                       "childForceExpandWidth": False, "childForceExpandHeight": False,
                                       "childControlWidth": False, "childControlHeight": False}}]),
        icon("IconTemplate", size),
    ])


def image_popup(portrait, wide=False):
    kind = "Tamsel.CrossPromo.MoreTamselPortraitImagePopupView" if portrait else \
        "Tamsel.CrossPromo.MoreTamselImagePopupView"
    if portrait:
        picture = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[640, 360], anchoredPosition=[0, 180])
        icon_at = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[160, 160], anchoredPosition=[-200, -160])
        button_at = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[320, 110], anchoredPosition=[90, -160])
    else:
        width = 860 if wide else 720
        picture = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[width, width * 9 // 16],
                       anchoredPosition=[-150 if wide else -120, -30])
        icon_at = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[180, 180],
                       anchoredPosition=[440 if wide else 380, 80])
        button_at = dict(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[260, 100],
                         anchoredPosition=[440 if wide else 380, -120])
    children = [
        obj("StaticImage", [rect(**picture), image(WHITE, raycast=True), {"type": "Button"}]),
        obj("AppIcon", [rect(**icon_at), {"type": "Tamsel.CrossPromo.UIIcon", "fields": {
            "m_Icon": ref("AppIcon/Frame/Image", "Tamsel.UI.TUIImage"),
            "m_Button": ref("AppIcon/Frame/Image", "Button")}}], [
            obj("Frame", [stretch()], [obj("Image", [stretch(), image(WHITE, raycast=True), {"type": "Button"}])])]),
        obj("DownloadButton", [rect(**button_at), image([0.25, 0.75, 0.3, 1], raycast=False)], [
            obj("Label", [stretch(), text("\u25b6", 56, WHITE, bold=True)])]),
    ]
    components = [stretch(), {"type": kind, "fields": {
        "m_AppIcon": ref("AppIcon", "Tamsel.CrossPromo.UIIcon"),
        "m_StaticImage": ref("StaticImage", "Tamsel.UI.TUIImage"),
        "m_DownloadButton": {"ref": "DownloadButton"},
        "m_TappableImageButton": ref("StaticImage", "Button")}}]
    return obj("ImagePopup", components, children)


HUB_MASK = -2147483648  # layer 31, "TamselNetworkHub"


def video_popup(portrait):
    """The video plays on a camera of its own that shares the hub camera's culling mask, so it stays on while
    the game's cameras are off; the icon, the download button and a tap area over the video lie on top."""
    kind = "Tamsel.CrossPromo.MoreTamselPortraitVideoView" if portrait else "Tamsel.CrossPromo.MoreTamselVideoTriggerView"
    if portrait:
        icon_at = dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[160, 160], anchoredPosition=[-200, 200])
        button_at = dict(anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=[320, 110], anchoredPosition=[90, 200])
    else:
        icon_at = dict(anchorMin=[0, 0], anchorMax=[0, 0], sizeDelta=[150, 150], anchoredPosition=[130, 120])
        button_at = dict(anchorMin=[1, 0], anchorMax=[1, 0], sizeDelta=[260, 100], anchoredPosition=[-180, 110])
    player = {"name": "Player", "layer": 31, "active": False, "components": [
        {"type": "Camera", "fields": {"clearFlags": "Nothing", "cullingMask": HUB_MASK, "depth": 40}},
        {"type": "VideoPlayer", "fields": {"playOnAwake": False}},
        {"type": "Tamsel.Videos.Output.Video.CameraVideoTarget",
         "fields": {"_camera": ref("Player", "Camera"), "AspectRatio": "FitInside"}},
        {"type": "Tamsel.Videos.TamselVideoPlayer", "fields": {
            "_player": ref("Player", "VideoPlayer"),
            "_videoTarget": ref("Player", "Tamsel.Videos.Output.Video.CameraVideoTarget")}}]}
    children = [
        player,
        obj("VideoTap", [stretch(), image([1, 1, 1, 0], raycast=True), {"type": "Button"}]),
        obj("AppIcon", [rect(**icon_at), {"type": "Tamsel.CrossPromo.UIIcon", "fields": {
            "m_Icon": ref("AppIcon/Frame/Image", "Tamsel.UI.TUIImage"),
            "m_Button": ref("AppIcon/Frame/Image", "Button")}}], [
            obj("Frame", [stretch()], [obj("Image", [stretch(), image(WHITE, raycast=True), {"type": "Button"}])])]),
        obj("DownloadButton", [rect(**button_at), image([0.25, 0.75, 0.3, 1], raycast=False)], [
            obj("Label", [stretch(), text("\u25b6", 56, WHITE, bold=True)])]),
    ]
    return obj("VideoPopupTrigger", [stretch(), {"type": kind, "fields": {
        "m_VideoPlayer": ref("", "Tamsel.CrossPromo.TamselNetworkVideoPlayer"),
        "m_AppIcon": ref("AppIcon", "Tamsel.CrossPromo.UIIcon"),
        "m_DownloadButton": {"ref": "DownloadButton"},
        "m_TappableVideoButton": ref("VideoTap", "Button")}},
        {"type": "Tamsel.CrossPromo.TamselNetworkVideoPlayer", "fields": {
            "m_Content": {"ref": "Player"},
            "m_Player": ref("Player", "Tamsel.Videos.TamselVideoPlayer")}}], children)


def write(root=RESOURCES):
    out = Output(root)
    for index, (language, color) in enumerate(LANGUAGES.items()):
        out.bytes(BANNER_FOLDER + "MoreTamselMagic_%s.png" % language, banner(color, 2 + index))
    out.bytes(HEADER_SPRITE + ".png", banner((70, 70, 80), 3))
    name = "TamselNetworkHubMoreTamsel"
    out.json("Prefabs/Hub/Landscape/_4x3/%s.json" % name, screen(name, False, False))
    out.json("Prefabs/Hub/Landscape/_4x3/%s_VideoAd.json" % name, screen(name + "_VideoAd", False, True))
    out.json("Prefabs/Hub/Portrait/_3x4/%s.json" % name, screen(name, True, False))
    out.json("Prefabs/Hub/Landscape/_16x9/%s_VideoAd.json" % name, screen(name + "_VideoAd", False, True))
    for orientation, aspect, portrait in (("Landscape", "_4x3", False), ("Portrait", "_3x4", True)):
        folder = "Prefabs/Layouts/%s/%s/" % (orientation, aspect)
        out.json(folder + "LargeIcons.json", large_icons(portrait))
        out.json(folder + "ImagePopup.json", image_popup(portrait))
        out.json(folder + "VideoPopupTrigger.json", video_popup(portrait))
    out.json("Prefabs/Layouts/Landscape/_16x9/ImagePopup.json", image_popup(False, wide=True))
    return out.written
