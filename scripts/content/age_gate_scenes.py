"""Writes the parental gate's screens: resources/Scenes/AgeGate.json (the gate every caller opens through
"GO_TO_AGE_GATE": a title, the question, the typed input, a number keypad, the four shape buttons, the
t-shirt buttons of the exit gate, the birth-year drop-down, the close buttons and the leaving-the-app
note) and resources/Scenes/MixedAudienceAgeGate.json (the age question of "GO_TO_MIXED_AUDIENCE_AGE_GATE",
with its clear and validate buttons). Both are styled views on a 1280 x 720 reference canvas. Running it
again rewrites the same bytes."""
from .helpers import RESOURCES, Output

UI_LAYER = 5
GATE = "Tamsel.AgeGates."
DIGIT_ORDER = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]
SHAPE_COUNT = 4
SHIRT_COUNT = 4
PANEL = (1040, 660)
WHITE = [1, 1, 1, 1]
INK = [0.16, 0.2, 0.27, 1]


def ref(path, component):
    return {"ref": path, "component": component}


def rect(size=None, position=None, anchor_min=None, anchor_max=None, pivot=None):
    fields = {}
    if anchor_min is not None:
        fields["anchorMin"] = anchor_min
    if anchor_max is not None:
        fields["anchorMax"] = anchor_max
    if pivot is not None:
        fields["pivot"] = pivot
    if size is not None:
        fields["sizeDelta"] = size
    if position is not None:
        fields["anchoredPosition"] = position
    return {"type": "RectTransform", "fields": fields}


def obj(name, components, children=(), active=True):
    node = {"name": name, "layer": UI_LAYER, "components": list(components)}
    if not active:
        node["active"] = False
    if children:
        node["children"] = list(children)
    return node


def text(value, size, color=INK, bold=False, key=None, align="MiddleCenter"):
    fields = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    if key:
        fields["_localizationKey"] = key
    return {"type": "Tamsel.UI.TUIText", "fields": fields}


def text_object(name, value, size, box, position, **kwargs):
    return obj(name, [rect(box, position), text(value, size, **kwargs)])


def image(color, raycast=True):
    return {"type": "Tamsel.UI.TUIImage", "fields": {"color": color, "raycastTarget": raycast}}


