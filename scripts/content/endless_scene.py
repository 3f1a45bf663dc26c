"""Writes the endless run's scene (resources/Scenes/EndlessRunnerScene.json) and what only it uses:

- the scene: the view (EndlessRunnerSceneView) and its stage with the race services handler (the grid-object
  manager, the grid, the grid handler, the effects handler and the endless mode), the mode context with its
  states (INACTIVE, INITIALIZE, INTRO, ONBOARDING_POPUP, COUNTDOWN, START, PLAY, PAUSE, LOSE, GAME_OVER) and
  their links to the track spawner, the background generator, the lane controller, the endless sound player,
  the jaw and the HUD; the intro's director and decorations;
- the HUD on the GUI camera's layer: the score panel (score and best-score counters, the new-best text, the
  boost meter with its "_FloodColor" glow and offset fill, the lightning), the 3-2-1-GO countdown, the pause
  button with its three anchors, the skip-intro panel, the jaw and the full-screen fader;
- the intro sequence (Sequences/Endless/Intro) with the eight keyed events as markers of its signal track;
- the run's two sounds (the truck's intro roar, its bite);
- the chasing truck "TrundaxMonsterTruck_NPC" (the Trundax monster truck, driven by nobody) and its catalog
  entry (Catalog/EndlessScene.json).
"""
import copy

from . import audio_content, race_hud, vehicle_content
from .helpers import Output, catalog_entry, png, ref

SCENE = "Scenes/EndlessRunnerScene.json"
ROOT = "EndlessRunnerScene"
SERVICES = ROOT + "/Services"
MODE = SERVICES + "/EndlessMode"
STATES = MODE + "/States"
WORLD = MODE + "/World"
HUD = "EndlessHUD"
INTRO_SEQUENCE = "Sequences/Endless/Intro"
# The run's own built-in map: an empty grid, so a track selected before never loads under the endless pieces.
EMPTY_MAP = "Maps/Endless/EndlessRunnerStage"
MATERIALS = "Materials/EndlessHUD/"
TEXTURES = "Textures/EndlessHUD/"
JAW_CONTROLLER = "Animation/Endless/TrundaxJaw"
JAW_CLIPS = "Animation/Clips/Endless/TrundaxJaw/"
# The jaw's poses: how far each half stands from the screen's middle (off screen when open).
JAW_POSES = (("JawOpen", 9.0), ("JawHalfway", 4.2), ("JawClosed", 1.4))
TRUCK_CONTROLLER = "Animation/Endless/TrundaxTruck"
TRUCK_CLIPS = "Animation/Clips/Endless/TrundaxTruck/"
TRUCK_ID = "TrundaxMonsterTruck_NPC"
# The run's own sounds (key: seconds): the truck's intro roar and the bite that ends the run.
SOUNDS = {"RXNA_ELD_TrundaxIntro": 2.5, "RXNA_ER_TrundaxEats": 1.0}
TRUCK_PATH = "GameScene/Prefabs/Vehicles/" + TRUCK_ID
UI_LAYER = race_hud.UI_LAYER
QUAD = {"resource": "Meshes/Grid/TileQuad"}
# The intro's keyed events, at their times (seconds of the sequence, which plays in game time, so the slow
# motion between StartTimeSlow and EndTimeSlow stretches it).
INTRO_MARKERS = (
    (0.1, "PlaceTrundaxOnTrack"), (0.4, "StartAnimatingTrundax"), (0.9, "StartShowingTrundax2DJaw"),
    (1.3, "StartTimeSlow"), (1.4, "KeepTrundaxMouthOpen"), (2.1, "EndTimeSlow"), (2.6, "CloseTrundax2DJaw"),
    (3.1, "OpenTrundax2DJaw"))
INTRO_DURATION = 3.4

STATE_LIST = (("Inactive", "Tamsel.Racing.EndlessRunnerInactiveState", "INACTIVE"),
              ("Initialize", "Tamsel.Racing.EndlessRunnerInitializeState", "INITIALIZE"),
              ("Intro", "Tamsel.Racing.EndlessRunnerIntroState", "INTRO"),
              ("OnboardingPopup", "Tamsel.Racing.EndlessRunnerOnboardingPopupState", "ONBOARDING_POPUP"),
              ("Countdown", "Tamsel.Racing.EndlessRunnerCountdownState", "COUNTDOWN"),
              ("Start", "Tamsel.Racing.EndlessRunnerStartState", "START"),
              ("Play", "Tamsel.Racing.EndlessRunnerPlayState", "PLAY"),
              ("Pause", "Tamsel.Racing.EndlessRunnerPauseState", "PAUSE"),
              ("Lose", "Tamsel.Racing.EndlessRunnerLoseState", "LOSE"),
              ("GameOver", "Tamsel.Racing.EndlessRunnerGameOverState", "GAME_OVER"))


