"""Writes the sandbox's monster trucks: one template per truck name ("MonsterTruckCharacter_<name>" under
Templates/MonsterTrucks/), each truck's definition (its name and colours), the stats the trucks share, and the
catalog index that finds the templates by key. Every truck shares the test truck Trundax's parts: the controllers
in order (driving, facing, sight, the collision sweep and the zone caster), the seven states with their
transitions and next states, the behaviour mapping, the agent, a capsule collider with a kinematic
rigid body, a body with four wheels and four ground-cast points, the sight, look-at and hint anchors and a culling
sphere, and the truck's asset visual over its hierarchy; only the name, the colours and the body's tint differ. Their presentation is shared too: the body's
animator with the trucks' animation events and updaters, the body's lean poses (two clips keyed by the lean
parameters), the stunts, the status trails and sounds with the glint
sheen and the spin-out sequence, the engine loops, two spotlights, the bloom and a dynamic visual with two
loadable anchors; the sounds of the trucks' keys, the animator controller, the spin-out sequence, the
two loadable visuals (with their catalog entries) and the wheel and roof materials the trucks share are written here
as well."""
import math

from .visual_maps import visual_template
from .audio_content import effect_clip, sfx_seconds
from .helpers import RESOURCES, Output, clip, particles, rotation_sequence

NAMES = ["Quintrel", "Slovin", "Fenwold", "Vossak", "QuintrelFrostlings", "VossakNeon", "Marrowick", "Wexley",
         "Trundax", "Havrok", "Embercall"]
PREFIX = "MonsterTruckCharacter_"
STATS = "DataAssets/MonsterTrucks/TruckStats"
TEMPLATES = "Templates/MonsterTrucks/"
BODY_MESH = {"resource": "Meshes/Grid/PieceBlock"}
TINTS = ["Materials/Physics/Stack", "Materials/Physics/Pushed", "Materials/Physics/Kinematic"]
# The parts every truck shares the look of: dark tyres and a teal roof (the cabin), so that a picture tells the
# truck's wheels and roof from its body and from the arenas' floors and blocks.
WHEEL_MATERIAL = "Materials/MonsterTrucks/Wheel"
ROOF_MATERIAL = "Materials/MonsterTrucks/Roof"
SHARED_MATERIALS = [(WHEEL_MATERIAL, [0.08, 0.08, 0.08, 1]), (ROOF_MATERIAL, [0.1, 0.8, 0.75, 1])]

# The states: each one's id, its class, the states world-object behaviours may send the truck to from it, and
# the state it ends into (None: it is left only by being sent elsewhere).
STATES = [
    ("IDLE", "CharacterIdleState", ["MOVE_TO_TARGET", "MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"], None),
    ("MOVING", "CharacterMovingState", ["MOVE_TO_TARGET", "MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"], None),
    ("MOVE_TO_TARGET", "CharacterMoveToTargetState", ["MOVE_BY_OTHER", "BOOST", "NOT_MOVABLE"], "IDLE"),
    ("MOVE_BY_OTHER", "CharacterMoveByOtherState", [], "IDLE"),
    ("BOOST", "CharacterBoostState", ["MOVE_BY_OTHER", "BOOST"], None),
    ("NOT_MOVABLE", "CharacterNotMovableState", [], "IDLE"),
    ("DEACTIVATED", "CharacterDeactivatedState", [], "IDLE"),
]
# Item behaviour types (their numbers) the trucks react to, and the state each sends the truck to.
BEHAVIOUR_MAPPING = [{"m_Type": 12, "m_StateToTransitionTo": "MOVE_TO_TARGET"}]
# The collision capsule (its sweep) and the radius of the zones the truck senses.
CAPSULE = {"center": [0, 0.9, 0], "radius": 0.9, "height": 2.0, "direction": 2}
ZONE_RADIUS = 15.0

WHEELS = [("WheelFL", (-0.55, 0.45, 0.6)), ("WheelFR", (0.55, 0.45, 0.6)),
          ("WheelRL", (-0.55, 0.45, -0.6)), ("WheelRR", (0.55, 0.45, -0.6))]
