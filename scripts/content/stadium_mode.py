"""Writes the monster-truck stadium mode's content: the level templates ("MTStadium-<name>" under
Templates/Stadium/Levels/, each root an MTStadiumLevel with its baked navigation data, its spawn anchors and its
world objects), the level list asset (the onboarding level, the fixed progression ending "MTStadium-Lvl10", the
random levels), the default "MonsterTruckStadium" configuration, the catalog index that finds the levels by key,
and the stadium scene (its sandbox and game-side service lists, the context wrapper, the mode context with its
level loader, the score counter and its anchors, the display anchor and the gameplay camera; the hint manager
with its tapping hand and SLOW_DOWN's particles, flag, screen fade and finish banner).

The navigation data under Navigation/Stadium/ is not written here: it is what rallux --bake-navmesh gives for each
template (the engine's navigation tests check that it still matches). Colliders of the Default and Terrain
layers make the walkable ground (the floor, ramp and platform on Terrain, which taps aim at; the obstacles on
Default); visuals sit on TransparentFX and world objects on CollisionDetectionKOVA, so neither changes the
bake."""
from . import stadium_props, stadium_stunts
from .button_atlas import write_atlas
from .helpers import RESOURCES, Output, catalog_entry, node

LEVELS = "Templates/Stadium/Levels/"
NAVIGATION = "Navigation/Stadium/"
LEVEL_LIST = "DataAssets/Stadium/MTLevelList"
CONFIGURATION = "Configs/MonsterTruckStadium"
SCENE = "Scenes/MonsterTruckStadium"
BLOCK_MESH = {"resource": "Meshes/Grid/PieceBlock"}
FLOOR_MATERIAL = "Materials/Grid/Tile"
OBSTACLE_MATERIAL = "Materials/Physics/Kinematic"
CRATE_MATERIAL = "Materials/Physics/Stack"
VISUAL_LAYER = 1  # TransparentFX: seen, but left out of the navigation bake
WORLD_OBJECT_LAYER = 23  # CollisionDetectionKOVA: the trucks' collision sweep finds them
TERRAIN_LAYER = 21  # Terrain: the ground a tap sends the truck to (obstacles stay on Default)

FTUX = "MTStadium-Ftux"
STUNTS = "MTStadium-Stunts"  # the first fixed level: the tar patch, the boost pad and the jump in one lane
FIXED = [STUNTS, "MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10"]
RANDOM = ["MTStadium-Lvl1", "MTStadium-Lvl2", "MTStadium-Lvl10"]
DEFAULT_WIN_SCORE_MULTIPLIER = 0.6
CUSTOM_MULTIPLIERS = [("MTStadium-Lvl10", 0.7)]

# Each level: its arena's half size, its blocks (name, centre, size, yaw), its ramp and platform (or none), its
# spawn anchors and its crates (name, position). The first level keeps the layout its shipped navigation data
# was baked from.
LEVEL_LAYOUTS = {
    FTUX: {
        "half": 12,
        "blocks": [("Obstacle1", (6, 1, 6), (2, 2, 2), 0)],
        "ramp": None,
        "spawns": [(0, 0, -6)],
        "crates": [("Crate1", (0, 0, 4))],
    },
    "MTStadium-Lvl1": {
        "half": 20,
        "blocks": [("Obstacle1", (-12, 1, -12), (3, 2, 3), 0), ("Obstacle2", (-12, 1, 10), (2, 2, 6), 45),
                   ("Obstacle3", (0, 1.5, -4), (4, 3, 2), 0), ("Obstacle4", (-4, 1, 12), (2, 2, 2), 0),
                   ("Obstacle5", (14, 1, -14), (4, 2, 2), 20), ("Obstacle6", (-2, 0.15, 4), (10, 0.3, 0.6), 0)],
        "ramp": ((10, 0.87, 0), (4, 0.2, 8), -14, (10, 0.97, 6.9), (8, 1.94, 6.2)),
        "spawns": [(-8, 0, -14), (8, 0, -10)],
        "crates": [("Crate1", (-6, 0, -8)), ("Crate2", (4, 0, 8)), ("Crate3", (12, 0, -6))],
    },
    # The stunt lane (stadium_stunts.py): the truck spawns in the south-west corner at its foot, the jump throws it
    # west from the east side onto the first crate, and the others stand in the west, away from the ramp.
    STUNTS: {
        "half": 22,
        "blocks": [("Obstacle1", (14, 1, -14), (2, 2, 4), 0), ("Obstacle2", (8, 1, 18), (4, 2, 2), 0)],
        "ramp": None,
        "spawns": [(-20, 0, -20)],
        "crates": [("Crate1", stadium_stunts.LANDING_CRATE), ("Crate2", (-12, 0, 13)), ("Crate3", (-12, 0, 2)),
                   ("Crate4", (-17, 0, -10))],
    },
    "MTStadium-Lvl2": {
        "half": 16,
        "blocks": [("Obstacle1", (-6, 1, 0), (2, 2, 8), 0), ("Obstacle2", (6, 1, 0), (2, 2, 8), 0)],
        "ramp": None,
        "spawns": [(0, 0, -12), (0, 0, 12)],
        "crates": [("Crate1", (0, 0, 0)), ("Crate2", (-10, 0, 8)), ("Crate3", (10, 0, -8)), ("Crate4", (10, 0, 8))],
    },
    "MTStadium-Lvl10": {
        "half": 18,
        "blocks": [("Obstacle1", (0, 1, 0), (4, 2, 4), 45), ("Obstacle2", (-10, 1, -10), (3, 2, 3), 0),
                   ("Obstacle3", (10, 1, 10), (3, 2, 3), 0)],
        "ramp": None,
        "spawns": [(-12, 0, 12), (12, 0, -12)],
        "crates": [("Crate1", (-6, 0, 6)), ("Crate2", (6, 0, -6)), ("Crate3", (-12, 0, 0)), ("Crate4", (12, 0, 0)),
                   ("Crate5", (0, 0, 12))],
    },
}


def ref(path, component=None):
    """A reference to a component of the node at `path`, or to the node itself."""
    return {"ref": path, "component": component} if component else {"ref": path}


def yaw(degrees):
    return [0, degrees, 0] if degrees else None


def visual(size, material, center=(0, 0, 0)):
    """A block's look: the block mesh scaled to the collider, on a layer the bake leaves out."""
    return node("Visual", position=center, scale=size, layer=VISUAL_LAYER, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])


def block(name, center, size, degrees=0, material=OBSTACLE_MATERIAL, layer=None):
    # The collider is centred on the node; the block mesh stands on its pivot, so its look starts half the
    # block's height down, level with the collider's bottom.
    doc = node(name, position=center, layer=layer, components=[{"type": "BoxCollider", "fields": {"size": list(size)}}],
               children=[visual(size, material, center=(0, -size[1] / 2, 0))])
    if degrees:
        doc["transform"]["localRotation"] = yaw(degrees)
    return doc


