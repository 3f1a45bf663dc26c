"""Writes the benchmark scene (resources/Scenes/RXBenchmarkScene.json) from the builder scene: the same
stage, services, grid, effects, camera and builder interface (the base interface manager: no theme tray,
undo or camera-mode panels), with the benchmark's mode in place of the builder's (its three states, the
tray controller templates and the progress bar: a sequence moving the fill's clip anchor across the bar),
loading a built-in track. Also the progress sequence and the fill's material.

The builder scene comes from its writer (builder_scene.scene()); this writer follows it, so the
two scenes stay alike: change the builder scene's parts, then run scripts/make-content."""
import copy

from .builder_scene import BUILDER_SCENE as BUILDER
from .builder_scene import FREE_PLAY_UI_FIELDS
from .builder_scene import scene as builder_scene
from .helpers import RESOURCES, Output, ref, renamed_scene, source_json
from .helpers import scene_child as child

SCENE = "RXBenchmarkScene"
MODE = SCENE + "/Services/BenchmarkMode"
# The track the device is measured on: a full world track, framed whole.
TRACK = "Stadium/WorldwideMaps/Jsons/GREAT_Loop_Town_7e4a2b19-0c5d-4f3e-a8b6-2d1f9c7e5a30"
PROGRESS_SEQUENCE = "Sequences/Benchmark/BenchmarkProgress"
FILL_MATERIAL = "Materials/Builder/BenchmarkFill"
BAR_MESH = "Meshes/Builder/BenchmarkBar"
BAR_HALF_WIDTH = 200.0  # the bar's half width in interface units; the anchor runs from one end to the other
UI_LAYER = 8  # the builder interface's layer

# The interface nodes the benchmark keeps besides those its manager's fields name: the tray's trash zone.
KEPT_UI_NODES = ("GarbageTray",)
STATES = (("Initialization", "Tamsel.Racing.BenchmarkInitializationState", "INITIALIZATION", "SampleFramerate"),
          ("SampleFramerate", "Tamsel.Racing.BenchmarkSampleFramerateState", "SAMPLE_FRAMERATE", "Increment"),
          ("Increment", "Tamsel.Racing.BenchmarkIncrementState", "INCREMENT", "SampleFramerate"))


def renamed(value):
    """The builder scene's references made the benchmark scene's (its mode node is the benchmark's)."""
    return renamed_scene(value, ((BUILDER + "/Services/BuilderMode", MODE), (BUILDER, SCENE)))


def paths(node, prefix, found):
    """The paths of a node and of the objects under it, those of a template's copy (the tree's template, the
    entry's name in place of its root's) among them."""
    copied = source_json(node["template"] + ".json") if "template" in node else {}
    name = node.get("name", copied.get("name", node["template"].rsplit("/", 1)[-1]) if copied else "New Game Object")
    path = prefix + "/" + name if prefix else name
    found.add(path)
    for item in copied.get("children", []) + node.get("children", []):
        paths(item, path, found)
    return found


def references(value, found):
    if isinstance(value, dict):
        if isinstance(value.get("ref"), str):
            found.append(value["ref"])
        for item in value.values():
            references(item, found)
    elif isinstance(value, list):
        for item in value:
            references(item, found)
    return found


def asset_link(resource):
    """A link to a built-in template, as the authoring tools store it."""
    return {"m_AssetName": resource.rsplit("/", 1)[-1], "m_AssetPath": "Assets/Art/Resources/%s.blueprint" % resource,
            "m_AssetGUID": ""}


def states():
    made = []
    for name, kind, state_id, following in STATES:
        made.append({"name": name, "components": [{"type": kind, "fields": {
            "m_BenchmarkStateID": state_id,
            "m_NextState": ref("%s/States/%s" % (MODE, following), dict((s[0], s[1]) for s in STATES)[following])}}]})
    return {"name": "States", "children": made}


def progress():
    """The progress bar: the sequence player moves the clip anchor from the bar's left end to its right."""
    return {"name": "Progress", "layer": UI_LAYER, "transform": {"localPosition": [0, 115, 0]}, "components": [
        {"type": "Tamsel.UI.Components.ScreenAnchor",
         "fields": {"_horizontalMode": "Viewport", "_verticalMode": "Viewport", "_isSafeAreaEnabled": True}},
        {"type": "Director", "fields": {"m_PlayableAsset": {"resource": PROGRESS_SEQUENCE}, "m_UpdateMode": "Manual",
                                        "m_WrapMode": "Hold", "m_PlayOnAwake": False, "m_Bindings": [
                                            {"track": "ClipAnchor",
                                             "object": {"ref": MODE + "/Progress/ClipAnchor"}}]}}],
        "children": [
            {"name": "Fill", "layer": UI_LAYER, "transform": {"localScale": [2 * BAR_HALF_WIDTH, 16, 1]},
             "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": BAR_MESH}}},
                            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": FILL_MATERIAL}]}}]},
            {"name": "ClipAnchor", "layer": UI_LAYER, "transform": {"localPosition": [-BAR_HALF_WIDTH, 0, 0]}},
        ]}


