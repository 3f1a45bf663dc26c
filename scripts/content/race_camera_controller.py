"""Writes the racing mode's camera controller template
(resources/RacingMode/CameraController/Prefabs/RacingModeCameraController.json), which the racing mode
instantiates once per human player, with its materials and speed-line frames:

- the main camera with its rig brain and post-process camera, and the screen-effects camera that draws
  the vignettes (layer "UI") over the race view;
- the camera context (active from the start, stepped by the controller) with a state per camera mode:
  the normal camera, and the jump anticipation and landing cameras framed as it is (a framing body
  behind the car's follower, a group composer over a target group of the point near the car and the
  point along the track, a reset camera, the offset extension); the jump and backwards jump cameras
  with their double-jump cameras; the boost camera framed as the normal one; the airborne camera; the
  win and bounce cameras circling the car on an orbital body; the vortex camera with its follow point and
  its second camera into the vortex; the race intro's three shots (the circle over the map through the
  map payoff camera on a closed path round the grid, the front of the car, behind the start), linked in
  that order, with the intro pan camera that shows player one the circle; the marketing camera with its
  static camera and its three buttons on touch areas of the interface camera's plane; and a plain racing camera state
  for every other mode; each with its virtual cameras and their shake listeners;
- an impulse source per player, on shake channels 1 and 2;
- the vignettes: boost speed lines (four frames) and circles, water, mud, cheese and lightning drops and
  mist, police-siren red and blue, door-impact circles; the white flashes (positive, negative and additive
  quads, each faded in and out on its material's alpha by its sequence on the flash's directors); the crash
  effect (a red quad its sequence fades in and out while the effect's object shakes); the pickup explosion and implosion and the
  splash into water, screen-space particle bursts; and the material of
  the race HUD's intro mask, whose "_Scale" shrinks from 100 to 0 to reveal the front-of-car shot.
"""
import math

from .helpers import RESOURCES, Output, png, ref

PATH = "RacingMode/CameraController/Prefabs/RacingModeCameraController.json"
MATERIALS = "Materials/RaceCamera/"
FRAMES = "Textures/RaceCamera/SpeedLines_%d"
SPEED_LINE_FRAMES = 4
FRAME_SIZE = 32
QUAD = {"resource": "Meshes/Grid/TileQuad"}
# The modes framed as the normal camera is, by state type.
NORMAL_MODES = {"NORMAL_RACING": "Tamsel.Racing.NormalRacingCameraState",
                "JUMP_ANTICIPATION": "Tamsel.Racing.JumpAnticipationRacingCameraState",
                "JUMP_LANDING": "Tamsel.Racing.JumpLandingRacingCameraState",
                "SPEED_BOOST": "Tamsel.Racing.SpeedBoostCameraState"}
# The jump cameras, by state type, each with a double-jump camera.
JUMP_MODES = {"JUMP": "Tamsel.Racing.JumpRacingCameraState", "JUMP_BACKWARDS": "Tamsel.Racing.BackwardsJumpRacingState"}
# The cameras that circle the car, by state type, with their heading rate and start angle (and, for the
# bounce, the distances ahead of and above the car).
CINEMATIC_MODES = {"WIN": ("Tamsel.Racing.WinRacingCameraState", {"m_RotationSpeed": 0.08, "m_StartAngle": 160}),
                   "BOUNCE": ("Tamsel.Racing.BounceRacingCameraState",
                              {"m_RotationSpeed": 0.0, "m_StartAngle": 0, "m_DeltaDistanceZ": 6,
                               "m_DeltaDistanceY": 2.5})}
# The other modes, each served by a plain racing camera state until its own camera lands.
PLAIN_MODES = ["CRASH", "BARREL_ROLL", "KNOCKED_OUT"]
MARKETING_DATA = "DataAssets/Cameras/MarketingCameraData"
FLASH_SEQUENCES = "Sequences/RacingMode/WhiteFlash"
CRASH_SEQUENCE = "Sequences/RacingMode/CrashEffect"
INTRO_MODES = {"INTRO": "Tamsel.Racing.IntroRacingCameraState",
               "INTRO_FRONT_CAR": "Tamsel.Racing.IntroFrontCarCameraState",
               "INTRO_BEHIND_START": "Tamsel.Racing.IntroBehindStartCameraState"}
PAN = "IntroPanCamera"
# The circle round the grid, on the ground plan (x, z) at a height, closed on its first point.
PAYOFF_RADIUS, PAYOFF_CENTRE, PAYOFF_HEIGHT = 34.0, (20.0, 20.0), 16.0
STATE_TYPES = dict(NORMAL_MODES, **JUMP_MODES, **{mode: kind for mode, (kind, _) in CINEMATIC_MODES.items()},
                   AIRBORN="Tamsel.Racing.AirbornRacingCameraState",
                   VORTEX_RACE_END="Tamsel.Racing.VortexRaceEndCameraState",
                   MARKETING="Tamsel.Racing.MarketingRacingCameraState",
                   **INTRO_MODES, **{mode: "Tamsel.Racing.RacingCameraState" for mode in PLAIN_MODES})
CONTEXT = "RacingCameraContext"
EFFECTS = "ScreenEffectsCamera"


def rotation_x(degrees):
    half = math.radians(degrees) / 2
    return [round(math.sin(half), 6), 0.0, 0.0, round(math.cos(half), 6)]