# The turning radius (world units) from which the front wheels stand straight; tighter turns steer them up to full
# lock. It keeps the wheels' steering of the trucks' first tuning, whose radius took the turn's half-angle in degrees
# as radians: for a frame's small turn that radius was the true one times pi / 180, against a limit of 0.2.
MAX_TURN_RADIUS = round(0.2 * 180.0 / math.pi, 4)
CONTROLLERS = ["KOVA.Characters.NavigationController", "KOVA.Characters.CharacterSpeedController",
               "KOVA.Characters.LocalTransformController", "KOVA.Characters.WheelsController",
               "KOVA.Characters.FacingTargetController", "KOVA.Characters.CharacterLineOfSightController",
               "KOVA.Characters.CollisionController", "KOVA.Characters.ZoneDetectionCasterController"]
# The presentation controllers, after the driving ones (the animation controller first: the others listen to it).
PRESENTATION = ["KOVA.Characters.CharacterAnimationController", "KOVA.Characters.CharacterStuntController",
                "KOVA.Characters.CarStatusController", "KOVA.Characters.VehicleSFXController",
                "KOVA.Characters.VehicleSpotlightController", "KOVA.Characters.BloomVFXController",
                "KOVA.Characters.DynamicCharacterVisualController"]

# The body's animator: its controller, parameters, and the truck's animation events (event, trigger).
ANIMATOR_CONTROLLER = "Animation/MonsterTrucks/MonsterTruck"
CLIPS = "Animation/MonsterTrucks/Clips/"
ANIMATOR_TRIGGERS = ["Idle", "Dizzy", "Stomp", "SpecialIdle"]
ANIMATOR_FLOATS = ["RunSpeed", "SideLean", "ForwardLean", "Reverse"]
ANIMATION_EVENTS = [("SNAP_TO_IDLE", "Idle"), ("DIZZY", "Dizzy"), ("STOMP", "Stomp")]
# The body's lean poses (AnimatorPoses on the body): each clip is keyed by its lean parameter's value as its time,
# rolling (side) or pitching (forward) the chassis and the cabin about the wheels' axle line, the body's parts
# whose lean shows. (clip, parameter, axis of the turn, [(parameter value, degrees)]).
AXLE_HEIGHT = 0.45
LEAN_PARTS = [("Chassis", (0, 0.8, 0)), ("Cabin", (0, 1.2, -0.2))]
LEANS = [("LeanSide", "SideLean", "z", [(-1, 14.0), (0, 0.0), (1, -14.0)]),
         ("LeanForward", "ForwardLean", "x", [(-0.1, 1.0), (0, 0.0), (1, -8.0)])]
# The statuses' trails (particle list field, colour) and the sounds the trucks play.
TRAILS = [("m_WaterParticlesSystems", "Water", [0.4, 0.7, 1, 1]), ("m_MudParticleSystems", "Mud", [0.4, 0.25, 0.1, 1]),
          ("m_FruitParticlesSystems", "Fruit", [1, 0.5, 0.1, 1]), ("m_TarParticlesSystems", "Tar", [0.1, 0.1, 0.1, 1]),
          ("m_SwampParticlesSystems", "Swamp", [0.3, 0.45, 0.2, 1])]
SOUNDS = ["KOVA_Car_ChaseIdle", "KOVA_Car_ChaseGo", "KOVA_Car_ChaseSlower", "KOVA_Car_Water_START",
          "KOVA_Car_Water_LOOP", "KOVA_Car_Water_END", "KOVA_Car_Mud_START", "KOVA_Car_Mud_LOOP", "KOVA_Car_Mud_END"]
SPIN_OUT = "Sequences/MonsterTrucks/SpinOut"
GLINT_MATERIAL = "Materials/Physics/Pushed"
# The loadable parts of the dynamic visual: (catalog key, its mesh's position).
LOADABLE_VISUALS = [("MonsterTruckVisual_Horns", (0, 1.55, 0.3)), ("MonsterTruckVisual_Flag", (0, 1.8, -0.6))]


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


