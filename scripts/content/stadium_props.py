"""Writes the monster-truck stadium's props and their arena: a three-step breakable barrel with two looks and
debris bodies, a stack of three bodies, an indestructible cone, a crane cycling three poses with its wrecking
ball, a moving platform carrying a box, a star that flies to the score meter along one of two paths, a
voice-over zone and a slow-motion zone.

`add_to_level` puts the props into a stadium level (stadium_mode.py calls it for the numbered levels); the
props arena scene (Scenes/StadiumPropsArena) shows them without a truck: its barrel takes one damage step a
second by itself, so that a capture shows each look in turn. Every collider sits on CollisionDetectionKOVA,
where the trucks' sweep finds them and the navigation bake (Default only) does not, and every look on
TransparentFX."""
from .helpers import RESOURCES, Output, node

ARENA = "Scenes/StadiumPropsArena"
ARENA_BARREL = (0, 0, -9)  # in front of the arena's camera
BLOCK_MESH = {"resource": "Meshes/Grid/PieceBlock"}  # its pivot at the bottom centre
RED = "Materials/Physics/Stack"
YELLOW = "Materials/Physics/Pushed"
GREY = "Materials/Physics/Kinematic"
FLOOR = "Materials/Grid/Tile"
VISUAL_LAYER = 1  # TransparentFX
PROP_LAYER = 23  # CollisionDetectionKOVA
STADIUM_TAG = "MT_STADIUM_WO"
STATE = "KOVA.WorldObjects.WorldObjectState"
TRIGGER = "KOVA.WorldObjects.WorldObjectTriggerBehaviour"
SET_ACTIVE = "KOVA.WorldObjects.SetActiveBehaviour"
TIMER = "KOVA.WorldObjects.TimerBehaviour"
PUSH = "RXN.WorldObjects.ModifyRigidbodyBehaviour"
FREEZE_ROTATION = 112  # the three rotation axes
HELD_IN_STACK = 126  # every axis, moving and turning
HIGH_END_DEBRIS = True  # the debris bodies come only with high-end stadium physics
BY_ITSELF_INTERVAL = 1.5  # seconds between two hits of the arena's barrel


def ref(path, component=None):
    return {"ref": path, "component": component} if component else {"ref": path}


def look(name, size, material, position=(0, 0, 0), active=True):
    """A block mesh scaled to `size`, standing on `position`."""
    return node(name, position=position, scale=size, layer=VISUAL_LAYER, active=active, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])


def box_collider(size, trigger=False):
    fields = {"center": [0, size[1] / 2, 0], "size": list(size)}
    if trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider", "fields": fields}


def body(mass=1.0, constraints=0, kinematic=False):
    fields = {"mass": mass}
    if constraints:
        fields["constraints"] = constraints
    if kinematic:
        fields["isKinematic"] = True
    return {"type": "Rigidbody", "fields": fields}


HANDLER = "KOVA.WorldObjects.WorldObjectCollisionHandler"
RECEIVER = "KOVA.WorldObjects.WorldObjectCastReceiver"


def world_object(name, base, position, states, initial, children, components=(), controllers=(), hittable=True):
    """A tagged stadium world object at `base` + name with its context over `states` (names under States/).
    A hittable one hears the trucks' sweep on its own collider (a cast receiver and the collision handler)."""
    path = base + name
    state_refs = [ref(path + "/States/" + state, STATE) for state in states]
    controllers = list(controllers)
    extra = []
    if hittable:
        controllers.append(HANDLER)
        extra = [{"type": HANDLER, "fields": {"m_CastReceivers": [ref(path, RECEIVER)]}}, {"type": RECEIVER}]
    return node(name, position=position, layer=PROP_LAYER, components=[
        {"type": "KOVA.WorldObjects.WorldObject", "fields": {
            "m_WorldObjectTags": [STADIUM_TAG],
            "m_Context": ref(path, "KOVA.WorldObjects.WorldObjectContext"),
            "m_Controllers": [ref(path, kind) for kind in controllers]}},
        {"type": "KOVA.WorldObjects.WorldObjectContext", "fields": {
            "m_States": state_refs, "m_InitialState": ref(path + "/States/" + initial, STATE)}}] + list(components)
        + extra, children=children)


