"""Writes the sandbox's monster trucks: one template per truck name ("MonsterTruckCharacter_<name>" under
Templates/MonsterTrucks/), each truck's definition (its name and colours), the stats the trucks share, and the
catalog index that finds the templates by key. Every truck shares the test truck Trundax's parts: the controllers
in order, the states with their transitions, the behaviour mapping, the agent, a capsule collider with a kinematic
rigid body, a body with four wheels and four ground-cast points, the sight, look-at and hint anchors and a culling
sphere; only the name, the colours and the body's tint differ."""
from .helpers import RESOURCES, Output

NAMES = ["Quintrel", "Slovin", "Fenwold", "Vossak", "QuintrelFrostlings", "VossakNeon", "Marrowick", "Wexley",
         "Trundax", "Havrok", "Embercall"]
PREFIX = "MonsterTruckCharacter_"
STATS = "DataAssets/MonsterTrucks/TruckStats"
TEMPLATES = "Templates/MonsterTrucks/"
BODY_MESH = {"resource": "Meshes/Grid/PieceBlock"}
TINTS = ["Materials/Physics/Stack", "Materials/Physics/Pushed", "Materials/Physics/Kinematic"]
WHEEL_MATERIAL = "Materials/Physics/Kinematic"

# The states, each with the states world-object behaviours may send the truck to from it.
STATES = [
    ("IDLE", ["MOVE_TO_TARGET", "MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"]),
    ("MOVING", ["MOVE_TO_TARGET", "MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"]),
    ("MOVE_TO_TARGET", ["MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"]),
    ("MOVE_BY_OTHER", []),
    ("BOOST", ["MOVE_BY_OTHER", "BOOST"]),
    ("NOT_MOVABLE", []),
    ("DEACTIVATED", []),
]
# Item behaviour types (their numbers) the trucks react to, and the state each sends the truck to.
BEHAVIOUR_MAPPING = []

WHEELS = [("WheelFL", (-0.55, 0.45, 0.6)), ("WheelFR", (0.55, 0.45, 0.6)),
          ("WheelRL", (-0.55, 0.45, -0.6)), ("WheelRR", (0.55, 0.45, -0.6))]
CONTROLLERS = ["KOVA.Characters.NavigationController", "KOVA.Characters.CharacterSpeedController",
               "KOVA.Characters.LocalTransformController", "KOVA.Characters.WheelsController",
               "KOVA.Characters.FacingTargetController", "KOVA.Characters.CharacterLineOfSightController"]


def ref(path, component):
    return {"ref": path, "component": component}


def curve(keys):
    return {"keys": [[t, v, 0, 0] for t, v in keys]}


def stats():
    return {"type": "KOVA.Characters.StatsModifiers", "fields": {
        "m_DefaultSpeed": 6.0,
        "m_AccelerationCurve": curve([(0, 1), (0.3, 1), (1, 0)]),
        "m_AccelerationCurveWhenHasTarget": curve([(0, 0.5), (1, 0)]),
        "m_BoostIntensity": 6.0,
        "m_BoostDuration": 1.5,
        "m_BoostStartVelocity": 10.0,
        "m_SpeedTrailTriggerThreshold": 9.0,
        "m_DecelerationCurve": curve([(0, -1), (0.7, -1), (1, 0)]),
        "m_SlowdownIntensity": 3.0,
        "m_SlowdownDuration": 2.0,
    }}


def definition(index, name):
    hue = index / float(len(NAMES))
    return {"type": "KOVA.Characters.CharacterDefinition", "fields": {
        "m_CharacterName": index + 1,
        "m_MarkerColor": [1.0, round(0.3 + 0.4 * hue, 3), 0.0, 1.0],
    }}