def quad(name, material, position=(0, 0, 1.0), scale=(2.0, 1.0, 1.2), active=False):
    """A vignette quad facing the screen-effects camera, hidden until shown."""
    return {"name": name, "active": active, "layer": 5,
            "transform": {"localPosition": list(position), "localRotation": rotation_x(-90), "localScale": list(scale)},
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": QUAD}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": MATERIALS + material}]}}]}


def flash_quad(name, material):
    """A full-screen quad a flash sequence fades in and out; its material is clear between flashes."""
    return quad(name, material, position=(0, 0, 0.9), scale=(2.4, 1, 1.4), active=True)


# Each flash's quad: its material's colour at full strength.
FLASH_COLOURS = {"Flash": [1, 1, 1, 0.85], "NegativeFlash": [0.05, 0.05, 0.1, 0.7],
                 "AdditiveFlash": [1, 1, 0.9, 0.5], "Crash": [0.9, 0.2, 0.1, 0.6]}
# Each flash: (track, [(time, strength)]): a quick fade in, held, then fading away.
FLASHES = {"Positive": ("Flash", [(0, 0), (0.04, 1), (0.12, 1), (0.45, 0)]),
           "Crash": ("Crash", [(0, 0), (0.05, 1), (0.5, 1), (1.2, 0)]),
           "Negative": ("NegativeFlash", [(0, 0), (0.04, 1), (0.1, 1), (0.35, 0)]),
           "Additive": ("AdditiveFlash", [(0, 0), (0.06, 1), (0.2, 1), (0.6, 0)])}


def flash_sequence(name):
    """The flash's fade on its quad's material alpha; a sequence of the main flash director also holds the
    other kind's track, kept clear, since a director's bindings go over only to tracks of the same name."""
    track, keys = FLASHES[name]
    duration = keys[-1][0]
    prefix = "" if name == "Crash" else "WhiteFlash"

    def animated(track_name, strength_keys):
        alpha = FLASH_COLOURS[track_name][3]
        curves = [{"path": "", "type": "MeshRenderer", "property": "material._Color.a",
                   "keys": [[t, v * alpha, 0, 0] for t, v in strength_keys]}]
        return {"kind": "AnimationTrack", "name": track_name, "clips": [
            {"start": 0, "duration": duration, "clip": {"name": track_name, "length": duration, "curves": curves}}]}
    tracks = [animated(track, keys)]
    main = ("Flash", "NegativeFlash")
    if track in main:
        tracks += [animated(other, [(0, 0), (duration, 0)]) for other in main if other != track]
    return {"name": prefix + name, "duration": duration, "tracks": tracks}


def burst(name, colour, speed):
    """A screen-space burst of particles round the middle of the view (outwards, or inwards for a negative
    speed), played once."""
    return {"name": name, "layer": 5, "transform": {"localPosition": [0, 0, 1.5]}, "components": [
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 0.6, "loop": False, "startLifetime": [0.3, 0.6], "startSpeed": [speed * 0.5, speed],
                     "startSize": [0.05, 0.15], "startColor": colour, "playOnAwake": False, "maxParticles": 60},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]},
            "shape": {"shapeType": "Sphere", "radius": 0.4}}}]}


def drops(name, colour):
    return {"name": name, "layer": 5, "transform": {"localPosition": [0, 0, 1.5]}, "components": [
        {"type": "ParticleSystem", "fields": {
            "main": {"duration": 1.0, "loop": True, "startLifetime": [0.4, 0.8], "startSpeed": [0.2, 0.5],
                     "startSize": [0.05, 0.12], "startColor": colour, "playOnAwake": False, "maxParticles": 40},
            "emission": {"rateOverTime": 30}, "shape": {"shapeType": "Box", "scale": [2, 1.2, 0.1]}}}]}


def water_handler(name, tint):
    return {"name": name, "components": [{"type": "Tamsel.Racing.WaterVignettesHandler", "fields": {
        "m_ParticleSystems": [ref(EFFECTS + "/" + name + "/Drops", "ParticleSystem")],
        "m_CloudsRenderers": [ref(EFFECTS + "/" + name + "/Mist", "MeshRenderer")]}}],
        "children": [drops("Drops", tint), quad("Mist", "Mist")]}


def virtual_camera(name, components=(), follow_offset=(0, 2.2, -4.5)):
    return {"name": name, "transform": {"localPosition": list(follow_offset)}, "components": [
        {"type": "VirtualCamera", "fields": {"m_Priority": 10, "m_StandbyUpdate": "Never",
                                             "m_Lens": {"FieldOfView": 55, "NearClipPlane": 0.1,
                                                        "FarClipPlane": 400}}},
        *components,
        {"type": "ImpulseListener", "fields": {"m_ChannelMask": 2}}]}


def chase_camera(name, offset=(0, 2.2, -4.5)):
    return virtual_camera(name, [
        {"type": "Transposer", "fields": {"m_BindingMode": "LockToTargetWithWorldUp", "m_FollowOffset": list(offset)}},
        {"type": "Composer", "fields": {"m_ScreenY": 0.55}}])


def plain_state(mode):
    node = CONTEXT + "/" + mode
    return {"name": mode, "components": [{"type": STATE_TYPES[mode], "fields": {
        "m_RacingCameraMode": mode, "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener")]}}],
        "children": [chase_camera("Camera")]}


