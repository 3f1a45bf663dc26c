"""Writes the special pieces whose machines throw, crush or animate.

Each is a straight road piece (resources/Templates/TrackPieces/1x1_Straight,
stretched to its footprint) with the machine's objects added: the
trampoline jump, the catapult with its arming machine, the gorilla
catapult, the alligator triple loop, the track turbine and the spider
lair. Also writes the animator controllers and clips the machines play
(resources/Animation/TrackPieces/SpecialPieces/ and
resources/Animation/Clips/SpecialPieces/: trigger and state names as the
machines expect them, clip-event times chosen here) and the alligators'
sequences (resources/Sequences/TrackPieces/). The track piece catalog
(content.track_piece_catalog) lists the pieces under "track-pieces".
"""
from . import helpers
from .helpers import (COLLISION_LAYER, EVENT_TYPE, PIECE, RESOURCES, SEQUENCES, WHOLE_PIECE, Output, add, box, clip,
                      event, marker, particles, ref, road, visual, write_pieces)

CONTROLLERS = "Animation/TrackPieces/SpecialPieces/"
CLIPS = "Animation/Clips/SpecialPieces/"
SPECIAL = "Tamsel.Racing.Grids.SpecialPieces."
GORILLA = SPECIAL + "GorillaCatapult."
ALLIGATOR = SPECIAL + "AlligatorTripleLoop."


def animator(controller):
    """An animator playing the machine controller of that name."""
    return helpers.animator(controller, CONTROLLERS)


def controller(name, default, states_, triggers, exits=()):
    """A machine controller whose states play the clips of CLIPS/<name>/."""
    return helpers.controller(name, default, states_, triggers, exits, CLIPS + name + "/")


def states(machine, state_rows):
    """State objects under the machine's object: (name, type, duration, next, fields) each."""
    children = []
    for name, kind, duration, following, fields in state_rows:
        f = {"m_StateDuration": duration, "m_ShowStateIdInEditor": False}
        if following:
            f["m_NextState"] = ref(machine + "/" + following, kind_of(state_rows, following))
        f.update(fields)
        children.append({"name": name, "components": [{"type": kind, "fields": f}]})
    return children


def kind_of(state_rows, name):
    return next(kind for n, kind, *_ in state_rows if n == name)


def machine(name, context_type, context_fields, state_rows, initial, components=(), children=()):
    fields = {
        "m_UseEngineUpdate": False,  # the piece's ContextComponent advances it with the stage's time
        "m_InitialState": ref(name + "/" + initial, kind_of(state_rows, initial)),
        "m_States": [ref(name + "/" + n, kind) for n, kind, *_ in state_rows],
    }
    fields.update(context_fields)
    return {"name": name, "components": [{"type": context_type, "fields": fields}, *components],
            "children": states(name, state_rows) + list(children)}


def trampoline():
    receiver = {"type": SPECIAL + "JumpCollider", "fields": {
        "m_Collider": ref("Trampoline", "BoxCollider"), "m_TriggerTrackPiece": PIECE, **WHOLE_PIECE, "m_IsPhysicsObstacle": False,
        "_sfxOnTrampoline": ["RXNA_Race_Trampoline_Jump"], "_sfxOnGround": ["RXNA_Race_Trampoline_Land"],
        "_sfxDistance": 10}}
    pad = {"name": "Trampoline", "layer": COLLISION_LAYER, "components": [box((6, 1, 3)), receiver]}
    return add(road("1x1_TrampolineJump"), [pad, visual("TrampolineVisual", position=(0, 0.3, 0))])


