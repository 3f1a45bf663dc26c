"""Writes the slammer pieces: creatures and machines over the road whose
looping animations call named entry points at fixed clip times.

Each is a straight road piece (resources/Templates/TrackPieces/1x1_Straight,
stretched to its footprint) with the creature's objects added: the octopus whose eight tentacles slam across the
road (crush, vignette and stop receivers per tentacle), the triceratops
stomping left and right (its own road-piece type, lanes narrowed by the
stomps' width setups), the spinning scorpion, the abominable snowman and the
turbo tunnel with its breakable fan. Also writes their animator controllers
and clips (resources/Animation/TrackPieces/<Kind>*.json, clip-event times
chosen here), the tunnel's sequence, the fan's fragment tuning and stat
modifier. The track piece catalog (content.track_piece_catalog) lists the
pieces under "track-pieces".
"""
import copy

from .helpers import (COLLISION_LAYER, PIECE, RECEIVERS_TYPE, RESOURCES, SEQUENCES, Output, add, animator, box,
                      breakable_pieces_data, clip, controller, director, grid_object, marker, particles, ref, retyped,
                      road, rotation_sequence, stats_modifier, visual, write_pieces)

SPECIAL = "Tamsel.Racing.Grids.SpecialPieces."
ANIMATION = "Animation/TrackPieces/"
ROAD_WIDTH = 8  # the receivers span the road


def grid_component(doc, path, kind):
    """Lists a component of the piece among the grid object's components."""
    grid_object(doc)["fields"]["m_GridObjectComponents"].append(ref(path, kind))


def receiver(name, kind, fields, position, size, path=None):
    """An object on the collision layer with its box collider and the receiver that owns it; `path` is the
    object's path from the piece's root when it is not a child of the root."""
    own = {"m_Collider": ref(path or name, "BoxCollider")}
    own.update(fields)
    return {"name": name, "layer": COLLISION_LAYER, "transform": {"localPosition": list(position)},
            "components": [box(size, (0, 0, 0)), {"type": kind, "fields": own}]}


def relink_grid_component(doc, old, new):
    """The grid object's link to a component of the piece's root retyped."""
    for link in grid_object(doc)["fields"]["m_GridObjectComponents"]:
        if link.get("component") == old:
            link["component"] = new


# ---- octopus ---------------------------------------------------------------------------------

OCTOPUS = "1x2_Octopus_RM"
OCTOPUS_BUILDER = "1x2_Octopus"
OCTOPUS_LISTENER = SPECIAL + "OctopusSlammerAnimationListener"
OCTOPUS_BUILDER_LISTENER = SPECIAL + "OctopusSlammerAnimationListenerBuilderMode"
OCTOPUS_GRID = SPECIAL + "OctopusGridObjectComponent"


def tentacle_z(n):
    """Tentacles 1 to 4 lie across the first tile of the road, 5 to 8 across the second."""
    return -8.75 + 2.5 * (n - 1)


def octopus():
    doc = road(OCTOPUS, 1, 2)
    tentacles = []
    listener = {"m_StarBlink": ref("Octopus/StarBlink", "ParticleSystem"),
                "m_ResurfaceDroplets": ref("Octopus/Droplets", "ParticleSystem")}
    for n in range(1, 9):
        base = "Octopus/Tentacles/T%d/" % n
        # Lifted, the tentacle hangs over the road: the crush volume is the space under it. Lying, it is a
        # low barrier across the road, in two halves. Its splash reaches a little further both ways.
        crush = receiver("Crush", "Tamsel.Racing.CrushingCollider", {}, (0, 1.5, 0), (ROAD_WIDTH, 3, 1.2),
                         base + "Crush")
        vignette = receiver("Splash", "Tamsel.Racing.VignettesCollider",
                            {"m_Vignette": "WATER", "m_IsPhysicsObstacle": False},
                            (0, 1.5, 0), (ROAD_WIDTH, 3, 4), base + "Splash")
        stops = [receiver("Stop" + side, "Tamsel.Racing.StopCollider", {}, (x, 0.5, 0), (ROAD_WIDTH / 2, 1, 1.2),
                          base + "Stop" + side) for side, x in (("L", -2), ("R", 2))]
        tentacles.append({"name": "T%d" % n, "transform": {"localPosition": [0, 0, tentacle_z(n)]},
                          "children": [crush, vignette, *stops,
                                       particles("SlamSplash", [0.5, 0.8, 1, 0.9], 16, position=(0, 0.2, 0),
                                                 shape="Hemisphere"),
                                       visual("Arm", position=(0, 3, 0))]})
        listener["m_SlamSplash%d" % n] = ref(base + "SlamSplash", "ParticleSystem")
        listener["m_Tentacle%dCrushCollider" % n] = ref(base + "Crush", "BoxCollider")
        listener["m_Tentacle%dVignetteCollider" % n] = ref(base + "Splash", "BoxCollider")
        listener["m_Tentacle%dStopColliders" % n] = [ref(base + "StopL", "BoxCollider"),
                                                     ref(base + "StopR", "BoxCollider")]
    # The creature straddles the road, so that turned about its middle for a piece run backwards it still
    # covers the road, its first tentacle still the first the cars meet.
    body = {"name": "Octopus", "transform": {"localPosition": [0, 0, 0]},
            "components": [animator("Octopus", ANIMATION), {"type": OCTOPUS_LISTENER, "fields": listener}],
            "children": [{"name": "Head", "children": [visual("Dome", position=(0, 7, 0))]},
                         {"name": "Tentacles", "children": tentacles},
                         particles("StarBlink", [1, 0.9, 0.3, 1], 8, position=(0, 6, 0)),
                         particles("Droplets", [0.6, 0.85, 1, 0.8], 20, position=(0, 4, 0), shape="Hemisphere")]}
    add(doc, [body])
    doc["components"].append({"type": OCTOPUS_GRID, "fields": {
        "m_OctopusHeadContainer": ref("Octopus/Head", "Transform"),
        "m_OctopusTentaclesContainer": ref("Octopus/Tentacles", "Transform"),
        "m_TrackPiece": PIECE,
        "m_SplashVignette": ref("Octopus/Tentacles/T1/Splash", "Tamsel.Racing.VignettesCollider"),
        "m_OctopusAnimator": ref("Octopus", "Animator")}})
    grid_component(doc, "", OCTOPUS_GRID)
    return doc


