"""Writes the track tools sample: the road silhouette (a cross-section mesh
with kerbs, 3 units wide, in the plane z = 0) and the scene
resources/Scenes/TrackToolsSample.json: a small track of road pieces that
carry swept meshes of that silhouette (a fork whose two branches meet
again), a car on it, a 3D camera rig with boundaries, points of interest,
a navigation manager and an autopilot zone with its gates on the way home.
"""
import math

from . import helpers
from .helpers import RESOURCES, Output

PATH_TYPE = "Tamsel.Gameplay.Tracks.TrackRendering.DynamicMeshTrackPath"
ANCHOR = "Tamsel.Gameplay.Tracks.Track.TrackAnchor"


def ref(path, component=None):
    """A reference to an object of the document, or to one of its components."""
    return {"ref": path} if component is None else helpers.ref(path, component)


def yaw(degrees):
    """A rotation about y as a quaternion [x, y, z, w]."""
    half = math.radians(degrees) / 2.0
    return [0, round(math.sin(half), 8), 0, round(math.cos(half), 8)]


def silhouette():
    # A road between two kerbs, counter-clockwise seen from ahead (+z).
    xs = [-1.5, -1.2, 1.2, 1.5]
    vertices = [[-1.5, 0, 0], [-1.2, 0, 0], [1.2, 0, 0], [1.5, 0, 0],
                [1.5, 0.2, 0], [1.2, 0.1, 0], [-1.2, 0.1, 0], [-1.5, 0.2, 0]]
    triangles = [0, 1, 6, 0, 6, 7, 1, 2, 5, 1, 5, 6, 2, 3, 4, 2, 4, 5]
    uv = [[(v[0] - xs[0]) / (xs[-1] - xs[0]), 0] for v in vertices]
    normals = [[0, 1, 0] for _ in vertices]
    return {"vertices": vertices, "triangles": triangles, "uv": uv, "normals": normals}


def anchor(name, position, degrees, paths=None, cycle=False):
    fields = {}
    if paths:
        fields["Paths"] = [ref("Track/" + p, PATH_TYPE) for p in paths]
        fields["CyclePaths"] = cycle
    component = {"type": ANCHOR}
    if fields:
        component["fields"] = fields
    return {"name": name, "transform": {"localPosition": position, "localRotation": yaw(degrees)},
            "components": [component]}


def road(path_id, points, start, end, connecting):
    own = "Track/" + path_id
    return {
        "name": path_id,
        "components": [
            {"type": PATH_TYPE, "fields": {
                "ID": path_id, "ConnectingPaths": connecting,
                "StartAnchor": ref("Track/" + start, ANCHOR), "EndAnchor": ref("Track/" + end, ANCHOR),
                "CurveDefinition": "Distance", "PointDistance": 0.05, "Points": points,
                "PathRenderer": ref(own, "Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrackMesh")}},
            {"type": "Tamsel.Gameplay.Tracks.TrackRendering.DynamicTrackMesh", "fields": {
                "Path": ref(own, PATH_TYPE),
                "CombineProps": False,
                "MeshExtrusionRenderers": [ref(own + "/Road", "Tamsel.Gameplay.Tracks.TrackRendering.Data.TrackMeshData")]}},
        ],
        "children": [{
            "name": "Road",
            "components": [
                {"type": "MeshFilter"},
                {"type": "MeshRenderer"},
                {"type": "Tamsel.Gameplay.Tracks.Track.MeshExtrusionRenderer", "fields": {
                    "SilhouetteShape": {"resource": "Meshes/Tracks/RoadSilhouette"},
                    "DistanceUvMapping": True}},
                {"type": "Tamsel.Gameplay.Tracks.TrackRendering.Data.TrackMeshData", "fields": {
                    "MeshExtrusionRenderer": ref(own + "/Road", "Tamsel.Gameplay.Tracks.Track.MeshExtrusionRenderer")}},
            ],
        }],
    }


ROAD_MATERIAL = "Materials/Samples/Road"
CAR_MATERIAL = "Materials/Samples/RedCube"
ROAD_WIDTH = 1.2
ROAD_STEPS = 6  # slabs along each cubic segment


def _bezier(a, b, c, d, t):
    u = 1 - t
    return [u * u * u * a[i] + 3 * u * u * t * b[i] + 3 * u * t * t * c[i] + t * t * t * d[i] for i in range(3)]