class Screen:
    """One gate screen: its root's name makes the paths of its references."""

    def __init__(self, root):
        self.root = root
        self.panel = root + "/Canvas/Panel"

    def p(self, *names):
        return "/".join((self.panel,) + names)

    def button(self, name, path, label, size, position, color, label_size=40, kind="Tamsel.UI.TUIButton",
               extra_fields=None, children=(), active=True, label_color=WHITE, effects=True):
        fields = {"m_TargetGraphic": ref(path, "Tamsel.UI.TUIImage"),
                  "_text": ref(path + "/Label", "Tamsel.UI.TUIText")}
        fields.update(extra_fields or {})
        components = [rect(size, position), image(color), {"type": kind, "fields": fields}]
        if effects:
            components.append({"type": "Tamsel.UI.ButtonEffects.ScaleButtonEffect",
                               "fields": {"_useScaleByFactor": True, "_scaleByFactor": 0.95}})
            components.append({"type": "Tamsel.UI.ButtonEffects.SoundButtonEffect",
                               "fields": {"_releasedSoundEffect": {"resource": "Audio/Tones/TUI_Click"}}})
        label = obj("Label", [rect(None, None, [0, 0], [1, 1]), text(label, label_size, label_color, bold=True)])
        return obj(name, components, [label] + list(children), active)

    def digit_buttons(self):
        buttons = []
        for index, digit in enumerate(DIGIT_ORDER):
            column, row = index % 5, index // 5
            position = [-260 + 130 * column, 40 - 110 * row]
            name = "Digit%d" % digit
            buttons.append(self.button(name, self.p("KeypadNumbers", name), str(digit), [116, 96], position,
                                       [0.23, 0.51, 0.86, 1], 44, GATE + "AgeGateKeypadButton",
                                       {"_buttonNumber": digit}))
        return buttons

    def shape_buttons(self):
        buttons = []
        for index in range(SHAPE_COUNT):
            name = "Shape%d" % index
            position = [-300 + 200 * index, -20]
            # The label holds the colour and shape name the button reports; the picture shows the shape.
            buttons.append(self.button(name, self.p("KeypadShapes", name), "", [170, 170], position, WHITE, 2,
                                       label_color=[1, 1, 1, 0]))
        return buttons

    def shirt_buttons(self):
        buttons = []
        for index in range(SHIRT_COUNT):
            name = "Shirt%d" % index
            path = self.p("KeypadTShirt", name)
            position = [-300 + 200 * index, -20]
            picture = obj("Picture", [rect([120, 120], [0, 0]), image(WHITE, False)])
            buttons.append(self.button(
                name, path, "", [170, 170], position, [0.85, 0.88, 0.93, 1], 2, label_color=[1, 1, 1, 0],
                children=[picture]))
            buttons[-1]["components"].append({"type": GATE + "ExitGateShirtGraphic",
                                              "fields": {"_targetImage": ref(path + "/Picture", "Tamsel.UI.TUIImage")}})
        return buttons

    def keypad_component(self, ok, reset, digits=True, shapes=True, shirts=True):
        buttons = []
        if digits:
            buttons += [ref(self.p("KeypadNumbers", "Digit%d" % d), "Tamsel.UI.TUIButton") for d in DIGIT_ORDER]
        if shapes:
            buttons += [ref(self.p("KeypadShapes", "Shape%d" % i), "Tamsel.UI.TUIButton") for i in range(SHAPE_COUNT)]
        if shirts:
            buttons += [ref(self.p("KeypadTShirt", "Shirt%d" % i), "Tamsel.UI.TUIButton") for i in range(SHIRT_COUNT)]
        digit_texts = [ref(self.p("KeypadNumbers", "Digit%d" % d, "Label"), "Tamsel.UI.TUIText") for d in range(10)]
        return {"type": GATE + "AgeGateKeypad", "fields": {
            "_buttons": buttons, "_buttonDigitTexts": digit_texts,
            "_okButton": ref(self.p(ok), "Tamsel.UI.TUIButton"),
            "_resetInputButton": ref(self.p(reset), "Tamsel.UI.TUIButton")}}

    def labels_component(self):
        def t(*names):
            return ref(self.p(*names), "Tamsel.UI.TUIText")
        return {"type": GATE + "AgeGateLabels", "fields": {
            "_bottomTitleText": t("LeavingApp", "Note"), "_challengePromptText": t("ChallengeMessage", "Prompt"),
            "_detailedMessage": t("DetailedMessage"), "_middleTitleText": t("MiddleTitle"),
            "_titleText": t("TitleLayout", "Title"), "_topTitleText": t("TopTitle"),
            "_userInputText": t("InputLayout", "InputField", "UserInput")}}

    def view_ui_component(self, mixed):
        def o(*names):
            return {"ref": self.p(*names)}
        fields = {
            "_closeButton": ref(self.p("CloseButton"), "Tamsel.UI.TUIButton"),
            "_fullScreenCloseButton": ref(self.root + "/Canvas/FullScreenCloseButton", "Tamsel.UI.TUIButton"),
            "_leavingAppDisclaimerText": ref(self.p("LeavingApp", "Note"), "Tamsel.UI.TUIText"),
            "_challengeMessage": o("ChallengeMessage"),
            "_titleText": o("TitleLayout", "Title"),
            "_challengePromptText": o("ChallengeMessage", "Prompt"),
            "_userInputField": o("InputLayout", "InputField"),
            "_keypadNumbers": o("KeypadNumbers"),
            "_inputLayout": o("InputLayout"),
            "_detailedMessage": o("DetailedMessage"),
            "_titleLayoutElement": o("TitleLayout"),
            "_background": ref(self.p("Backdrop"), "RectTransform"),
            "_keypad": ref(self.p("Keypad"), GATE + "AgeGateKeypad"),
            "_labels": ref(self.p("Labels"), GATE + "AgeGateLabels"),
            "_debugPromptText": ref(self.p("DebugAnswer"), GATE + "ChallengePromptDebugUI"),
            "_ageGateFailShakeTransform": ref(self.panel, "Transform"),
            "_exitGateFailSFX": {"resource": "Audio/Tones/AgeGate_Fail"},
        }
        if not mixed:
            fields.update({
                "_exitGateBackButton": ref(self.p("ExitGateContent", "BackButton"), "Tamsel.UI.TUIButton"),
                "_dropDownConfirmButton": ref(self.p("DropdownConfirm"), "Tamsel.UI.TUIButton"),
                "_keypadShapes": o("KeypadShapes"),
                "_keypadTShirt": o("KeypadTShirt"),
                "_exitGateContent": o("ExitGateContent"),
                "_exitGateESRBLogo": o("ExitGateContent", "RatingLogo"),
                "_exitGateTitleText": ref(self.p("ExitGateContent", "ExitTitle"), GATE + "ExitGateTitleText"),
                "_dropdown": ref(self.p("Dropdown"), "Tamsel.UI.TUIDropdown"),
            })
        return {"type": GATE + "AgeGateViewUi", "fields": fields}

    def common_children(self):
        w, h = PANEL
        return [
            self.button("CloseButton", self.p("CloseButton"), "X", [80, 80], [w / 2 - 56, h / 2 - 56],
                        [0.85, 0.3, 0.3, 1], 40),
            obj("TitleLayout", [rect([w - 200, 70], [0, 270])],
                [text_object("Title", "", 34, [w - 200, 70], [0, 0], bold=True)]),
            obj("DetailedMessage", [rect([w - 200, 70], [0, 270]), text("", 30)], active=False),
            text_object("TopTitle", "", 28, [w - 200, 40], [0, 225]),
            text_object("MiddleTitle", "", 28, [w - 200, 40], [0, 190]),
            obj("ChallengeMessage", [rect([w - 160, 60], [0, 205])],
                [text_object("Prompt", "", 40, [w - 160, 60], [0, 0], bold=True)]),
            # Wide enough for the longest message ("AGEGATE_FAIL") on one line.
            obj("InputLayout", [rect([720, 84], [0, 128])], [
                obj("InputField", [rect([720, 84], [0, 0]), image([0.93, 0.95, 0.98, 1], False)],
                    [text_object("UserInput", "", 44, [720, 84], [0, 0], bold=True)])]),
            obj("LeavingApp", [rect([w - 120, 50], [0, -h / 2 + 40])],
                [text_object("Note", "", 26, [w - 120, 50], [0, 0], color=[0.35, 0.38, 0.45, 1])]),
            obj("DebugAnswer", [rect([200, 40], [-w / 2 + 120, -h / 2 + 40]), {"type": GATE + "ChallengePromptDebugUI",
                "fields": {"_text": ref(self.p("DebugAnswer", "Text"), "Tamsel.UI.TUIText")}}],
                [text_object("Text", "", 24, [200, 40], [0, 0], color=[0.8, 0.1, 0.1, 1])]),
        ]

    def document(self, view_components, panel_children, gate_component, mixed):
        root = self.root
        canvas = obj("Canvas", [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 40}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
            {"type": "GraphicRaycaster"},
            {"type": "CanvasGroup"},
            {"type": "Tamsel.UI.TUICanvas", "fields": {"_renderModeOnEnable": "ScreenSpaceOverlay"}},
        ], [
            # A tap beside the panel closes the gate (when the request allows it).
            obj("FullScreenCloseButton", [
                rect(None, None, [0, 0], [1, 1]), image([0.05, 0.07, 0.12, 0.72]),
                {"type": "Tamsel.UI.TUIButton", "fields": {
                    "m_TargetGraphic": ref(root + "/Canvas/FullScreenCloseButton", "Tamsel.UI.TUIImage")}}]),
            obj("Panel", [rect(list(PANEL), [0, 0]), image([0.23, 0.51, 0.86, 1]), self.view_ui_component(mixed)],
                # The backdrop the shape and t-shirt questions narrow to the keypad's band.
                [obj("Backdrop", [rect([-16, -16], None, [0, 0], [1, 1]), image([0.97, 0.98, 1, 1], False)])]
                + panel_children),
        ])
        # Named after its screen: the gate opens over other screens with an
        # event system of their own (a dialog's), and each registers by name.
        event_system = obj(root + "EventSystem", [
            {"type": "Tamsel.UI.TUIEventSystem", "fields": {"_canvas": ref(root + "/Canvas", "Canvas")}},
            {"type": "StandaloneInputModule"},
            {"type": "Tamsel.UI.TUIEventSystemController",
             "fields": {"EventSystem": ref(root + "/" + root + "EventSystem", "Tamsel.UI.TUIEventSystem")}},
        ])
        view = {"type": GATE + "AgeGateView", "fields": {
            "_canvas": ref(root + "/Canvas", "Tamsel.UI.TUICanvas"),
            "_eventSystem": ref(root + "/" + root + "EventSystem", "Tamsel.UI.TUIEventSystem"),
            "AgeGate": ref(root, gate_component["type"])}}
        return {"roots": [{"name": root, "layer": UI_LAYER,
                           "components": [view, gate_component] + view_components,
                           "children": [event_system, canvas]}]}