def state(name, state_id, behaviours, next_state=None, components=(), children=()):
    fields = {"m_MachineStateID": state_id, "m_WorldObjectBehaviors": behaviours}
    if next_state is not None:
        fields["m_NextState"] = next_state
    return node(name, components=[{"type": STATE, "fields": fields}] + list(components), children=children)


def hit_trigger(targets=(), end_state=True, once=False):
    """Fires on the truck's collision: its targets, then (when asked) the end of the state."""
    return {"type": TRIGGER, "fields": {"m_TriggerOnCollision": True, "m_EndStateOnTrigger": end_state,
                                        "m_TriggerOnce": once, "m_BehaviorsToTrigger": list(targets)}}


def barrel(base, position, by_itself=False):
    """Three damage steps: cracked, broken into (blue) debris bodies, cleared to a stump; destroyed on the third hit. Its
    look variant (red or yellow) is shared by its three looks. In a level the debris come only with high-end
    stadium physics; `by_itself` (the arena): a hit every 1.5 s, and the debris on every tier."""
    name = "Barrel"
    path = base + name
    states_path = path + "/States/"
    intact = ref(states_path + "INTACT", STATE)
    hit = ref(states_path + "HIT", STATE)
    enable = ref(states_path + "HIT/Enable", SET_ACTIVE)
    disable = ref(states_path + "HIT/Disable", SET_ACTIVE)
    push = ref(states_path + "HIT/Push", PUSH)
    debris = [("Debris%d" % (i + 1), offset) for i, offset in enumerate([(-0.4, 0.1, 0), (0.4, 0.1, 0.2),
                                                                         (0, 0.6, -0.3)])]
    pieces = [look("Whole", (1.2, 1.6, 1.2), RED), look("Cracked", (1.2, 1.1, 1.2), RED, active=False),
              node("Debris", active=False, children=[
                  node(piece, position=offset, layer=PROP_LAYER, components=[box_collider((0.5, 0.5, 0.5)), body(0.5)],
                       children=[look("Look", (0.5, 0.5, 0.5), GREY)]) for piece, offset in debris]),
              look("Stump", (1.3, 0.8, 1.3), RED, active=False)]
    steps = [
        {"HighEndOnly": False, "m_ToDisable": [ref(path + "/Pieces/Whole")], "m_ToEnable": [ref(path + "/Pieces/Cracked")]},
        {"HighEndOnly": HIGH_END_DEBRIS and not by_itself, "m_ToDisable": [ref(path + "/Pieces/Cracked")],
         "m_ToEnable": [ref(path + "/Pieces/Debris")]},
        {"HighEndOnly": False, "m_ToDisable": [ref(path + "/Pieces/Debris")], "m_ToEnable": [ref(path + "/Pieces/Stump")]},
    ]
    visuals = [{"m_ToggleObjects": False,
                "m_Renderers": [ref(path + "/Pieces/" + piece, "MeshRenderer") for piece in ("Whole", "Cracked", "Stump")],
                "m_Materials": [{"resource": RED}, {"resource": YELLOW}]}]
    controller = {"type": "RXN.WorldObjects.MultiStepBreakableVisualsController", "fields": {
        "m_InitVisuals": visuals, "m_BreakableStates": steps, "m_CollisionState": hit,
        "m_DestroyedState": ref(states_path + "DESTROYED", STATE),
        "m_ToEnableOnCollision": enable, "m_ToDisableOnCollision": disable}}
    if by_itself:
        wait = {"type": TIMER, "fields": {"m_TimerDuration": BY_ITSELF_INTERVAL, "m_ForceEndCurrentState": True}}
        intact_state = state("INTACT", "INTACT", [ref(states_path + "INTACT", TIMER)], hit, [wait])
    else:
        intact_state = state("INTACT", "INTACT", [ref(states_path + "INTACT", TRIGGER)], hit, [hit_trigger()])
    hit_state = state("HIT", "HIT", [enable, disable, push, ref(states_path + "HIT", TIMER)], intact, [
        {"type": TIMER, "fields": {"m_TimerDuration": 0.4, "m_ForceEndCurrentState": True}}], children=[
        node("Enable", components=[{"type": SET_ACTIVE, "fields": {"m_ActiveTrue": True}}]),
        node("Disable", components=[{"type": SET_ACTIVE, "fields": {"m_ActiveTrue": False}}]),
        node("Push", components=[{"type": PUSH, "fields": {
            "m_RigidBodies": [ref(path + "/Pieces/Debris/" + piece, "Rigidbody") for piece, _ in debris],
            "m_ForceMultiplier": 3}}])])
    return world_object(name, base, position, ["INTACT", "HIT", "DESTROYED"], "INTACT", children=[
        node("Pieces", children=pieces),
        node("States", children=[intact_state, hit_state, state("DESTROYED", "DESTROYED", [])])],
        components=[box_collider((1.2, 1.6, 1.2)), controller],
        controllers=["RXN.WorldObjects.MultiStepBreakableVisualsController"])