def jump_state(mode):
    """A jump camera higher behind the car, and its double-jump camera further back."""
    node = CONTEXT + "/" + mode
    return {"name": mode, "components": [{"type": STATE_TYPES[mode], "fields": {
        "m_RacingCameraMode": mode, "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_DoubleJumpCam": ref(node + "/DoubleJumpCamera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener"),
                             ref(node + "/DoubleJumpCamera", "ImpulseListener")]}}],
        "children": [chase_camera("Camera", (0, 3.0, -5.5)), chase_camera("DoubleJumpCamera", (0, 4.5, -8))]}


def airborne_state():
    """A chase camera higher behind the car; its look point keeps half of the heading's rise or fall."""
    state = plain_state("AIRBORN")
    state["components"][0]["fields"]["m_VerticalDampening"] = 0.5
    state["children"] = [chase_camera("Camera", (0, 3.2, -5.5))]
    return state


def cinematic_state(mode):
    """A camera on an orbital body round the car's follow anchor, turning at the state's rate."""
    kind, values = CINEMATIC_MODES[mode]
    node = CONTEXT + "/" + mode
    camera = virtual_camera("Camera", [
        {"type": "OrbitalTransposer", "fields": {"m_FollowOffset": [0, 1.6, -5],
                                                 "m_XAxis": {"m_MaxSpeed": 300, "m_Wrap": True}}},
        {"type": "Composer", "fields": {"m_ScreenY": 0.5}}])
    return {"name": mode, "components": [{"type": kind, "fields": dict({
        "m_RacingCameraMode": mode, "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener")]}, **values)}],
        "children": [camera]}


def vortex_state():
    """A camera following a point that rises with the car up the end piece, and the camera into the vortex
    (placed at the end piece's "VortexCameraAnchor" when it has one)."""
    node = CONTEXT + "/VORTEX_RACE_END"
    camera = virtual_camera("Camera", [
        {"type": "Transposer", "fields": {"m_BindingMode": "LockToTarget", "m_FollowOffset": [0, 1.5, -6]}},
        {"type": "Composer", "fields": {"m_ScreenY": 0.5}}])
    vortex = virtual_camera("VortexCamera", [])
    return {"name": "VORTEX_RACE_END", "components": [{"type": STATE_TYPES["VORTEX_RACE_END"], "fields": {
        "m_RacingCameraMode": "VORTEX_RACE_END", "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener"), ref(node + "/VortexCamera", "ImpulseListener")],
        "m_Follow": ref(node + "/Follow", "Transform"), "m_CameraFollowOffsetRange": {"Min": -8, "Max": -3},
        "m_VortexCamera": ref(node + "/VortexCamera", "VirtualCamera")}}],
        "children": [camera, vortex, {"name": "Follow"}]}


def payoff_points():
    """Four cubic segments round the grid (a circle's usual handles), back to where they start."""
    k = 0.5523 * PAYOFF_RADIUS
    cx, cz = PAYOFF_CENTRE
    quarter = [((1, 0), (0, 1)), ((0, 1), (-1, 0)), ((-1, 0), (0, -1)), ((0, -1), (1, 0))]
    points = []
    for (ax, az), (bx, bz) in quarter:
        start = (cx + ax * PAYOFF_RADIUS, cz + az * PAYOFF_RADIUS)
        end = (cx + bx * PAYOFF_RADIUS, cz + bz * PAYOFF_RADIUS)
        if not points:
            points.append([start[0], PAYOFF_HEIGHT, start[1]])
        points += [[start[0] + bx * k, PAYOFF_HEIGHT, start[1] + bz * k],
                   [end[0] + ax * k, PAYOFF_HEIGHT, end[1] + az * k], [end[0], PAYOFF_HEIGHT, end[1]]]
    return [[round(v, 4) for v in p] for p in points]