def node(name, components=(), children=(), position=(0, 0, 0), scale=None, layer=None, active=True, template=None):
    document = {"name": name}
    if template is not None:
        document["template"] = template
    if layer is not None:
        document["layer"] = layer
    transform = {"localPosition": list(position)}
    if scale is not None:
        transform["localScale"] = list(scale)
    document["transform"] = transform
    if components:
        document["components"] = list(components)
    if children:
        document["children"] = list(children)
    if not active:
        document["active"] = False
    return document


def ui(name, components=(), children=(), position=(0, 0, 0), scale=None, active=True):
    return node(name, components, children, position, scale, UI_LAYER, active)


def ui_quad(name, material, position=(0, 0, 0), scale=(1, 1, 1), active=True):
    """A flat quad facing the GUI camera: the tile quad (which lies flat) stood up, `scale` its width and height."""
    document = ui(name, [{"type": "MeshFilter", "fields": {"sharedMesh": QUAD}},
                         {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": MATERIALS + material}]}}],
                  position=position, scale=(scale[0], 1, scale[1]), active=active)
    document["transform"]["localRotation"] = [0.7071068, 0, 0, -0.7071068]
    return document


def counter(name, value, position, size):
    return ui(name, [{"type": "TextMesh", "fields": {"m_FontSize": 48, "m_CharacterSize": size, "m_Text": value,
                                                     "m_Anchor": "MiddleCenter"}}], position=position)


# ---- the HUD ----------------------------------------------------------------------------------------

def score_panel():
    at = HUD + "/ScorePanel"
    return ui("ScorePanel", [{"type": "Tamsel.UI.UIPanel", "fields": {
        "HiddenPositionDiff": [0, 3, 0], "AnimationDuration": 0.3, "IsHiddenAtStart": False}}], [
        ui_quad("Backing", "ScoreBacking", (0, 0, 0.2), (5.6, 1.6, 1)),
        counter("ScoreCounter", "--", (-0.6, 0.15, 0), 0.18),
        ui("HighScore", children=[counter("HighScoreCounter", "--", (0, 0, 0), 0.09)], position=(-0.6, -0.5, 0)),
        counter("NewBestText", "NEW BEST!", (-0.6, 0.9, 0), 0.08),
        ui("BoostMeter", children=[
            ui_quad("Frame", "MeterFrame", (0, 0, 0.1), (1.2, 1.3, 1)),
            ui_quad("Fill", "MeterFill", (0, 0, 0), (1.0, 1.1, 1)),
            ui("Wheel", children=[ui("CounterUpSpinAnchor")]),
            ui("Lightning", [{"type": "ParticleSystem", "fields": {
                "main": {"duration": 1.0, "loop": True, "startLifetime": [0.2, 0.4], "startSpeed": [1, 2],
                         "startSize": [0.1, 0.2], "startColor": [1, 1, 0.4, 1], "playOnAwake": False,
                         "maxParticles": 40},
                "emission": {"rateOverTime": 20}, "shape": {"shapeType": "Circle", "radius": 0.6}}}])],
           position=(1.9, 0, 0))],
        position=(-5.2, 3.4, 0))


def countdown():
    """The race HUD's 3-2-1-GO countdown, its references taken to this HUD."""
    document = race_hud.countdown(HUD, 24, (0.05, -0.05, 0.01), (0, 2, 0), scaled=False)
    return retag(document)


def retag(document):
    document["layer"] = UI_LAYER
    for child in document.get("children", []):
        retag(child)
    return document


# The GUI camera shows 768 units from bottom to top; the HUD is laid out in screen heights of 9 units.
HUD_SCALE = 768 / 9


def hud():
    return ui(HUD, scale=(HUD_SCALE, HUD_SCALE, 1), children=[
        score_panel(),
        countdown(),
        ui("PauseLeftScreenAnchor", position=(-7, 4, 0)), ui("PauseRightScreenAnchor", position=(7, 4, 0)),
        ui("PauseCenterTopAnchor", position=(0, 4, 0)),
        ui("PauseButton", [{"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface1"}},
                           {"type": "BoxCollider", "fields": {"size": [1, 1, 0.1]}}],
           [ui_quad("Face", "PauseButton", (0, 0, 0), (0.9, 0.9, 1))], position=(7, 4, 0), active=False),
        ui("SkipIntroPanel", [{"type": "Tamsel.UI.UIPanel", "fields": {
            "HiddenPositionDiff": [0, -3, 0], "AnimationDuration": 0.3, "IsHiddenAtStart": True}}],
           [ui("SkipIntroButton", [{"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface1"}},
                                   {"type": "BoxCollider", "fields": {"size": [16, 9, 0.1]}}])],
           position=(6, -4, 0)),
        ui("Jaw", [{"type": "Animator", "fields": {"m_Controller": JAW_CONTROLLER}},
                   {"type": "Tamsel.Racing.TrundaxJawUIController",
                    "fields": {"m_JawAnimator": ref(HUD + "/Jaw", "Animator")}}],
           [ui_quad("Upper", "Jaw", (0, 9, 0), (18, 6, 1)), ui_quad("Lower", "Jaw", (0, -9, 0), (18, 6, 1))],
           position=(0, 0, 3)),
        ui_quad("Fader", "Fader", (0, 0, 1), (40, 24, 1))])