def stack(base, position):
    """Three boxes held still in a stack (every axis frozen: a resting body's jitter would count as settling)
    until a hit on any of them frees all three and pushes the one hit; each settles for good."""
    names = ["Stack%d" % (level + 1) for level in range(3)]
    bodies = [ref(base + name, "Rigidbody") for name in names]
    boxes = []
    for level, name in enumerate(names):
        path = base + name
        idle = path + "/States/IDLE"
        free = {"type": PUSH, "fields": {"m_RigidBodies": bodies, "m_AddForce": False, "m_SetConstraints": True,
                                         "m_RigidbodyConstraints": 0}}
        push = {"type": PUSH, "fields": {"m_RigidBodies": [ref(path, "Rigidbody")], "m_ForceMultiplier": 4}}
        boxes.append(world_object(
            name, base, (position[0], position[1] + level, position[2]), ["IDLE", "FREE"], "IDLE",
            children=[look("Look", (1, 1, 1), RED if level % 2 == 0 else YELLOW), node("States", children=[
                state("IDLE", "IDLE", [ref(idle, TRIGGER)], ref(path + "/States/FREE", STATE),
                      [hit_trigger([ref(idle + "/Free", PUSH), ref(idle + "/Push", PUSH)])],
                      children=[node("Free", components=[free]), node("Push", components=[push])]),
                state("FREE", "FREE", [])])],
            components=[box_collider((1, 1, 1)), body(1.0, HELD_IN_STACK),
                        {"type": "RXN.WorldObjects.StackableRigidbodyController", "fields": {
                            "_rigidbody": ref(path, "Rigidbody"), "_initRigidbodyConstraints": HELD_IN_STACK,
                            "_finalRigidbodyConstraints": 0}}],
            controllers=["RXN.WorldObjects.StackableRigidbodyController"]))
    return boxes


def cone(base, position):
    """A prop that never breaks: shoved flat away from the truck, with a sound at most every 0.35 s."""
    name = "Cone"
    return node(name, position=position, layer=PROP_LAYER, components=[
        box_collider((0.8, 1.2, 0.8)), body(4.0, FREEZE_ROTATION),
        {"type": "RXN.WorldObjects.IndestructibleRigidbodyController", "fields": {
            "_forceOnHit": 300, "_removeHeightFromForce": True, "_rigidbody": ref(base + name, "Rigidbody"),
            "_randomSfxOnHit": ["RXNA_Race_BladeHit"], "_sfxCooldown": 0.35}}],
        children=[look("Look", (0.8, 1.2, 0.8), YELLOW)])