def animator_controller():
    """Triggers enter their state from any state; the one-shot states go back to Drive at their clip's end."""
    def state(name, looping):
        entry = {"name": name, "motion": CLIPS + name,
                 "behaviours": [{"type": "KOVA.Animation.AnimationStateBehaviour", "fields": {"m_StateID": name}}]}
        if not looping:
            entry["transitions"] = [{"destinationState": "Drive", "hasExitTime": True, "exitTime": 1, "duration": 0}]
        return entry
    return {
        "name": "MonsterTruck",
        "parameters": [{"name": t, "type": "Trigger"} for t in ANIMATOR_TRIGGERS]
        + [{"name": f, "type": "Float"} for f in ANIMATOR_FLOATS],
        "layers": [{"name": "Base Layer", "stateMachine": {
            "defaultState": "Drive",
            "states": [state("Drive", True)] + [state(t, False) for t in ANIMATOR_TRIGGERS if t != "Idle"],
            "anyStateTransitions": [{"destinationState": "Drive" if t == "Idle" else t, "duration": 0,
                                     "canTransitionToSelf": False, "conditions": [{"mode": "If", "parameter": t}]}
                                    for t in ANIMATOR_TRIGGERS],
        }}],
    }


def lean_clip(name, axis, keys):
    """A lean pose: each part turned about the axle line by the key's angle, its position following the turn."""
    curves = []
    for part, (x, y, z) in LEAN_PARTS:
        height = y - AXLE_HEIGHT
        angles, moved = [], {}
        for value, degrees in keys:
            a = math.radians(degrees)
            angles.append([value, degrees, 0, 0])
            if axis == "z":  # a roll: the part swings sideways (its small drop is left to the forward pose's height)
                moved.setdefault("x", []).append([value, round(x - height * math.sin(a), 4), 0, 0])
            else:  # a pitch: the part swings along the truck
                moved.setdefault("y", []).append([value, round(AXLE_HEIGHT + height * math.cos(a) - z * math.sin(a), 4), 0, 0])
                moved.setdefault("z", []).append([value, round(height * math.sin(a) + z * math.cos(a), 4), 0, 0])
        curves.append({"path": part, "type": "Transform", "property": "localEulerAngles." + axis, "keys": angles})
        for coordinate, position_keys in sorted(moved.items()):
            curves.append({"path": part, "type": "Transform", "property": "localPosition." + coordinate,
                           "keys": position_keys})
    return {"name": name, "length": keys[-1][0], "isLooping": False, "curves": curves}


def loadable_visual(key, position):
    """A loadable part of the trucks' dynamic visual: a small mesh with its own part component."""
    doc = {"name": key, "components": [
        {"type": "KOVA.AssetVisual", "fields": {"m_LocalMin": [-0.2, 0, -0.2], "m_LocalMax": [0.2, 0.4, 0.2]}},
        {"type": "KOVA.Characters.DynamicCharacterVisual", "fields": {"m_AnimationEvents": [
            {"m_AnimationEvent": "STOMP", "m_AnimationTriggers": []}]}}],
        "children": [mesh("Mesh", position, (0.3, 0.3, 0.3), WHEEL_MATERIAL)]}
    return visual_template(doc)


