"""Writes the level editors' screens: resources/Scenes/PuzzleEditorTool.json (the puzzle editor opened over
the builder by "GO_TO_PUZZLE_EDITOR_TOOL": a top bar with the file picker and the save, reset, delete,
undo, test and back buttons, the ON/OFF pairs of the modes, the chapter and challenge fields, the
confirm-load, reset, delete and save-error panels, the tutorial's voice-over panel and car-spawn toggle,
the two grid-bounds markers) and resources/Scenes/AutoRunSolver.json (the screen of
"GO_TO_AUTO_RUN_SOLVER", which runs the solver over every built-in puzzle). Plain canvas UI on a
1280 x 720 reference. Running it again rewrites the same bytes."""
from .helpers import RESOURCES, Output

UI_LAYER = 5
EDITOR = "Tamsel.Racing.LevelEditor."
ROOT = "PuzzleEditorTool"
CANVAS = ROOT + "/Canvas"
PANELS = CANVAS + "/EditorPanels"
BAR = (0.15, 0.18, 0.26, 0.92)
BUTTON = [0.93, 0.94, 0.97, 1]
ON_COLOUR = [0.55, 0.85, 0.55, 1]
OFF_COLOUR = [0.95, 0.6, 0.55, 1]
INK = [0.12, 0.14, 0.2, 1]
WHITE = [1, 1, 1, 1]


def ref(path, component=None):
    return {"ref": path, "component": component} if component else {"ref": path}


def rect(size, position, anchor=(0.5, 0.5), pivot=None):
    fields = {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size),
              "anchoredPosition": list(position)}
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def obj(name, components, children=(), active=True):
    node = {"name": name, "layer": UI_LAYER, "components": list(components)}
    if not active:
        node["active"] = False
    if children:
        node["children"] = list(children)
    return node


def label(value, size=16, color=INK, align="MiddleCenter"):
    return obj("Text", [stretch(), {"type": "Text", "fields": {
        "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}}])


def text_node(name, value, size, box, position, anchor=(0.5, 0.5), color=INK):
    return obj(name, [rect(box, position, anchor), {"type": "Text", "fields": {
        "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}}])


def button(name, text, position, size=(120, 40), anchor=(0.5, 0.5), color=BUTTON, active=True):
    return obj(name, [rect(size, position, anchor), {"type": "Image", "fields": {"color": color}},
                      {"type": "Button", "fields": {"m_TargetGraphic": ref("", "Image")}}],
               [label(text)], active)


def input_field(name, placeholder, position, size=(90, 36), anchor=(0.5, 0.5)):
    placeholder_text = obj("Placeholder", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8]}},
        {"type": "Text", "fields": {"text": placeholder, "fontSize": 15, "fontStyle": "Italic",
                                    "alignment": "MiddleLeft", "color": [0.2, 0.2, 0.2, 0.5],
                                    "raycastTarget": False}}])
    typed = obj("Text", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-12, -8]}},
        {"type": "Text", "fields": {"fontSize": 16, "alignment": "MiddleLeft", "color": INK,
                                    "raycastTarget": False}}])
    return obj(name, [rect(size, position, anchor), {"type": "Image", "fields": {"color": WHITE}},
                      {"type": "InputField", "fields": {"m_TargetGraphic": ref("", "Image"),
                                                        "m_TextComponent": ref("./Text", "Text"),
                                                        "m_Placeholder": ref("./Placeholder", "Text")}}],
               [placeholder_text, typed])


def pair(name, text, position, anchor):
    """An ON/OFF pair of a mode: the ON button shows first."""
    return [button(name + "ON", text + " ON", position, (110, 36), anchor, ON_COLOUR),
            button(name + "OFF", text + " OFF", position, (110, 36), anchor, OFF_COLOUR, active=False)]


def three_button_panel(name, kind, title, extra_texts, confirm, proceed):
    path = PANELS + "/" + name
    fields = {"m_ConfirmButton": ref(path + "/Confirm", "Button"),
              "m_ContinueButton": ref(path + "/Continue", "Button"),
              "m_CancelButton": ref(path + "/Cancel", "Button"),
              "m_CurrentFileText": ref(path + "/CurrentFile", "Text")}
    children = [text_node("Title", title, 22, (520, 40), (0, 90), color=WHITE),
                text_node("CurrentFile", "New Level", 18, (520, 30), (0, 45), color=WHITE)]
    for field, node in extra_texts:
        fields[field] = ref(path + "/" + node, "Text")
        children.append(text_node(node, "", 18, (520, 30), (0, 10), color=WHITE))
    children += [button("Confirm", confirm, (-180, -70), (160, 44)),
                 button("Continue", proceed, (0, -70), (160, 44)),
                 button("Cancel", "Cancel", (180, -70), (160, 44))]
    return obj(name, [rect((600, 240), (0, 0)), {"type": "Image", "fields": {"color": list(BAR)}},
                      {"type": EDITOR + kind, "fields": fields}], children)