def pose(name, cab, arm, piston, cab_time, arm_time):
    return {"Name": name, "CabRotation": [0, cab, 0], "ArmRotation": [arm, 0, 0], "HookRotation": [-arm, 0, 0],
            "PistonScale": [1, piston, 1], "PlatformRotation": [0, 0, 0], "ArmMoveTime": arm_time,
            "CabMoveTime": cab_time, "RotateCab": True, "RotateArm": True}


CRANE_POSES = [pose("Rest", 0, 0, 1.0, 3, 2), pose("Left", 110, -12, 1.3, 4, 2), pose("Right", 230, 8, 0.8, 4, 2)]


def crane(base, position):
    """A crane on a base: its cab turns, its arm tilts, its piston stretches; three poses, each held 2 s; the
    ball at the hook spins the cab a full turn when the truck hits it."""
    name = "Crane"
    path = base + name
    cab = path + "/Cab"
    arm = cab + "/Arm"
    hook = arm + "/Hook"
    ball = hook + "/WreckingBall"
    wrecking = {"type": "RXN.WorldObjects.WreckingBallController", "fields": {
        "_craneRotationController": ref(path, "RXN.WorldObjects.CraneRotationController"),
        "_rotationPerHit": 360, "_rotationTime": 3}}
    ball_object = world_object("WreckingBall", hook + "/", (0, -3.2, 0), ["IDLE"], "IDLE", children=[
        look("Look", (1.2, 1.2, 1.2), GREY), node("States", children=[
            state("IDLE", "IDLE", [ref(ball + "/States/IDLE", TRIGGER)], None, [
                hit_trigger([ref(ball + "/States/IDLE", "RXN.WorldObjects.WreckingBallController")], end_state=False),
                wrecking])])],
        components=[box_collider((1.2, 1.2, 1.2))])
    return node(name, position=position, components=[
        {"type": "RXN.WorldObjects.CraneRotationController", "fields": {
            "_cab": ref(cab, "Transform"), "_arm": ref(arm, "Transform"), "_hook": ref(hook, "Transform"),
            "_piston": ref(cab + "/Piston", "Transform"), "_platform": ref(hook + "/Platform", "Transform"),
            "_startCraneMovementsOnStart": True,
            "_craneMovements": [{"Position": p, "HoldDuration": 2.0} for p in CRANE_POSES],
            "_cranePositions": [CRANE_POSES[0]], "_editorSnapToPosition": "Rest"}}], children=[
        look("Base", (2, 1, 2), GREY),
        node("Cab", position=(0, 1, 0), children=[
            look("Body", (1.6, 1.2, 1.6), YELLOW),
            node("Piston", position=(0, 1.2, -0.5), children=[look("Rod", (0.3, 1.5, 0.3), GREY)]),
            node("Arm", position=(0, 1.6, 0), children=[
                look("Boom", (0.4, 0.4, 6), YELLOW, position=(0, 0, 3)),
                node("Hook", position=(0, 0, 6), children=[
                    look("Cable", (0.1, 2.4, 0.1), GREY, position=(0, -2.4, 0)),
                    node("Platform", position=(0, -0.3, 0)), ball_object])])])])


def platform(base, position):
    """A kinematic platform gliding 3 units sideways; the box on it rides along, and rolls off under the props."""
    name = "MovingPlatform"
    path = base + name
    rider = world_object("Rider", base, (position[0], position[1] + 0.2, position[2]), ["IDLE"], "IDLE", children=[
        look("Look", (0.8, 0.8, 0.8), RED), node("States", children=[state("IDLE", "IDLE", [])])],
        components=[box_collider((0.8, 0.8, 0.8)), body(1.0)], hittable=False)
    carrier = node(name, position=position, layer=PROP_LAYER, components=[
        box_collider((4, 0.2, 4)), body(kinematic=True),
        {"type": "KinematicMover", "fields": {"m_Velocity": [0.5, 0, 0], "m_Duration": 6}}], children=[
        look("Look", (4, 0.2, 4), GREY),
        node("Volume", position=(0, 0.2, 0), layer=PROP_LAYER, components=[
            box_collider((4, 1.6, 4), trigger=True),
            {"type": "RXN.WorldObjects.MovingPlatformParentController", "fields": {
                "_platformParent": ref(path, "Transform"), "_worldParent": ref(base.rstrip("/"), "Transform")}}])])
    return [carrier, rider]


