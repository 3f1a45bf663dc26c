"""Writes the race's pickups and breakables: the pickup template the race scene's pickup manager spawns
(Templates/Race/Pickup: a hovering visual, a collider and a sparkle whose trails lower tiers switch off), the
one weights asset of every pickup (DataAssets/Pickups/PickupWeights: a weight curve over the race position per
power-up, 1 = the leader, and a factor curve over the AI level), which the pickup box of the piece templates
uses too, and the two breakable props under Templates/Race/Breakables/ catalogued in Catalog/Breakables.json
under "race-breakables": crates that fall apart into loose pieces and a barrel whose break is an animator
trigger (Animation/Breakables/BreakableBarrel). The breakables asset
DataAssets/Breakables/TrackBreakables names both; the hand-written straight and curve road pieces carry it."""
from .helpers import RESOURCES, Output, catalog_entry, ref

PICKUP = "Tamsel.Racing.PickupCollider"
BREAKABLE = "Tamsel.Racing.BreakableCollider"
CLIPS = "Animation/Breakables/BreakableBarrelClips/"
BREAK_SOUNDS = ["RXNA_Race_KD_TTT_WindowBreak", "RXNA_Race_KD_TTT_DoorBreak", "RXNA_Race_PrisonCellCrash"]


def line(*points):
    """A curve through (time, value) points with straight segments."""
    keys = []
    for i, (time, value) in enumerate(points):
        slope_in = (value - points[i - 1][1]) / (time - points[i - 1][0]) if i > 0 else 0.0
        slope_out = (points[i + 1][1] - value) / (points[i + 1][0] - time) if i + 1 < len(points) else 0.0
        keys.append([time, value, slope_in if i > 0 else slope_out, slope_out if i + 1 < len(points) else slope_in])
    return {"keys": keys}


# Power-up: (weight by race position 1..6, factor by AI level 0..20). The leader draws defence, the pack
# attack and speed; a computer car gets more attack as its level rises.
WEIGHTS = [
    ("NITRO", line((1, 1.0), (6, 4.0)), line((0, 0.8), (20, 1.2))),
    ("OIL", line((1, 3.0), (6, 1.0)), line((0, 0.8), (20, 1.0))),
    ("QUAKE", line((1, 1.0), (6, 2.0)), line((0, 0.5), (20, 1.5))),
    ("SHIELD", line((1, 3.0), (6, 1.0)), line((0, 1.0), (20, 1.0))),
    ("ROCKET", line((1, 0.5), (6, 3.0)), line((0, 0.5), (20, 1.5))),
]


def block(name, position, scale, material="Materials/Grid/Decoration", active=True):
    return {
        "name": name,
        "active": active,
        "transform": {"localPosition": list(position), "localScale": list(scale)},
        "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}},
        ],
    }


def pickup_template():
    sparkle = {"name": "Sparkle", "components": [{"type": "ParticleSystem", "fields": {
        "main": {"duration": 1.0, "loop": True, "startLifetime": 0.6, "startSpeed": 0.5, "startSize": 0.15,
                 "startColor": [1.0, 0.85, 0.3, 1.0], "playOnAwake": True, "maxParticles": 20},
        "emission": {"rateOverTime": 10},
        "trails": {"enabled": True, "ratio": 0.5, "lifetime": 0.3},
    }}]}
    visual = block("Visual", (0, 0, 0), (0.8, 0.8, 0.8))
    visual["children"] = [sparkle]
    return {
        "name": "Pickup",
        "layer": 9,
        "transform": {"localPosition": [0, 0.75, 0]},
        "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 1.2, 1.2]}},
            {"type": PICKUP, "fields": {
                "m_IsPhysicsObstacle": False,
                "m_Collider": ref("", "BoxCollider"),
                "m_PickupWeightData": {"resource": "DataAssets/Pickups/PickupWeights"},
                "m_VisualContainer": ref("Visual", "Transform"),
                "m_ParticlesWithTrails": [ref("Visual/Sparkle", "ParticleSystem")],
            }},
        ],
        "children": [visual],
    }