def age_gate():
    s = Screen("AgeGate")
    w, h = PANEL
    exit_content = obj("ExitGateContent", [rect([w - 160, 120], [0, 200])], [
        obj("ExitTitle", [rect([w - 160, 120], [0, 0]), {"type": GATE + "ExitGateTitleText", "fields": {
            "_firstPartText": ref(s.p("ExitGateContent", "ExitTitle", "First"), "Tamsel.UI.TUIText"),
            "_appName": ref(s.p("ExitGateContent", "ExitTitle", "AppName"), "Tamsel.UI.TUIText"),
            "_middlePart": ref(s.p("ExitGateContent", "ExitTitle", "Middle"), "Tamsel.UI.TUIText"),
            "_endPart": ref(s.p("ExitGateContent", "ExitTitle", "End"), "Tamsel.UI.TUIText")}}], [
            text_object("First", "", 26, [w - 160, 30], [0, 45]),
            text_object("AppName", "", 30, [w - 160, 34], [0, 12], bold=True),
            text_object("Middle", "", 26, [w - 160, 30], [0, -20]),
            text_object("End", "", 30, [w - 160, 34], [0, -52], bold=True)]),
        obj("RatingLogo", [rect([80, 100], [w / 2 - 140, 0]), image([0.2, 0.2, 0.2, 1], False)]),
        s.button("BackButton", s.p("ExitGateContent", "BackButton"), "<", [80, 80], [-w / 2 + 136, 0],
                 [0.5, 0.55, 0.62, 1], 40),
    ], active=False)
    dropdown = obj("Dropdown", [
        rect([360, 84], [0, 60]), image([0.93, 0.95, 0.98, 1]),
        {"type": "Tamsel.UI.TUIDropdown", "fields": {
            "m_TargetGraphic": ref(s.p("Dropdown"), "Tamsel.UI.TUIImage"),
            "m_CaptionText": ref(s.p("Dropdown", "Caption"), "Tamsel.UI.TUIText")}}],
        [text_object("Caption", "", 40, [360, 84], [0, 0], bold=True)], active=False)
    children = s.common_children() + [
        obj("KeypadNumbers", [rect([700, 230], [0, -40])], s.digit_buttons()),
        obj("KeypadShapes", [rect([800, 200], [0, -40])], s.shape_buttons(), active=False),
        obj("KeypadTShirt", [rect([800, 200], [0, -40])], s.shirt_buttons(), active=False),
        exit_content,
        dropdown,
        s.button("DropdownConfirm", s.p("DropdownConfirm"), "OK", [200, 84], [0, -90], [0.22, 0.73, 0.49, 1],
                 40, active=False),
        s.button("OkButton", s.p("OkButton"), "OK", [150, 84], [360, 128], [0.22, 0.73, 0.49, 1], 36, active=False),
        s.button("ResetButton", s.p("ResetButton"), "C", [110, 84], [-320, 128], [0.5, 0.55, 0.62, 1], 36,
                 active=False),
        obj("Keypad", [rect([10, 10], [0, 0]), s.keypad_component("OkButton", "ResetButton")]),
        obj("Labels", [rect([10, 10], [0, 0]), s.labels_component()]),
    ]
    gate = {"type": GATE + "AgeGate", "fields": {
        "_ageGateViewUI": ref(s.panel, GATE + "AgeGateViewUi"),
        "_dropdown": ref(s.p("Dropdown"), "Tamsel.UI.TUIDropdown"),
        "_dropdownConfirm": ref(s.p("DropdownConfirm"), "Tamsel.UI.TUIButton")}}
    return s.document([], children, gate, False)


