"""Writes the visibility sample scene (resources/Scenes/VisibilitySample.json): the camera "GameplayCamera"
riding a dolly cart backwards along a straight path while it looks at a level-of-detail group of three
levels (transition heights 0.6, 0.3 and 0.1; a red, a green and a blue block), and a field of 100 culling
spheres (10 by 10 around the path, radii 0.5 to 1.5) in the distance bands 10, 20 and 40 from the camera,
driven by the app's VisibilitySample component.
"""
from .helpers import RESOURCES, Output, ref

LEVELS = ((0.6, "Materials/Samples/RedCube"), (0.3, "Materials/Samples/PlainGreen"),
          (0.1, "Materials/Samples/BlueCube"))
BLOCK = 2.0  # the blocks' side: the group's size
PATH_START, PATH_END = -2.0, -40.0  # the camera's z along the path
CART_SPEED = 2.0  # units a second


def level_block(index, material):
    return {"name": "Level%d" % index, "transform": {"localPosition": [0, 0, 0],
                                                    "localScale": [BLOCK, BLOCK, BLOCK]},
            "components": [
                {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}}]}


def spheres():
    out = []
    for row in range(10):
        for column in range(10):
            index = row * 10 + column
            radius = 0.5 + (index % 3) * 0.5
            out.append({"name": "Sphere%02d" % index, "transform": {
                "localPosition": [column * 5.0 - 22.5, 1.0, row * -5.0], "localScale": [radius, radius, radius]}})
    return out


def scene():
    path = {"name": "CameraPath", "components": [
        {"type": "SmoothPath", "fields": {"m_Looped": False, "m_Waypoints": [
            {"position": [0, 1.5, PATH_START]}, {"position": [0, 1.5, PATH_END]}]}}]}
    cart = {"name": "CameraCart", "components": [
        {"type": "DollyCart", "fields": {"m_Path": ref("CameraPath", "SmoothPath"), "m_Speed": CART_SPEED}}],
        "children": [{"name": "GameplayCamera", "tag": "MainCamera",
                      "transform": {"localRotation": [0, 1, 0, 0]},  # turned round: it looks back along the path
                      "components": [{"type": "Camera", "fields": {
                          "clearFlags": "SolidColor", "backgroundColor": [0.15, 0.15, 0.15, 1], "fieldOfView": 60,
                          "nearClipPlane": 0.3, "farClipPlane": 200}}]}]}
    group = {"name": "LODGroup", "components": [
        {"type": "LODGroup", "fields": {
            "size": BLOCK, "localReferencePoint": [0, BLOCK / 2, 0],
            "lods": [{"screenRelativeTransitionHeight": height,
                      "renderers": [ref("LODGroup/Level%d" % i, "MeshRenderer")]}
                     for i, (height, _) in enumerate(LEVELS)]}}],
        "children": [level_block(i, material) for i, (_, material) in enumerate(LEVELS)]}
    field = {"name": "Spheres", "components": [
        {"type": "VisibilitySample", "fields": {"m_CameraName": "GameplayCamera", "m_DistanceBands": [10, 20, 40],
                                                "m_LODGroup": ref("LODGroup", "LODGroup")}}],
        "children": spheres()}
    return {"roots": [path, cart, group, field]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/VisibilitySample.json", scene())
    return out.written