def octopus_builder(race_copy):
    """The builder's copy: the same creature, whose slam warnings only blink its stars."""
    doc = copy.deepcopy(race_copy)
    doc["name"] = OCTOPUS_BUILDER
    for component in doc["components"]:
        if component["type"] == "Tamsel.Racing.GridObject":
            component["fields"]["m_ItemID"] = OCTOPUS_BUILDER
    body = next(c for c in doc["children"] if c["name"] == "Octopus")
    body["components"] = [animator("OctopusBuilder", ANIMATION),
                          {"type": OCTOPUS_BUILDER_LISTENER,
                           "fields": {"m_StarBlink": ref("Octopus/StarBlink", "ParticleSystem")}}]
    return doc


def octopus_builder_clip():
    """The builder's loop: the warnings of the race's clip, at the same times."""
    events = [e for e in octopus_clip()["events"] if e["functionName"] == "TentacleSlamWarning"]
    return clip("OctopusBuilderSlam", 8, True, [(e["time"], e["functionName"]) for e in events])


def octopus_clip():
    """Tentacles 1 to 4 slam one after the other and lie until lifted together; then 5 to 8."""
    events = [(0.2, "OnOctopusResurface")]
    for group, start in ((range(1, 5), 0.8), (range(5, 9), 4.8)):
        events.append((start, "TentacleSlamWarning"))
        for i, n in enumerate(group):
            events.append((start + 0.4 + 0.3 * i, "TentacleSlamStart%d" % n))
            events.append((start + 0.8 + 0.3 * i, "TentacleSlam%d" % n))
    events += [(3.6, "TentacleLift1234"), (7.6, "TentacleLift5678")]
    return clip("OctopusSlam", 8, True, sorted(events))


# ---- triceratops -----------------------------------------------------------------------------

TRICERATOPS = "2x2_STriceratopsL_RM"
TRICERATOPS_PIECE = SPECIAL + "TriceratopsTrackPiece"
TRICERATOPS_LISTENER = SPECIAL + "TriceratopsAnimationListener"


def constant_curve(value):
    return {"keys": [[0, value, 0, 0], [1, value, 0, 0]]}


def stomp_width(offset, width=2.5):
    """The road narrowed to `width`, its middle moved by `offset` (positive to the right)."""
    return {"m_OriginalCustomWidth": constant_curve(width), "m_OriginalCustomWidthOffset": constant_curve(offset)}