def marker(name, x):
    """A grid-bounds marker: a one-tile piece that is never saved with the map."""
    return {"name": name, "active": False, "transform": {"localPosition": [x, 0, 0]}, "components": [
        {"type": "Tamsel.Racing.GridObject", "fields": {
            "m_ItemID": "LevelEditorBoundsMarker", "m_IsSavable": False,
            "m_TrackGrid": ref("", "Tamsel.Racing.TrackGrid"), "m_GridAnchor": ref("", "Transform"),
            "m_PlacementStyle": "SNAP_TO_GRID",
            "m_TouchHandler": ref("", "Tamsel.Racing.Grids.GridObjectTouchHandler")}},
        {"type": "Tamsel.Racing.TrackGrid", "fields": {
            "m_GridUnit": 10, "m_GridSizeX": 1, "m_GridSizeZ": 1, "m_TilePlacementFlags": ["NONE"],
            "m_TouchHandler": ref("", "Tamsel.Racing.Grids.GridObjectTouchHandler")}},
        {"type": "Tamsel.Racing.Grids.GridObjectTouchHandler", "fields": {"m_BoundsCollider": ref("", "BoxCollider")}},
        {"type": "BoxCollider", "fields": {"size": [10, 3, 10], "center": [0, 1.5, 0]}}],
        "children": [{"name": "Post", "transform": {"localPosition": [0, 4, 0], "localScale": [1.5, 8, 1.5]},
                      "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                                     {"type": "MeshRenderer", "fields": {"sharedMaterials": [
                                         {"resource": "Materials/Grid/Decoration"}]}}]}]}


