"""Writes the virtual-camera rig's sample scene (resources/Scenes/RigSample.json): a brain on the main
camera, a live framing camera at priority 15 that keeps a cube in the middle of the screen and listens
to shakes on channel 1, an idle camera at priority 10 riding a dolly cart round a looped path and
framing a target group, an impulse source on channel 1, a cube on a ground of tiles.
"""
import math

from .helpers import RESOURCES, Output, ref


def euler(x, y, z):
    """The engine's rotation of Euler angles in degrees (about Z, then X, then Y) as [x, y, z, w]."""
    def axis(angle, ax):
        h = math.radians(angle) / 2
        s = math.sin(h)
        return [ax[0] * s, ax[1] * s, ax[2] * s, math.cos(h)]

    def mul(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]

    q = mul(mul(axis(y, (0, 1, 0)), axis(x, (1, 0, 0))), axis(z, (0, 0, 1)))
    return [round(v, 6) for v in q]


def block(name, position, scale, material):
    return {"name": name, "transform": {"localPosition": position, "localScale": scale}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}]}


def scene():
    main = {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [0.55, 0.75, 0.95, 1],
                                      "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 200,
                                      "depth": 10}},
        {"type": "CameraBrain", "fields": {"m_DefaultBlend": {"m_Style": "EaseInOut", "m_Time": 1.5}}}]}
    sun = {"name": "Sun", "transform": {"localRotation": euler(50, -30, 0)},
           "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1}}]}
    ground = {"name": "Ground", "transform": {"localScale": [40, 1, 40]}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/TileQuad"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Grid/Tile"}]}}]}
    cube = block("Cube", [0, 0, 0], [1, 1, 1], "Materials/Grid/Piece")
    cube["children"] = [{"name": "Centre", "transform": {"localPosition": [0, 0.5, 0]}}]
    track = {"name": "Track", "transform": {"localPosition": [0, 0.25, 0]}, "components": [
        {"type": "SmoothPath", "fields": {"m_Looped": True, "m_Waypoints": [
            {"position": p} for p in ([-6, 0, -6], [6, 0, -6], [6, 0, 6], [-6, 0, 6])]}}]}
    cart = {"name": "Cart", "components": [
        {"type": "DollyCart", "fields": {"m_Path": ref("Track", "SmoothPath"), "m_Speed": 2}}],
        "children": [block("Body", [0, -0.25, 0], [0.6, 0.5, 0.9], "Materials/Grid/Decoration")]}
    targets = {"name": "Targets", "components": [{"type": "TargetGroup", "fields": {"m_Targets": [
        {"target": ref("Cube/Centre", "Transform"), "weight": 1, "radius": 0.8},
        {"target": ref("Cart", "Transform"), "weight": 0.5, "radius": 0.5}]}}]}
    live = {"name": "LiveCamera", "transform": {"localPosition": [0, 4, -8], "localRotation": euler(25, 30, 0)},
            "components": [
                {"type": "VirtualCamera", "fields": {"m_Priority": 15, "m_Follow": ref("Cube/Centre", "Transform")}},
                {"type": "FramingTransposer", "fields": {"m_ScreenX": 0.5, "m_ScreenY": 0.5, "m_CameraDistance": 8,
                                                         "m_XDamping": 0, "m_YDamping": 0, "m_ZDamping": 0}},
                {"type": "ImpulseListener", "fields": {"m_ChannelMask": 2}}]}
    idle = {"name": "IdleCamera", "components": [
        {"type": "VirtualCamera", "fields": {"m_Priority": 10, "m_Follow": ref("Cart", "Transform"),
                                             "m_LookAt": ref("Targets", "Transform")}},
        {"type": "Transposer", "fields": {"m_BindingMode": "WorldSpace", "m_FollowOffset": [0, 3, -4]}},
        {"type": "GroupComposer", "fields": {"m_MinimumFOV": 20, "m_MaximumFOV": 70}},
        {"type": "ImpulseListener", "fields": {"m_ChannelMask": 2}}]}
    shake = {"name": "Shake", "transform": {"localPosition": [0, 0.5, 0]}, "components": [
        {"type": "ImpulseSource", "fields": {"m_ImpulseDefinition": {"m_ImpulseChannel": 2}}}]}
    return {"roots": [main, sun, ground, cube, track, cart, targets, live, idle, shake]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/RigSample.json", scene())
    return out.written