CRATE_SCORE = 5  # each crate's share of its level's target
CRATE_SFX = "RXN.SFXBehaviour"
CRATE_PARTICLES = "KOVA.WorldObjects.WorldObjectParticleBehaviour"
CRATE_SHAKE = "RXN.StadiumScreenShakeBehaviour"
SET_ACTIVE = "KOVA.WorldObjects.SetActiveBehaviour"
CRATE_BREAK_SFX = "RXNA_Race_KD_TTT_DoorBreak"
CRATE_BREAK_PARTICLE = "SparkleParticle"  # a pool of the stadium's particle handler (white: no colour a test looks for)
# A broken crate's planks lying where it stood: (position, yaw).
PLANKS = [((-0.3, 0, 0.2), 20), ((0.35, 0, -0.1), -35), ((0, 0.12, 0.4), 80), ((0.1, 0, -0.5), 5)]


def state(name, kind, next_state=None, **fields):
    """A stadium state of the mode: its id is its name; `next_state` names its follower."""
    fields = dict(fields, m_MonsterTruckStadiumModeStateID=name, m_ShowStateIdInEditor=False)
    if next_state is not None:
        fields["m_NextState"] = ref(VIEW + "/Mode/States/" + next_state[0], "RXN." + next_state[1])
    return node(name, components=[{"type": "RXN." + kind, "fields": fields}])


UI_LAYER = 8  # what the interface camera draws and touches
OVERLAY_MATERIAL = "Materials/MonsterTruckStadium/Overlay"
WHITE_MATERIAL = "Materials/MonsterTruckStadium/White"
SKIP_MATERIAL = "Materials/MonsterTruckStadium/Skip"
ARROW_MATERIAL = "Materials/MonsterTruckStadium/Arrow"
COUNTER_FILL_MATERIAL = "Materials/MonsterTruckStadium/CounterFill"
COUNTER_GLOW_MATERIAL = "Materials/MonsterTruckStadium/CounterGlow"
COUNTER_FRAME_MATERIAL = "Materials/MonsterTruckStadium/CounterFrame"
SCREEN_FADE_MATERIAL = "Materials/MonsterTruckStadium/ScreenFade"
FLAG_MATERIAL = "Materials/MonsterTruckStadium/CompletedFlag"
COMPLETED_COUNTER_MATERIAL = "Materials/MonsterTruckStadium/CompletedCounter"
BANNER_MATERIAL = "Materials/MonsterTruckStadium/FinishBanner"
HAND_MATERIAL = "Materials/Builder/Hints/Hand"  # the builder's tapping hand
HAND_ANIMATOR = "Animation/Hints/HandHint"
TILE_QUAD = {"resource": "Meshes/Grid/TileQuad"}
COUNTER_SHADER = "RXN/MonsterTruckStadium/CounterFill"  # clipped to the box "_ClipWorldMinMax" holds
INTRO_SEQUENCE = "Timelines/Stadium/MonsterTruckIntro"
OUTRO_SEQUENCE = "Timelines/Stadium/MonsterTruckOutro"


def materials():
    """The stadium's own looks: the overlays fade through their colour's alpha."""
    def unlit(shader, color):
        return {"shader": shader, "colors": {"_Color": list(color)}}
    return {OVERLAY_MATERIAL: unlit("Unlit/Transparent", (0, 0, 0, 0)),
            WHITE_MATERIAL: unlit("Unlit/Transparent", (1, 1, 1, 0)),
            SKIP_MATERIAL: unlit("Unlit/Color", (0.95, 0.8, 0.1, 1)),
            ARROW_MATERIAL: unlit("Unlit/Color", (1, 0.45, 0.1, 1)),
            COUNTER_FILL_MATERIAL: unlit(COUNTER_SHADER, (1, 0.55, 0.0, 1)),
            COUNTER_GLOW_MATERIAL: unlit(COUNTER_SHADER, (1, 0.95, 0.5, 0.6)),
            COUNTER_FRAME_MATERIAL: unlit("Unlit/Color", (0.12, 0.1, 0.3, 1)),
            SCREEN_FADE_MATERIAL: unlit("Unlit/Transparent", (0, 0, 0, 0)),
            FLAG_MATERIAL: unlit("Unlit/Color", (0.15, 0.85, 0.3, 1)),
            COMPLETED_COUNTER_MATERIAL: unlit("Unlit/Color", (1, 0.85, 0.2, 1)),
            BANNER_MATERIAL: unlit("Unlit/Color", (0.85, 0.1, 0.45, 1)),
            **stadium_stunts.materials()}


def sequences():
    """The intro (the truck shown on its anchor while the crowd cheers) and the outro (its wheels spun), each
    calling its state's steps by the markers of its signal track."""
    def sequence(name, duration, markers):
        return {"name": name, "duration": duration, "tracks": [
            {"kind": "SignalTrack", "name": "Signals",
             "markers": [{"time": time, "name": marker} for time, marker in markers]}]}
    return {INTRO_SEQUENCE: sequence("MonsterTruckIntro", 3.0, [(0.3, "PlayIntroSFX")]),
            OUTRO_SEQUENCE: sequence("MonsterTruckOutro", 3.0, [(0.2, "StartWheelRotation"),
                                                                 (2.4, "StopWheelRotation")])}


def quad(name, position, scale, material, layer=UI_LAYER, active=True, centred=False):
    """A block of the given size: standing on `position` (the block mesh rises from its base), or `centred` on it
    (the screen-wide overlays, so they cover the whole screen and not its upper half)."""
    if centred:
        position = (position[0], position[1] - scale[1] / 2, position[2])
    return node(name, position=position, scale=scale, layer=layer, active=active, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])


def skip_fields(elements):
    base = VIEW + "/Interface/" + elements + "/"
    return {"m_SkipButton": ref(base + "SkipButton", "Tamsel.UI.UIButton"),
            "m_SkipPanel": ref(base + "SkipPanel", "Tamsel.UI.UIPanel")}


