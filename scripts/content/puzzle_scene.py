"""Writes the puzzle scene (Scenes/RXPuzzleScene): the builder scene (builder_scene.scene()) as
the puzzle's variant. Its view is the puzzle scene's view, its services handler the puzzle's (the puzzle race
check, the puzzle car registry, the solution service), its grid-object selection turns dropped pieces by the
puzzle rules, its mode context is the puzzle's with the puzzle's state chain (START, INTRO, PUZZLE_TUTORIAL,
FTUX_PLAY, PLAY, and END), its interface manager the puzzle's, and it holds the end shot: a virtual camera over
the end piece, the transition sequence whose signal runs the puzzle end, the puzzle-end sequence and the two
anchors the car and the end shot are put on. The free-play builder's own states and buttons are left out."""
import copy

from .builder_scene import BUILDER_SCENE as BUILDER
from .builder_scene import FREE_PLAY_UI_FIELDS
from .builder_scene import scene as builder_scene
from .helpers import RESOURCES, Output, renamed_scene, source_json
from .helpers import scene_child as _child

SCENE = "RXPuzzleScene"
MODE = SCENE + "/Services/BuilderMode"
STATES = MODE + "/States"

# The builder states the puzzle keeps, by node name (the puzzle's own follow).
KEPT_STATES = ("Start", "End")
# The free-play context fields the puzzle's context does not have.
FREE_PLAY_CONTEXT_FIELDS = ("m_DisconnectedTrackLook",)
# The builder interface's panels that only the free-play manager shows.
FREE_PLAY_UI_ANCHORS = ("UndoPanelAnchor", "ThemeTrayPanelAnchor")


# The builder's types the puzzle scene holds in their place (components and references to them).
PUZZLE_TYPES = {
    "Tamsel.Racing.BuilderSceneView": "Tamsel.Racing.PuzzleSceneView",
    "Tamsel.Racing.FreePlayBuilderServicesHandler": "Tamsel.Racing.PuzzleServicesHandler",
    "Tamsel.Racing.FreePlayBuilderModeContext": "Tamsel.Racing.PuzzleModeContext",
    "Tamsel.Racing.FreePlayBuilderModeUIManager": "Tamsel.Racing.PuzzleModeUIManager",
}


def _renamed(node):
    return renamed_scene(node, ((BUILDER, SCENE),), PUZZLE_TYPES)


def _state(name, type_name, fields, next_node=None, next_type=None):
    if next_node:
        fields = dict(fields, m_NextState={"ref": STATES + "/" + next_node, "component": next_type})
    return {"name": name, "components": [{"type": type_name, "fields": fields}]}


# The chain of the puzzle scene, in order: (node, type, state id field and value).
CHAIN = [
    ("Start", "Tamsel.Racing.BuilderModeStartState", {"m_BuilderModeStateID": "START"}),
    ("Intro", "Tamsel.Racing.PuzzleModeIntroState", {"m_BuilderModeStateID": "INTRO"}),
    ("PuzzleTutorial", "Tamsel.Racing.PuzzleModeTrackTutorialState", {"m_BuilderModeStateID": "PUZZLE_TUTORIAL"}),
    ("FtuxPlay", "Tamsel.Racing.PuzzleModeFtuxPlayState", {"m_BuilderModeStateID": "FTUX_PLAY"}),
    ("Play", "Tamsel.Racing.PuzzleModePlayState", {"m_BuilderModeStateID": "PLAY"}),
]


def _states(builder_states):
    nodes = []
    for i, (name, type_name, fields) in enumerate(CHAIN):
        follower = CHAIN[i + 1] if i + 1 < len(CHAIN) else None
        nodes.append(_state(name, type_name, fields, follower[0] if follower else None,
                            follower[1] if follower else None))
    nodes.append(next(copy.deepcopy(c) for c in builder_states["children"] if c["name"] == "End"))
    return nodes