def presentation(name):
    """The presentation controllers' components and the nodes they need (children of the root)."""
    body = "Body"
    events = [{"m_AnimationEvent": event, "m_AnimationTriggers": [{"m_TriggerName": trigger, "m_AnimatorId": 0}]}
              for event, trigger in ANIMATION_EVENTS]
    events[1]["m_AnimationEndedCallback"] = {"m_CallbackStateID": "Dizzy"}
    updaters = [ref("", "KOVA.Characters.CharacterRunAnimUpdater"), ref("", "KOVA.Characters.IdleAnimUpdater"),
                ref("", "KOVA.Characters.LeaningAnimUpdater")]
    animator = ref(body, "Animator")
    stunt = {"AnimationEvent": "STOMP", "StuntTransform": ref(body, "Transform"), "PlayCompletely": True,
             "Tweens": [{"StuntType": "Scale", "VectorValue": [1.1, 0.8, 1.1], "LerpTime": 0.15, "Append": True},
                        {"StuntType": "Position", "IsLocal": True, "VectorValue": [0, 0.3, 0], "LerpTime": 0.15,
                         "Append": False, "InsertTime": 0.05},
                        {"StuntType": "Scale", "VectorValue": [1, 1, 1], "LerpTime": 0.2, "Append": True},
                        {"StuntType": "Position", "IsLocal": True, "VectorValue": [0, 0, 0], "LerpTime": 0.2,
                         "Append": True}]}
    status = {"m_CharacterMeshRenderers": [ref("Body/Chassis", "MeshRenderer"), ref("Body/Cabin", "MeshRenderer")],
              "_defaultParticleSystems": [ref("Effects/Exhaust", "ParticleSystem")],
              "m_DizzyParticleSystems": [ref("Effects/Dizzy", "ParticleSystem")],
              "m_GlintHints": [ref("Effects/Glint", "ParticleSystem")],
              "m_StartExplosion": ref("Effects/Splash", "ParticleSystem"),
              "m_GlintSheenHint": {"resource": GLINT_MATERIAL},
              "m_SpinOutTimeline": ref("SpinOut", "Director")}
    for field, trail, _ in TRAILS:
        status[field] = [ref("Effects/" + trail + "Trail", "ParticleSystem")]
    components = [
        {"type": "KOVA.Characters.CharacterAnimationController", "fields": {
            "m_Animators": [animator], "m_AnimationUpdaters": updaters, "m_AnimationEvents": events}},
        {"type": "KOVA.Characters.CharacterStuntController", "fields": {"_stuntData": [stunt]}},
        {"type": "KOVA.Characters.CarStatusController", "fields": status},
        {"type": "KOVA.Characters.VehicleSFXController", "fields": {}},
        {"type": "KOVA.Characters.VehicleSpotlightController", "fields": {"_LightDatas": [
            {"Light": ref("Spotlights/" + side, "Light"), "LightColor": [1, 0.95, 0.8, 1], "Intensity": 2.0}
            for side in ("Left", "Right")]}},
        {"type": "KOVA.Characters.BloomVFXController", "fields": {"m_Renderer": ref("Body/Cabin", "MeshRenderer")}},
        {"type": "KOVA.Characters.DynamicCharacterVisualController", "fields": {
            "m_DynamicVisualDatas": [{"m_CharacterVisualType": "NONE", "m_LoadableAnchors": [
                ref("Visuals/" + key[len("MonsterTruckVisual_"):], "KOVA.GenericAssetAnchor")
                for key, _ in LOADABLE_VISUALS]}],
            "m_ListenerSceneNodes": [{"ref": ""}]}},
        {"type": "KOVA.Animation.RunningAnimationUpdater", "fields": {"m_Animator": animator, "m_MaxSpeed": 6.0}},
        {"type": "KOVA.Characters.CharacterRunAnimUpdater", "fields": {
            "m_Animator": animator, "m_RunAnimUpdater": ref("", "KOVA.Animation.RunningAnimationUpdater")}},
        {"type": "KOVA.Characters.IdleAnimUpdater", "fields": {
            "m_Animator": animator, "m_SpecialIdleTriggerName": "SpecialIdle"}},
        {"type": "KOVA.Characters.LeaningAnimUpdater", "fields": {
            "m_Animator": animator, "m_DirectionParam": "Reverse",
            "m_SideLeanParameter": {"ParameterName": "SideLean", "m_SmoothDampTime": 0.15},
            "m_ForwardLeanParameter": {"ParameterName": "ForwardLean", "m_SmoothDampTime": 0.2}}},
    ]
    effects = [particles("Exhaust", [0.6, 0.6, 0.6, 1], 6, (0, 0.9, -1.0)),
               particles("Dizzy", [1, 0.9, 0.2, 1], 8, (0, 2.0, 0), "Sphere"),
               particles("Glint", [1, 1, 1, 1], 6, (0, 1.4, 0), "Sphere"),
               particles("Splash", [0.5, 0.8, 1, 1], 20, (0, 0.5, 0), "Sphere")]
    effects += [particles(trail + "Trail", colour, 10, (0, 0.2, -0.9)) for _, trail, colour in TRAILS]
    children = [
        {"name": "Effects", "children": effects},
        {"name": "Spotlights", "children": [
            {"name": side, "transform": {"localPosition": [x, 1.0, 1.0]},
             "components": [{"type": "Light", "fields": {"type": "Spot", "color": [1, 1, 1, 1], "intensity": 1}}]}
            for side, x in (("Left", -0.4), ("Right", 0.4))]},
        {"name": "SpinOut", "components": [{"type": "Director", "fields": {
            "m_PlayableAsset": {"resource": SPIN_OUT}, "m_UpdateMode": "GameTime", "m_WrapMode": "None",
            "m_PlayOnAwake": False, "m_Bindings": [{"track": "Target", "object": {"ref": body}}]}}]},
        {"name": "Visuals", "children": [
            {"name": key[len("MonsterTruckVisual_"):], "components": [
                {"type": "KOVA.GenericAssetAnchor", "fields": {"m_CatalogKey": key}}]}
            for key, _ in LOADABLE_VISUALS]},
    ]
    return components, children


