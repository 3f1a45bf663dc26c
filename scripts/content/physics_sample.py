"""Writes the rigid-body sample scene (resources/Scenes/PhysicsSample.json) and its materials: a ground
plane, a stack of three boxes, a kinematic platform sliding under a box it carries, and a kinematic
capsule driven into a resting box, all seen from one camera.
"""
from .helpers import RESOURCES, Output
from .rig_sample import euler

STACK = "Materials/Physics/Stack"
PUSHED = "Materials/Physics/Pushed"
KINEMATIC = "Materials/Physics/Kinematic"


def material(color):
    return {"shader": "Unlit/Color", "colors": {"_Color": color}}


def visual(name, position, scale, material_path):
    """A block mesh (its pivot at the bottom centre) as a child that draws its parent."""
    return {"name": name, "transform": {"localPosition": position, "localScale": scale}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material_path}]}}]}


def box(name, position, material_path, size=(1, 1, 1), kinematic=False, mover=None):
    """A body whose transform sits at the bottom centre of its box."""
    components = [
        {"type": "BoxCollider", "fields": {"center": [0, size[1] / 2, 0], "size": list(size)}},
        {"type": "Rigidbody", "fields": {"mass": 1, "isKinematic": kinematic}}]
    if mover:
        components.append({"type": "KinematicMover", "fields": mover})
    return {"name": name, "transform": {"localPosition": position}, "components": components,
            "children": [visual("Visual", [0, 0, 0], list(size), material_path)]}


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera",
              "transform": {"localPosition": [0, 6, -13], "localRotation": euler(22, 0, 0)},
              "components": [{"type": "Camera", "fields": {
                  "clearFlags": "SolidColor", "backgroundColor": [0.55, 0.75, 0.95, 1], "fieldOfView": 60,
                  "nearClipPlane": 0.3, "farClipPlane": 200}}]}
    sun = {"name": "Sun", "transform": {"localRotation": euler(50, -30, 0)},
           "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 1}}]}
    ground = {"name": "Ground", "transform": {"localScale": [40, 1, 40]}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/TileQuad"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Grid/Tile"}]}},
        {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [1, 1, 1]}}]}
    stack = [box("Stack%d" % (i + 1), [-5, i, 0], STACK) for i in range(3)]
    platform = box("Platform", [0, 0, 2], KINEMATIC, size=(2, 0.25, 2), kinematic=True,
                   mover={"m_Velocity": [0.4, 0, 0], "m_Duration": 10})
    rider = box("Rider", [0, 0.25, 2], STACK, size=(0.8, 0.8, 0.8))
    target = box("Target", [4, 0, 0], PUSHED)
    capsule = {"name": "Capsule", "transform": {"localPosition": [1, 1, 0]}, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2}},
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        {"type": "KinematicMover", "fields": {"m_Velocity": [2, 0, 0], "m_Duration": 2.5}}],
        "children": [visual("Visual", [0, -1, 0], [1, 2, 1], KINEMATIC)]}
    return {"roots": [camera, sun, ground] + stack + [platform, rider, target, capsule]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(STACK + ".json", material([0.85, 0.2, 0.15, 1]))
    out.json(PUSHED + ".json", material([0.95, 0.85, 0.1, 1]))
    out.json(KINEMATIC + ".json", material([0.2, 0.3, 0.85, 1]))
    out.json("Scenes/PhysicsSample.json", scene())
    return out.written