def road_view(paths):
    """What the road looks like while the game runs (the swept meshes are the authoring tools'): flat slabs
    along each path's cubic segments, under "RoadView"."""
    slabs = []
    for path_id, points in paths:
        samples = []
        for k in range(0, len(points) - 3, 3):
            samples += [_bezier(*points[k:k + 4], step / ROAD_STEPS) for step in range(0 if k == 0 else 1, ROAD_STEPS + 1)]
        for n, (p, q) in enumerate(zip(samples, samples[1:])):
            dx, dz = q[0] - p[0], q[2] - p[2]
            length = math.hypot(dx, dz)
            slabs.append({"name": "%s_%d" % (path_id, n), "transform": {
                "localPosition": [round((p[0] + q[0]) / 2, 4), -0.05, round((p[2] + q[2]) / 2, 4)],
                "localRotation": [0, round(math.degrees(math.atan2(dx, dz)), 3), 0],
                "localScale": [ROAD_WIDTH, 0.05, round(length + 0.15, 4)]},
                "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                               {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": ROAD_MATERIAL}]}}]})
    return {"name": "RoadView", "children": slabs}


def car_body():
    """The car's body: a block its size."""
    return {"name": "Body", "transform": {"localScale": [0.8, 0.5, 1.4]},
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": CAR_MATERIAL}]}}]}


def gate(name, position, degrees, kind="Tamsel.Gameplay.Tracks.Navigation.PlayerDetector"):
    return {"name": name, "transform": {"localPosition": position, "localRotation": yaw(degrees)},
            "components": [{"type": "BoxCollider", "fields": {"size": [4, 2, 1], "isTrigger": True}},
                           {"type": kind}]}


def point(name, path_id, zone=None):
    fields = {"Path": ref("Track/" + path_id, PATH_TYPE), "PointOfInterestType": "Default"}
    if zone:
        fields["AutoPilotZone"] = ref(zone, "Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotZone")
    return {"name": name, "tag": "PointOfInterest",
            "components": [{"type": "Tamsel.Gameplay.Tracks.Navigation.PointOfInterest", "fields": fields}]}


# The paths' cubic control points: anticlockwise, P1 along +x, the fork P2a (short) or P2b (long) up to
# z = 10, P3 back along -x, P4 home to the start.
PATHS = (("P1", [[0, 0, 0], [1, 0, 0], [9, 0, 0], [10, 0, 0]]),
         ("P2a", [[10, 0, 0], [11, 0, 0], [11, 0, 10], [10, 0, 10]]),
         ("P2b", [[10, 0, 0], [11, 0, 0], [14, 0, 1], [14, 0, 5], [14, 0, 9], [11, 0, 10], [10, 0, 10]]),
         ("P3", [[10, 0, 10], [9, 0, 10], [1, 0, 10], [0, 0, 10]]),
         ("P4", [[0, 0, 10], [-1, 0, 10], [-4, 0, 9], [-4, 0, 5], [-4, 0, 1], [-1, 0, 0], [0, 0, 0]]))


def scene():
    # Paths run anticlockwise: P1 along +x, the fork P2a (short) or P2b (long)
    # up to z = 10, P3 back along -x, P4 home to the start.
    anchors = [
        anchor("A1s", [0, 0, 0], -90), anchor("A1e", [0, 0, 0], 90),
        anchor("A2in", [10, 0, 0], 90), anchor("A2sw", [10, 0, 0], -90, ["P2a", "P2b"], True),
        anchor("A3m", [10, 0, 10], -90), anchor("A3s", [10, 0, 10], 90),
        anchor("A4e", [0, 0, 10], -90), anchor("A4s", [0, 0, 10], 90),
    ]
    ends = {"P1": ("A1s", "A2in", ["P2a", "P2b"]), "P2a": ("A2sw", "A3m", ["P3"]), "P2b": ("A2sw", "A3m", ["P3"]),
            "P3": ("A3s", "A4e", ["P4"]), "P4": ("A4s", "A1e", ["P1"])}
    roads = [road(path_id, points, *ends[path_id]) for path_id, points in PATHS]
    track = {"name": "Track",
             "components": [{"type": "Tamsel.Gameplay.Tracks.Track.TrackPiece",
                             "fields": {"AnchorPoints": [ref("Track/" + a["name"], ANCHOR) for a in anchors]}}],
             "children": anchors + roads + [road_view(PATHS)]}
    car = {"name": "Car", "transform": {"localPosition": [2, 0, 0], "localRotation": yaw(90)},
           "components": [
               {"type": "Tamsel.Gameplay.Tracks.Vehicle.VehicleBase",
                "fields": {"LookAtDistance": 0.5, "CurrentTrackPath": ref("Track/P1", PATH_TYPE)}},
               {"type": "Tamsel.Gameplay.Tracks.Vehicle.Player",
                "fields": {"Vehicle": ref("Car", "Tamsel.Gameplay.Tracks.Vehicle.VehicleBase"),
                           "CurrentPlayerDriveType": "Handle", "TargetVelocityRatio": 0.5}},
               {"type": "BoxCollider", "fields": {"size": [0.6, 0.5, 1.0], "center": [0, 0.25, 0]}},
           ], "children": [car_body()]}
    players = {"name": "Players", "components": [
        {"type": "Tamsel.Gameplay.Tracks.Vehicle.PlayerManager",
         "fields": {"Players": [ref("Car", "Tamsel.Gameplay.Tracks.Vehicle.Player")]}}]}
    # On P3 the car drives along -x: gate 1 at x = 8 slows it, line 1 at x = 3
    # stops it; gate 2 and line 2 serve a car coming the other way.
    zone_path = "Garage/Zone"
    zone = {"name": "Zone", "components": [
        {"type": "Tamsel.Gameplay.Tracks.Navigation.AutoPilot.AutoPilotZone", "fields": {
            "CheckDirection": True,
            "SlowDetector1": ref(zone_path + "/Slow1", "Tamsel.Gameplay.Tracks.Navigation.PlayerDetector"),
            "SlowDetector2": ref(zone_path + "/Slow2", "Tamsel.Gameplay.Tracks.Navigation.PlayerDetector"),
            "StopDetector1": ref(zone_path + "/Stop1", "Tamsel.Gameplay.Tracks.Navigation.PlayerDetector"),
            "StopDetector2": ref(zone_path + "/Stop2", "Tamsel.Gameplay.Tracks.Navigation.PlayerDetector")}}],
        "children": [gate("Slow1", [8, 0, 10], -90), gate("Stop1", [3, 0, 10], -90),
                     gate("Slow2", [1, 0, 10], 90), gate("Stop2", [7.5, 0, 10], 90)]}
    garage = {"name": "Garage", "children": [zone]}
    points = {"name": "Points", "children": [point("Finish", "P3", zone_path), point("Home", "P4")]}
    navigation = {"name": "Navigation", "components": [
        {"type": "Tamsel.Gameplay.Tracks.Navigation.NavigationManager", "fields": {"IsOneFrameMode": True}}]}
    states = "CameraRig/States"
    rig = {"name": "CameraRig", "transform": {"localPosition": [5, 30, -20]},
           "components": [
               {"type": "Camera"},
               {"type": "Tamsel.Gameplay.Tracks.Camera3D.Camera3DManager", "fields": {
                   "Camera": ref("CameraRig", "Camera"),
                   "CameraContext": ref("CameraRig", "Tamsel.Gameplay.Tracks.Camera3D.Context.CameraContext")}},
               {"type": "Tamsel.Gameplay.Tracks.Camera3D.Context.CameraContext", "fields": {"States": [
                   ref(states, "Tamsel.Gameplay.Tracks.Camera3D.Context.FollowState"),
                   ref(states, "Tamsel.Gameplay.Tracks.Camera3D.Context.ZoomOutState"),
                   ref(states, "Tamsel.Gameplay.Tracks.Camera3D.Context.DragState")]}}],
           "children": [
               {"name": "States", "components": [
                   {"type": "Tamsel.Gameplay.Tracks.Camera3D.Context.FollowState", "fields": {
                       "CameraStateId": "FollowState", "Target": ref("Car"),
                       "FollowRotation": [35, 0, 0], "FollowDistance": 12}},
                   {"type": "Tamsel.Gameplay.Tracks.Camera3D.Context.ZoomOutState", "fields": {
                       "CameraStateId": "ZoomOutState",
                       "ZoomOutPosition": ref("CameraRig/ZoomOutPosition"),
                       "ZoomOutLookAtTarget": ref("CameraRig/ZoomOutLookAt")}},
                   {"type": "Tamsel.Gameplay.Tracks.Camera3D.Context.DragState", "fields": {
                       "CameraStateId": "DragState",
                       "CameraBoundaries": ref("CameraRig/Boundaries", "BoxCollider")}}]},
               {"name": "ZoomOutPosition", "transform": {"localPosition": [0, 10, 5]}},
               {"name": "ZoomOutLookAt", "transform": {"localPosition": [0, -30, 25]}},
               {"name": "Boundaries", "transform": {"localPosition": [0, -20, 25]},
                "components": [{"type": "BoxCollider", "fields": {"size": [40, 20, 40], "isTrigger": True}}]},
           ]}
    # The swept meshes are built by the authoring tools, not while the game runs: the caption says what runs.
    caption = helpers.caption("Track tools: a car on swept road pieces, a camera rig, routes and an autopilot zone")
    return {"roots": [track, car, players, garage, points, navigation, rig, caption]}


def write(root=RESOURCES):
    out = Output(root)
    out.json("Meshes/Tracks/RoadSilhouette.json", silhouette())
    out.json("Scenes/TrackToolsSample.json", scene())
    out.json(ROAD_MATERIAL + ".json", {"shader": "Rallux/Decoration", "colors": {"_Color": [0.32, 0.33, 0.36, 1]}})
    return out.written
