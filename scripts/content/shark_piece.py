"""Writes the shark U-turn, "3x3_SharkUturn_RM".

The piece is the one-tile straight (resources/Templates/TrackPieces/1x1_Straight)
grown to three by three tiles, its road turned into a U: it enters at the
bottom of the right column, turns round the top row and leaves at the
bottom of the left column. Three sharks stand on the bend, right, middle and
left as a car driving forwards meets them; each is a machine of five states
(start delay, idle 1 s, warning 0.3 s, chomp 1.5 s, reopening the mouth)
with a mouth whose crushing receiver is on only while it chomps, a patch of
road that the warning tints, stars that blink, and water whose waves the
shark's idle animation feeds.

Also writes the sharks' animator controller and clips
(resources/Animation/TrackPieces/SharkUTurn*: the triggers "Warning", "Chomp"
and "OpenMouth"; the reopening state carries the state behaviour whose exit
ends the machine's reopen state) and the road and water materials
(resources/Materials/TrackPieces/Shark*); the track piece catalog
(content.track_piece_catalog) lists the piece under "track-pieces".
"""
import math

from .helpers import (COLLISION_LAYER, PIECE, RESOURCES, Output, grid_object, particles, ref, road, visual,
                      write_pieces)

ITEM = "3x3_SharkUturn_RM"
SHARK = "Tamsel.Racing.Grids.SpecialPieces.SharkUTurn."
CONTEXT = SHARK + "SharkUTurnContext"
IDLE_ANIMATION = SHARK + "SharkUTurnIdleAnimation"
RECEIVER = "Tamsel.Racing.CrushingCollider"
CONTROLLER = "Animation/TrackPieces/SharkUTurn"
CLIPS = "Animation/TrackPieces/SharkUTurnClips/"
ROAD_MATERIAL = "Materials/TrackPieces/SharkRoad"
WATER_MATERIAL = "Materials/TrackPieces/SharkWater"
TILES = 3
HALF = 5.0 * TILES  # the footprint runs from -HALF to HALF on x and z
BEND_RADIUS = 10.0  # the road's centre line round the top, about the piece's centre
KAPPA = 0.5522847  # a quarter circle as one cubic segment
# The sharks on the bend: (object name, place across the road, angle about the piece's centre in degrees).
# Forwards a car meets the right one first; the right one chomps first (delay 0), the left one last.
SHARKS = [("SharkRight", "RIGHT", 45.0), ("SharkMiddle", "MIDDLE", 90.0), ("SharkLeft", "LEFT", 135.0)]


def u_turn_points():
    """The base path's control points: up the right column, round the bend, down the left column."""
    r, k = BEND_RADIUS, BEND_RADIUS * KAPPA
    return [
        [r, 0, -HALF], [r, 0, -HALF * 2 / 3], [r, 0, -HALF / 3],
        [r, 0, 0], [r, 0, k], [k, 0, r],
        [0, 0, r], [-k, 0, r], [-r, 0, k],
        [-r, 0, 0], [-r, 0, -HALF / 3], [-r, 0, -HALF * 2 / 3],
        [-r, 0, -HALF],
    ]


def u_turn_road():
    """The straight grown to the footprint, with the U-shaped base path and both anchors facing out at the
    bottom edge."""
    doc = road(ITEM, TILES, TILES)
    base_path = next(child for child in doc["children"] if child["name"] == "BasePath")
    base_path["components"][0]["fields"]["Points"] = u_turn_points()
    for anchor in base_path["children"]:
        x = BEND_RADIUS if anchor["name"] == "Start" else -BEND_RADIUS
        anchor["transform"] = {"localPosition": [x, 0, -HALF], "localRotation": [0, 180, 0]}
    return doc


def block(name, position, scale, material):
    """A piece block of the given size, drawn with the material."""
    doc = visual(name, position=position)
    doc["transform"]["localScale"] = list(scale)
    renderer = next(c for c in doc["components"] if c["type"] == "MeshRenderer")
    renderer["fields"]["sharedMaterials"] = [{"resource": material}]
    return doc