def hud_materials():
    def meter(x, y):
        # The meter's fill: the lower half of the texture coloured; the offset slides it up as coins come.
        return (255, 200, 40, 255) if y >= 16 else (0, 0, 0, 0)
    return {
        "ScoreBacking.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [0.1, 0.12, 0.3, 0.85]}},
        "MeterFrame.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [0.6, 0.25, 0.9, 1]}},
        "MeterFill.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 1],
                                                                     "_FloodColor": [1, 1, 1, 0]},
                           "textures": {"_MainTex": {"resource": TEXTURES + "MeterFill", "scale": [1, 0.5],
                                                     "offset": [0, 0.5]}}},
        "PauseButton.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [1, 1, 1, 0.9]}},
        "Fader.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [0, 0, 0, 0]}},
        "Jaw.json": {"shader": "Unlit/Transparent", "colors": {"_Color": [0.55, 0.1, 0.12, 1]}},
    }, {"MeterFill.png": png(4, 32, meter)}


# ---- the mode and its states -------------------------------------------------------------------------

def state_fields(name):
    spawner = ref(WORLD + "/TrackSpawner", "Tamsel.Racing.EndlessRunnerTrackSpawner")
    lanes = ref(WORLD + "/Lanes", "Tamsel.Racing.EndlessRunner3LaneController")
    jaw = ref(HUD + "/Jaw", "Tamsel.Racing.TrundaxJawUIController")
    score = ref(HUD + "/ScorePanel", "Tamsel.UI.UIPanel")
    return {
        "Initialize": {"m_TrackSpawner": spawner, "m_ThreeLaneController": lanes},
        "Intro": {"m_TrackSpawner": spawner, "m_PlayerController": lanes,
                  "m_IntroTimeline": ref(MODE + "/IntroTimeline", "Director"), "m_SlowTimeScale": 0.5,
                  "m_SkipIntroPanel": ref(HUD + "/SkipIntroPanel", "Tamsel.UI.UIPanel"),
                  "m_SkipIntroButton": ref(HUD + "/SkipIntroPanel/SkipIntroButton", "Tamsel.UI.UIButton"),
                  "m_JawUIController": jaw, "m_IntroDecorations": {"ref": MODE + "/IntroDecorations"}},
        "OnboardingPopup": {"m_TrackSpawner": spawner, "m_UIPanel": score},
        "Countdown": {"m_TrackSpawner": spawner,
                      "m_Countdown": ref(HUD + "/Countdown", "Tamsel.Racing.UI.RacingCountdown"),
                      "m_ThreeLaneController": lanes},
        "Play": {"m_TrackSpawner": spawner, "m_ThreeLaneController": lanes, "m_JawUIController": jaw,
                 "m_CrashVFXObject": {"ref": MODE + "/CrashEffects"},
                 "m_CrashVFX": [ref(MODE + "/CrashEffects/Sparks", "ParticleSystem")],
                 "m_PauseButton": ref(HUD + "/PauseButton", "Tamsel.UI.UIButton"),
                 "m_PauseButtonLeftScreenAnchor": ref(HUD + "/PauseLeftScreenAnchor", "Transform"),
                 "m_PauseButtonRightScreenAnchor": ref(HUD + "/PauseRightScreenAnchor", "Transform"),
                 "m_PauseButtonCenterTopAnchor": ref(HUD + "/PauseCenterTopAnchor", "Transform")},
        "Lose": {"m_PlayerController": lanes, "m_JawUIController": jaw,
                 "m_FullscreenFader": ref(HUD + "/Fader", "MeshRenderer")},
        "GameOver": {"m_EndGameDelayDuration": 2.0, "m_ScorePanel": score},
    }.get(name, {})