def star(base, position):
    """A collectible: the truck's touch sends it to the score meter along one of two arcs."""
    name = "Star"
    path = base + name
    collected = path + "/States/COLLECTED"
    paths = [{"m_Duration": 1.2, "m_EaseType": "InOutQuad", "m_WorldOffsetDirection": [0, 1, 0],
              "m_OffsetCurve": {"keys": [[0, 0, 0, 0], [0.5, 3, 0, 0], [1, 0, 0, 0]]}},
             {"m_Duration": 1.0, "m_EaseType": "OutQuad", "m_WorldOffsetDirection": [1, 0, 0],
              "m_OffsetCurve": {"keys": [[0, 0, 0, 0], [0.5, -2, 0, 0], [1, 0, 0, 0]]}}]
    return world_object(name, base, position, ["IDLE", "COLLECTED", "DONE"], "IDLE", children=[
        node("Gem", position=(0, 0.8, 0), components=[{"type": "TrailRenderer", "fields": {"enabled": False}}],
             children=[look("Look", (0.6, 0.6, 0.6), YELLOW)]),
        node("States", children=[
            state("IDLE", "IDLE", [ref(path + "/States/IDLE", TRIGGER)], ref(collected, STATE), [hit_trigger()]),
            state("COLLECTED", "COLLECTED", [ref(collected, "RXN.WorldObjects.BaseCollectibleToUIBehaviour")],
                  ref(path + "/States/DONE", STATE), [
                {"type": "RXN.WorldObjects.BaseCollectibleToUIBehaviour", "fields": {
                    "m_PathsToMeter": paths, "m_ToMove": ref(path + "/Gem", "Transform"),
                    "m_TrailRenderer": ref(path + "/Gem", "TrailRenderer"), "m_HideToMoveOnMeter": True}}]),
            state("DONE", "DONE", [])])],
        components=[box_collider((1, 1.6, 1), trigger=True)])


def zone(base, name, position, behaviours, after=None):
    """A pad the truck drives over: its touch fires `behaviours` (on the state's node) once, then the pad rests.
    `after`: (seconds, behaviours) fired by a timer on the next state."""
    path = base + name
    armed = path + "/States/ARMED"
    used = path + "/States/USED"
    targets = [ref(armed, kind) for kind, _ in behaviours]
    used_components, used_refs = [], []
    if after:
        seconds, later = after
        used_components = [{"type": TIMER, "fields": {
            "m_TimerDuration": seconds, "m_BehavioursToTriggerOnTimerDone": [ref(used, kind) for kind, _ in later]}}]
        used_components += [{"type": kind, "fields": fields} for kind, fields in later]
        used_refs = [ref(used, TIMER)]
    return world_object(name, base, position, ["ARMED", "USED"], "ARMED", children=[
        look("Look", (3, 0.05, 3), GREY), node("States", children=[
            state("ARMED", "ARMED", [ref(armed, TRIGGER)], ref(used, STATE),
                  [hit_trigger(targets)] + [{"type": kind, "fields": fields} for kind, fields in behaviours]),
            state("USED", "USED", used_refs, None, used_components)])],
        components=[box_collider((3, 0.5, 3), trigger=True)])


def voice_zone(base, position):
    return zone(base, "VoiceZone", position, [("RXN.WorldObjects.VOBehaviour", {
        "m_VoiceOverToPlay": "CHALLENGE_ACCEPTED", "m_PlayOnActivateBehaviour": False,
        "m_SkipIfSameVOAlreadyPlaying": True, "_playInState": "PLAY"})])