def triceratops():
    doc = retyped(road(TRICERATOPS, 2, 2, path_x=-5.0), TRICERATOPS_PIECE,
                    {"m_TriceratopsTransform": ref("Triceratops", "Transform")})
    listener = {
        "m_ShakeImpulseSource": ref("Triceratops", "ImpulseSource"),
        "m_StarBlinkFX": ref("Triceratops/StarBlink", "ParticleSystem"),
        "m_RockFX": ref("Triceratops/Rocks", "ParticleSystem"),
        "m_LeftParticleTriggerLocations": [ref("Triceratops/LeftFootFront", "Transform"),
                                           ref("Triceratops/LeftFootBack", "Transform")],
        "m_RightParticleTriggerLocations": [ref("Triceratops/RightFootFront", "Transform"),
                                            ref("Triceratops/RightFootBack", "Transform")],
        "m_ParticleSystems": [ref("Triceratops/Rocks", "ParticleSystem"), ref("Triceratops/Dust", "ParticleSystem")],
        "m_ParticleEmitCount": 30,
        "m_TriceratopsDoublePathGenerator": ref("Lanes", "Tamsel.Racing.DoublePathGenerator"),
        # A left foot on the road keeps the cars to the right of it, a right foot to the left.
        "m_LeftStompTrackWidthSetup": stomp_width(0.675),
        "m_RightStompTrackWidthSetup": stomp_width(-0.675),
        "m_SetRockColorUsingTileType": True,
    }
    body = {"name": "Triceratops", "transform": {"localPosition": [-5, 0, 0], "localRotation": [0, 180, 0]},
            "components": [animator("Triceratops", ANIMATION), {"type": "ImpulseSource"},
                           {"type": TRICERATOPS_LISTENER, "fields": listener}],
            "children": [visual("Body", position=(0, 4, 0)),
                         particles("StarBlink", [1, 0.9, 0.3, 1], 8, position=(0, 7, 0)),
                         particles("Rocks", [120 / 255, 0, 0, 1], 30, position=(0, 0.2, 0)),
                         particles("Dust", [0.7, 0.6, 0.5, 0.8], 30, position=(0, 0.2, 0), shape="Hemisphere"),
                         marker("LeftFootFront", (-1.5, 0.1, 3)), marker("LeftFootBack", (-1.5, 0.1, -3)),
                         marker("RightFootFront", (1.5, 0.1, 3)), marker("RightFootBack", (1.5, 0.1, -3))]}
    return add(doc, [body])


def triceratops_clip():
    """A left stomp, the roar, a right stomp, the roar: each roar announces the foot that stomps next."""
    return clip("TriceratopsStomp", 6, True, [(0.8, "OnLeftStomp"), (1.0, "OnLeftStompDone"), (2.5, "OnRoar"),
                                                (3.8, "OnRightStomp"), (4.0, "OnRightStompDone"), (5.5, "OnRoar")])


# ---- scorpion and abominable snowman ---------------------------------------------------------

SCORPION = "1x1_ScorpionSpin"
SNOWMAN = "1x1_AbominableSnowman"


def scorpion():
    doc = road(SCORPION)
    body = {"name": "Scorpion", "transform": {"localPosition": [0, 5, 0]},
            "components": [animator("Scorpion", ANIMATION), {"type": "ImpulseSource"},
                           {"type": SPECIAL + "ScorpionSpinAnimationListener", "fields": {
                               "_impulseSource": ref("Scorpion", "ImpulseSource"),
                               "_sfxDistance": 30,
                               "_sfxAnchor": ref("Scorpion/Claws", "Transform")}}],
            "children": [visual("Body", position=(0, 0, 0)), marker("Claws", (0, -3, 2))]}
    return add(doc, [body])


def scorpion_clip():
    return clip("ScorpionSpin", 4, True, [(0.9, "PlaySFXForStomp"), (1.0, "OnLegStompDone"),
                                            (2.9, "PlaySFXForStomp"), (3.0, "OnLegStompDone")])


def snowman():
    doc = road(SNOWMAN)
    corners = [("ImpactLeftFront", (-3, 0.2, 2)), ("ImpactLeftBack", (-3, 0.2, -2)),
               ("ImpactRightFront", (3, 0.2, 2)), ("ImpactRightBack", (3, 0.2, -2))]
    fields = {"_impactParticles%d" % (i + 1): ref("Snowman/" + name, "ParticleSystem")
              for i, (name, _) in enumerate(corners)}
    fields["_trackPiece"] = PIECE
    body = {"name": "Snowman", "transform": {"localPosition": [0, 0, 0]},
            "components": [animator("Snowman", ANIMATION),
                           {"type": SPECIAL + "AbominableSnowmanAnimationListener", "fields": fields}],
            "children": [visual("Body", position=(0, 6, 0))] +
                        [particles(name, [0.95, 0.97, 1, 1], 18, position=at, shape="Hemisphere")
                         for name, at in corners]}
    return add(doc, [body])


def snowman_clip():
    return clip("SnowmanSmash", 4, True, [(1.0, "TriggerImpactParticles1"), (3.0, "TriggerImpactParticles2")])


# ---- turbo tunnel ----------------------------------------------------------------------------