def _end_shot():
    """The end shot's camera, its two sequences and its two anchors, under the mode's node "EndShot"."""
    node = MODE + "/EndShot"
    return {"name": "EndShot", "children": [
        {"name": "EndPieceAnchor", "children": [
            {"name": "Camera", "transform": {"localPosition": [0, 12, -18], "localRotation": [0.2588190, 0, 0, 0.9659258]},
             "components": [{"type": "VirtualCamera", "fields": {
                 "m_Priority": 5, "m_Lens": {"FieldOfView": 40, "NearClipPlane": 0.3, "FarClipPlane": 1000}}}]}]},
        {"name": "CarAnchor"},
        {"name": "Transition", "components": [{"type": "Director", "fields": {
            "m_PlayableAsset": {"resource": "Sequences/BuilderMode/PuzzleEndShotTransition"},
            "m_UpdateMode": "GameTime", "m_WrapMode": "None", "m_PlayOnAwake": False,
            "m_Bindings": [{"track": "Signals", "object": {"ref": MODE}}]}}]},
        {"name": "PuzzleEnd", "components": [{"type": "Director", "fields": {
            "m_PlayableAsset": {"resource": "Sequences/BuilderMode/PuzzleEnd"},
            "m_UpdateMode": "GameTime", "m_WrapMode": "None", "m_PlayOnAwake": False}}]},
    ], "_refs": {
        "m_EndShot": {"ref": node + "/EndPieceAnchor/Camera", "component": "VirtualCamera"},
        "m_EndShotTransitionTimeline": {"ref": node + "/Transition", "component": "Director"},
        "m_PuzzleEndTimeline": {"ref": node + "/PuzzleEnd", "component": "Director"},
        "m_PuzzleEndPieceAnchor": {"ref": node + "/EndPieceAnchor", "component": "Transform"},
        "m_PuzzleEndCarAnchor": {"ref": node + "/CarAnchor", "component": "Transform"},
    }}


# The intro's and the tutorial's machines: their templates under the mode's node, handed to their two states.
INTRO_AND_TUTORIAL = [("Intro", "PuzzleIntro", "m_PuzzleIntroContext", "Tamsel.Racing.PuzzleIntroContext"),
                      ("PuzzleTutorial", "PuzzleTutorial", "m_PuzzleTutorialContext", "Tamsel.Racing.PuzzleTutorialContext")]


def _intro_and_tutorial(mode, states):
    for state_name, machine, field, machine_type in INTRO_AND_TUTORIAL:
        mode["children"].append({"name": machine, "template": "Templates/Puzzle/" + machine})
        state = _child(states, state_name)
        state["components"][0]["fields"][field] = {"ref": MODE + "/" + machine, "component": machine_type}


def sequences():
    return {
        # The camera turns to the end piece; once there the puzzle end runs (its signal).
        "Sequences/BuilderMode/PuzzleEndShotTransition": {"name": "PuzzleEndShotTransition", "duration": 1.0, "tracks": [
            {"kind": "SignalTrack", "name": "Signals", "markers": [{"time": 1.0, "name": "TriggerPuzzleEndTimeline"}]}]},
        # The car's last pose held while the track fades away.
        "Sequences/BuilderMode/PuzzleEnd": {"name": "PuzzleEnd", "duration": 2.0, "tracks": []},
    }