def slow_motion_zone(base, position):
    """Slow motion (0.35) for two seconds of game time, then back to normal over half a second."""
    return zone(base, "SlowMotionZone", position,
                [("Tamsel.TimescaleBehaviour", {"m_TimescaleTarget": 0.35, "m_TimescaleEaseDuration": 0.2})],
                after=(0.7, [("Tamsel.TimescaleBehaviour", {"m_ResetTimescale": True, "m_TimescaleEaseDuration": 0.5})]))


def props(base, half, by_itself=False, barrel_at=None):
    """Every prop under a node "Props" at `base` (a path ending in "/" or empty), laid out near the corners of an
    arena of half size `half` (the barrel at `barrel_at` when given); returns the node and the paths of its
    world objects."""
    base = base + "Props/"
    edge = half - 4
    children = [barrel(base, barrel_at or (edge, 0, edge), by_itself)]
    children += stack(base, (-edge, 0, edge - 2))
    children += [cone(base, (-edge + 3, 0, edge)), crane(base, (0, 0, edge + 1))]
    children += platform(base, (edge - 2, 0, -edge))
    children += [star(base, (-edge, 0, -edge + 3)), voice_zone(base, (-edge + 4, 0, -edge)),
                 slow_motion_zone(base, (-edge, 0, -edge))]
    world_objects = []

    def collect(doc, path):
        here = path + doc["name"]
        if any(c["type"] == "KOVA.WorldObjects.WorldObject" for c in doc.get("components", [])):
            world_objects.append(here)
        for child in doc.get("children", []):
            collect(child, here + "/")

    root = node("Props", children=children)
    collect(root, base[:-len("Props/")])
    return root, world_objects


def add_to_level(key, half, children, fields):
    """Adds the props to a numbered stadium level (the onboarding level keeps its own few objects)."""
    if key.endswith("Ftux"):
        return
    root, world_objects = props("", half)
    children.append(root)
    fields["m_WorldObjects"] += [{"ref": path, "component": "KOVA.WorldObjects.WorldObject"} for path in world_objects]


def arena():
    """The props arena: a floor, a camera over the props, the sandbox services run by the test-scene runner."""
    view = "StadiumPropsArena"
    services = view + "/Services"
    props_root, world_objects = props(view + "/", 12, by_itself=True, barrel_at=ARENA_BARREL)
    return {"roots": [node(view, children=[
        node("Floor", position=(0, -0.5, 0), components=[box_collider((40, 1, 40))], children=[
            look("Look", (40, 1, 40), FLOOR)]),
        props_root,
        # Close on the barrel; the other props stand behind it.
        node("Camera", position=(0, 3, -14), rotation=[12, 0, 0], components=[
            {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.75, 0.95, 1],
                                          "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 200}}]),
        node("Sun", rotation=[50, -30, 0], components=[{"type": "Light", "fields": {"type": "Directional",
                                                                                   "intensity": 1}}]),
        node("Services", components=[
            {"type": "KOVA.SandboxServicesHandler", "fields": {"m_SerializedServices": [
                ref(services + "/WorldObjectService", "KOVA.WorldObjects.WorldObjectService"),
                ref(services + "/Timescale", "KOVA.Services.TimescaleService")]}},
            {"type": "KOVA.Services.SandboxTestSceneRunner", "fields": {
                "m_Handler": ref(services, "KOVA.SandboxServicesHandler")}}], children=[
            node("WorldObjectService", components=[{"type": "KOVA.WorldObjects.WorldObjectService", "fields": {
                "m_CachedWorldObjects": [ref(path, "KOVA.WorldObjects.WorldObject") for path in world_objects]}}]),
            node("Timescale", components=[{"type": "KOVA.Services.TimescaleService"}])])])]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(ARENA + ".json", arena())
    return out.written