TUNNEL = "1x1_TurboTunnel"
FAN = SPECIAL + "TurboTunnelBreakableCollisionCollider"
TUNNEL_GRID = SPECIAL + "TurboTunnelGridObjectComponent"


def turbo_tunnel():
    doc = road(TUNNEL)
    blades = []
    for i, (x, y) in enumerate([(-2.5, 1), (0, 1), (2.5, 1), (-1.25, 2.5), (1.25, 2.5)]):
        blade = visual("B%d" % i, position=(x, y, 0))
        blade["transform"]["localScale"] = [2.2, 0.4, 0.3]
        blade["components"].append({"type": "Tamsel.Racing.BreakablePiece", "fields": {"m_LocalOffset": [0, 0.2, 0]}})
        blades.append(blade)
    fan = receiver("Fan", FAN, {
        "m_CollisionStatsModifier": {"resource": "DataAssets/StatsModifiers/TurboFan"},
        "m_BreakablePiecesController": ref("Fan", "Tamsel.Racing.BreakablePiecesController"),
    }, (0, 1.5, 0), (ROAD_WIDTH, 3, 0.6))
    fan["components"] += [
        {"type": "Tamsel.Racing.BreakablePiecesController", "fields": {
            "m_BreakablePieces": [ref("Fan/Blades/B%d" % i, "Tamsel.Racing.BreakablePiece")
                                  for i in range(len(blades))],
            "m_HiddenOnBreak": [{"ref": "Fan/Whole"}],
            "m_ShowOnBreak": [{"ref": "Fan/Blades"}],
            "m_GroundAnchor": ref("Fan/Ground", "Transform"),
            "m_Data": {"resource": "DataAssets/Breakables/TurboFan"}}},
        animator("TurboTunnel", ANIMATION),
    ]
    whole = visual("Whole", position=(0, 0, 0))
    whole["transform"]["localScale"] = [ROAD_WIDTH, 3, 0.3]
    fan["children"] = [whole, {"name": "Blades", "active": False, "children": blades},
                       {"name": "Ground", "transform": {"localPosition": [0, -1.5, 0]}}]
    ring = visual("Ring", position=(0, 4, 0))
    ring["components"].append(director("TurboTunnelRing", [("Target", ref("Ring", "Transform"))],
                                         wrap_mode="Loop", play_on_awake=False))
    add(doc, [fan, ring])
    # The tunnel's grid component is the piece's receivers component: it also plays the ring's sequence.
    for component in doc["components"]:
        if component["type"] == RECEIVERS_TYPE:
            component["type"] = TUNNEL_GRID
            component["fields"]["m_TunnelSequence"] = ref("Ring", "Director")
    relink_grid_component(doc, RECEIVERS_TYPE, TUNNEL_GRID)
    return doc


def turbo_tunnel_clip():
    """The broken fan is put back near the end of each turn of the tunnel."""
    return clip("TurboTunnelFan", 6, True, [(5.8, "RestoreBrokenFan")])


# ---- controllers, clips and data -------------------------------------------------------------


def clips():
    return {"Octopus": octopus_clip(), "OctopusBuilder": octopus_builder_clip(),
            "Triceratops": triceratops_clip(), "Scorpion": scorpion_clip(),
            "Snowman": snowman_clip(), "TurboTunnel": turbo_tunnel_clip()}


def pieces():
    race_octopus = octopus()
    return {doc["name"]: doc for doc in (race_octopus, octopus_builder(race_octopus), triceratops(), scorpion(),
                                         snowman(), turbo_tunnel())}


def write(root=RESOURCES):
    out = Output(root)
    for kind, made in clips().items():
        out.json(ANIMATION + made["name"] + ".json", made)
        # One looping state playing the kind's clip.
        out.json(ANIMATION + kind + ".json", controller(kind, made["name"], [made["name"]], [], (), ANIMATION))
    out.json(SEQUENCES + "TurboTunnelRing.json", rotation_sequence("TurboTunnelRing", 2, [(0, 0), (2, 360)]))
    # The fan's hit: 2 units a second slower for 1.5 s (a timed modifier that ends by itself).
    out.json("DataAssets/StatsModifiers/TurboFan.json", {"type": "Tamsel.Racing.StatsModifiers", "fields": {
        "m_VelocityDifference": -2.0, "m_Duration": 1.5, "m_AutoHandleDuration": True,
        "m_DifferenceApplyMultiplierCurve": {"keys": [[0.0, 1.0, 0.0, 0.0], [1.0, 1.0, 0.0, 0.0]]}}})
    out.json("DataAssets/Breakables/TurboFan.json", breakable_pieces_data(25, 0.5, 30, 0.4, 0.8))
    write_pieces(out, pieces())
    return out.written
