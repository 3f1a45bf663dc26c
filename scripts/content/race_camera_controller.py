"""Writes the racing mode's camera controller template
(resources/RacingMode/CameraController/Prefabs/RacingModeCameraController.json), which the racing mode
instantiates once per human player, with its materials and speed-line frames:

- the main camera with its rig brain and post-process camera, and the screen-effects camera that draws
  the vignettes (layer "UI") over the race view;
- the camera context (active from the start, stepped by the controller) with a state per camera mode:
  the normal camera, and the jump anticipation and landing cameras framed as it is (a framing body
  behind the car's follower, a group composer over a target group of the point near the car and the
  point along the track, a reset camera, the offset extension); the jump and backwards jump cameras
  with their double-jump cameras; and a plain racing camera state for every other mode; each with its
  virtual cameras and their shake listeners;
- an impulse source per player, on shake channels 1 and 2;
- the vignettes: boost speed lines (four frames) and circles, water, mud, cheese and lightning drops and
  mist, police-siren red and blue, door-impact circles; the white flash's directors.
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
                "JUMP_LANDING": "Tamsel.Racing.JumpLandingRacingCameraState"}
# The jump cameras, by state type, each with a double-jump camera.
JUMP_MODES = {"JUMP": "Tamsel.Racing.JumpRacingCameraState", "JUMP_BACKWARDS": "Tamsel.Racing.BackwardsJumpRacingState"}
# The other modes, each served by a plain racing camera state until its own camera lands.
PLAIN_MODES = ["INTRO", "INTRO_FRONT_CAR", "INTRO_BEHIND_START", "SPEED_BOOST", "AIRBORN", "CRASH", "WIN", "BOUNCE",
               "MARKETING", "VORTEX_RACE_END", "BARREL_ROLL", "KNOCKED_OUT"]
STATE_TYPES = dict(NORMAL_MODES, **JUMP_MODES, **{mode: "Tamsel.Racing.RacingCameraState" for mode in PLAIN_MODES})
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
        "m_TrackPathLookAtAheadDistance": 5, "m_LookAtOffset": [0, 0.6, 0.5]}}],
        "children": [camera, reset, {"name": "VehicleLookAt"}, {"name": "TrackPathLookAt"},
                     {"name": "LookAtGroup", "components": [{"type": "TargetGroup", "fields": {"m_Targets": [
                         {"target": ref(node + "/VehicleLookAt", "Transform"), "weight": 1, "radius": 0.6},
                         {"target": ref(node + "/TrackPathLookAt", "Transform"), "weight": 0.6, "radius": 0.6}]}}]}]}


def context():
    modes = list(NORMAL_MODES) + list(JUMP_MODES) + PLAIN_MODES
    return {"name": CONTEXT, "components": [{"type": "Tamsel.Racing.RacingCameraContext", "fields": {
        "m_States": [ref(CONTEXT + "/" + mode, STATE_TYPES[mode]) for mode in modes],
        "m_UseEngineUpdate": False, "m_StartMachineOnInitialize": False, "m_IsActive": True,
        "m_SpeedBasedFOV": {"Min": 55, "Max": 65}}}],
        "children": [normal_state(), normal_state("JUMP_ANTICIPATION", 5.5), normal_state("JUMP_LANDING", 5.0)] +
                    [jump_state(mode) for mode in JUMP_MODES] + [plain_state(mode) for mode in PLAIN_MODES]}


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
    flash = {"name": "WhiteFlash", "components": [
        {"type": "Director", "fields": {"m_PlayOnAwake": False, "m_UpdateMode": "Manual"}},
        {"type": "Tamsel.Racing.WhiteFlashVignettesHandler", "fields": {
            "m_SequenceDirector": ref(EFFECTS + "/WhiteFlash", "Director"),
            "m_AdditiveSequenceDirector": ref(EFFECTS + "/WhiteFlash", "Director")}}]}
    return {"name": EFFECTS, "transform": {"localPosition": [0, -50, 0]}, "components": [
        {"type": "Camera", "fields": {"enabled": False, "clearFlags": "Depth", "cullingMask": 32, "depth": 20,
                                      "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 10}}],
        "children": [racing, water_handler("Water", [0.8, 0.9, 1, 0.8]), water_handler("Mud", [0.7, 0.55, 0.4, 0.8]),
                     water_handler("Cheese", [1, 0.85, 0.3, 0.8]), water_handler("Lightning", [0.9, 0.9, 1, 0.9]),
                     police, door, flash]}


BADGE_PATH = "RacingMode/CameraController/Prefabs/RaceResultBadge.json"
BADGE_SEQUENCE = "Sequences/RacingMode/ResultBadge"


def result_badge():
    """The end-of-race badge the race adds to each race camera's screen effects: its sequence (with the
    banners' three signals), the place text and the time banners; the place badges' sprites are left to
    the interface's atlas."""
    def text(name, position):
        return {"name": name, "layer": 5, "transform": {"localPosition": position},
                "components": [{"type": "Tamsel.Racing.UnsupportedLanguagesSwapper"}]}
    swapper = lambda path: ref(path, "Tamsel.Racing.UnsupportedLanguagesSwapper")
    times = {"name": "Times", "layer": 5, "children": [
        {"name": "Yours", "layer": 5, "children": [text("Header", [0, 0.1, 0]), text("Time", [0, 0, 0]),
                                                   {"name": "Laurel", "layer": 5, "active": False}]},
        text("SavedHeader", [0, -0.2, 0]), text("SavedTime", [0, -0.3, 0]),
        {"name": "SavedLaurel", "layer": 5, "active": False}]}
    place = {"name": "PlaceText", "layer": 5, "transform": {"localPosition": [0, 0.3, 1]}, "components": [
        {"type": "TextMesh", "fields": {"m_FontSize": 48, "m_CharacterSize": 0.01, "m_Text": "",
                                        "m_Anchor": "MiddleCenter"}},
        {"type": "MeshRenderer"}]}
    return {"name": "ResultBadge", "layer": 5, "components": [
        {"type": "Director", "fields": {"m_PlayableAsset": {"resource": BADGE_SEQUENCE}, "m_PlayOnAwake": False,
                                        "m_UpdateMode": "Manual", "m_WrapMode": "None",
                                        "m_Bindings": [{"track": "Signals", "object": {"ref": ""}}]}},
        {"type": "Tamsel.Racing.RaceResultBadge", "fields": {
            "m_Timeline": ref("", "Director"), "m_RaceResultText": ref("PlaceText", "TextMesh"),
            "m_BestTimeParent": {"ref": "Times"}, "m_YourTimeParent": ref("Times/Yours", "Transform"),
            "m_YourTimeHeader": swapper("Times/Yours/Header"), "m_YourTimes": [swapper("Times/Yours/Time")],
            "m_YourLaurel": {"ref": "Times/Yours/Laurel"}, "m_SavedTimeHeader": swapper("Times/SavedHeader"),
            "m_SavedTime": swapper("Times/SavedTime"), "m_SavedLaurel": {"ref": "Times/SavedLaurel"}}}],
        "children": [place, times]}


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
        "m_ScreenEffectsCamera": ref(EFFECTS, "Camera")}}
    main = {"name": "MainCamera", "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.78, 0.95, 1],
                                      "cullingMask": 1, "fieldOfView": 55, "nearClipPlane": 0.1,
                                      "farClipPlane": 400, "depth": 0}},
        {"type": "CameraBrain", "fields": {"m_DefaultBlend": {"m_Style": "EaseInOut", "m_Time": 0.6}}},
        {"type": "Tamsel.Racing.Rendering.PostProcess.PostProcessCamera", "fields": {
            "m_Camera": ref("MainCamera", "Camera")}}]}
    shakes = [{"name": "Shake%d" % i, "components": [{"type": "ImpulseSource", "fields": {
        "m_ImpulseDefinition": {"m_ImpulseChannel": 1 << i}}}]} for i in (1, 2)]
    return {"name": "RacingModeCameraController", "components": [controller],
            "children": [main, context()] + shakes + [screen_effects()]}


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
    out.json(MATERIALS + "SpeedLines.json", material([1, 1, 1, 0], FRAMES % 0))
    for name, colour in (("BoostCircle", [1, 0.9, 0.5, 0]), ("Mist", [1, 1, 1, 0]), ("SirenRed", [1, 0.1, 0.1, 0]),
                         ("SirenBlue", [0.1, 0.3, 1, 0]), ("DoorCircle", [1, 1, 1, 0])):
        out.json(MATERIALS + name + ".json", material(colour))
    for i in range(SPEED_LINE_FRAMES):
        out.bytes((FRAMES % i) + ".png", speed_line_frame(i))
    return out.written