def states():
    children = []
    for name, kind, state_id in STATE_LIST:
        fields = {"m_EndlessRunnerModeStateID": state_id}
        fields.update(state_fields(name))
        children.append(node(name, [{"type": kind, "fields": fields}]))
    return node("States", children=children)


def crash_effects():
    sparks = {"type": "ParticleSystem", "fields": {
        "main": {"duration": 0.6, "loop": False, "startLifetime": [0.4, 0.8], "startSpeed": [3, 6],
                 "startSize": [0.3, 0.6], "startColor": [1, 0.6, 0.2, 1], "simulationSpace": "World",
                 "playOnAwake": False, "maxParticles": 60},
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]},
        "shape": {"shapeType": "Sphere", "radius": 0.5}}}
    return node("CrashEffects", children=[node("Sparks", [sparks])], active=False)


def intro_decorations():
    """Cones and a banner at the start line, seen while the truck comes into view."""
    def block(name, position, scale, material):
        return node(name, [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}],
                    position=position, scale=scale)
    return node("IntroDecorations", children=[
        block("LeftPost", (-6, 0, 6), (0.5, 4, 0.5), "Materials/Grid/Decoration"),
        block("RightPost", (6, 0, 6), (0.5, 4, 0.5), "Materials/Grid/Decoration"),
        block("Banner", (0, 4, 6), (12.5, 1, 0.3), "Materials/Grid/Piece")])


def track_spawner():
    """The shipped spawner template, its references made the scene's, with the background generator."""
    from .helpers import SOURCE
    import json
    at = WORLD + "/TrackSpawner"
    document = json.loads((SOURCE / "Templates/Endless/TrackSpawner.json").read_text())

    def rebase(value):
        if isinstance(value, dict):
            if isinstance(value.get("ref"), str) and "component" in value:
                value["ref"] = at + ("/" + value["ref"] if value["ref"] else "")
            for item in value.values():
                rebase(item)
        elif isinstance(value, list):
            for item in value:
                rebase(item)
    rebase(document)
    document["name"] = "TrackSpawner"
    document["components"][0]["fields"]["m_BackgroundPatternGenerator"] = ref(
        WORLD + "/Backgrounds", "Tamsel.Racing.BackgroundPatternGenerator")
    return document


def world():
    spawner = ref(WORLD + "/TrackSpawner", "Tamsel.Racing.EndlessRunnerTrackSpawner")
    return node("World", children=[
        track_spawner(),
        node("Backgrounds", template="Templates/Endless/BackgroundGenerator"),
        node("Lanes", [{"type": "Tamsel.Racing.EndlessRunner3LaneController", "fields": {
            "m_EndlessContext": ref(MODE, "Tamsel.Racing.EndlessRunnerContext"), "m_TrackSpawner": spawner}}]),
        node("EndlessSFXPlayer", template="Templates/Audio/EndlessSFXPlayer")])