def catapult():
    arm = visual("Arm", position=(0, 0.5, 1))
    arm["components"].append(animator("Catapult"))
    receiver = {"type": SPECIAL + "CatapultCollider", "fields": {
        "m_Collider": ref("Catapult", "BoxCollider"), "m_TriggerTrackPiece": PIECE, **WHOLE_PIECE, "m_LaunchDistance": 2,
        "m_TrajectoryAngle": 45, "m_CatapultForward": ref("Catapult/Forward", "Transform")}}
    pad = {"name": "Catapult", "layer": COLLISION_LAYER, "components": [box((6, 1, 3)), receiver],
           "children": [marker("Forward", (0, 0, 0))]}
    state = SPECIAL + "CatapultMachineState"
    trigger = lambda name: {"m_Animatior": ref("Arm", "Animator"), "m_StateAnimationTrigger": name}
    state_rows = [
        ("Loading", state, 1.5, "Armed", {**trigger("Load"), "m_IsCatapultActiveInState": False}),
        ("Armed", state, 2.5, "Fire", {**trigger("Armed"), "m_IsCatapultActiveInState": True}),
        ("Fire", state, 0.5, "Loading",
         {**trigger("Fire"), "m_IsCatapultActiveInState": False, "m_StartAudioEvent": "RACE_JUMP_START"}),
    ]
    context = machine("Machine", SPECIAL + "CatapultMachineContext",
                      {"m_Catapult": ref("Catapult", SPECIAL + "CatapultCollider")}, state_rows, "Loading")
    return add(road("1x1_Catapult"), [pad, arm, context], machines=[("Machine", SPECIAL + "CatapultMachineContext")])


def gorilla():
    doc = road("1x2_GorillaCatapult_RM", 1, 2)
    collider = {"type": GORILLA + "GorillaCatapultCollider", "fields": {
        "m_Collider": ref("Gorilla/SmashZone", "BoxCollider"), "m_TriggerTrackPiece": PIECE, **WHOLE_PIECE,
        "m_TrajectoryAngle": 45, "m_CatapultForward": ref("Gorilla/Forward", "Transform")}}
    listener = {"type": GORILLA + "GorillaCatapultAnimationListener", "fields": {
        "m_GorillaCatapultContext": ref("Machine", GORILLA + "GorillaCatapultContext"),
        "m_ShakeImpulseSource": ref("Gorilla", "ImpulseSource")}}
    body = {"name": "Gorilla", "transform": {"localPosition": [0, 0, 2]},
            "components": [animator("GorillaCatapult"), collider, listener, {"type": "ImpulseSource"}],
            "children": [
                {"name": "SmashZone", "layer": COLLISION_LAYER, "components": [box((7, 2, 6))]},
                marker("Forward", (0, 0, 0)),
            ]}
    blockers = {"name": "PathBlockers", "children": [
        {"name": "BlockerStart", "layer": COLLISION_LAYER, "transform": {"localPosition": [0, 2, -8]},
         "components": [box((8, 4, 1))]},
        {"name": "BlockerEnd", "layer": COLLISION_LAYER, "transform": {"localPosition": [0, 2, 8]},
         "components": [box((8, 4, 1))]},
    ]}
    effects = [particles("StarBlink", [1, 0.9, 0.3, 1], 8, position=(0, 4, 2)),
               particles("Dust", [0.7, 0.6, 0.5, 0.8], 16, position=(0, 0.2, 2), shape="Hemisphere"),
               particles("Rocks", [120 / 255, 0, 0, 1], 10, position=(0, 0.2, 5)),
               marker("LiftedTileAnchor", (0, 0, 5))]
    state = lambda name: GORILLA + "GorillaCatapult" + name
    state_rows = [
        ("Initialization", state("Initialization"), 0, "SmashAnticipation",
         {"m_GorillaCatapultStateID": "INITIALIZATION"}),
        ("SmashAnticipation", state("SmashAnticipation"), 1.0, "Smash",
         {"m_GorillaCatapultStateID": "SMASH_ANTICIPATION"}),
        ("Smash", state("Smash"), 0.8, "SmashIdle", {"m_GorillaCatapultStateID": "SMASH"}),
        ("SmashIdle", state("SmashIdle"), 1.5, "LiftAnticipation", {"m_GorillaCatapultStateID": "SMASH_IDLE"}),
        ("LiftAnticipation", state("LiftAnticipation"), 1.0, "Lift",
         {"m_GorillaCatapultStateID": "LIFT_ANTICIPATION"}),
        ("Lift", state("Lift"), 1.2, "LiftIdle", {"m_GorillaCatapultStateID": "LIFT"}),
        ("LiftIdle", state("LiftIdle"), 2.0, "SmashAnticipation", {"m_GorillaCatapultStateID": "LIFT_IDLE"}),
    ]
    context = machine("Machine", GORILLA + "GorillaCatapultContext", {
        "m_GorillaAnimator": ref("Gorilla", "Animator"),
        "m_StarBlinkFX": ref("StarBlink", "ParticleSystem"),
        "m_DustFX": ref("Dust", "ParticleSystem"),
        "m_RockFX": ref("Rocks", "ParticleSystem"),
        "m_LiftedTrackTileAnchor": ref("LiftedTileAnchor", "Transform"),
        "m_GorillaCatapultCollider": ref("Gorilla", GORILLA + "GorillaCatapultCollider"),
        "m_PathBlockerColliders": [ref("PathBlockers/BlockerStart", "BoxCollider"),
                                   ref("PathBlockers/BlockerEnd", "BoxCollider")],
    }, state_rows, "Initialization")
    return add(doc, [body, blockers, *effects, context], machines=[("Machine", GORILLA + "GorillaCatapultContext")])


