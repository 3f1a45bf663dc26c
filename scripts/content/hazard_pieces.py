"""Writes the road pieces whose obstacles react to the cars that hit them.

Each is the one-tile straight (resources/Templates/TrackPieces/1x1_Straight)
with its receivers on the layer "CollisionDetection" (9) and the piece's
"Tamsel.Racing.CollisionReceiversComponent", which initialises them with the
piece's grid object (so each registers itself with the race's
CollisionManager) and drives them on the stage's time: a bounce pad, a
crusher, a stop barrier, a ricochet wall, a vignette wall, a sound wall, a
voice-over wall, a breakable wall, a spin-out surface, an avalanche stretch
with its ball and hold-back stretch, and a row of stalactites; the track
piece catalog (content.track_piece_catalog) lists them under "track-pieces".
Also writes the stat modifier of the spin-outs (resources/DataAssets/StatsModifiers/)
and the breakable wall's tuning (resources/DataAssets/Breakables/). The animator
controllers the pieces play are resources of their own under
resources/Animation/TrackPieces/ (HazardGate, Stalactite; the screens' controllers keep Animation/Controllers/).
"""
from .helpers import (COLLISION_LAYER, GRID_OBJECT_TYPE, PIECE, RECEIVERS_TYPE, RESOURCES, Output,
                      breakable_pieces_data, event, grid_object, particles, piece, ref, stats_modifier, visual,
                      write_pieces)

GRID_OBJECT = {"ref": "", "component": GRID_OBJECT_TYPE}


def block(name, position, scale, active=True):
    made = visual(name, active=active, position=position)
    made["transform"]["localScale"] = list(scale)
    return made


def receiver(name, receiver_type, fields, position=(0, 1, 0), size=(8, 2, 1), children=()):
    """An object on the collision layer with a box collider and the receiver that owns it."""
    fields = dict(fields)
    fields["m_Collider"] = ref(name, "BoxCollider")
    return {
        "name": name,
        "layer": COLLISION_LAYER,
        "transform": {"localPosition": list(position)},
        "components": [{"type": "BoxCollider", "fields": {"size": list(size)}},
                       {"type": receiver_type, "fields": fields}],
        "children": list(children),
    }


def shared_event(name, ratio, effects, end=None):
    """An event whose effects live on an object of the piece (each a (path, type) pair): the
    copies the event gets on the other lanes run the same effects, so a stretch counts its
    cars over every lane."""
    made = event(name, ratio, end=end)
    made["components"][0]["fields"]["TrackAttachedEventComponents"] = [ref(path, kind) for path, kind in effects]
    return made


def with_receivers(doc, receivers=(), avalanches=()):
    """The piece's receivers component, listed among the grid object's components."""
    doc["components"].append({"type": RECEIVERS_TYPE, "fields": {
        "m_CollisionReceivers": [ref(path, kind) for path, kind in receivers],
        "m_AvalancheSpawns": [ref(path, kind) for path, kind in avalanches],
    }})
    grid_object(doc)["fields"]["m_GridObjectComponents"].append({"ref": "", "component": RECEIVERS_TYPE})
    return doc


def plain_piece(item, name, receiver_type, fields, children=(), position=(0, 1, 0), size=(8, 2, 1)):
    doc = piece(item, [], extra_children=[receiver(name, receiver_type, fields, position, size, children)])
    return with_receivers(doc, [(name, receiver_type)])


def breakable_wall():
    fragments = []
    for i, (x, y) in enumerate([(-3, 0.5), (-1, 0.5), (1, 0.5), (3, 0.5), (-2, 1.5), (0, 1.5), (2, 1.5)]):
        fragment = block("F%d" % i, (x, y - 1, 0), (1.8, 0.9, 0.8))
        fragment["components"].append({"type": "Tamsel.Racing.BreakablePiece",
                                       "fields": {"m_LocalOffset": [0, 0.2, 0]}})
        fragments.append(fragment)
    controller = {"type": "Tamsel.Racing.BreakablePiecesController", "fields": {
        "m_BreakablePieces": [ref("Wall/Fragments/F%d" % i, "Tamsel.Racing.BreakablePiece")
                              for i in range(len(fragments))],
        "m_HiddenOnBreak": [{"ref": "Wall/Whole"}],
        "m_ShowOnBreak": [{"ref": "Wall/Fragments"}],
        "m_GroundAnchor": ref("Wall/Ground", "Transform"),
        "m_Data": {"resource": "DataAssets/Breakables/BreakableWall"},
    }}
    wall = receiver("Wall", "Tamsel.Racing.BreakablePiecesCollider",
                    {"m_BreakablePiecesController": ref("Wall", "Tamsel.Racing.BreakablePiecesController")},
                    children=[block("Whole", (0, 0, 0), (8, 2, 0.8)),
                              {"name": "Fragments", "active": False, "children": fragments},
                              {"name": "Ground", "transform": {"localPosition": [0, -1, 0]}}])
    wall["components"].append(controller)
    doc = piece("1x1_Breakable", [], extra_children=[wall])
    return with_receivers(doc, [("Wall", "Tamsel.Racing.BreakablePiecesCollider")])