def mode():
    state_refs = [ref(STATES + "/" + name, kind) for name, kind, _ in STATE_LIST]
    panel = HUD + "/ScorePanel"
    context = {"type": "Tamsel.Racing.EndlessRunnerContext", "fields": {
        "m_UseEngineUpdate": False, "m_StartMachineOnInitialize": False, "m_States": state_refs,
        "m_InitialState": state_refs[0],
        "m_EndlessRunnerCameraPrefab": {"resource": "Templates/Endless/ChaseCamera"},
        "m_ThreeLaneController": ref(WORLD + "/Lanes", "Tamsel.Racing.EndlessRunner3LaneController"),
        "m_TrackSpawner": ref(WORLD + "/TrackSpawner", "Tamsel.Racing.EndlessRunnerTrackSpawner"),
        "m_PlayState": ref(STATES + "/Play", "Tamsel.Racing.EndlessRunnerPlayState"),
        "m_EndlessSFXPlayer": ref(WORLD + "/EndlessSFXPlayer", "Tamsel.Racing.Audio.EndlessSFXPlayer"),
        "m_ScorePanel": ref(panel, "Tamsel.UI.UIPanel"),
        "m_ScoreCounter": ref(panel + "/ScoreCounter", "TextMesh"),
        "m_HighScoreCounter": ref(panel + "/HighScore/HighScoreCounter", "TextMesh"),
        "m_NewBestText": {"ref": panel + "/NewBestText"},
        "m_HighScoreObject": {"ref": panel + "/HighScore"},
        "m_BoostCounter": ref(panel + "/BoostMeter/Fill", "MeshRenderer"),
        "m_LightningParticles": ref(panel + "/BoostMeter/Lightning", "ParticleSystem"),
        "m_BoostWheel": ref(panel + "/BoostMeter/Wheel", "Transform"),
        "m_CounterUpSpinAnchor": ref(panel + "/BoostMeter/Wheel/CounterUpSpinAnchor", "Transform"),
        "m_PercentageShowLightning": 0.8}}
    intro = {"type": "Director", "fields": {
        "m_PlayableAsset": {"resource": INTRO_SEQUENCE}, "m_UpdateMode": "GameTime", "m_WrapMode": "None",
        "m_PlayOnAwake": False, "m_Bindings": [{"track": "Signals", "object": {"ref": STATES + "/Intro"}}]}}
    return node("EndlessMode", [context, {"type": "Tamsel.Racing.GameSceneContextWrapperService", "fields": {
        "m_GameSceneContext": ref(MODE, "Tamsel.Racing.EndlessRunnerContext")}}],
        [states(), world(), node("IntroTimeline", [intro]), intro_decorations(), crash_effects()])


# ---- the stage and its services -------------------------------------------------------------------------

def stage_and_services():
    """The race scene's stage and services (less the island): the endless pieces go on the same grid."""
    race = race_scene_root()
    children = {child["name"]: child for child in race["children"]}
    services = children["Services"]
    services["children"] = [child for child in services["children"] if child["name"] not in ("RacingMode", "Island")]
    services["children"].append(mode())
    service_list = services["components"][1]["fields"]["m_SerializedServices"]
    service_list[:] = [entry for entry in service_list if not entry["ref"].endswith(("/Island", "/RacingMode"))]
    service_list.append(ref(MODE, "Tamsel.Racing.GameSceneContextWrapperService"))
    return [children["AudioListener"], children["Stage"], services]


def race_scene_root():
    """The race scene's root as it stands in resources/, its paths renamed to this scene's."""
    from .helpers import SOURCE
    import json
    document = json.loads((SOURCE / "Scenes/RXRaceScene.json").read_text())
    text = json.dumps(document["roots"][0]).replace('"RXRaceScene/', '"' + ROOT + '/')
    return json.loads(text)


def scene():
    view = {"type": "Tamsel.Racing.EndlessRunnerSceneView", "fields": {
        "m_Stage": ref(ROOT + "/Stage", "Tamsel.Racing.Stage"), "m_CustomMap": EMPTY_MAP}}
    return {"roots": [
        {"name": ROOT, "components": [view, {"type": "Tamsel.Racing.GameScene"}], "children": stage_and_services()},
        hud()]}


def intro_sequence():
    return {"name": "EndlessIntro", "duration": INTRO_DURATION, "tracks": [
        {"kind": "SignalTrack", "name": "Signals",
         "markers": [{"time": time, "name": name} for time, name in INTRO_MARKERS]}]}