def shark(name, place, degrees):
    """One shark: its machine on its own object, whose x axis runs across the road."""
    angle = math.radians(degrees)
    position = [round(BEND_RADIUS * math.cos(angle), 6), 0, round(BEND_RADIUS * math.sin(angle), 6)]
    state = lambda kind: SHARK + "SharkUTurn" + kind
    at = lambda path: name + "/" + path
    rows = [  # (object, type, id, next, fields)
        ("Initialization", state("Initialization"), "INITIALIZATION", "Idle",
         {"m_TrackPieceComponent": PIECE, "m_SharkPosition": place,
          "m_WaterTrackMaterial": {"resource": WATER_MATERIAL}}),
        ("Idle", state("Idle"), "IDLE", "Warning", {"m_IdleDuration": 1.0}),
        ("Warning", state("Warning"), "WARNING", "Chomp", {"m_WarningDuration": 0.3}),
        ("Chomp", state("Chomp"), "CHOMP", "ReopenMouth", {"m_StateDuration": 1.5}),
        ("ReopenMouth", state("ReopenMouth"), "REOPEN_MOUTH", "Idle", {}),
    ]
    kinds = {obj: kind for obj, kind, *_ in rows}
    states = []
    for obj, kind, state_id, following, fields in rows:
        f = {"m_SharkUTurnStateID": state_id, "m_ShowStateIdInEditor": False,
             "m_NextState": ref(at(following), kinds[following])}
        f.update(fields)
        states.append({"name": obj, "components": [{"type": kind, "fields": f}]})
    context = {"type": CONTEXT, "fields": {
        "m_UseEngineUpdate": False,  # the piece's ContextComponent advances it with the stage's time
        "m_InitialState": ref(at("Initialization"), kinds["Initialization"]),
        "m_States": [ref(at(obj), kind) for obj, kind, *_ in rows],
        "m_SharkAnimator": ref(at("Body"), "Animator"),
        "m_StarBlinkFX": ref(at("StarBlink"), "ParticleSystem"),
        "m_TrackRenderers": [ref(at("Road"), "MeshRenderer")],
        "m_CollisionCastReceivers": [ref(at("Mouth"), RECEIVER)],
        "m_IdleAnimation": ref(at("Water"), IDLE_ANIMATION),
    }}
    body = block("Body", (7, 0.5, 0), (3, 2, 4), "Materials/Grid/Piece")
    body["components"].append({"type": "Animator", "fields": {"m_Controller": CONTROLLER}})
    mouth = {"name": "Mouth", "layer": COLLISION_LAYER, "transform": {"localPosition": [0, 1, 0]},
             "components": [{"type": "BoxCollider", "fields": {"size": [9, 3, 4]}},
                            {"type": RECEIVER, "fields": {"m_Collider": ref(at("Mouth"), "BoxCollider")}}]}
    water = block("Water", (7, 0.05, 0), (6, 0.05, 8), WATER_MATERIAL)
    water["components"].append({"type": IDLE_ANIMATION, "fields": {
        "m_RightWaveDirection": ref(at("Water/WaveRight"), "Transform"),
        "m_LeftWaveDirection": ref(at("Water/WaveLeft"), "Transform"),
        "m_WaveRenderers": [ref(at("Water"), "MeshRenderer")]}})
    water["children"] = [{"name": "WaveRight", "transform": {"localRotation": [0, 30, 0]}},
                         {"name": "WaveLeft", "transform": {"localRotation": [0, -30, 0]}}]
    children = states + [
        body, mouth, water,
        block("Road", (0, 0.25, 0), (8, 0.02, 4), ROAD_MATERIAL),
        particles("StarBlink", [1, 0.9, 0.3, 1], 8, position=(0, 4, 0)),
    ]
    return {"name": name, "transform": {"localPosition": position, "localRotation": [0, -degrees, 0]},
            "components": [context], "children": children}


def shark_u_turn():
    doc = u_turn_road()
    doc["children"].extend(shark(*row) for row in SHARKS)
    components = grid_object(doc)["fields"]["m_GridObjectComponents"]
    # The receivers component initialises the mouths with the grid object (each registers with the race's
    # collision manager); the context component runs the machines after the piece has raised its direction.
    doc["components"].append({"type": "Tamsel.Racing.CollisionReceiversComponent", "fields": {
        "m_CollisionReceivers": [ref(name + "/Mouth", RECEIVER) for name, *_ in SHARKS]}})
    components.append(ref("", "Tamsel.Racing.CollisionReceiversComponent"))
    doc["components"].append({"type": "Tamsel.Racing.ContextComponent", "fields": {
        "m_Contexts": [ref(name, CONTEXT) for name, *_ in SHARKS]}})
    components.append(ref("", "Tamsel.Racing.ContextComponent"))
    return doc


# ---- animator controller, clips and materials ----------------------------------------------------

# (state, clip length in seconds, looping, the state it leaves for at its clip's end)
SHARK_STATES = [
    ("Idle", 2.0, True, None),
    ("Warning", 0.3, True, None),
    ("Chomp", 0.25, False, "ChompHold"),
    ("ChompHold", 1.0, True, None),
    ("ReopenMouth", 0.5, False, "Idle"),
]
SHARK_TRIGGERS = {"Warning": "Warning", "Chomp": "Chomp", "OpenMouth": "ReopenMouth"}


def controller():
    states = []
    for name, _, _, following in SHARK_STATES:
        entry = {"name": name, "motion": CLIPS + name}
        if following:
            entry["transitions"] = [{"destinationState": following, "hasExitTime": True, "exitTime": 1,
                                     "duration": 0}]
        if name == "ReopenMouth":
            entry["behaviours"] = ["Tamsel.Racing.AnimatorStateMachineBehavior"]
        states.append(entry)
    return {
        "name": "SharkUTurn",
        "parameters": [{"name": t, "type": "Trigger"} for t in SHARK_TRIGGERS],
        "layers": [{"name": "Base Layer", "stateMachine": {
            "defaultState": "Idle",
            "states": states,
            "anyStateTransitions": [{"destinationState": state, "duration": 0, "canTransitionToSelf": False,
                                     "conditions": [{"mode": "If", "parameter": trigger}]}
                                    for trigger, state in SHARK_TRIGGERS.items()],
        }}],
    }


def pieces():
    return {ITEM: shark_u_turn()}


def write(root=RESOURCES):
    out = Output(root)
    for name, length, looping, _ in SHARK_STATES:
        out.json(CLIPS + name + ".json", {"name": name, "length": length, "isLooping": looping, "events": []})
    out.json(CONTROLLER + ".json", controller())
    out.json(ROAD_MATERIAL + ".json", {
        "shader": "Standard", "colors": {"_Color": [0.85, 0.2, 0.15, 1], "_WarningColor": [1, 0.1, 0.05, 1]},
        "floats": {"_WarningRatio": 0, "_IsBuilderMode": 0}})
    out.json(WATER_MATERIAL + ".json", {
        "shader": "Standard", "colors": {"_Color": [0.1, 0.45, 0.8, 0.9]},
        "floats": {"_Amplitude": 0.25, "_IsBuilderMode": 0},
        "vectors": {"_RightDir": [1, 0, 0, 0], "_LeftDir": [-1, 0, 0, 0]}})
    write_pieces(out, pieces())
    return out.written