def intro_states():
    node = CONTEXT + "/INTRO"
    payoff = node + "/MapPayoff"
    payoff_camera = virtual_camera("Camera", [{"type": "Composer", "fields": {"m_ScreenY": 0.5}}])
    payoff_camera["components"][0]["fields"].update({"m_Follow": ref(payoff + "/FollowTarget", "Transform"),
                                                       "m_LookAt": ref(payoff + "/CurrentLookAt", "Transform")})
    payoff_camera["components"][1:1] = [{"type": "Transposer", "fields": {"m_FollowOffset": [0, 0, 0]}}]
    circle = {"name": "INTRO", "components": [{"type": INTRO_MODES["INTRO"], "fields": {
        "m_RacingCameraMode": "INTRO", "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener")],
        "m_NextState": ref(CONTEXT + "/INTRO_FRONT_CAR", INTRO_MODES["INTRO_FRONT_CAR"]),
        "m_TimeToNextIntroState": 3, "m_MapPayoffCamera": ref(payoff, "Tamsel.Racing.MapPayoffCamera"),
        "m_FollowTarget": ref(payoff + "/FollowTarget", "Transform"), "m_LookAtTarget": ref(node + "/LookAt", "Transform"),
        "m_MainCamera": ref("MainCamera", "CameraBrain"), "m_PanCamera": ref(PAN, "CameraBrain")}}],
        "children": [chase_camera("Camera", (0, 0, 0)), {"name": "LookAt"}, {
            "name": "MapPayoff", "components": [
                {"type": "Tamsel.Curves.BezierPath", "fields": {"Points": payoff_points(), "CurveDefinition": "Distance",
                                                                "PointDistance": 0.5}},
                {"type": "Tamsel.Racing.MapPayoffCamera", "fields": {
                    "m_Camera": ref(payoff + "/Camera", "VirtualCamera"),
                    "m_FollowTarget": ref(payoff + "/FollowTarget", "Transform"),
                    "m_CurrentLookAtTarget": ref(payoff + "/CurrentLookAt", "Transform"),
                    "m_FirstLookAtTarget": ref(payoff + "/FirstLookAt", "Transform"),
                    "m_SecondLookAtTarget": ref(payoff + "/SecondLookAt", "Transform"),
                    "m_FollowTargetBezier": ref(payoff, "Tamsel.Curves.BezierPath"),
                    "m_CameraVelocity": 18,
                    "m_LookAtTransitions": [
                        {"StartRatio": 0.1, "EndRatio": 0.45, "StartTarget": ref(payoff + "/FirstLookAt", "Transform"),
                         "EndTarget": ref(payoff + "/SecondLookAt", "Transform")},
                        {"StartRatio": 0.6, "EndRatio": 0.95, "StartTarget": ref(payoff + "/SecondLookAt", "Transform"),
                         "EndTarget": ref(payoff + "/FirstLookAt", "Transform")}],
                    "m_LookAtEaseType": "InOutSine"}}],
            "children": [payoff_camera, {"name": "FollowTarget"}, {"name": "CurrentLookAt"}, {"name": "FirstLookAt"},
                         {"name": "SecondLookAt"}]}]}
    front_node = CONTEXT + "/INTRO_FRONT_CAR"
    front = {"name": "INTRO_FRONT_CAR", "components": [{"type": INTRO_MODES["INTRO_FRONT_CAR"], "fields": {
        "m_RacingCameraMode": "INTRO_FRONT_CAR", "m_VirtualCamera": ref(front_node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(front_node + "/Camera", "ImpulseListener")],
        "m_NextState": ref(CONTEXT + "/INTRO_BEHIND_START", INTRO_MODES["INTRO_BEHIND_START"]),
        "m_TimeToNextIntroState": 4, "m_MainCamera": ref("MainCamera", "Camera"), "m_PanCamera": ref(PAN, "Camera")}}],
        "children": [chase_camera("Camera", (0, 0, 0))]}
    behind_node = CONTEXT + "/INTRO_BEHIND_START"
    behind = {"name": "INTRO_BEHIND_START", "components": [{"type": INTRO_MODES["INTRO_BEHIND_START"], "fields": {
        "m_RacingCameraMode": "INTRO_BEHIND_START", "m_VirtualCamera": ref(behind_node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(behind_node + "/Camera", "ImpulseListener")]}}],
        "children": [virtual_camera("Camera")]}
    return [circle, front, behind]


def touch_button(name, position, size=(1.2, 0.8), children=(), button=True):
    """A touch area of the interface camera's plane (layer "UI"), with the button it fires when it has one."""
    components = ([{"type": "Tamsel.UI.UIButton"}] if button else []) + [
        {"type": "BoxCollider2D", "fields": {"size": list(size)}}]
    return {"name": name, "layer": 5, "transform": {"localPosition": list(position)}, "components": components,
            "children": list(children)}


def marketing_state():
    """The free camera: its virtual camera moves to the car poses under the car's anchor, its static camera to
    the world poses; both idle until the operator's buttons enter the state. The buttons are touch areas along
    the bottom of the interface camera's view: the toggle at the player's left edge, the two pose buttons
    either side of the middle of the player's view (the state moves both areas into place)."""
    state = plain_state("MARKETING")
    node = CONTEXT + "/MARKETING"
    buttons = node + "/MarketingButtons"
    state["components"][0]["fields"].update({
        "m_StaticCamera": ref(node + "/StaticCamera", "VirtualCamera"), "m_CameraData": {"resource": MARKETING_DATA},
        # Both of the state's cameras hear only their own player's shakes.
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener"), ref(node + "/StaticCamera", "ImpulseListener")],
        "m_SpeedBasedFOV": {"Min": 80, "Max": 60},
        "m_ToggleStateButton": ref(buttons + "/BottomLeft", "Tamsel.UI.UIButton"),
        "m_ToggleStaticCameraButton": ref(buttons + "/BottomMiddle/StaticPoses", "Tamsel.UI.UIButton"),
        "m_ToggleCarCameraButton": ref(buttons + "/BottomMiddle/CarPoses", "Tamsel.UI.UIButton"),
        "m_BottomLeftButton": ref(buttons + "/BottomLeft", "BoxCollider2D"),
        "m_BottomMiddleButton": ref(buttons + "/BottomMiddle", "BoxCollider2D"),
        "m_ButtonRect": [0, 0, 1.2, 0.8],
        "m_NextState": ref(CONTEXT + "/NORMAL_RACING", STATE_TYPES["NORMAL_RACING"])})
    state["children"].append(virtual_camera("StaticCamera"))
    state["children"].append({"name": "MarketingButtons", "layer": 5, "children": [
        touch_button("BottomLeft", (-4.0, -2.6, 0)),
        touch_button("BottomMiddle", (0, -2.6, 0.1), size=(2.6, 0.4), button=False, children=[
            touch_button("StaticPoses", (-0.7, 0, -0.1)), touch_button("CarPoses", (0.7, 0, -0.1))])]})
    return state


