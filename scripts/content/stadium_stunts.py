"""The stunt pieces of the monster-truck stadium's stunt level (stadium_mode.py places them): a tar patch that marks
the truck TAR while it drives through, a boost pad that sends it on at full speed to the foot of a jump ramp, the
ramp that throws it over to the far side (the boosted jump when it arrives boosting; its take-off and landing
sounds, the landing smoke and a strong shake when it lands), and a camera zone whose side camera films the jump.

They stand in one lane from the truck's spawn to the crate it lands on. Every piece sits on the world objects'
layers, so none of them changes the level's navigation bake: the pad's hit box on CollisionDetectionKOVA (the
trucks' sweep), the patch's and the ramp's zones on ZoneDetectionKOVA (the trucks' zone cast), and the camera zone
on PerspectiveCamera."""
from .helpers import node

BLOCK_MESH = {"resource": "Meshes/Grid/PieceBlock"}
VISUAL_LAYER = 1  # TransparentFX
HIT_LAYER = 23  # CollisionDetectionKOVA
ZONE_LAYER = 24  # ZoneDetectionKOVA
CAMERA_ZONE_LAYER = 26  # PerspectiveCamera
STADIUM_TAG = "MT_STADIUM_WO"
WORLD_OBJECT = "KOVA.WorldObjects.WorldObject"
CONTEXT = "KOVA.WorldObjects.WorldObjectContext"
STATE = "KOVA.WorldObjects.WorldObjectState"
ZONE_RECEIVER = "KOVA.WorldObjects.WorldObjectZoneDetectionReceiver"
TAR_MATERIAL = "Materials/MonsterTruckStadium/Tar"
PAD_MATERIAL = "Materials/MonsterTruckStadium/BoostPad"
PAD_LIGHT_MATERIAL = "Materials/MonsterTruckStadium/BoostPadLight"
RAMP_MATERIAL = "Materials/MonsterTruckStadium/JumpRamp"
JUMP_TAKE_OFF_SFX = "RXNA_Race_Boost"
JUMP_LANDING_SFX = "RXNA_Race_SignCrash"
TAR_SECONDS = 4.0

# The trucks sense zones within 15 metres of them, so the lane keeps the patch and the ramp's entrance farther than
# that from the spot the intro shows the truck on (the scene's display anchor, (0, 0, -4)), and the entrance also
# from the spawn and the pad: the truck
# starts by the tar patch in the south-west corner and, sent to the ramp in the east, crosses the pad on its way,
# which boosts it on towards the ramp, whose entrance pulls it onto its anchor from 15 metres away; the jump then throws it west over twice
# the length of its sequence (the anchor's track is stretched, the anchor scaled back), so that it lands farther
# than 15 metres from the entrance and does not jump again, on the crate at LANDING_CRATE.
TAR_PATCH = (-14, 0, -20)
BOOST_PAD = (-5.6, 0, -9.2)  # on the way from the spawn to the ramp
JUMP_RAMP = (17, 0, 8)
JUMP_YAW = -90  # facing west
BOOST_TO = (4, 0, -2)  # the pad's destination: on towards the ramp, still out of its entrance's reach
JUMP_STRETCH = 2.0
LANDING_CRATE = (-4.5, 0, 8)


def ref(path, component=None):
    return {"ref": path, "component": component} if component else {"ref": path}


def materials():
    def unlit(color):
        return {"shader": "Unlit/Color", "colors": {"_Color": list(color)}}
    return {TAR_MATERIAL: unlit((0.08, 0.06, 0.05, 1)),
            PAD_MATERIAL: unlit((0.1, 0.35, 0.9, 1)),
            PAD_LIGHT_MATERIAL: unlit((0.3, 0.95, 1.0, 1)),
            RAMP_MATERIAL: unlit((1.0, 0.85, 0.1, 1))}  # yellow: not the counter's orange


def look(name, size, material, position=(0, 0, 0), active=True):
    """A block mesh scaled to `size`, standing on `position`."""
    return node(name, position=position, scale=size, layer=VISUAL_LAYER, active=active, components=[
        {"type": "MeshFilter", "fields": {"sharedMesh": BLOCK_MESH}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}])