def mixed_audience_gate():
    s = Screen("MixedAudienceAgeGate")
    children = s.common_children() + [
        obj("KeypadNumbers", [rect([700, 230], [0, -40])], s.digit_buttons()),
        s.button("ClearButton", s.p("ClearButton"), "C", [110, 84], [-290, 128], [0.5, 0.55, 0.62, 1], 36),
        s.button("ValidateButton", s.p("ValidateButton"), "OK", [150, 84], [305, 128], [0.62, 0.66, 0.72, 1], 36),
        s.button("OkButton", s.p("OkButton"), "OK", [150, 84], [305, -250], [0.22, 0.73, 0.49, 1], 36, active=False),
        s.button("ResetButton", s.p("ResetButton"), "C", [110, 84], [-305, -250], [0.5, 0.55, 0.62, 1], 36,
                 active=False),
        obj("Keypad", [rect([10, 10], [0, 0]), s.keypad_component("OkButton", "ResetButton", shapes=False,
                                                                    shirts=False)]),
        obj("Labels", [rect([10, 10], [0, 0]), s.labels_component()]),
    ]
    gate = {"type": GATE + "MixedAudienceAgeGate", "fields": {
        "_ageGateViewUI": ref(s.panel, GATE + "AgeGateViewUi"),
        "_clearButton": ref(s.p("ClearButton"), "Tamsel.UI.TUIButton"),
        "_validateButton": ref(s.p("ValidateButton"), "Tamsel.UI.TUIButton"),
        "_validateButtonImage": ref(s.p("ValidateButton"), "Tamsel.UI.TUIImage"),
        # The check mark turns green once a plausible age is typed.
        "_validatedCheckmarkSpritePressedColor": [0.22, 0.73, 0.49, 1]}}
    return s.document([], children, gate, True)


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/AgeGate.json", age_gate())
    out.json("Scenes/MixedAudienceAgeGate.json", mixed_audience_gate())
    return out.written