def alligator(name, is_start, z):
    state = lambda kind: ALLIGATOR + "AlligatorTripleLoop" + kind + "State"
    sequence = lambda asset: {"m_SequenceDirector": ref(name, "Director"),
                              "m_TimelineAsset": {"resource": SEQUENCES + asset}}
    state_rows = [
        ("Idle", state("Idle"), 3.0, "Anticipation", {"m_AlligatorTripleLoopStateID": "IDLE"}),
        ("Anticipation", state("Anticipation"), 0.6, "Chomp",
         {"m_AlligatorTripleLoopStateID": "ANTICIPATION", **sequence("AlligatorAnticipation")}),
        ("Chomp", state("Chomp"), 0.8, "ReturnToIdle",
         {"m_AlligatorTripleLoopStateID": "CHOMP", **sequence("AlligatorChomp")}),
        ("ReturnToIdle", state("ReturnToIdle"), 0.6, "Idle",
         {"m_AlligatorTripleLoopStateID": "RETURN_TO_IDLE", **sequence("AlligatorReturnToIdle")}),
    ]
    jaw = visual("Jaw", position=(0, 1, 0))
    player = helpers.director("AlligatorAnticipation", [("Jaw", ref(name + "/Jaw", "Transform"))],
                        play_on_awake=False)
    context = machine(name, ALLIGATOR + "AlligatorTripleLoopContext", {
        "m_StarBlinkFX": ref(name + "/StarBlink", "ParticleSystem"),
        "m_TrackPieceComponent": PIECE,
        "m_IsStartAlligator": is_start,
    }, state_rows, "Idle", components=[player],
        children=[jaw, particles("StarBlink", [1, 0.9, 0.3, 1], 8, position=(0, 3, 0))])
    context["transform"] = {"localPosition": [-5, 0, z]}
    return context


def triple_loop():
    doc = road("4x4_TrippleLoop", 4, 4, path_x=-5.0)
    context = ALLIGATOR + "AlligatorTripleLoopContext"
    return add(doc, [alligator("StartAlligator", True, -15), alligator("EndAlligator", False, 15)],
               machines=[("StartAlligator", context), ("EndAlligator", context)])


def turbine():
    boost = event("TurbineBoost", 0.5, [("Tamsel.Racing.BoostTrackEventComponent", None)])
    boost["components"][0]["fields"]["IsEventActiveOnRaceStart"] = False
    doc = road("1x1_TrackTurbine")
    doc["children"].append({"name": "Events", "children": [boost]})
    blades = visual("Turbine", position=(0, 3, 0))
    blades["components"] += [animator("TrackTurbine"), {
        "type": SPECIAL + "TrackTurbines.TrackTurbineEvents",
        "fields": {"_trackAttachedEvents": [ref("Events/TurbineBoost", EVENT_TYPE)]}}]
    return add(doc, [blades])