def puzzle_editor():
    top = (0.5, 1)
    bar_children = [
        obj("FileSlot", [rect((300, 40), (-470, -75), top)], [
            {"name": "LevelLoadComboBox", "template": "Templates/LevelEditor/ComboBox"}]),
        button("SaveButton", "Save", (-250, -75), (90, 40), top),
        button("ResetButton", "Reset", (-150, -75), (90, 40), top),
        button("DeleteButton", "Delete", (-50, -75), (90, 40), top),
        button("UndoButton", "Undo", (50, -75), (90, 40), top),
        button("TestLevelButton", "Test", (150, -75), (90, 40), top),
        button("BackButton", "Back", (250, -75), (90, 40), top),
    ]
    bottom = (0.5, 0)
    modes = []
    for index, (name, text) in enumerate((("TrackSelectionButton", "Puzzle"), ("TutorialSelectionButton", "Tutorial"),
                                          ("GridBoundsButton", "Bounds"), ("TopDownCameraButton", "Top"))):
        modes += pair(name, text, (-300 + index * 130, 30), bottom)
    data_panel = obj("CurrentLevelDataPanel", [
        rect((230, 120), (130, -180), (0, 1)), {"type": "Image", "fields": {"color": list(BAR)}},
        {"type": EDITOR + "LevelEditorCurrentPuzzleDataPanel", "fields": {
            "m_ChapterNumberInputField": ref(PANELS + "/CurrentLevelDataPanel/ChapterField", "InputField"),
            "m_ChallengeNumberInputField": ref(PANELS + "/CurrentLevelDataPanel/ChallengeField", "InputField")}}], [
        text_node("Title", "Chapter / Challenge", 16, (220, 26), (0, 40), color=WHITE),
        input_field("ChapterField", "Chapter", (-55, 0)),
        input_field("ChallengeField", "Challenge", (55, 0)),
        text_node("FileName", "CHAPTER<nn>_<mm>", 16, (260, 26), (0, -40), color=WHITE)])
    tutorial = obj("TutorialPanel", [rect((230, 120), (-130, -180), (1, 1)),
                                     {"type": "Image", "fields": {"color": list(BAR)}}], [
        text_node("Title", "Tutorial", 16, (220, 26), (0, 40), color=WHITE),
        button("CarSpawnON", "Spawn ON", (-55, 0), (105, 34), color=ON_COLOUR),
        button("CarSpawnOFF", "Spawn OFF", (-55, 0), (105, 34), color=OFF_COLOUR),
        button("CameraButton", "Camera", (-55, -40), (105, 34)),
        button("VOButton", "Voice-overs", (55, -40), (105, 34))])
    vo_path = PANELS + "/TutorialVOsPanel"
    vo_panel = obj("TutorialVOsPanel", [
        rect((460, 300), (0, 0)), {"type": "Image", "fields": {"color": list(BAR)}},
        {"type": EDITOR + "TutorialVOsPanel", "fields": {
            "m_IntroVOField": ref(vo_path + "/IntroVO", "InputField"),
            "m_HandHintVOField": ref(vo_path + "/HandHintVO", "InputField"),
            "m_CarDemoVOField": ref(vo_path + "/CarDemoVO", "InputField"),
            "m_OutroVOField": ref(vo_path + "/OutroVO", "InputField"),
            "m_SaveButton": ref(vo_path + "/Save", "Button"),
            "m_CancelButton": ref(vo_path + "/Cancel", "Button")}}], [
        text_node("Title", "Tutorial voice-overs", 20, (440, 30), (0, 125), color=WHITE),
        input_field("IntroVO", "Intro", (0, 80), (400, 36)),
        input_field("HandHintVO", "Hand hint", (0, 38), (400, 36)),
        input_field("CarDemoVO", "Car demo", (0, -4), (400, 36)),
        input_field("OutroVO", "Outro", (0, -46), (400, 36)),
        button("Save", "Save", (-90, -110), (150, 40)),
        button("Cancel", "Cancel", (90, -110), (150, 40))], active=False)
    save_error = obj("SaveErrorPanel", [rect((520, 160), (0, 0)), {"type": "Image", "fields": {"color": [0.45, 0.1, 0.1, 0.95]}}], [
        text_node("Message", "The map was not saved: see the log.", 20, (500, 60), (0, 25), color=WHITE),
        button("Close", "OK", (0, -45), (140, 40))], active=False)
    panels = obj("EditorPanels", [stretch()], [
        obj("TopBar", [rect((1280, 60), (0, -75), top), {"type": "Image", "fields": {"color": list(BAR)}}]),
        *bar_children, data_panel, tutorial, vo_panel,
        three_button_panel("ConfirmLoadPanel", "LevelEditorConfirmLoadPanel", "Load another file?",
                           [("m_ToLoadFileText", "ToLoadFile")], "Save, load", "Load"),
        three_button_panel("ResetPanel", "LevelEditorResetPanel", "Start a new level?", [], "Save, new", "New"),
        three_button_panel("DeletePanel", "LevelEditorDeletePanel", "Delete this file?", [], "Delete", "New level"),
        save_error])
    controller = {"type": EDITOR + "LevelEditorUIController", "fields": {
        "m_LevelLoadComboBox": ref(PANELS + "/FileSlot/LevelLoadComboBox", EDITOR + "ComboBox"),
        "m_SaveButton": ref(PANELS + "/SaveButton", "Button"),
        "m_ResetButton": ref(PANELS + "/ResetButton", "Button"),
        "m_BackButton": ref(PANELS + "/BackButton", "Button"),
        "m_DeleteButton": ref(PANELS + "/DeleteButton", "Button"),
        "m_UndoButton": ref(PANELS + "/UndoButton", "Button"),
        "m_TestLevelButton": ref(PANELS + "/TestLevelButton", "Button"),
        "m_UIButtonON": ref(CANVAS + "/UIButtonON", "Button"),
        "m_UIButtonOFF": ref(CANVAS + "/UIButtonOFF", "Button"),
        "m_TopDownCameraButtonON": ref(PANELS + "/TopDownCameraButtonON", "Button"),
        "m_TopDownCameraButtonOFF": ref(PANELS + "/TopDownCameraButtonOFF", "Button"),
        "m_GridBoundsButtonON": ref(PANELS + "/GridBoundsButtonON", "Button"),
        "m_GridBoundsButtonOFF": ref(PANELS + "/GridBoundsButtonOFF", "Button"),
        "m_TrackSelectionButtonON": ref(PANELS + "/TrackSelectionButtonON", "Button"),
        "m_TrackSelectionButtonOFF": ref(PANELS + "/TrackSelectionButtonOFF", "Button"),
        "m_TutorialSelectionButtonON": ref(PANELS + "/TutorialSelectionButtonON", "Button"),
        "m_TutorialSelectionButtonOFF": ref(PANELS + "/TutorialSelectionButtonOFF", "Button"),
        "m_CarSpawnButtonON": ref(PANELS + "/TutorialPanel/CarSpawnON", "Button"),
        "m_CarSpawnButtonOFF": ref(PANELS + "/TutorialPanel/CarSpawnOFF", "Button"),
        "m_CacheCameraButton": ref(PANELS + "/TutorialPanel/CameraButton", "Button"),
        "m_TutorialVOsButton": ref(PANELS + "/TutorialPanel/VOButton", "Button"),
        "m_SaveErrorCloseButton": ref(PANELS + "/SaveErrorPanel/Close", "Button"),
        "m_LevelEditorConfirmLoadPanel": ref(PANELS + "/ConfirmLoadPanel", EDITOR + "LevelEditorConfirmLoadPanel"),
        "m_ResetPanel": ref(PANELS + "/ResetPanel", EDITOR + "LevelEditorResetPanel"),
        "m_DeletePanel": ref(PANELS + "/DeletePanel", EDITOR + "LevelEditorDeletePanel"),
        "m_CurrentLevelDataPanel": ref(PANELS + "/CurrentLevelDataPanel", EDITOR + "LevelEditorCurrentPuzzleDataPanel"),
        "m_SaveErrorPanel": ref(PANELS + "/SaveErrorPanel"),
        "m_EditorPanels": ref(PANELS)}}
    canvas = obj("Canvas", [
        stretch(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 20}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"}, controller], [
        panels, *pair("UIButton", "UI", (-70, 30), (1, 0))])
    modes_node = {"name": "Modes", "components": [
        {"type": EDITOR + "GridBoundsEditMode", "fields": {
            "m_FirstBoundsSelectorGridObject": ref(ROOT + "/Modes/FirstBoundsMarker", "Tamsel.Racing.GridObject"),
            "m_SecondBoundsSelectorGridObject": ref(ROOT + "/Modes/SecondBoundsMarker", "Tamsel.Racing.GridObject")}},
        {"type": EDITOR + "TopDownCameraMode", "fields": {
            "m_TopDownOnButton": ref(PANELS + "/TopDownCameraButtonON"),
            "m_TopDownOffButton": ref(PANELS + "/TopDownCameraButtonOFF")}},
        {"type": EDITOR + "PuzzleSelectionMode"},
        {"type": EDITOR + "TutorialSelectionMode", "fields": {
            "m_TutorialVOPanel": ref(vo_path, EDITOR + "TutorialVOsPanel")}}],
        "children": [marker("FirstBoundsMarker", -95), marker("SecondBoundsMarker", 95)]}
    # The mode buttons sit at the bottom edge, under the other panels.
    panels["children"][1:1] = modes
    root = {"name": ROOT, "layer": UI_LAYER, "components": [{"type": EDITOR + "LevelDesignEditorToolView", "fields": {
        "m_UIController": ref(CANVAS, EDITOR + "LevelEditorUIController"),
        "m_GridBoundsEditMode": ref(ROOT + "/Modes", EDITOR + "GridBoundsEditMode"),
        "m_TopDownCameraMode": ref(ROOT + "/Modes", EDITOR + "TopDownCameraMode"),
        "m_Canvas": ref(CANVAS, "Canvas"),
        "m_PuzzleSelectionMode": ref(ROOT + "/Modes", EDITOR + "PuzzleSelectionMode"),
        "m_TutorialSelectionMode": ref(ROOT + "/Modes", EDITOR + "TutorialSelectionMode")}}],
        "children": [{"name": "EventSystem", "template": "Templates/UI/Canvas/EventSystem"}, canvas, modes_node]}
    return {"roots": [resolve_refs(root)]}