def spinout_surface():
    slick = receiver("OilSlick", "Tamsel.Rallux.SpinoutCollider", {
        "m_IsPhysicsObstacle": False,
        "_statsModifier": {"resource": "DataAssets/StatsModifiers/Spinout"},
        "_sfxOnCollision": "OIL_SKID_SPIN_OUT",
    }, position=(0, 0.25, 0), size=(6, 0.5, 3), children=[block("Oil", (0, -0.1, 0), (6, 0.05, 3))])
    doc = piece("1x1_Spinout", [], extra_children=[slick])
    return with_receivers(doc, [("OilSlick", "Tamsel.Rallux.SpinoutCollider")])


AVALANCHE = "Tamsel.Rallux.AvalancheSpawnObjectTrackAttachedComponent"
GATE = "Tamsel.Rallux.AnimatorTriggerEventComponent"
HOLD = "Tamsel.Rallux.NoSpawnObjectTrackAttachedComponent"
ROW = "Tamsel.Rallux.StalactiteRowEventComponent"


def avalanche_stretch():
    ball = {
        "name": "AvalancheBall",
        "active": False,
        "layer": COLLISION_LAYER,
        "transform": {"localPosition": [0, 1, 0]},
        "components": [
            {"type": "BoxCollider", "fields": {"size": [2, 2, 2]}},
            {"type": "Tamsel.Rallux.SpinoutCollider", "fields": {
                "m_Collider": ref("AvalancheBall", "BoxCollider"),
                "_statsModifier": {"resource": "DataAssets/StatsModifiers/Spinout"}}},
            {"type": "Tamsel.Gameplay.Tracks.Vehicle.VehicleBase"},
            {"type": "Tamsel.Rallux.AvalancheBall", "fields": {
                "_speed": 6, "_rotateSpeed": 50,
                "_collisionCastReceiver": ref("AvalancheBall", "Tamsel.Rallux.SpinoutCollider"),
                "_vehicleBase": ref("AvalancheBall", "Tamsel.Gameplay.Tracks.Vehicle.VehicleBase"),
                "_impactParticle": ref("AvalancheBall/Impact", "ParticleSystem"),
                "_rotateAnchor": ref("AvalancheBall/Snow", "Transform")}},
        ],
        "children": [block("Snow", (0, 0, 0), (2, 2, 2)), particles("Impact", [0.95, 0.97, 1, 1], 24)],
    }
    sign = {"name": "WarningSign", "transform": {"localPosition": [4.5, 0, 0]},
            "components": [{"type": "Animator", "fields": {"m_Controller": "Animation/TrackPieces/HazardGate"}}],
            "children": [block("Sign", (0, 1.5, 0), (0.2, 1.5, 1.5))]}
    # The ball rolls toward the cars: it starts at the far end of the race direction.
    anchors = [{"name": "SpawnForward", "transform": {"localPosition": [0, 1, 4.5], "localRotation": [0, 180, 0]}},
               {"name": "SpawnBackward", "transform": {"localPosition": [0, 1, -4.5], "localRotation": [0, 0, 0]}}]
    stretch = {"name": "Avalanche", "components": [
        {"type": AVALANCHE, "fields": {
            "_gridObject": GRID_OBJECT, "_spawnInterval": 5, "_toSpawn": {"ref": "AvalancheBall"},
            "_spawnAnchorForward": ref("SpawnForward", "Transform"),
            "_spawnAnchorBackward": ref("SpawnBackward", "Transform")}},
        {"type": GATE, "fields": {
            "_animator": ref("WarningSign", "Animator"), "_animatorEnterTriggerName": "Open",
            "_animatorExitTriggerName": "Close", "_animateInRacingMode": True, "_animateInBuilderMode": False,
            "triggerForRacingPlayerOnly": True}}]}
    hold = {"name": "HoldBack", "components": [{"type": HOLD, "fields": {"_avalancheSpawn": ref("Avalanche", AVALANCHE)}}]}
    events = [
        shared_event("AvalancheIn", 0.05, [("Avalanche", AVALANCHE), ("Avalanche", GATE)], end="AvalancheOut"),
        shared_event("HoldIn", 0.7, [("HoldBack", HOLD)], end="HoldOut"),
        event("HoldOut", 0.9),
        event("AvalancheOut", 0.95),
    ]
    doc = piece("1x1_Avalanche", events, piece_events=["AvalancheIn", "HoldIn", "HoldOut", "AvalancheOut"],
                extra_children=[stretch, hold, ball, sign] + anchors)
    return with_receivers(doc, avalanches=[("Avalanche", AVALANCHE)])