def skip_elements(name):
    """A sequence's skip: a press anywhere on the screen shows the skip panel, a press while it shows skips.
    Hidden outside its sequence, so it takes no touch of the level."""
    return node(name, layer=UI_LAYER, active=False, children=[
        node("SkipButton", position=(0, 0, 50), layer=UI_LAYER, components=[
            {"type": "BoxCollider", "fields": {"size": [1600, 900, 1]}},
            {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface2"}}]),
        node("SkipPanel", position=(560, -300, 0), layer=UI_LAYER, components=[
            {"type": "Tamsel.UI.UIPanel", "fields": {"HiddenPositionDiff": [0, -200, 0], "AnimationDuration": 0.25,
                                                      "ShouldHideOnStart": True}}],
            children=[quad("Icon", (0, 0, 0), (140, 60, 1), SKIP_MATERIAL, centred=True)])])


def interface():
    """What the interface camera shows over the arena: the sequences' skips, the onboarding's dark overlay,
    its skip panel (a button of its own) and the white flash in front of everything."""
    return node("Interface", layer=UI_LAYER, children=[
        skip_elements("IntroElements"),
        skip_elements("OutroElements"),
        quad("InterfaceOverlay", (0, 0, 40), (1600, 900, 1), OVERLAY_MATERIAL, centred=True),
        node("OnboardingSkipPanel", position=(560, -300, 0), layer=UI_LAYER, components=[
            {"type": "Tamsel.UI.UIPanel", "fields": {"HiddenPositionDiff": [0, -200, 0], "AnimationDuration": 0.25,
                                                      "ShouldHideOnStart": True}}], children=[
            node("SkipButton", layer=UI_LAYER, components=[
                {"type": "BoxCollider", "fields": {"size": [140, 60, 1]}},
                {"type": "Tamsel.UI.UIButton", "fields": {"_touchPriority": "Interface2"}}],
                children=[quad("Icon", (0, 0, 0), (140, 60, 1), SKIP_MATERIAL, centred=True)])]),
        quad("ScreenFade", (0, 0, 30), (1600, 900, 1), SCREEN_FADE_MATERIAL, active=False, centred=True),
        finish_text(),
        tap_hint(),
        quad("WhiteOverlay", (0, 0, -50), (1600, 900, 1), WHITE_MATERIAL, centred=True),
    ])


def finish_text():
    """SLOW_DOWN's banner: it scales in over the darkened arena once the bar has gone."""
    return node("FinishText", position=(0, 120, 10), layer=UI_LAYER, active=False, children=[
        quad("Banner", (0, 0, 1), (520, 130, 1), BANNER_MATERIAL, centred=True),
        node("Label", position=(0, 0, -1), layer=UI_LAYER, components=[
            {"type": "TextMesh", "fields": {"m_FontSize": 64, "m_CharacterSize": 10, "m_Text": "FINISH!",
                                            "m_Anchor": "MiddleCenter"}},
            {"type": "Tamsel.UI.Components.Text.BoundedText", "fields": {"TextColor": [1, 1, 1, 1]}}])])


HINTS = "MonsterTruckStadium/Interface/Hints"


def tap_hint():
    """The hint manager and its tapping hand (the builder's), drawn by the interface camera: the onboarding
    points it at the crate, PLAY at the spot ahead of the truck after ten seconds without a touch. The hand
    stays at scale 0 until a hint shows it."""
    visual = node("Visual", layer=UI_LAYER, scale=(70, 1, 105), components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": TILE_QUAD}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": HAND_MATERIAL}]}}])
    visual["transform"]["localRotation"] = [0.7071068, 0, 0, -0.7071068]
    hand = node("Hand", layer=UI_LAYER, scale=(0, 0, 0), components=[
        {"type": "Animator", "fields": {"m_Controller": HAND_ANIMATOR}}], children=[visual])
    return node("Hints", layer=UI_LAYER, components=[
        {"type": "Tamsel.Racing.HintManager", "fields": {
            "m_TapHint": ref(HINTS + "/TapHint", "Tamsel.Racing.TapHint")}}], children=[
        node("TapHint", layer=UI_LAYER, components=[{"type": "Tamsel.Racing.TapHint", "fields": {
            "m_HandHintAnimator": ref(HINTS + "/TapHint/Hand", "Animator"),
            "m_HandHintTransform": ref(HINTS + "/TapHint/Hand", "Transform"),
            "m_RenderersToDuplicate": [ref(HINTS + "/TapHint/Hand/Visual", "MeshRenderer")]}}], children=[hand])])


def sequence_directors():
    def director(name, asset, state):
        return node(name, components=[{"type": "Director", "fields": {
            "m_PlayOnAwake": False, "m_WrapMode": "None", "m_PlayableAsset": asset,
            "m_Bindings": [{"track": "Signals", "object": ref(VIEW + "/Mode/States/" + state)}]}}])
    return node("Sequences", children=[director("Intro", INTRO_SEQUENCE, "INTRO"),
                                       director("Outro", OUTRO_SEQUENCE, "OUTRO")])


STATES = [
    ("INITIALIZE", "MonsterTruckStadiumInitializationState"),
    ("INTRO", "MonsterTruckStadiumIntroState"),
    ("ONBOARDING_POPUP", "MonsterTruckStadiumOnboardingState"),
    ("COUNTDOWN", "MonsterTruckStadiumCountdownState"),
    ("START", "MonsterTruckStadiumStartState"),
    ("PLAY", "MonsterTruckStadiumPlayState"),
    ("PAUSE", "MonsterTruckStadiumPauseState"),
    ("SLOW_DOWN", "MonsterTruckStadiumSlowDownState"),
    ("OUTRO", "MonsterTruckStadiumOutroState"),
    ("GAME_OVER", "MonsterTruckStadiumGameOverState"),
]