def jaw_controller():
    """A state per pose, reached from any state by its trigger; "OpenMultiplier" speeds the opening."""
    return {"name": "TrundaxJaw",
            "parameters": [{"name": name, "type": "Trigger"} for name, _ in JAW_POSES] +
                          [{"name": "OpenMultiplier", "type": "Float", "defaultFloat": 1.0}],
            "layers": [{"name": "Base Layer", "stateMachine": {
                "defaultState": "JawOpen",
                "anyStateTransitions": [{"destinationState": name, "duration": 0, "canTransitionToSelf": False,
                                         "conditions": [{"mode": "If", "parameter": name}]} for name, _ in JAW_POSES],
                "states": [{"name": name, "motion": JAW_CLIPS + name} for name, _ in JAW_POSES]}}]}


def jaw_clip(name, gap):
    keys = lambda sign: [[0, sign * gap, 0, 0], [0.25, sign * gap, 0, 0]]
    return {"name": name, "length": 0.25, "isLooping": False, "curves": [
        {"path": "Upper", "type": "Transform", "property": "localPosition.y", "keys": keys(1)},
        {"path": "Lower", "type": "Transform", "property": "localPosition.y", "keys": keys(-1)}]}


def truck_controller():
    """Idle until "StartAnimating"; then the body rocks as the truck roars (the mouth closes unless
    "CanCloseMouth" is off)."""
    return {"name": "TrundaxTruck",
            "parameters": [{"name": "StartAnimating", "type": "Trigger"}, {"name": "OpenMouth", "type": "Trigger"},
                           {"name": "CanCloseMouth", "type": "Bool", "defaultBool": True}],
            "layers": [{"name": "Base Layer", "stateMachine": {
                "defaultState": "Idle",
                "anyStateTransitions": [{"destinationState": "Roar", "duration": 0, "canTransitionToSelf": False,
                                         "conditions": [{"mode": "If", "parameter": "StartAnimating"}]}],
                "states": [{"name": "Idle", "motion": TRUCK_CLIPS + "Idle"},
                           {"name": "Roar", "motion": TRUCK_CLIPS + "Roar"}]}}]}


def truck_clip(name):
    if name == "Idle":
        keys, length = [[0, 1, 0, 0]], 0.1
    else:
        keys, length = [[0, 1, 0, 0], [0.3, 1.15, 0, 0], [0.6, 0.95, 0, 0], [0.9, 1, 0, 0]], 0.9
    return {"name": name, "length": length, "isLooping": name == "Idle",
            "curves": [{"path": "Visual", "type": "Transform", "property": "localScale.y", "keys": keys}]}


def truck():
    """The Trundax monster truck as the chasing truck: its own item id, so the scene hands it its asset."""
    document = copy.deepcopy(vehicle_content.car("TrundaxMonsterTruck"))
    document["name"] = TRUCK_ID
    document["components"][0]["fields"]["m_ItemID"] = TRUCK_ID
    document["components"].append({"type": "Animator", "fields": {"m_Controller": TRUCK_CONTROLLER}})
    return document


def write(root):
    out = Output(root)
    out.json(SCENE, scene())
    out.json(INTRO_SEQUENCE + ".json", intro_sequence())
    out.json(EMPTY_MAP + ".json", {"GridID": "EndlessRunnerStage", "SnappingGridObjects": {}, "FreeformGridObjects": {},
                                   "GridIsValid": False, "Vehicles": {}, "Tiles": {}, "TrayItemsLimitsData": {},
                                   "GridBoundsData": {"GridSizeDataWidth": -1, "GridSizeDataLeftBounds": -1,
                                                      "GridSizeDataRightBounds": -1}})
    out.json(TRUCK_PATH + ".json", truck())
    out.json("Catalog/EndlessScene.json",
             {"entries": [catalog_entry("vehicles", TRUCK_ID, TRUCK_ID, TRUCK_PATH)]})
    out.json(JAW_CONTROLLER + ".json", jaw_controller())
    for name, gap in JAW_POSES:
        out.json(JAW_CLIPS + name + ".json", jaw_clip(name, gap))
    out.json(TRUCK_CONTROLLER + ".json", truck_controller())
    for name in ("Idle", "Roar"):
        out.json(TRUCK_CLIPS + name + ".json", truck_clip(name))
    for name, seconds in SOUNDS.items():
        out.bytes(*audio_content.effect_clip(name, seconds))
    materials, textures = hud_materials()
    for name, document in materials.items():
        out.json(MATERIALS + name, document)
    for name, data in textures.items():
        out.bytes(TEXTURES + name, data)
    return out.written