def crates():
    pieces = [block("P%d" % i, (0, 0, 0), (0.5, 0.5, 0.5)) for i in range(4)]
    loose = [{"name": "Slot%d" % i, "transform": {"localPosition": [x, y, 0]}, "children": [pieces[i]]}
             for i, (x, y) in enumerate([(-0.3, 0.25), (0.3, 0.25), (-0.3, 0.75), (0.3, 0.75)])]
    return {
        "name": "BreakableCrates",
        "layer": 9,
        "components": [
            {"type": "BoxCollider", "fields": {"size": [1.2, 1.2, 0.6], "center": [0, 0.6, 0]}},
            {"type": BREAKABLE, "fields": {
                "m_IsPhysicsObstacle": False,
                "m_Collider": ref("", "BoxCollider"),
                "_usePhysics": True,
                "_baseVisualContainer": {"ref": "Whole"},
                "_breakableVisualContainer": {"ref": "Broken"},
                "_breakablesPieces": [ref("Broken/Slot%d/P%d" % (i, i), "Transform") for i in range(4)],
                "_respawnTime": 2.0,
                "_sfxOnCollision": BREAK_SOUNDS,
            }},
        ],
        "children": [block("Whole", (0, 0.6, 0), (1.2, 1.2, 0.6)),
                     {"name": "Broken", "active": False, "children": loose}],
    }


def barrel():
    return {
        "name": "BreakableBarrel",
        "layer": 9,
        "components": [
            {"type": "BoxCollider", "fields": {"size": [0.8, 1.0, 0.8], "center": [0, 0.5, 0]}},
            {"type": "Animator", "fields": {"m_Controller": "Animation/Breakables/BreakableBarrel"}},
            {"type": BREAKABLE, "fields": {
                "m_IsPhysicsObstacle": False,
                "m_Collider": ref("", "BoxCollider"),
                "_usePhysics": False,
                "_useAnimation": True,
                "_animator": ref("", "Animator"),
                "_playTrigger": "Break",
                "_idleTrigger": "Idle",
                "_respawnTime": 3.0,
                "_sfxOnCollision": BREAK_SOUNDS[:1],
            }},
        ],
        "children": [block("Barrel", (0, 0.5, 0), (0.8, 1.0, 0.8))],
    }


def barrel_controller():
    states = [{"name": "Idle", "motion": CLIPS + "Idle"}, {"name": "Break", "motion": CLIPS + "Break"}]
    return {
        "name": "BreakableBarrel",
        "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Break", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "stateMachine": {
            "defaultState": "Idle",
            "states": states,
            "anyStateTransitions": [{"destinationState": t, "duration": 0, "canTransitionToSelf": False,
                                     "conditions": [{"mode": "If", "parameter": t}]} for t in ("Idle", "Break")],
        }}],
    }


def write(root=RESOURCES):
    out = Output(root)
    out.json("Templates/Race/Pickup.json", pickup_template())
    out.json("DataAssets/Pickups/PickupWeights.json", {"type": "Tamsel.Racing.PickupWeightDataAsset", "fields": {
        "m_WeightByPickup": [{"m_EdgeType": kind, "m_WeightCurve": weight, "m_AIWeightAdjustmentCurve": factor}
                             for kind, weight, factor in WEIGHTS]}})
    props = {"BreakableCrates": crates(), "BreakableBarrel": barrel()}
    for name, doc in props.items():
        out.json("Templates/Race/Breakables/" + name + ".json", doc)
    out.json("Animation/Breakables/BreakableBarrel.json", barrel_controller())
    out.json(CLIPS + "Idle.json", {"name": "Idle", "length": 1.0, "isLooping": True, "events": []})
    out.json(CLIPS + "Break.json", {"name": "Break", "length": 0.5, "isLooping": False, "events": []})
    out.json("Catalog/Breakables.json", {"entries": [
        catalog_entry("race-breakables", name, name, "Templates/Race/Breakables/" + name) for name in props]})
    out.json("DataAssets/Breakables/TrackBreakables.json", {
        "type": "Tamsel.Rallux.GameModes.RaceMode.Breakables.TrackBreakables",
        "fields": {
            "_breakableDatas": [
                {"TrackRatio": 0.3, "WidthRatio": -0.8, "IgnoreBackwards": False, "WeightChance": 0.5},
                {"TrackRatio": 0.6, "WidthRatio": 0.8, "IgnoreBackwards": False, "WeightChance": 0.5},
                {"TrackRatio": 0.5, "WidthRatio": 0.0, "IgnoreBackwards": True, "WeightChance": 0.25},
            ],
            "_breakableAssetReferences": list(props),
        },
    })
    return out.written