def marketing_data():
    """Two poses over the test track and two round the car."""
    def pose(position, euler, fov, local=False):
        key = "Local" if local else "World"
        return {key + "Position": list(position), key + "Rotation": list(euler), "FOV": fov}
    return {"type": "Tamsel.Racing.MarketingCameraData", "fields": {
        "m_StaticData": [pose((20, 18, -6), (35, 0, 0), 50), pose((-4, 9, 20), (20, 90, 0), 60)],
        "m_CarData": [pose((0, 1.2, -3.5), (10, 0, 0), 65, True), pose((2.5, 0.6, 1.5), (5, -120, 0), 55, True)]}}


def normal_state(mode="NORMAL_RACING", distance=4.5):
    node = CONTEXT + "/" + mode
    framing = {"type": "FramingTransposer", "fields": {"m_ScreenX": 0.5, "m_ScreenY": 0.62, "m_CameraDistance": distance,
                                                       "m_XDamping": 0.3, "m_YDamping": 0.5, "m_ZDamping": 0.4}}
    composer = {"type": "GroupComposer", "fields": {"m_GroupFramingSize": 0.35, "m_AdjustmentMode": "ZoomOnly",
                                                    "m_MinimumFOV": 55, "m_MaximumFOV": 55}}
    group = ref(node + "/LookAtGroup", "Transform")
    camera = virtual_camera("Camera", [framing, composer,
                                       {"type": "Tamsel.Racing.Cameras.TRCameraOffsetExtension", "fields": {}}])
    camera["components"][0]["fields"]["m_LookAt"] = group
    reset = virtual_camera("ResetCamera", [dict(framing, fields=dict(framing["fields"], m_XDamping=0, m_YDamping=0,
                                                                     m_ZDamping=0)), composer])
    reset["components"][0]["fields"]["m_LookAt"] = group
    return {"name": mode, "components": [{"type": STATE_TYPES[mode], "fields": {
        "m_RacingCameraMode": mode, "m_VirtualCamera": ref(node + "/Camera", "VirtualCamera"),
        "m_ShakeListeners": [ref(node + "/Camera", "ImpulseListener"), ref(node + "/ResetCamera", "ImpulseListener")],
        "m_CameraOffsetExtension": ref(node + "/Camera", "Tamsel.Racing.Cameras.TRCameraOffsetExtension"),
        "m_LookAheadTime": 3, "m_ResetCamera": ref(node + "/ResetCamera", "VirtualCamera"),
        "m_LookAtTargetGroup": ref(node + "/LookAtGroup", "TargetGroup"),
        "m_VehicleLookAt": ref(node + "/VehicleLookAt", "Transform"),
        "m_TrackPathLookAt": ref(node + "/TrackPathLookAt", "Transform"),
        "m_TrackPathLookAtAheadDistance": 5, "m_LookAtOffset": [0, 0.6, 0.5],
        # A half of a two-player screen is as high as the whole screen: the camera follows as far behind as on
        # a whole screen, so the car shows as large, and its picture is centred on the half.
        "m_MultiplayerCameraScreenY": 0.6, "m_MultiplayerCameraDistance": distance}}],
        "children": [camera, reset, {"name": "VehicleLookAt"}, {"name": "TrackPathLookAt"},
                     {"name": "LookAtGroup", "components": [{"type": "TargetGroup", "fields": {"m_Targets": [
                         {"target": ref(node + "/VehicleLookAt", "Transform"), "weight": 1, "radius": 0.6},
                         {"target": ref(node + "/TrackPathLookAt", "Transform"), "weight": 0.6, "radius": 0.6}]}}]}]}


def context():
    modes = (list(NORMAL_MODES) + list(JUMP_MODES) + list(CINEMATIC_MODES) + ["AIRBORN", "VORTEX_RACE_END"] +
             list(INTRO_MODES) + ["MARKETING"] + PLAIN_MODES)
    return {"name": CONTEXT, "components": [{"type": "Tamsel.Racing.RacingCameraContext", "fields": {
        "m_States": [ref(CONTEXT + "/" + mode, STATE_TYPES[mode]) for mode in modes],
        "m_UseEngineUpdate": False, "m_StartMachineOnInitialize": False, "m_IsActive": True,
        "m_SpeedBasedFOV": {"Min": 55, "Max": 65}}}],
        "children": [normal_state(), normal_state("JUMP_ANTICIPATION", 5.5), normal_state("JUMP_LANDING", 5.0),
                     normal_state("SPEED_BOOST", 3.8)] +
                    [jump_state(mode) for mode in JUMP_MODES] + [cinematic_state(mode) for mode in CINEMATIC_MODES] +
                    [airborne_state(), vortex_state()] + intro_states() + [marketing_state()] + [plain_state(mode) for mode in PLAIN_MODES]}