def world_object(path, name, position, states, extra_components=(), controllers=(), children=()):
    """A tagged world object whose context runs `states` (its first the initial one) under States/."""
    return node(name, position=position, layer=HIT_LAYER, components=[
        {"type": WORLD_OBJECT, "fields": {
            "m_WorldObjectTags": [STADIUM_TAG], "m_Context": ref(path, CONTEXT),
            "m_Controllers": list(controllers)}},
        {"type": CONTEXT, "fields": {
            "m_States": [ref(path + "/States/" + state["name"], STATE) for state in states],
            "m_InitialState": ref(path + "/States/" + states[0]["name"], STATE)}}] + list(extra_components),
        children=list(children) + [node("States", children=states)])


def zone(name, size, center):
    """A trigger box on the zone layer with the receiver that hands the truck's zone cast to its world object."""
    return node(name, layer=ZONE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"center": list(center), "size": list(size), "isTrigger": True}},
        {"type": ZONE_RECEIVER}])


def tar_patch(base):
    path = base + "TarPatch"
    idle = path + "/States/Idle"
    return world_object(path, "TarPatch", TAR_PATCH, [
        node("Idle", components=[
            {"type": STATE, "fields": {"m_MachineStateID": "IDLE",
                                       "m_WorldObjectBehaviors": [ref(idle, "KOVA.WorldObjects.SurfaceBehaviour")]}},
            {"type": "KOVA.WorldObjects.SurfaceBehaviour", "fields": {
                "m_CarStatus": "TAR", "m_StatusDuration": TAR_SECONDS}}])],
        controllers=[ref(path + "/Zone", ZONE_RECEIVER)],
        children=[look("Look", (4, 0.03, 4), TAR_MATERIAL), zone("Zone", (4, 1, 4), (0, 0.5, 0))])


def boost_pad(base):
    """A pad of three lights in a row; its hit box is met by the truck's sweep from any side."""
    path = base + "BoostPad"
    idle = path + "/States/Idle"
    lights = [look("Light%d" % index, (0.6, 0.05, 0.6), PAD_LIGHT_MATERIAL, position=(0, 0.02, z))
              for index, z in enumerate((-0.9, 0, 0.9))]
    # The destination, short of the ramp's entrance, in the pad's own frame.
    destination = (BOOST_TO[0] - BOOST_PAD[0], 0, BOOST_TO[2] - BOOST_PAD[2])
    return world_object(path, "BoostPad", BOOST_PAD, [
        node("Idle", components=[
            {"type": STATE, "fields": {"m_MachineStateID": "IDLE",
                                       "m_WorldObjectBehaviors": [ref(idle, "KOVA.WorldObjects.BoostPadBehaviour")]}},
            {"type": "KOVA.WorldObjects.BoostPadBehaviour", "fields": {
                "m_Collider": ref(path + "/Hit", "BoxCollider"),
                "_triggerFromAllDirections": True,
                "m_IsBidirectional": True,
                "m_Destination": ref(path + "/Destination", "Transform"),
                "m_OppositionDestination": ref(path + "/Destination", "Transform"),
                "m_RenderersToLightUp": [ref(path + "/Lights/Light%d" % index, "MeshRenderer") for index in range(3)],
                "m_LightUpObject": ref(path + "/Glow")}}])],
        extra_components=[
            {"type": "KOVA.WorldObjects.WorldObjectCollisionHandler", "fields": {
                "m_CastReceivers": [ref(path + "/Hit", "KOVA.WorldObjects.WorldObjectCastReceiver")]}}],
        controllers=[ref(path, "KOVA.WorldObjects.WorldObjectCollisionHandler")],
        children=[
            look("Look", (3, 0.04, 3), PAD_MATERIAL),
            node("Lights", children=lights),
            look("Glow", (0.7, 0.08, 0.7), PAD_LIGHT_MATERIAL, active=False),
            node("Hit", layer=HIT_LAYER, components=[
                # Solid, as the trucks' sweep meets what it hits (the navigation bake leaves this layer out).
                {"type": "BoxCollider", "fields": {"center": [0, 0.25, 0], "size": [3, 0.5, 3]}},
                {"type": "KOVA.WorldObjects.WorldObjectCastReceiver"}]),
            node("Destination", position=destination)])