def spider_lair():
    doc = road("1x2_SpiderLair", 1, 2)
    spider = {"name": "Spider", "transform": {"localPosition": [0, 6, 0]}, "components": [
        animator("SpiderLair"), {"type": "ImpulseSource"},
        {"type": SPECIAL + "SpiderLair.SpiderLairEvents", "fields": {
            "_impulseSource": ref("Spider", "ImpulseSource"),
            "_warningVFX": ref("Warning", "ParticleSystem"),
            "_impactVFX": ref("Impact", "ParticleSystem"),
            "_shatterVFX": ref("Shatter", "ParticleSystem"),
            "_vfxAnchors": [ref("LegAnchorLeft", "Transform"), ref("LegAnchorRight", "Transform")],
            "_sfxDistance": 30,
            "_sfxAnchor": ref("Spider", "Transform")}}]}
    return add(doc, [spider,
                     particles("Warning", [1, 0.2, 0.1, 0.9], 10, position=(0, 0.1, 0)),
                     particles("Impact", [0.6, 0.5, 0.4, 1], 20, position=(0, 0.2, 0), shape="Hemisphere"),
                     particles("Shatter", [0.8, 0.8, 0.8, 1], 14, position=(0, 0.2, 0)),
                     marker("LegAnchorLeft", (-2.5, 0.1, -3)), marker("LegAnchorRight", (2.5, 0.1, 3))])


# ---- animator controllers, clips and sequences --------------------------------------------------


def animation_content(out):
    clips = {
        "Catapult": [clip("Idle", 1, True), clip("Load", 1.5, False), clip("Armed", 1, True),
                     clip("Fire", 0.5, False)],
        "GorillaCatapult": [
            clip("Idle", 2, True), clip("SmashAnticipation", 1.0, False),
            clip("Smash", 0.8, False, [(0.35, "OnSmashHitGround")]), clip("SmashIdle", 1.5, True),
            clip("LiftAnticipation", 1.0, False), clip("Lift", 1.2, False, [(0.2, "TriggerShake"),
                                                                           (1.1, "ResetPhysics")]),
            clip("LiftIdle", 2.0, True)],
        "TrackTurbine": [clip("Spin", 4, True, [(0.0, "ActivateEvents"), (2.5, "DeactivateEvents")])],
        "SpiderLair": [clip("Stomp", 3, True, [(0.4, "PlatStompSFX"), (0.5, "PlayWarningVFX", 0), (1.0, "DoSmash"),
                                               (1.9, "PlatStompSFX"), (2.0, "PlayWarningVFX", 1),
                                               (2.5, "DoSmash")])],
    }
    controllers = {
        "Catapult": controller("Catapult", "Idle", ["Idle", "Load", "Armed", "Fire"], ["Load", "Armed", "Fire"]),
        "GorillaCatapult": controller(
            "GorillaCatapult", "Idle",
            ["Idle", "SmashAnticipation", "Smash", "SmashIdle", "LiftAnticipation", "Lift", "LiftIdle"],
            ["SmashAnticipation", "Smash", "LiftAnticipation", "Lift"],
            exits=[("Smash", "SmashIdle"), ("Lift", "LiftIdle")]),
        "TrackTurbine": controller("TrackTurbine", "Spin", ["Spin"], []),
        "SpiderLair": controller("SpiderLair", "Stomp", ["Stomp"], []),
    }
    for name, items in clips.items():
        for c in items:
            out.json(CLIPS + name + "/" + c["name"] + ".json", c)
    for name, doc in controllers.items():
        out.json(CONTROLLERS + name + ".json", doc)


def jaw_sequence(name, duration, keys):
    return {"name": name, "duration": duration, "tracks": [{"kind": "AnimationTrack", "name": "Jaw", "clips": [{
        "start": 0, "duration": duration, "clip": {"name": name, "length": duration, "curves": [
            {"path": "", "type": "Transform", "property": "localEulerAngles.x", "keys": keys}]}}]}]}


def sequences():
    return {
        "AlligatorAnticipation": jaw_sequence("AlligatorAnticipation", 0.6, [[0, 0, 0, 0], [0.6, -40, 0, 0]]),
        "AlligatorChomp": jaw_sequence("AlligatorChomp", 0.8, [[0, -40, 0, 0], [0.2, 0, 0, 0], [0.8, 0, 0, 0]]),
        "AlligatorReturnToIdle": jaw_sequence("AlligatorReturnToIdle", 0.6, [[0, 0, 0, 0], [0.6, 0, 0, 0]]),
    }


def pieces():
    return {doc["name"]: doc for doc in (trampoline(), catapult(), gorilla(), triple_loop(), turbine(), spider_lair())}


def write(root=RESOURCES):
    out = Output(root)
    animation_content(out)
    for name, doc in sequences().items():
        out.json(SEQUENCES + name + ".json", doc)
    write_pieces(out, pieces())
    return out.written