def stalactite_row():
    stalactites = []
    for i, x in enumerate([-2.5, 0, 2.5]):
        path = "Stalactites/S%d" % i
        hit = receiver("Hit", "Tamsel.Racing.CrushingCollider", {}, position=(0, -5.5, 0), size=(2, 1, 2))
        hit["components"][1]["fields"]["m_Collider"] = ref(path + "/Hit", "BoxCollider")
        stalactites.append({
            "name": "S%d" % i,
            "transform": {"localPosition": [x, 6, (i - 1) * 2.5]},
            "components": [
                {"type": "Animator", "fields": {"m_Controller": "Animation/TrackPieces/Stalactite"}},
                {"type": "Tamsel.Rallux.Stalactite", "fields": {
                    "_stalactiteBottom": {"ref": path + "/Tip"},
                    "_collisionCastReceiver": ref(path + "/Hit", "Tamsel.Racing.CrushingCollider"),
                    "_stalactiteAnimation": ref(path, "Animator"),
                    "_impactParticle": ref(path + "/Impact", "ParticleSystem"),
                    "_hitOnlyWhileFalling": True}},
            ],
            "children": [block("Tip", (0, 0, 0), (0.6, 2, 0.6)), hit,
                         particles("Impact", [0.7, 0.85, 1, 1], 16, position=(0, -5.5, 0))],
        })
    row = {"name": "Stalactites", "components": [{"type": ROW, "fields": {
        "_gridObject": GRID_OBJECT,
        "_stalactites": [ref("Stalactites/S%d" % i, "Tamsel.Rallux.Stalactite") for i in range(3)]}}],
           "children": stalactites}
    doc = piece("1x1_StalactiteRow", [shared_event("StalactitesFall", 0.2, [("Stalactites", ROW)])],
                piece_events=["StalactitesFall"], extra_children=[row])
    return with_receivers(doc)


def pieces():
    return {
        "1x1_Bounce": plain_piece("1x1_Bounce", "Trampoline", "Tamsel.Racing.BounceCastReceiver", {
            "m_TrackPieceComponents": [PIECE], "m_TrajectoryAngle": 45, "m_BounceOffDistanceTileLength": 2,
            "m_IsPhysicsObstacle": True}, position=(0, 0.25, 0), size=(8, 0.5, 8)),
        "1x1_Crusher": plain_piece("1x1_Crusher", "Crusher", "Tamsel.Racing.CrushingCollider", {}),
        "1x1_StopBarrier": plain_piece("1x1_StopBarrier", "Barrier", "Tamsel.Racing.StopCollider", {}),
        "1x1_RicochetWall": plain_piece("1x1_RicochetWall", "Wall", "Tamsel.Racing.RicochetCollider",
                                        {"m_VelocityMultiplier": -1.4, "m_MinVelocity": -2}),
        "1x1_VignetteWall": plain_piece("1x1_VignetteWall", "Splash", "Tamsel.Racing.VignettesCollider",
                                        {"m_Vignette": "MUDDY_WATER", "m_IsPhysicsObstacle": False}),
        "1x1_SoundWall": plain_piece("1x1_SoundWall", "Gong", "Tamsel.SFXCollider", {
            "m_IsPhysicsObstacle": False, "m_EventToPlay": "SIDE_IMPACT", "m_ActivateObjectOnCollision": True,
            "m_Objects": [{"ref": "Gong/LampOn"}, {"ref": "Gong/LampOff"}]},
            children=[block("LampOn", (3, 2, 0), (0.5, 0.5, 0.5), active=False),
                      block("LampOff", (3, 2, 0), (0.4, 0.4, 0.4), active=False)]),
        "1x1_VoiceOverWall": plain_piece("1x1_VoiceOverWall", "Announcer", "Tamsel.VOCollider", {
            "m_IsPhysicsObstacle": False, "_voOnCollision": "RACE_WRONG_WAY"}),
        "1x1_Breakable": breakable_wall(),
        "1x1_Spinout": spinout_surface(),
        "1x1_Avalanche": avalanche_stretch(),
        "1x1_StalactiteRow": stalactite_row(),
    }


def write(root=RESOURCES):
    out = Output(root)
    out.json("DataAssets/StatsModifiers/Spinout.json", stats_modifier(0.0, True))
    out.json("DataAssets/Breakables/BreakableWall.json", breakable_pieces_data(30, 0.6, 20, 0.3, 0.6))
    write_pieces(out, pieces())
    return out.written