def screen_effects():
    racing = {"name": "Boost", "components": [{"type": "Tamsel.Racing.RacingVignettesHandler", "fields": {
        "m_BoostVignette": ref(EFFECTS + "/Boost/SpeedLines", "MeshRenderer"),
        "m_CircleVignettes": [ref(EFFECTS + "/Boost/Circle%d" % i, "MeshRenderer") for i in range(2)],
        "m_AnimatedTexturesPool": [{"resource": FRAMES % i} for i in range(SPEED_LINE_FRAMES)],
        "m_SpeedLinesTimePerFrame": 0.05}}],
        "children": [quad("SpeedLines", "SpeedLines")] + [quad("Circle%d" % i, "BoostCircle", scale=(0.1, 1, 0.1))
                                                          for i in range(2)]}
    police = {"name": "PoliceSiren", "components": [{"type": "Tamsel.Racing.PoliceSirenVignettesHandler", "fields": {
        "m_RedMeshRenderer": ref(EFFECTS + "/PoliceSiren/Red", "MeshRenderer"),
        "m_BlueMeshRenderer": ref(EFFECTS + "/PoliceSiren/Blue", "MeshRenderer")}}],
        "children": [quad("Red", "SirenRed", position=(-0.5, 0, 1)), quad("Blue", "SirenBlue", position=(0.5, 0, 1))]}
    door = {"name": "DoorImpact", "components": [{"type": "Tamsel.Racing.DoorImpactVignettesHandler", "fields": {
        "m_CircleVignettes": [ref(EFFECTS + "/DoorImpact/Circle%d" % i, "MeshRenderer") for i in range(3)]}}],
        "children": [quad("Circle%d" % i, "DoorCircle", scale=(0.1, 1, 0.1)) for i in range(3)]}
    flash_node = EFFECTS + "/WhiteFlash"
    bound = lambda name: {"track": name, "object": ref(flash_node + "/" + name, "Transform")}
    flash = {"name": "WhiteFlash", "components": [
        {"type": "Director", "fields": {"m_PlayableAsset": {"resource": FLASH_SEQUENCES + "Positive"},
                                        "m_PlayOnAwake": False, "m_UpdateMode": "Manual", "m_WrapMode": "None",
                                        "m_Bindings": [bound("Flash"), bound("NegativeFlash")]}},
        {"type": "Tamsel.Racing.WhiteFlashVignettesHandler", "fields": {
            "m_SequenceDirector": ref(flash_node, "Director"),
            "m_AdditiveSequenceDirector": ref(flash_node + "/Additive", "Director"),
            "m_PositiveFlashAsset": {"resource": FLASH_SEQUENCES + "Positive"},
            "m_NegativeFlashAsset": {"resource": FLASH_SEQUENCES + "Negative"},
            "m_AdditiveFlashAsset": {"resource": FLASH_SEQUENCES + "Additive"}}}],
        "children": [flash_quad("Flash", "WhiteFlash"), flash_quad("NegativeFlash", "NegativeFlash"),
                     {"name": "Additive", "layer": 5, "components": [
                         {"type": "Director", "fields": {"m_PlayableAsset": {"resource": FLASH_SEQUENCES + "Additive"},
                                                         "m_PlayOnAwake": False, "m_UpdateMode": "Manual",
                                                         "m_WrapMode": "None",
                                                         "m_Bindings": [bound("AdditiveFlash")]}}]},
                     flash_quad("AdditiveFlash", "AdditiveFlash")]}
    crash_node = EFFECTS + "/CrashEffect"
    crash = {"name": "CrashEffect", "layer": 5, "components": [
        {"type": "Director", "fields": {"m_PlayableAsset": {"resource": CRASH_SEQUENCE},
                                        "m_PlayOnAwake": False, "m_UpdateMode": "Manual", "m_WrapMode": "None",
                                        "m_Bindings": [{"track": "Crash", "object": ref(crash_node + "/Crash",
                                                                                        "Transform")}]}},
        {"type": "Tamsel.Racing.Cameras.CrashEffect", "fields": {
            "m_Timeline": ref(crash_node, "Director"), "m_ShakeStrength": [0.08, 0.08, 0], "m_ShakeVibrato": 14,
            "m_EaseType": "InOutQuint"}}],
        "children": [flash_quad("Crash", "CrashFlash")]}
    return {"name": EFFECTS, "transform": {"localPosition": [0, -50, 0]}, "components": [
        {"type": "Camera", "fields": {"enabled": False, "clearFlags": "Depth", "cullingMask": 32, "depth": 20,
                                      "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 10}}],
        "children": [racing, water_handler("Water", [0.8, 0.9, 1, 0.8]), water_handler("Mud", [0.7, 0.55, 0.4, 0.8]),
                     water_handler("Cheese", [1, 0.85, 0.3, 0.8]), water_handler("Lightning", [0.9, 0.9, 1, 0.9]),
                     police, door, flash, crash, burst("PickupExplosion", [1, 0.8, 0.2, 1], 4.0),
                     burst("PickupImplosion", [0.6, 0.3, 1, 1], -3.0), burst("EnterWaterSplash", [0.5, 0.75, 1, 0.9], 2.5)]}


BADGE_PATH = "RacingMode/CameraController/Prefabs/RaceResultBadge.json"
BADGE_SEQUENCE = "Sequences/RacingMode/ResultBadge"


def result_badge():
    """The end-of-race badge the race adds to each race camera's screen effects: its sequence (with the
    banners' three signals), the place badge (a sprite of the badge atlas) and text, and the time
    banners."""
    def text(path, position, size):
        """A banner text: the swapper shows it through the mesh text on the same object, `size` units high
        (a mesh text lays out ten font pixels to its local unit, drawn here at 48 pixels)."""
        scale = size / 4.8
        return {"name": path.rsplit("/", 1)[-1], "layer": 5,
                "transform": {"localPosition": position, "localScale": [scale, scale, scale]},
                "components": [{"type": "MeshText", "fields": {
                    "m_Text": "", "m_FontSize": 48, "m_Alignment": "MiddleCenter", "m_WordWrapping": False,
                    "m_RectSize": [60, 8]}},
                    {"type": "Tamsel.Racing.UnsupportedLanguagesSwapper", "fields": {
                        "m_MeshText": ref(path, "MeshText")}}]}
    swapper = lambda path: ref(path, "Tamsel.Racing.UnsupportedLanguagesSwapper")
    # The banners stand in front of the camera beside the place badge, as far from it as the badge.
    times = {"name": "Times", "layer": 5, "transform": {"localPosition": [0, 0, 1]}, "children": [
        {"name": "Yours", "layer": 5, "children": [text("Times/Yours/Header", [0, 0.02, 0], 0.05),
                                                   text("Times/Yours/Time", [0, -0.05, 0], 0.07),
                                                   {"name": "Laurel", "layer": 5, "active": False}]},
        text("Times/SavedHeader", [0, -0.15, 0], 0.05), text("Times/SavedTime", [0, -0.22, 0], 0.07),
        {"name": "SavedLaurel", "layer": 5, "active": False}]}
    place = {"name": "PlaceText", "layer": 5, "transform": {"localPosition": [0, 0.3, 1]}, "components": [
        {"type": "TextMesh", "fields": {"m_FontSize": 48, "m_CharacterSize": 0.01, "m_Text": "",
                                        "m_Anchor": "MiddleCenter"}},
        {"type": "MeshRenderer", "fields": {"enabled": False}}]}
    # The place badge and text draw nothing until the badge is shown at the race's end (which turns on the
    # one that tells the place).
    badge = {"name": "PlaceBadge", "layer": 5, "transform": {"localPosition": [0, 0.3, 1],
                                                              "localScale": [0.004, 0.004, 0.004]},
             "components": [{"type": "Tamsel.Sprites.TamselSprite", "fields": {
                 "_atlasData": {"resource": "UI/Atlases/RaceResultBadge"}, "_currentSprite": "UI_FirstPlaceBadge"}},
                 {"type": "MeshRenderer", "fields": {"enabled": False}}]}
    return {"name": "ResultBadge", "layer": 5, "components": [
        {"type": "Director", "fields": {"m_PlayableAsset": {"resource": BADGE_SEQUENCE}, "m_PlayOnAwake": False,
                                        "m_UpdateMode": "Manual", "m_WrapMode": "None",
                                        "m_Bindings": [{"track": "Signals", "object": {"ref": ""}}]}},
        {"type": "Tamsel.Racing.RaceResultBadge", "fields": {
            "m_Timeline": ref("", "Director"),
            "m_RaceResultSprite": ref("PlaceBadge", "Tamsel.Sprites.TamselSprite"),
            "m_RaceResultText": ref("PlaceText", "TextMesh"),
            "m_BestTimeParent": {"ref": "Times"}, "m_YourTimeParent": ref("Times/Yours", "Transform"),
            "m_YourTimeHeader": swapper("Times/Yours/Header"), "m_YourTimes": [swapper("Times/Yours/Time")],
            "m_YourLaurel": {"ref": "Times/Yours/Laurel"}, "m_SavedTimeHeader": swapper("Times/SavedHeader"),
            "m_SavedTime": swapper("Times/SavedTime"), "m_SavedLaurel": {"ref": "Times/SavedLaurel"}}}],
        "children": [badge, place, times]}


def badge_sequence():
    return {"name": "ResultBadge", "duration": 3.5, "tracks": [{"kind": "SignalTrack", "name": "Signals", "markers": [
        {"time": 0.5, "name": "OnTimeShow"}, {"time": 2.5, "name": "OnTimeHide"},
        {"time": 3.0, "name": "OnPositionOut"}]}]}


def template():
    controller = {"type": "Tamsel.Racing.RacingModeCameraController", "fields": {
        "m_MainCamera": ref("MainCamera", "Camera"), "m_ViewRig": ref("MainCamera", "CameraBrain"),
        "m_PostProcessCamera": ref("MainCamera", "Tamsel.Racing.Rendering.PostProcess.PostProcessCamera"),
        "m_RacingCameraContext": ref(CONTEXT, "Tamsel.Racing.RacingCameraContext"),
        "m_ShakeSources": [ref("Shake%d" % i, "ImpulseSource") for i in (1, 2)],
        "m_RacingVignettesHandler": ref(EFFECTS + "/Boost", "Tamsel.Racing.RacingVignettesHandler"),
        "m_WaterVignettesHandler": ref(EFFECTS + "/Water", "Tamsel.Racing.WaterVignettesHandler"),
        "m_MudVignettesHandler": ref(EFFECTS + "/Mud", "Tamsel.Racing.WaterVignettesHandler"),
        "m_CheeseVignettesHandler": ref(EFFECTS + "/Cheese", "Tamsel.Racing.WaterVignettesHandler"),
        "_lightningVignettesHandler": ref(EFFECTS + "/Lightning", "Tamsel.Racing.WaterVignettesHandler"),
        "m_PoliceSirenVignettesHandler": ref(EFFECTS + "/PoliceSiren", "Tamsel.Racing.PoliceSirenVignettesHandler"),
        "m_DoorImpactVignettesHandler": ref(EFFECTS + "/DoorImpact", "Tamsel.Racing.DoorImpactVignettesHandler"),
        "m_WhiteFlashVignettesHandler": ref(EFFECTS + "/WhiteFlash", "Tamsel.Racing.WhiteFlashVignettesHandler"),
        "m_CrashEffect": ref(EFFECTS + "/CrashEffect", "Tamsel.Racing.Cameras.CrashEffect"),
        "m_PickupExplosion": ref(EFFECTS + "/PickupExplosion", "ParticleSystem"),
        "m_PickupImplosion": ref(EFFECTS + "/PickupImplosion", "ParticleSystem"),
        "m_EnterWaterSplash": ref(EFFECTS + "/EnterWaterSplash", "ParticleSystem"),
        "m_ScreenEffectsCamera": ref(EFFECTS, "Camera")}}
    main = {"name": "MainCamera", "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.78, 0.95, 1],
                                      "cullingMask": 1, "fieldOfView": 55, "nearClipPlane": 0.1,
                                      "farClipPlane": 400, "depth": 0}},
        {"type": "CameraBrain", "fields": {"m_DefaultBlend": {"m_Style": "EaseInOut", "m_Time": 0.6}}},
        {"type": "Tamsel.Racing.Rendering.PostProcess.PostProcessCamera", "fields": {
            "m_Camera": ref("MainCamera", "Camera")}}]}
    # Shows player one the intro's circle while the main camera is off; off after the reveal.
    pan = {"name": PAN, "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.78, 0.95, 1],
                                      "cullingMask": 1, "fieldOfView": 55, "nearClipPlane": 0.1,
                                      "farClipPlane": 400, "depth": 1}},
        {"type": "CameraBrain", "fields": {"m_DefaultBlend": {"m_Style": "Cut", "m_Time": 0}}}]}
    shakes = [{"name": "Shake%d" % i, "components": [{"type": "ImpulseSource", "fields": {
        "m_ImpulseDefinition": {"m_ImpulseChannel": 1 << i}}}]} for i in (1, 2)]
    return {"name": "RacingModeCameraController", "components": [controller],
            "children": [main, pan, context()] + shakes + [screen_effects()]}