def mesh(name, position, scale, material):
    return {"name": name, "transform": {"localPosition": list(position), "localScale": list(scale)},
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": BODY_MESH}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}]}


def point(name, position):
    return {"name": name, "transform": {"localPosition": list(position)}}


def template(index, name):
    tint = TINTS[index % len(TINTS)]
    body = {"name": "Body", "children": [
        mesh("Chassis", (0, 0.8, 0), (1.2, 0.5, 1.8), tint),
        mesh("Cabin", (0, 1.2, -0.2), (0.9, 0.4, 0.9), tint),
    ] + [mesh(wheel, pos, (0.3, 0.9, 0.9), WHEEL_MATERIAL) for wheel, pos in WHEELS]
      + [point("GroundCast" + wheel[5:], (pos[0], 0, pos[2])) for wheel, pos in WHEELS]}
    states = {"name": "States", "children": [
        {"name": state, "components": [{"type": "KOVA.Characters.CharacterState", "fields": {
            "m_CharacterStateID": state, "m_StateTransitions": transitions}}]}
        for state, transitions in STATES]}
    controllers = [{"type": kind, "fields": {}} for kind in CONTROLLERS]
    controllers[0]["fields"] = {"m_Agent": ref("", "NavMeshAgent")}
    controllers[1]["fields"] = {"m_StatsModifiers": {"resource": STATS}}
    controllers[2]["fields"] = {"m_LocalTransform": ref("Body", "Transform"),
                                "m_GroundCastPoints": [ref("Body/GroundCast" + w[5:], "Transform") for w, _ in WHEELS]}
    controllers[3]["fields"] = {"m_Wheels": [ref("Body/" + w, "Transform") for w, _ in WHEELS],
                                "m_FrontWheels": [ref("Body/WheelFL", "Transform"), ref("Body/WheelFR", "Transform")]}
    controllers[5]["fields"] = {"m_LineOfSightAnchor": ref("SightAnchor", "Transform")}
    components = [
        {"type": "NavMeshAgent", "fields": {"speed": 6.0, "acceleration": 12.0, "angularSpeed": 360.0,
                                            "stoppingDistance": 0.2, "autoBraking": True, "radius": 0.9,
                                            "height": 1.5, "avoidancePriority": 50}},
        {"type": "KOVA.Characters.Character", "fields": {
            "m_CharacterDefinition": {"resource": "DataAssets/MonsterTrucks/" + name},
            "m_CharacterTouchHandler": ref("", "KOVA.Characters.CharacterTouchHandler"),
            "m_CharacterBehaviourHandler": ref("", "KOVA.Characters.CharacterBehaviourHandler"),
            "m_CullingGroupHandler": ref("", "KOVA.Culling.CullingGroupHandler"),
            "m_CharacterContext": ref("", "KOVA.Characters.CharacterContext"),
            "m_CharacterControllers": [ref("", kind) for kind in CONTROLLERS],
            "m_LookAtAnchor": ref("LookAtAnchor", "Transform"),
        }},
        {"type": "KOVA.Characters.CharacterContext", "fields": {
            "m_Character": ref("", "KOVA.Characters.Character"),
            "m_InitialState": ref("States/IDLE", "KOVA.Characters.CharacterState")}},
        {"type": "KOVA.Characters.CharacterTouchHandler", "fields": {}},
        {"type": "KOVA.Characters.CharacterBehaviourHandler", "fields": {"m_BehaviourTransitionMapping": BEHAVIOUR_MAPPING}},
    ] + controllers + [
        {"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.9, "height": 2.0, "direction": 2}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "KOVA.Culling.CullingGroupHandler", "fields": {
            "m_BoundingSphereLocations": [ref("CullingSphere", "Transform")], "m_BoundingSpheresRadius": 1.6,
            "m_IsStatic": False}},
    ]
    return {"name": PREFIX + name, "components": components, "children": [
        body, states,
        point("LookAtAnchor", (0, 1.2, 0)),
        point("HintAnchor", (0, 2.5, 0)),
        point("SightAnchor", (0, 1.0, 0.9)),
        point("CullingSphere", (0, 0.9, 0)),
        {"name": "LineOfSightBox", "components": [{"type": "BoxCollider", "fields": {
            "center": [0, 0.9, 0], "size": [1.4, 1.4, 2.0], "isTrigger": True}}]},
    ]}


def catalog():
    return {"entries": [{"key": PREFIX + name, "guid": "7a1c%028x" % (index + 1), "path": TEMPLATES + PREFIX + name,
                         "type": "GameObject", "labels": ["monstertrucks"]} for index, name in enumerate(NAMES)]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(STATS + ".json", stats())
    for index, name in enumerate(NAMES):
        out.json("DataAssets/MonsterTrucks/" + name + ".json", definition(index, name))
        out.json(TEMPLATES + PREFIX + name + ".json", template(index, name))
    out.json("Catalog/MonsterTrucks.json", catalog())
    return out.written