def template(index, name):
    tint = TINTS[index % len(TINTS)]
    body = {"name": "Body", "children": [
        mesh("Chassis", (0, 0.8, 0), (1.2, 0.5, 1.8), tint),
        mesh("Cabin", (0, 1.2, -0.2), (0.9, 0.4, 0.9), ROOF_MATERIAL),
    ] + [mesh(wheel, pos, (0.3, 0.9, 0.9), WHEEL_MATERIAL) for wheel, pos in WHEELS]
      + [point("GroundCast" + wheel[5:], (pos[0], 0, pos[2])) for wheel, pos in WHEELS]}
    def state_fields(state, transitions, next_state):
        fields = {"m_CharacterStateID": state, "m_StateTransitions": transitions}
        if next_state:
            fields["m_NextState"] = ref("States/" + next_state, "KOVA.Characters.CharacterState")
        return fields
    states = {"name": "States", "children": [
        {"name": state, "components": [{"type": "KOVA.Characters." + kind,
                                        "fields": state_fields(state, transitions, next_state)}]}
        for state, kind, transitions, next_state in STATES]}
    controllers = [{"type": kind, "fields": {}} for kind in CONTROLLERS]
    controllers[0]["fields"] = {"m_Agent": ref("", "NavMeshAgent")}
    controllers[1]["fields"] = {"m_StatsModifiers": {"resource": STATS}}
    controllers[2]["fields"] = {"m_LocalTransform": ref("Body", "Transform"),
                                "m_GroundCastPoints": [ref("Body/GroundCast" + w[5:], "Transform") for w, _ in WHEELS]}
    controllers[3]["fields"] = {"m_Wheels": [ref("Body/" + w, "Transform") for w, _ in WHEELS],
                                "m_FrontWheels": [ref("Body/WheelFL", "Transform"), ref("Body/WheelFR", "Transform")],
                                "m_MaxTurnRadius": MAX_TURN_RADIUS}
    controllers[5]["fields"] = {"m_LineOfSightAnchor": ref("SightAnchor", "Transform")}
    controllers[6]["fields"] = {"m_CapsuleCollider": ref("", "CapsuleCollider")}
    controllers[7]["fields"] = {"m_Radius": ZONE_RADIUS}
    components = [
        {"type": "KOVA.AssetVisual", "fields": {"m_LocalMin": [-0.8, 0, -1.0], "m_LocalMax": [0.8, 1.6, 1.0]}},
        {"type": "NavMeshAgent", "fields": {"speed": 6.0, "acceleration": 12.0, "angularSpeed": 360.0,
                                            "stoppingDistance": 0.2, "autoBraking": True, "radius": 0.9,
                                            "height": 1.5, "avoidancePriority": 50,
                                            # Off until the truck is placed on its level's mesh.
                                            "enabled": False}},
        {"type": "KOVA.Characters.Character", "fields": {
            "m_CharacterDefinition": {"resource": "DataAssets/MonsterTrucks/" + name},
            "m_CharacterTouchHandler": ref("", "KOVA.Characters.CharacterTouchHandler"),
            "m_CharacterBehaviourHandler": ref("", "KOVA.Characters.CharacterBehaviourHandler"),
            "m_CullingGroupHandler": ref("", "KOVA.Culling.CullingGroupHandler"),
            "m_CharacterContext": ref("", "KOVA.Characters.CharacterContext"),
            "m_CharacterControllers": [ref("", kind) for kind in CONTROLLERS],
            "m_LookAtAnchor": ref("LookAtAnchor", "Transform"),
            "m_AssetVisual": ref("", "KOVA.AssetVisual"),
        }},
        {"type": "KOVA.Characters.CharacterContext", "fields": {
            "m_Character": ref("", "KOVA.Characters.Character"),
            "m_InitialState": ref("States/IDLE", "KOVA.Characters.CharacterState")}},
        {"type": "KOVA.Characters.CharacterTouchHandler", "fields": {}},
        {"type": "KOVA.Characters.CharacterBehaviourHandler", "fields": {"m_BehaviourTransitionMapping": BEHAVIOUR_MAPPING}},
    ] + controllers + [
        {"type": "CapsuleCollider", "fields": CAPSULE},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "KOVA.Culling.CullingGroupHandler", "fields": {
            "m_BoundingSphereLocations": [ref("CullingSphere", "Transform")], "m_BoundingSpheresRadius": 1.6,
            "m_IsStatic": False}},
    ]
    shown, nodes = presentation(name)
    components[2]["fields"]["m_CharacterControllers"] += [ref("", kind) for kind in PRESENTATION]
    body["components"] = [{"type": "Animator", "fields": {"m_Controller": ANIMATOR_CONTROLLER}},
                          {"type": "AnimatorPoses", "fields": {
                              "m_Clips": [{"resource": CLIPS + clip_name} for clip_name, _, _, _ in LEANS],
                              "m_Parameters": [parameter for _, parameter, _, _ in LEANS]}}]
    return {"name": PREFIX + name, "components": components + shown, "children": [
        body, states] + nodes + [
        point("LookAtAnchor", (0, 1.2, 0)),
        point("HintAnchor", (0, 2.5, 0)),
        point("SightAnchor", (0, 1.0, 0.9)),
        point("CullingSphere", (0, 0.9, 0)),
        {"name": "LineOfSightBox", "components": [{"type": "BoxCollider", "fields": {
            "center": [0, 0.9, 0], "size": [1.4, 1.4, 2.0], "isTrigger": True}}]},
    ]}