def auto_run_solver():
    root = "AutoRunSolver"
    return {"roots": [{"name": root, "layer": UI_LAYER, "components": [
        {"type": EDITOR + "AutoRunSolverView", "fields": {"m_AutoRunSolver": ref(root + "/Solver", EDITOR + "AutoRunSolver")}}],
        "children": [{"name": "Solver", "components": [{"type": EDITOR + "AutoRunSolver"}]},
                     obj("Canvas", [stretch(), {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
                                    {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                        "referenceResolution": [1280, 720]}}], [
                         obj("Background", [stretch(), {"type": "Image", "fields": {"color": list(BAR)}}]),
                         text_node("Message", "Solving every puzzle...", 28, (800, 60), (0, 0), color=WHITE)])]}]}


def resolve_refs(node, parent=""):
    """A scene names objects by their paths from the root: "" (the object itself) and "./child" become them."""
    path = node["name"] if not parent else parent + "/" + node["name"]

    def fix(value):
        if isinstance(value, dict):
            if "ref" in value and isinstance(value["ref"], str):
                if value["ref"] == "":
                    value["ref"] = path
                elif value["ref"].startswith("./"):
                    value["ref"] = path + "/" + value["ref"][2:]
            for item in value.values():
                fix(item)
        elif isinstance(value, list):
            for item in value:
                fix(item)

    for component in node.get("components", []):
        fix(component)
    for child in node.get("children", []):
        resolve_refs(child, path)
    return node


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/PuzzleEditorTool.json", puzzle_editor())
    out.json("Scenes/AutoRunSolver.json", auto_run_solver())
    return out.written