def states():
    """The mode's states in the chain INITIALIZE, INTRO, COUNTDOWN, START, PLAY, SLOW_DOWN, OUTRO, GAME_OVER."""
    kinds = dict(STATES)
    follower = {"INITIALIZE": "INTRO", "INTRO": "COUNTDOWN", "ONBOARDING_POPUP": "INITIALIZE",
                "COUNTDOWN": "START", "START": "PLAY", "PLAY": "SLOW_DOWN", "SLOW_DOWN": "OUTRO",
                "OUTRO": "GAME_OVER"}
    countdown = ref(VIEW + "/HUD/Countdown", "Tamsel.Racing.UI.RacingCountdown")
    display = ref(VIEW + "/DisplayAnchor", "Transform")
    interface = VIEW + "/Interface/"
    counter = VIEW + "/HUD/ScoreCounter/"
    fields = {
        "INITIALIZE": {"m_Countdown": countdown,
                       "m_IntroState": ref(VIEW + "/Mode/States/INTRO", "RXN.MonsterTruckStadiumIntroState")},
        "INTRO": dict(skip_fields("IntroElements"), m_CharacterDisplayAnchor=display, m_IntroSFX="RXNA_MT_Intro",
                      m_IntroElements=ref(interface + "IntroElements"),
                      m_HideDuringIntro=[ref(VIEW + "/HUD/ScoreCounter")],
                      m_IntroSequence=ref(VIEW + "/Sequences/Intro", "Director")),
        "ONBOARDING_POPUP": {
            "m_CameraOverlay": ref(VIEW + "/GameplayCamera/CameraOverlay", "MeshRenderer"),
            "m_InterfaceOverlay": ref(interface + "InterfaceOverlay", "MeshRenderer"),
            "m_WhiteOverlay": ref(interface + "WhiteOverlay", "MeshRenderer"),
            "m_ScoreArrow": ref(counter + "ScoreArrow"),
            "m_ScoreMask": ref(counter + "ScoreMask"),
            "m_SkipButton": ref(interface + "OnboardingSkipPanel/SkipButton", "Tamsel.UI.UIButton"),
            "m_SkipButtonPanel": ref(interface + "OnboardingSkipPanel", "Tamsel.UI.UIPanel")},
        "COUNTDOWN": {"m_Countdown": countdown},
        "PLAY": {"m_PauseButton": ref(VIEW + "/HUD/PauseButton", "Tamsel.UI.UIButton"),
                 "m_InactivityVO": "RX_VO_MONSTER_STADIUM_INACTIVITY",
                 "m_CrowdSFXs": ["RXNA_MT_Crowd_Cheer_1", "RXNA_MT_Crowd_Cheer_2"]},
        "SLOW_DOWN": {"m_StateDuration": 3.0,
                      "m_BarParticles": ref(counter + "BarParticles", "ParticleSystem"),
                      "m_CompletedFlag": ref(counter + "CompletedFlag"),
                      "m_CompletedCounter": ref(counter + "CompletedCounter"),
                      "m_ScreenFade": ref(interface + "ScreenFade", "MeshRenderer"),
                      "m_FinishText": ref(interface + "FinishText", "Transform")},
        "OUTRO": dict(skip_fields("OutroElements"), m_CharacterDisplayAnchor=display,
                      m_OutroElements=ref(interface + "OutroElements"),
                      m_OutroSequence=ref(VIEW + "/Sequences/Outro", "Director")),
    }
    children = []
    for name, kind in STATES:
        nxt = follower.get(name)
        children.append(state(name, kind, (nxt, kinds[nxt]) if nxt else None, **fields.get(name, {})))
    return node("States", children=children)