def clear(colour):
    """The colour with no alpha: a flash's material between flashes."""
    return colour[:3] + [0]


def material(colour, texture=None):
    document = {"shader": "Unlit/Transparent", "colors": {"_Color": colour, "_TintColor": colour}}
    if texture:
        document["textures"] = {"_MainTex": {"resource": texture, "scale": [1, 1]}}
    return document


def speed_line_frame(index):
    """Streaks from the edges toward the middle, turned a quarter step a frame."""
    centre = (FRAME_SIZE - 1) / 2.0

    def pixel(x, y):
        dx, dy = x - centre, y - centre
        distance = math.hypot(dx, dy)
        angle = math.atan2(dy, dx) + index * math.pi / (8 * SPEED_LINE_FRAMES)
        streak = math.cos(angle * 12) > 0.7 and distance > FRAME_SIZE * 0.3
        return (255, 255, 255, 200 if streak else 0)
    return png(FRAME_SIZE, FRAME_SIZE, pixel)


def write(root=RESOURCES):
    out = Output(root)
    out.json(PATH, template())
    out.json(BADGE_PATH, result_badge())
    out.json(BADGE_SEQUENCE + ".json", badge_sequence())
    for name in FLASHES:
        path = CRASH_SEQUENCE if name == "Crash" else FLASH_SEQUENCES + name
        out.json(path + ".json", flash_sequence(name))
    out.json(MATERIALS + "SpeedLines.json", material([1, 1, 1, 0], FRAMES % 0))
    for name, colour in (("BoostCircle", [1, 0.9, 0.5, 0]), ("Mist", [1, 1, 1, 0]), ("SirenRed", [1, 0.1, 0.1, 0]),
                         ("SirenBlue", [0.1, 0.3, 1, 0]), ("DoorCircle", [1, 1, 1, 0]),
                         ("WhiteFlash", clear(FLASH_COLOURS["Flash"])),
                         ("NegativeFlash", clear(FLASH_COLOURS["NegativeFlash"])),
                         ("AdditiveFlash", clear(FLASH_COLOURS["AdditiveFlash"])),
                         ("CrashFlash", clear(FLASH_COLOURS["Crash"]))):
        out.json(MATERIALS + name + ".json", material(colour))
    out.json(MARKETING_DATA + ".json", marketing_data())
    out.json(MATERIALS + "IntroScaleMask.json", {"shader": "RaceCamera/IntroScaleMask",
                                                 "colors": {"_Color": [1, 1, 1, 1]}, "floats": {"_Scale": 100}})
    for i in range(SPEED_LINE_FRAMES):
        out.bytes((FRAMES % i) + ".png", speed_line_frame(i))
    return out.written