def catalog():
    entries = [{"key": PREFIX + name, "guid": "7a1c%028x" % (index + 1), "path": TEMPLATES + PREFIX + name,
                "type": "GameObject", "labels": ["monstertrucks"]} for index, name in enumerate(NAMES)]
    entries += [{"key": key, "guid": "7a1d%028x" % (index + 1), "path": TEMPLATES + key, "type": "GameObject",
                 "labels": ["monstertrucks"]} for index, (key, _) in enumerate(LOADABLE_VISUALS)]
    return {"entries": entries}


def write(root=RESOURCES):
    out = Output(root)
    out.json(STATS + ".json", stats())
    for material, colour in SHARED_MATERIALS:
        out.json(material + ".json", {"shader": "Unlit/Color", "colors": {"_Color": colour}})
    for index, name in enumerate(NAMES):
        out.json("DataAssets/MonsterTrucks/" + name + ".json", definition(index, name))
        relative = TEMPLATES + PREFIX + name + ".json"
        out.json(relative, visual_template(template(index, name)))
    out.json("Catalog/MonsterTrucks.json", catalog())
    out.json(ANIMATOR_CONTROLLER + ".json", animator_controller())
    for state in ["Drive"] + [t for t in ANIMATOR_TRIGGERS if t != "Idle"]:
        out.json(CLIPS + state + ".json", clip(state, 1.0 if state != "Stomp" else 0.5, state == "Drive"))
    for clip_name, _, axis, keys in LEANS:
        out.json(CLIPS + clip_name + ".json", lean_clip(clip_name, axis, keys))
    out.json(SPIN_OUT + ".json", rotation_sequence("SpinOut", 1.0, [(0, 0), (0.5, 360), (1, 720)]))
    for key, position in LOADABLE_VISUALS:
        out.json(TEMPLATES + key + ".json", loadable_visual(key, position))
    for sound in SOUNDS:
        out.bytes(*effect_clip(sound, sfx_seconds(sound)))
    return out.written