def jump_ramp(base):
    path = base + "JumpRamp"
    idle = path + "/States/Idle"
    jump = "KOVA.WorldObjects.VehicleJumpPadBehaviour"
    shake = "RXN.StadiumScreenShakeBehaviour"
    return world_object(path, "JumpRamp", JUMP_RAMP, [
        node("Idle", components=[
            {"type": STATE, "fields": {"m_MachineStateID": "IDLE", "m_WorldObjectBehaviors": [ref(idle, jump)]}},
            {"type": jump, "fields": {
                "m_CanTriggerOnWithinZone": False,
                "m_EntranceCollider": ref(path + "/Entrance", "BoxCollider"),
                "m_CharacterAnchor": ref(path + "/Track/Anchor", "Transform"),
                "m_Timeline": ref(idle, "Director"),
                "m_NormalTimeline": "Timelines/Stadium/JumpNormal",
                "m_BoostTimeline": "Timelines/Stadium/JumpBoost",
                "m_EndCharacterState": "MOVING",
                "m_BehaviourToTriggerOnTimelineDone": ref(idle, shake),
                "m_CharacterJumpRampSFX": JUMP_TAKE_OFF_SFX,
                "m_CharacterJumpEndSFX": JUMP_LANDING_SFX,
                "m_SmokeLandingParticles": [ref(path + "/LandingArea/Smoke", "ParticleSystem")]}},
            # The landing shakes the arena.
            {"type": shake, "fields": {"m_ShakeStrength": "HIGH"}},
            {"type": "Director", "fields": {
                "m_PlayOnAwake": False, "m_WrapMode": "None", "m_PlayableAsset": "Timelines/Stadium/JumpNormal",
                "m_Bindings": [{"track": "Anchor", "object": ref(path + "/Track/Anchor")},
                               {"track": "Signals", "object": ref(idle)}]}}])],
        controllers=[ref(path + "/Entrance", ZONE_RECEIVER)],
        children=[
            zone("Entrance", (3, 1, 1), (0, 0.5, -2)),
            node("Track", scale=(1, 1, JUMP_STRETCH), children=[node("Anchor", scale=(1, 1, 1 / JUMP_STRETCH))]),
            # The ramp's look: a low kicker rising towards the far side.
            node("Visual", position=(0, 0, 0), rotation=[-12, 0, 0], children=[
                look("Kicker", (3, 0.5, 3), RAMP_MATERIAL, position=(0, -0.3, 0))]),
            node("LandingArea", position=(0, 0, 10 * JUMP_STRETCH), children=[
                node("Smoke", layer=VISUAL_LAYER, components=[{"type": "ParticleSystem", "fields": {
                    "main": {"duration": 0.6, "loop": False, "startLifetime": [0.5, 0.9], "startSpeed": [1, 3],
                             "startSize": [0.4, 0.9], "startColor": [0.8, 0.75, 0.65, 1], "playOnAwake": False,
                             "maxParticles": 40},
                    "emission": {"rateOverTime": 60}, "shape": {"shapeType": "Circle", "radius": 1.5}}}])])])


def camera_zone(base):
    """While the truck is over the ramp and in the air, a camera from the side films the jump; the landing is
    outside it again."""
    path = base + "JumpCameraZone"
    return node("JumpCameraZone", position=(11, 0, 8), layer=CAMERA_ZONE_LAYER, components=[
        {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [18, 4, 10], "isTrigger": True}},
        {"type": "KOVA.Zones.CameraZone", "fields": {
            "m_Priority": 1, "m_VirtualCamera": ref(path + "/SideCamera", "VirtualCamera"),
            "m_Collider": ref(path, "BoxCollider")}}], children=[
        node("SideCamera", position=(-4, 10, -20), rotation=[25, 0, 0], components=[
            {"type": "VirtualCamera", "fields": {"m_Priority": 0, "m_Lens": {
                "FieldOfView": 55, "NearClipPlane": 0.3, "FarClipPlane": 200}}}])])


def stunts(base=""):
    """The stunt pieces under a node "Stunts" at `base`; returns the node and the paths of its world objects, the
    ramp first (the piece a player taps to set the run off: the way there crosses the pad)."""
    here = base + "Stunts/"
    ramp = jump_ramp(here)
    ramp["transform"]["localRotation"] = [0, JUMP_YAW, 0]
    root = node("Stunts", children=[tar_patch(here), boost_pad(here), ramp, camera_zone(here)])
    return root, [here + "JumpRamp", here + "BoostPad", here + "TarPatch"]