def progress_sequence():
    return {"name": "BenchmarkProgress", "duration": 1.0, "tracks": [
        {"kind": "AnimationTrack", "name": "ClipAnchor", "clips": [
            {"start": 0, "duration": 1.0, "clip": {"name": "ClipAnchor", "length": 1.0, "curves": [
                {"path": "", "type": "Transform", "property": "localPosition.x",
                 "keys": [[0, -BAR_HALF_WIDTH, 0, 0], [1.0, BAR_HALF_WIDTH, 0, 0]]}]}}]}]}


def mode(builder_mode):
    context = builder_mode["components"][0]["fields"]
    ui = copy.deepcopy(child(builder_mode, "UI"))
    manager = ui["components"][0]
    manager["type"] = "Tamsel.Racing.BuilderModeUIManager"
    manager["fields"] = {key: value for key, value in manager["fields"].items() if key not in FREE_PLAY_UI_FIELDS}
    # The nodes the base manager's fields name (the panels, buttons, painting controls and car slots).
    named = {r.split("/")[4] for r in references(manager["fields"], []) if r.startswith(BUILDER + "/Services/BuilderMode/UI/")}
    ui["children"] = [c for c in ui.get("children", []) if c["name"] in named or c["name"] in KEPT_UI_NODES]
    fields = {
        "m_UseEngineUpdate": False,
        "m_StartMachineOnInitialize": False,
        "m_States": [ref("%s/States/%s" % (MODE, name), kind) for name, kind, _, _ in STATES],
        "m_BuilderModeCameraController": context["m_BuilderModeCameraController"],
        "m_BuilderModeUIManager": ref(MODE + "/UI", "Tamsel.Racing.BuilderModeUIManager"),
        "m_IpadGridTrayControllerPath": asset_link(context["m_IpadGridTrayControllerPath"]),
        "m_IphoneGridTrayControllerPath": asset_link(context["m_IphoneGridTrayControllerPath"]),
        "m_Timeline": ref(MODE + "/Progress", "Director"),
        "m_Fill": ref(MODE + "/Progress/Fill", "MeshRenderer"),
        "m_FillClipAnchor": ref(MODE + "/Progress/ClipAnchor", "Transform"),
    }
    return {"name": "BenchmarkMode", "components": [
        {"type": "Tamsel.Racing.BenchmarkModeContext", "fields": fields},
        {"type": "Tamsel.Racing.GameSceneContextWrapperService",
         "fields": {"m_GameSceneContext": ref(MODE, "Tamsel.Racing.BenchmarkModeContext")}}],
        "children": [states(), renamed(ui), progress()]}


def scene():
    builder = builder_scene()
    roots = copy.deepcopy(builder["roots"])
    top = roots[0]
    view = top["components"][0]
    view["type"] = "Tamsel.Racing.BenchmarkSceneView"
    view["fields"]["m_CustomMap"] = TRACK
    services = child(top, "Services")
    services["components"][0]["type"] = "Tamsel.Racing.BenchmarkServicesHandler"
    builder_mode = child(services, "BuilderMode")
    index = services["children"].index(builder_mode)
    roots = renamed(roots)
    top = roots[0]
    top["name"] = SCENE
    services = child(top, "Services")
    services["children"][index] = mode(builder_mode)
    service_list = services["components"][1]["fields"]["m_SerializedServices"]
    for entry in service_list:
        if entry["ref"] == SCENE + "/Services/BuilderMode":
            entry["ref"] = MODE
    stage = child(top, "Stage")["components"][0]["fields"]
    stage["m_StageServicesHandler"]["component"] = "Tamsel.Racing.BenchmarkServicesHandler"
    document = {"roots": roots}
    # Every reference must land on a node of this scene.
    known = set()
    for root in roots:
        paths(root, "", known)
    dangling = sorted(set(r for r in references(document, []) if r not in known))
    if dangling:
        raise RuntimeError("the benchmark scene refers to nodes it lacks: " + ", ".join(dangling))
    return document


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/%s.json" % SCENE, scene())
    out.json(PROGRESS_SEQUENCE + ".json", progress_sequence())
    # A unit quad facing the interface camera, drawn from both sides.
    out.json(BAR_MESH + ".json", {"vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
                                  "triangles": [0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2],
                                  "uv": [[0, 0], [0, 1], [1, 1], [1, 0]]})
    out.json(FILL_MATERIAL + ".json", {"shader": "Unlit/Color", "colors": {"_Color": [0.35, 0.8, 1.0, 1]}})
    return out.written