def crate(name, position, tapped=False):
    """A breakable world object: idle until the truck hits it, then broken. A `tapped` crate (the onboarding's)
    also sends the truck to itself when the player taps it, as touch navigation is off there."""
    base = "WorldObjects/" + name
    idle = ref(base + "/States/Idle", "KOVA.WorldObjects.WorldObjectState")
    broken = ref(base + "/States/Broken", "KOVA.WorldObjects.WorldObjectState")
    hit = ref(base + "/States/Idle", "KOVA.WorldObjects.WorldObjectTriggerBehaviour")
    score = ref(base + "/States/Idle", "RXN.StadiumScoreBehaviour")
    navigate = ref(base + "/States/Idle", "KOVA.WorldObjects.NavigateToBehaviour")
    idle_path = base + "/States/Idle"
    # The hit also plays the crash: its sound, a pooled burst where the crate stood and a light shake.
    crash = [ref(idle_path, kind) for kind in (CRATE_SFX, CRATE_PARTICLES, CRATE_SHAKE)]
    behaviours = [hit, score] + crash + ([navigate] if tapped else [])
    idle_extra = [{"type": "KOVA.WorldObjects.NavigateToBehaviour"}] if tapped else []
    object_fields = {
        "m_WorldObjectTags": ["MT_STADIUM_WO"],
        "m_Context": ref(base, "KOVA.WorldObjects.WorldObjectContext"),
        "m_ShadowTransform": ref(base + "/Shadow", "Transform"), "m_ShadowRadius": 1.2,
        "m_CreateCharacterLikeShadow": True,
        "m_Controllers": [ref(base, "KOVA.WorldObjects.WorldObjectCollisionHandler")]}
    receiver = []
    if tapped:
        object_fields["m_TouchReceiver"] = ref(base, "KOVA.WorldObjects.WorldObjectTouchReceiver")
        receiver = [{"type": "KOVA.WorldObjects.WorldObjectTouchReceiver"}]
    doc = node(name, position=position, layer=WORLD_OBJECT_LAYER, components=[
        {"type": "KOVA.WorldObjects.WorldObject", "fields": object_fields}] + receiver + [
        {"type": "KOVA.WorldObjects.WorldObjectContext", "fields": {"m_States": [idle, broken],
                                                                   "m_InitialState": idle}},
        # The truck's collision sweep reaches the crate's states through its receiver and handler.
        {"type": "KOVA.WorldObjects.WorldObjectCollisionHandler", "fields": {
            "m_CastReceivers": [ref(base, "KOVA.WorldObjects.WorldObjectCastReceiver")]}},
        {"type": "KOVA.WorldObjects.WorldObjectCastReceiver"},
        {"type": "BoxCollider", "fields": {"center": [0, 0.6, 0], "size": [1.2, 1.2, 1.2]}}],
        children=[
            # Standing on the floor, as its collider does (the block mesh's pivot is at its bottom).
            node("Visual", scale=(1.2, 1.2, 1.2), layer=VISUAL_LAYER, components=[
                {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": CRATE_MATERIAL}]}}]),
            node("Planks", active=False, children=[
                node("Plank%d" % index, position=position, scale=(1.1, 0.12, 0.3), rotation=[0, degrees, 0],
                     layer=VISUAL_LAYER, components=[
                         {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
                         {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": CRATE_MATERIAL}]}}])
                for index, (position, degrees) in enumerate(PLANKS)]),
            node("Shadow", position=(0, 0.01, 0)),
            node("States", children=[
                node("Idle", components=[
                    {"type": "KOVA.WorldObjects.WorldObjectState", "fields": {
                        "m_MachineStateID": "IDLE", "m_NextState": broken,
                        "m_WorldObjectBehaviors": behaviours}},
                    # A hit scores the crate and breaks it.
                    {"type": "KOVA.WorldObjects.WorldObjectTriggerBehaviour", "fields": {
                        "m_TriggerOnCollision": True, "m_EndStateOnTrigger": True,
                        "m_BehaviorsToTrigger": [score] + crash}},
                    {"type": "RXN.StadiumScoreBehaviour", "fields": {"m_Score": CRATE_SCORE}},
                    {"type": CRATE_SFX, "fields": {"m_RandomSFXs": [CRATE_BREAK_SFX]}},
                    {"type": CRATE_PARTICLES, "fields": {
                        "_usePooledParticles": True, "_particleName": CRATE_BREAK_PARTICLE,
                        "_particleLayer": VISUAL_LAYER, "_anchor": ref(base, "Transform")}},
                    {"type": CRATE_SHAKE, "fields": {"m_ShakeStrength": "LOW"}}] + idle_extra),
                # Broken: the crate's look gives way to its planks and the truck drives through where it stood.
                node("Broken", components=[
                    {"type": "KOVA.WorldObjects.WorldObjectState", "fields": {
                        "m_MachineStateID": "BROKEN",
                        "m_WorldObjectBehaviors": [ref(base + "/States/Broken", SET_ACTIVE),
                                                   ref(base + "/States/Broken/ShowPlanks", SET_ACTIVE)]}},
                    {"type": SET_ACTIVE, "fields": {
                        "m_ActiveTrue": False, "m_TriggerOnActivate": True, "m_ToSet": [ref(base + "/Visual")],
                        "m_CollidersToSet": [ref(base, "BoxCollider")]}}], children=[
                    node("ShowPlanks", components=[{"type": SET_ACTIVE, "fields": {
                        "m_ActiveTrue": True, "m_TriggerOnActivate": True, "m_ToSet": [ref(base + "/Planks")]}}])])])])
    return doc


# The onboarding's tracing arrows: an atlas of the lit and the unlit arrow, and the arrows laid on the ground
# from the truck's spawn to the crate, one lit at a time running towards the crate.
ARROW_ATLAS = "MonsterTruckStadium"
ARROW_IMAGES = {"UI_MonsterTruck_TracingArrowFull": (0, 0, 32, 32, (255, 150, 20, 255), (200, 90, 0, 255)),
                "UI_MonsterTruck_TracingArrowEmpty": (32, 0, 32, 32, (120, 110, 100, 255), (70, 65, 60, 255))}
ARROW_STEPS = [-3.0, -1.5, 0.0, 1.5]  # z of each arrow, spawn to crate
ARROW_SCALE = 0.03  # atlas units to metres: an arrow about a metre wide


def tracing_arrows():
    base = "WorldObjects/TracingArrows"
    idle = ref(base + "/States/Idle", "KOVA.WorldObjects.WorldObjectState")
    arrows = base + "/States/Idle"
    sprites = [node("Arrow%d" % (index + 1), position=(0, 0.05, z), rotation=[90, 0, 0],
                    scale=(ARROW_SCALE, ARROW_SCALE, ARROW_SCALE), layer=VISUAL_LAYER, components=[
                        {"type": "Tamsel.Sprites.TamselSprite", "fields": {
                            "_atlasData": {"resource": "UI/Atlases/" + ARROW_ATLAS},
                            "_currentSprite": "UI_MonsterTruck_TracingArrowEmpty"}}])
               for index, z in enumerate(ARROW_STEPS)]
    return node("TracingArrows", components=[
        {"type": "KOVA.WorldObjects.WorldObject", "fields": {
            "m_Context": ref(base, "KOVA.WorldObjects.WorldObjectContext")}},
        {"type": "KOVA.WorldObjects.WorldObjectContext", "fields": {"m_States": [idle], "m_InitialState": idle}}],
        children=sprites + [node("States", children=[node("Idle", components=[
            {"type": "KOVA.WorldObjects.WorldObjectState", "fields": {
                "m_MachineStateID": "IDLE",
                "m_WorldObjectBehaviors": [ref(arrows, "RXN.FtuxArrowsBehaviour")]}},
            {"type": "RXN.FtuxArrowsBehaviour", "fields": {
                "m_ArrowSprites": [ref(base + "/" + sprite["name"], "Tamsel.Sprites.TamselSprite")
                                   for sprite in sprites],
                "m_StepDelay": 0.1}}])])])


def level(key, layout):
    half = layout["half"]
    children = [block("Floor", (0, -0.5, 0), (2 * half, 1, 2 * half), material=FLOOR_MATERIAL, layer=TERRAIN_LAYER)]
    children += [block(name, center, size, degrees) for name, center, size, degrees in layout["blocks"]]
    if layout["ramp"]:
        ramp_center, ramp_size, pitch, platform_center, platform_size = layout["ramp"]
        ramp = block("Ramp", ramp_center, ramp_size, layer=TERRAIN_LAYER)
        ramp["transform"]["localRotation"] = [pitch, 0, 0]
        children += [ramp, block("Platform", platform_center, platform_size, layer=TERRAIN_LAYER)]
    spawns = [node("Spawn%d" % (index + 1), position=position) for index, position in enumerate(layout["spawns"])]
    crates = [crate(name, position, tapped=key == FTUX) for name, position in layout["crates"]]
    if key == FTUX:
        crates.append(tracing_arrows())
    children += [node("SpawnAnchors", children=spawns), node("WorldObjects", children=crates)]
    level_type = "RXN.FtuxMTStadiumLevel" if key == FTUX else "RXN.MTStadiumLevel"
    world_objects = ["WorldObjects/" + doc["name"] for doc in crates]
    if key == STUNTS:
        stunts, stunt_objects = stadium_stunts.stunts()
        children.append(stunts)
        world_objects = stunt_objects + world_objects
    fields = {
        "m_NavMeshData": {"resource": NAVIGATION + key},
        "m_WorldObjects": [ref(path, "KOVA.WorldObjects.WorldObject") for path in world_objects],
        "m_SpawnAnchors": [ref("SpawnAnchors/" + spawn["name"], "Transform") for spawn in spawns],
    }
    if key != STUNTS:  # the stunt lane keeps the arena's head clear of the props
        stadium_props.add_to_level(key, half, children, fields)
    if key == FTUX:
        fields["BreakableWO"] = ref("WorldObjects/Crate1", "KOVA.WorldObjects.WorldObject")
        fields["CamZoneTap"] = ref("CamZoneTap")
        fields["MonsterTruckMask"] = ref("MonsterTruckMask")
        children += [node("CamZoneTap", position=(0, 0, -2)), node("MonsterTruckMask", active=False)]
    return {"name": key, "components": [
        {"type": level_type, "fields": fields},
        {"type": "NavMeshBakeSettings", "fields": {
            "m_AgentRadius": 1.0, "m_AgentHeight": 2.0, "m_AgentMaxSlope": 40, "m_AgentClimb": 0.4,
            "m_CellSize": 0.2, "m_CellHeight": 0.1, "m_Layers": ["Default", "Terrain"]}}],
        "children": children}


def level_list():
    return {"type": "RXN.MTLevelListDataAsset", "fields": {
        "m_FtuxLevel": FTUX, "m_FixedProgression": FIXED, "m_RandomLevels": RANDOM}}


def configuration():
    return {
        "Metadata": {"Version": "1.0"},
        "DefaultWinScoreMultiplier": DEFAULT_WIN_SCORE_MULTIPLIER,
        "FixedProgressionLevels": [],
        "RandomProgressionLevels": [],
        "CustomScoreMultiplierPerLevels": [{"LevelName": name, "WinScoreMultiplier": value}
                                           for name, value in CUSTOM_MULTIPLIERS],
    }


def catalog():
    keys = [FTUX] + [key for key in FIXED + RANDOM if key != FTUX]
    unique = list(dict.fromkeys(keys))
    return {"entries": [catalog_entry("stadiumlevels", key, key, LEVELS + key) for key in unique]}


VIEW = "MonsterTruckStadium"


# Touch navigation's markers (tap, hold, interaction), in the truck's marker colour.
MARKERS = [("TapMarker", 1.5, "Materials/Sandbox/NavigationMarker"),
           ("HoldMarker", 1.0, "Materials/Sandbox/NavigationMarker"),
           ("InteractionMarker", 2.0, "Materials/Sandbox/InteractionMarker")]


def navigation_markers():
    """Each marker is a thin slab lying on the point the service puts the marker on, above the floor."""
    return node("NavigationMarkers", children=[
        node(name, scale=(size, 1, size), active=False, children=[node("Mesh", position=(0, 0.02, 0),
                                                                       scale=(1, 0.04, 1), components=[
            {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])])
        for name, size, material in MARKERS])


def navigation_marker_fields():
    markers = VIEW + "/NavigationMarkers/"
    return {"m_UseDefaultMarkerColor": False,
            "m_TapMoveVisual": ref(markers + "TapMarker", "Transform"),
            "m_HoldMoveVisual": ref(markers + "HoldMarker", "Transform"),
            "m_InteractionVisual": ref(markers + "InteractionMarker", "Transform"),
            "m_MarkerMeshRenderers": [ref(markers + name + "/Mesh", "MeshRenderer") for name, _, _ in MARKERS[:2]]}


COUNTER_HEIGHT = 8  # from the bottom anchor to the top one


def score_counter():
    """The score counter: its fill and glow stand on the bottom anchor (the block mesh rises from its base) and
    reach the top anchor, so the height "_ClipWorldMinMax" clips them at is the score's share of the way up; the
    frame stands a little wider behind them. It slides out of view as a panel when SLOW_DOWN hides the bar.
    SLOW_DOWN also plays the particles at its top and shows the completed flag and the completed counter."""
    bar_particles = node("BarParticles", position=(0, COUNTER_HEIGHT, 0), layer=VISUAL_LAYER, components=[
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 1.0, "loop": False, "startLifetime": [0.4, 0.8], "startSpeed": [2, 4],
                     "startSize": [0.2, 0.4], "startColor": [1, 0.85, 0.3, 1], "playOnAwake": False,
                     "maxParticles": 40},
            "emission": {"rateOverTime": 40}, "shape": {"shapeType": "Circle", "radius": 1.0}}}])
    flag = node("CompletedFlag", position=(0, COUNTER_HEIGHT + 0.3, 0), active=False, children=[
        quad("Pole", (-0.9, 0, 0), (0.15, 2.4, 0.15), COUNTER_FRAME_MATERIAL, layer=VISUAL_LAYER),
        quad("Cloth", (-0.1, 1.5, 0), (1.6, 0.9, 0.1), FLAG_MATERIAL, layer=VISUAL_LAYER)])
    return node("ScoreCounter", position=(4, 0, -14), components=[
        {"type": "Tamsel.UI.UIPanel", "fields": {"HiddenPositionDiff": [-32, 0, 0], "AnimationDuration": 0.3}}],
        children=[
            node("BottomAnchor", position=(0, 0, 0)),
            node("TopAnchor", position=(0, COUNTER_HEIGHT, 0)),
            quad("Frame", (0, -0.2, 1.2), (2.4, COUNTER_HEIGHT + 0.4, 0.2), COUNTER_FRAME_MATERIAL, layer=VISUAL_LAYER),
            quad("CompletedCounter", (0, -0.2, 1.1), (2.4, COUNTER_HEIGHT + 0.4, 0.2), COMPLETED_COUNTER_MATERIAL,
                 layer=VISUAL_LAYER, active=False),
            quad("Fill", (0, 0, 0), (2, COUNTER_HEIGHT, 2), COUNTER_FILL_MATERIAL, layer=VISUAL_LAYER),
            quad("Glow", (0, -0.05, 0), (2.1, COUNTER_HEIGHT + 0.1, 2.1), COUNTER_GLOW_MATERIAL, layer=VISUAL_LAYER,
                 active=False),
            node("TreatToPosition"),
            node("FlareParent", children=[node("Flare", active=False)]),
            quad("ScoreArrow", (2.2, COUNTER_HEIGHT / 2 - 0.3, 0), (1.6, 0.6, 0.6), ARROW_MATERIAL, layer=VISUAL_LAYER,
                 active=False),
            node("ScoreMask", active=False),
            bar_particles,
            flag,
        ])


LASER_MATERIAL = "Materials/Sandbox/Laser"
LASER_BEAMS = 8
# The light show's colours: the arena's own white first (the default), then the show's.
LIGHT_SHOW = [[1, 1, 1, 1], [1.0, 0.55, 0.2, 1], [0.3, 0.5, 1.0, 1], [0.9, 0.25, 0.9, 1]]
SHAKES = [("LOW", 0.3, 0.1), ("MEDIUM", 0.7, 0.2), ("HIGH", 1.5, 0.3)]  # strength, amplitude, sustain
PARTICLE_POOLS = [("SparkleParticle", "Templates/Effects/SparkleParticle", 4, False),
                  ("ExplosionParticle", "Templates/Effects/ExplosionParticle", 2, False),
                  ("FireworksProps", "Templates/Effects/FireworksProps", 2, True)]


def laser_machine(base, position):
    """A ring of beams above the far stand, aimed down at the arena; its one state fires its sequences."""
    path = base + "LaserMachine"
    show = path + "/States/Show"
    beams = [node("Beam%d" % index, layer=VISUAL_LAYER, components=[{"type": "LineRenderer", "fields": {
        "sharedMaterials": [{"resource": LASER_MATERIAL}], "startWidth": 0.12, "endWidth": 0.25}}])
        for index in range(LASER_BEAMS)]
    return node("LaserMachine", components=[
        {"type": "KOVA.WorldObjects.WorldObject", "fields": {
            "m_WorldObjectTags": ["MT_STADIUM_WO"], "m_Context": ref(path, "KOVA.WorldObjects.WorldObjectContext")}},
        {"type": "KOVA.WorldObjects.WorldObjectContext", "fields": {
            "m_States": [ref(show, "KOVA.WorldObjects.WorldObjectState")],
            "m_InitialState": ref(show, "KOVA.WorldObjects.WorldObjectState")}}], children=[
        node("Ring", position=position, children=[node("Radius", position=(0, 3, 0))] + beams),
        node("FocalPoint", position=(0, 0, 2)),
        node("States", children=[node("Show", components=[
            {"type": "KOVA.WorldObjects.WorldObjectState", "fields": {
                "m_MachineStateID": "SHOW",
                "m_WorldObjectBehaviors": [ref(show, "KOVA.WorldObjects.LaserMachineBehaviour")]}},
            {"type": "KOVA.WorldObjects.LaserMachineBehaviour", "fields": {
                "m_LineRenderers": [ref(path + "/Ring/Beam%d" % index, "LineRenderer") for index in range(LASER_BEAMS)],
                "m_LaserSequences": [
                    {"m_RotationSequence": "Full_Rotation", "m_BloomSequence": "OpenClose",
                     "m_FocalPointSequence": "None", "m_Rotate": False, "m_Duration": 6.0},
                    {"m_RotationSequence": "Oscillate", "m_BloomSequence": "None",
                     "m_FocalPointSequence": "VerticalFan", "m_Rotate": False, "m_Duration": 6.0}],
                "m_FocalPointAnchor": ref(path + "/FocalPoint", "Transform"),
                "m_FocalPointAnimationHeight": 2.0, "m_TargetBloomAmount": 2.5,
                "m_LineRenderersParent": ref(path + "/Ring", "Transform"),
                "m_LineRendererRadiusAnchor": ref(path + "/Ring/Radius", "Transform"),
                "m_TriggerOnActivate": True}}])])])


def crowd():
    """The stands behind the arena, left out on low-memory devices."""
    return node("Crowd", children=[
        quad("Stand%d" % index, position, (12, 3, 2), FLOOR_MATERIAL, layer=VISUAL_LAYER)
        for index, position in enumerate([(-14, 0, 24), (0, 0, 25), (14, 0, 24)])])


def effect_services():
    """The shake, particle, low-end hiding and light-show services of the stadium."""
    laser_states = [VIEW + "/IntroLasers/LaserMachine/States/Show", VIEW + "/GameplayLasers/LaserMachine/States/Show"]
    return [
        node("TierHandler", components=[{"type": "KOVA.Services.SandboxTierHandler", "fields": {
            "_lowEndToHide": [ref(VIEW + "/Crowd")]}}]),
        node("CameraShake", components=[{"type": "KOVA.Services.StadiumCameraShakeService", "fields": {
            "m_ShakeStrengthList": [{"m_ShakeStrength": strength, "m_ImpulseStrength": {
                "m_ImpulseChannel": 1, "m_AmplitudeGain": amplitude, "m_FrequencyGain": 1.0,
                "m_TimeEnvelope": {"m_AttackTime": 0.0, "m_SustainTime": sustain, "m_DecayTime": 0.5}}}
                for strength, amplitude, sustain in SHAKES]}}]),
        node("VFXHandler", components=[{"type": "KOVA.Services.SandboxVFXHandler", "fields": {
            "m_ParticlePools": [dict({"ParticleName": name, "EffectTemplate": {"resource": template},
                                      "PoolSize": size}, **({"CanSteal": True} if steal else {}))
                                for name, template, size, steal in PARTICLE_POOLS]}}]),
        node("Lighting", components=[{"type": "KOVA.Services.MonsterTruckLightingService", "fields": {
            "_directionalLight": ref(VIEW + "/Sun", "Light"),
            "_colorSequence": LIGHT_SHOW, "_colorShowDuration": 5.0, "_randomizeColorSequence": False,
            "_introSequenceSpeedMultiplier": 2.0, "_introSequenceLaserAlpha": 1.0,
            "_laserMachineBehaviours": [ref(path, "KOVA.WorldObjects.LaserMachineBehaviour") for path in laser_states],
            "_introLaserParent": ref(VIEW + "/IntroLasers", "Transform"),
            "_gameplayLaserParent": ref(VIEW + "/GameplayLasers", "Transform")}}]),
    ]


def scene():
    """The stadium scene: the view at its root, the services, the mode, the counter and the cameras."""
    context = ref(VIEW + "/Mode", "RXN.MonsterTruckStadiumContext")
    services = VIEW + "/Services/"
    counter = VIEW + "/HUD/ScoreCounter/"
    sandbox_services = [
        ref(services + "WorldObjectService", "KOVA.WorldObjects.WorldObjectService"),
        ref(services + "CharacterService", "KOVA.Characters.CharacterService"),
        ref(services + "TouchNavigationService", "KOVA.Services.TouchNavigationService"),
        ref(services + "SandboxCameraService", "KOVA.SandboxCameraService"),
        ref(services + "TimescaleService", "KOVA.Services.TimescaleService"),
        ref(services + "TierHandler", "KOVA.Services.SandboxTierHandler"),
        ref(services + "CameraShake", "KOVA.Services.StadiumCameraShakeService"),
        ref(services + "VFXHandler", "KOVA.Services.SandboxVFXHandler"),
        ref(services + "Lighting", "KOVA.Services.MonsterTruckLightingService"),
    ]
    camera = VIEW + "/GameplayCamera"
    root = node(VIEW, components=[{"type": "RXN.MonsterTruckStadiumSceneView", "fields": {
        "m_ServicesHandler": ref(VIEW + "/Services", "KOVA.SandboxServicesHandler"),
        "m_StageServicesHandler": ref(VIEW + "/GameServices", "RXN.MonsterTruckStadiumServicesHandler"),
        "m_MonsterTruckStadiumContext": context,
        "m_DefaultCharacter": 9,
        # Bloom where the device's tier allows the stadium's.
        "m_BloomPostProcess": ref(VIEW + "/GameplayCamera", "Tamsel.PostProcessing.Bloom.BloomPostProcess"),
    }}], children=[
        node("Services", components=[{"type": "KOVA.SandboxServicesHandler",
                                      "fields": {"m_SerializedServices": sandbox_services}}], children=[
            node("WorldObjectService", components=[{"type": "KOVA.WorldObjects.WorldObjectService"}]),
            node("CharacterService", components=[{"type": "KOVA.Characters.CharacterService", "fields": {
                "m_CharactersAnchor": ref(VIEW + "/Characters", "Transform")}}]),
            node("TouchNavigationService", components=[{"type": "KOVA.Services.TouchNavigationService", "fields": dict(
                {"m_Collider": ref(camera + "/TouchSurface", "BoxCollider")}, **navigation_marker_fields())}]),
            node("SandboxCameraService", components=[{"type": "KOVA.SandboxCameraService", "fields": {
                "m_MainCamera": ref(camera, "Camera"),
                "m_FramerigBrain": ref(camera, "CameraBrain"),
                "m_DefaultVirtualCamera": ref(VIEW + "/CameraRig/DefaultVirtualCamera", "VirtualCamera"),
                "m_VirtualCamerasAnchor": ref(VIEW + "/CameraRig/VirtualCameras", "Transform"),
                "m_AudioListenerHandler": ref(camera, "Tamsel.Racing.AudioListenerHandler")}}]),
            # The time scale that SLOW_DOWN and the levels' slow-motion zones set.
            node("TimescaleService", components=[{"type": "KOVA.Services.TimescaleService"}]),
        ] + effect_services()),
        node("GameServices", components=[
            {"type": "RXN.MonsterTruckStadiumServicesHandler", "fields": {
                "m_SerializedServiceList": ref(VIEW + "/GameServices", "Tamsel.Racing.SerializedRacingServiceList")}},
            {"type": "Tamsel.Racing.SerializedRacingServiceList", "fields": {"m_SerializedServices": [
                ref(VIEW + "/GameServices/ContextWrapper", "Tamsel.Racing.GameSceneContextWrapperService")]}}],
            children=[node("ContextWrapper", components=[
                {"type": "Tamsel.Racing.GameSceneContextWrapperService", "fields": {"m_GameSceneContext": context}}])]),
        node("Mode", components=[{"type": "RXN.MonsterTruckStadiumContext", "fields": {
            "m_UseEngineUpdate": False,
            "m_StartMachineOnInitialize": False,
            "m_LevelLoader": ref(VIEW + "/Mode/LevelLoader", "RXN.MTStadiumLevelLoader"),
            "m_ScorePanel": ref(VIEW + "/HUD/ScoreCounter", "Tamsel.UI.UIPanel"),
            "m_InactivityHintTransform": ref(VIEW + "/Mode/InactivityHint", "Transform"),
            "m_HintManager": ref(HINTS, "Tamsel.Racing.HintManager"),
            "m_TreatToPosition": ref(counter + "TreatToPosition", "Transform"),
            "m_ScoreCounter": ref(counter + "Fill", "MeshRenderer"),
            "m_ScoreCounterGlow": ref(counter + "Glow", "MeshRenderer"),
            "m_ScoreCounterFlare": ref(counter + "FlareParent/Flare"),
            "m_FlareParent": ref(counter + "FlareParent", "Transform"),
            "m_CounterTopAnchor": ref(counter + "TopAnchor", "Transform"),
            "m_CounterBottomAnchor": ref(counter + "BottomAnchor", "Transform"),
            "m_StreakVOKey": "MT_STADIUM_STREAK_RANDOM",
            "m_CrowdLoopStartKey": "RXNA_MT_CROWD_START",
            "m_CrowdLoopKey": "RXNA_MT_CROWD_LOOP",
            "m_CrowdLoopEndKey": "RXNA_MT_CROWD_END",
            "m_StreakThreshold": 5,
            "m_States": [ref(VIEW + "/Mode/States/" + name, "RXN." + kind) for name, kind in STATES]}}], children=[
            states(),
            node("LevelLoader", components=[{"type": "RXN.MTStadiumLevelLoader", "fields": {
                "m_LevelList": {"resource": LEVEL_LIST}}}]),
            node("InactivityHint"),
        ]),
        node("Characters"),
        navigation_markers(),
        node("DisplayAnchor", position=(0, 0, -4)),
        node("HUD", position=(-18, 0, 10), children=[
            node("Countdown", components=[{"type": "Tamsel.Racing.UI.RacingCountdown"}]),
            node("PauseButton", position=(36, 10, 0), components=[{"type": "Tamsel.UI.UIButton"}]),
            score_counter(),
        ]),
        node("GameplayCamera", position=(0, 22, -26), rotation=[40, 0, 0], components=[
            {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.75, 0.95, 1],
                                          "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 200,
                                          "cullingMask": -257}},
            {"type": "CameraBrain", "fields": {"enabled": False}},
            {"type": "Tamsel.Cameras.ManagedCamera", "fields": {"CameraName": "GameplayCamera"}},
            # The touches on the arena: the touch-navigation surface in front of it and the world objects.
            {"type": "Tamsel.Cameras.CameraSetup", "fields": {"AddToTouchManager": True}},
            # The stadium's ears: the camera hears the crowd, the trucks and the music.
            {"type": "AudioListener", "fields": {}},
            {"type": "Tamsel.Racing.AudioListenerHandler", "fields": {}},
            {"type": "Tamsel.PostProcessing.Bloom.BloomPostProcess", "fields": {"_intensity": 0.6, "_threshold": 0.95}}],
            children=[
            node("TouchSurface", position=(0, 0, 1), components=[
                {"type": "BoxCollider", "fields": {"center": [0, 0, 0], "size": [4, 4, 0.01]}}]),
            quad("CameraOverlay", (0, 0, 0.5), (4, 4, 0.001), OVERLAY_MATERIAL, layer=VISUAL_LAYER, centred=True)]),
        interface(),
        sequence_directors(),
        node("CameraRig", children=[
            node("DefaultVirtualCamera", position=(0, 22, -26), rotation=[40, 0, 0], components=[
                {"type": "VirtualCamera", "fields": {"m_Priority": 10, "m_Lens": {
                    "FieldOfView": 60, "NearClipPlane": 0.3, "FarClipPlane": 200}}}]),
            node("VirtualCameras")]),
        node("Sun", rotation=[50, -30, 0], components=[{"type": "Light", "fields": {"type": "Directional",
                                                                                   "intensity": 1}}]),
        node("IntroLasers", active=False, children=[laser_machine(VIEW + "/IntroLasers/", (0, 12, 20))]),
        node("GameplayLasers", children=[laser_machine(VIEW + "/GameplayLasers/", (0, 12, 20))]),
        crowd(),
    ])
    camera_node = next(child for child in root["children"] if child["name"] == "GameplayCamera")
    camera_node["tag"] = "MainCamera"  # the camera the screen is drawn with
    return {"roots": [root]}


def write(root=RESOURCES):
    out = Output(root)
    for key, layout in LEVEL_LAYOUTS.items():
        out.json(LEVELS + key + ".json", level(key, layout))
    out.json(LEVEL_LIST + ".json", level_list())
    out.json(CONFIGURATION + ".json", configuration())
    out.json("Catalog/StadiumLevels.json", catalog())
    out.json(SCENE + ".json", scene())
    write_atlas(out, root, ARROW_ATLAS, 64, 32, ARROW_IMAGES)
    for path, document in list(materials().items()) + list(sequences().items()):
        out.json(path + ".json", document)
    return out.written