def scene():
    doc = _renamed(builder_scene())
    root = doc["roots"][0]
    root["name"] = SCENE
    services = _child(root, "Services")
    objects = _child(services, "GridObjectManager")

    def puzzle_rotation(node):
        if isinstance(node, dict):
            if node.get("type") == "Tamsel.Racing.GridObjectManagerSelectedState":
                node["fields"]["m_UsePuzzleAutomaticRotation"] = True
            for value in node.values():
                puzzle_rotation(value)
        elif isinstance(node, list):
            for value in node:
                puzzle_rotation(value)
    puzzle_rotation(objects)

    mode = _child(services, "BuilderMode")
    context = next(c for c in mode["components"] if c["type"] == "Tamsel.Racing.PuzzleModeContext")
    for field in FREE_PLAY_CONTEXT_FIELDS:
        context["fields"].pop(field, None)
    states = _child(mode, "States")
    states["children"] = _states(states)
    context["fields"]["m_States"] = [{"ref": STATES + "/" + name, "component": type_name} for name, type_name, _ in CHAIN]
    context["fields"]["m_States"].append({"ref": STATES + "/End", "component": "Tamsel.Racing.BuilderModeEndState"})
    ui = _child(mode, "UI")
    manager = next(c for c in ui["components"] if c["type"] == "Tamsel.Racing.PuzzleModeUIManager")
    for field in FREE_PLAY_UI_FIELDS:
        manager["fields"].pop(field, None)
    # The undo and theme panels only the free-play builder's manager drives are not the puzzle's: left in sight, their
    # buttons would take taps that do nothing.
    for anchor in FREE_PLAY_UI_ANCHORS:
        _child(ui, anchor)["active"] = False
    end_shot = _end_shot()
    context["fields"].update(end_shot.pop("_refs"))
    mode["children"].append(end_shot)
    _intro_and_tutorial(mode, states)
    _add_help_button(root, ui, manager)
    # The puzzle's intro has cameras of its own and never runs the builder's far view: that camera waits at the
    # priority the builder's intro leaves it at, below the builder camera's.
    far_view = _child(_child(mode, "IntroSequence"), "FarViewShotVirtualCamera")
    next(c for c in far_view["components"] if c["type"] == "VirtualCamera")["fields"]["m_Priority"] = 5
    # The intro's pan camera rests at 10 once its shot is over; the builder camera stands just above it, so that the
    # player's view returns to the builder camera (a tie would leave the newer pan camera live).
    camera_root = next(r for r in doc["roots"] if r["name"] == "BuilderModeCamera")
    builder_camera = _child(camera_root, "BuilderVirtualCamera")
    next(c for c in builder_camera["components"] if c["type"] == "VirtualCamera")["fields"]["m_Priority"] = 11
    # The puzzle's framing: seen from the widest zoom by default, the camera's target (the end piece once the intro
    # hands over) a quarter of the way down, so that the track and its gaps between the two pieces lie above the tray.
    controller = next(c for c in camera_root["components"] if c["type"] == "Tamsel.Racing.BuilderModeCameraController")
    controller["fields"]["m_DefaultDynamicCameraData"] = {"resource": "DataAssets/Cameras/PuzzleDynamicCameraData"}
    return doc


# --- The puzzle help button -----------------------------------------------------------------------------

HELP_BUTTON_TEMPLATE = "Templates/Puzzle/PuzzleHelpButton.json"
HELP_WORLD = SCENE + "/PuzzleHints"
HELP_PANEL = MODE + "/UI/HelpPanelAnchor/HelpPanel"
HELP_BUTTON_SCALE = 60.0  # the template's button is about 1.5 units wide; the interface counts in pixels


def _add_help_button(root, ui, manager):
    """The help button's template (hand-written): its button on a sliding panel at the interface's lower left,
    the help button itself, its hologram template, their container and the jet in the world under the scene's
    root, and the interface manager's two references."""
    help_button = copy.deepcopy(source_json(HELP_BUTTON_TEMPLATE))

    def moved(path):
        if path == "ButtonVisual" or path.startswith("ButtonVisual/"):
            return HELP_PANEL + "/" + path
        return HELP_WORLD + ("/" + path if path else "")

    def rewrite(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "ref" and isinstance(value, str):
                    node[key] = moved(value)
                else:
                    rewrite(value)
        elif isinstance(node, list):
            for value in node:
                rewrite(value)

    rewrite(help_button)
    button = _child(help_button, "ButtonVisual")
    help_button["children"].remove(button)
    button["transform"]["localScale"] = [HELP_BUTTON_SCALE, HELP_BUTTON_SCALE, 1]
    help_button["name"] = "PuzzleHints"
    root["children"].append(help_button)
    ui["children"].append({
        "name": "HelpPanelAnchor", "layer": 8, "transform": {"localPosition": [-380, -260, 0]},
        "components": [{"type": "Tamsel.UI.Components.ScreenAnchor",
                        "fields": {"_horizontalMode": "Viewport", "_verticalMode": "Viewport",
                                   "_isSafeAreaEnabled": True}}],
        "children": [{"name": "HelpPanel", "layer": 8,
                      "components": [{"type": "Tamsel.Racing.EliteUIPanel",
                                      "fields": {"m_HiddenPositionDiff": [-400, 0, 0], "m_AnimationDuration": 0.25,
                                                 "m_HideOnStart": True}}],
                      "children": [button]}]})
    manager["fields"]["m_HelpButton"] = {"ref": HELP_WORLD, "component": "Tamsel.Racing.PuzzleHelpButton"}
    manager["fields"]["m_HelpButtonPanel"] = {"ref": HELP_PANEL, "component": "Tamsel.Racing.EliteUIPanel"}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/" + SCENE + ".json", scene())
    for relative, document in sequences().items():
        out.json(relative + ".json", document)
    return out.written
