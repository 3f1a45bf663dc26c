"""Writes the pictures of what a player picks in the builder's tray, rendered from each item's own template:

- TrayPictures.json under resources/UI/Atlases/ (with its materials and textures, as button_atlas.py
  writes an atlas), one image of 64 x 64 units for every tray item: a track piece, a decoration or a car
  drawn from its template's meshes, materials and transforms, seen from the front above, lit from the upper
  left with each face shaded by its normal, clear around; a terrain drawn as a tile of its own colours;
- the tray pictures themselves (Templates/Builder/Tray/Pictures/<item>), a sprite of that image under the
  item's visual container, with the catalog that finds them (Catalog/TrayPictures.json).

The renderer is a small rasteriser (depth-buffered triangles, four samples a pixel), so the pictures follow
the templates whenever these change: running it again writes the same bytes. Templates are read from the
folder being written first (a writer before this one may have made them), then from resources/.
"""
import json
import math
from pathlib import Path

from .helpers import RESOURCES, Output, catalog_entry, png_from_rows

ATLAS = "TrayPictures"
FOLDER = "UI/Atlases"
GUI_LAYER = 8
PICTURES = "Templates/Builder/Tray/Pictures/"
CELL = 64  # an image's size in 1x pixels (and in the tray's units)
RESOLUTIONS = (2, 1)
# Where a tray item's template lies, by the first folder that holds it.
TEMPLATE_FOLDERS = ("Templates/TrackPieces/", "Templates/GridObjects/", "GameScene/Prefabs/Vehicles/")
# The terrains' tile colours (a light and a dark one, mixed in a fixed pattern).
TERRAIN_COLOURS = {
    "GRASS": ((96, 180, 70), (70, 140, 50)), "SAND": ((235, 205, 130), (205, 175, 100)),
    "DIRT": ((150, 105, 65), (115, 80, 50)), "ICE": ((200, 235, 250), (150, 200, 235)),
    "LAVA": ((250, 120, 30), (180, 40, 20)), "MUD": ((110, 80, 55), (80, 58, 40)),
    "ROCKY": ((150, 150, 145), (105, 105, 100)), "SWAMP": ((90, 120, 70), (60, 85, 55)),
}
# The cars' own colours (as their cards show them), painted on their bodies.
CAR_COLOURS = {"Pelmaro": (220, 40, 40, 255), "PelmaroGildmark": (230, 190, 60, 255), "Quintrel": (40, 110, 220, 255),
               "QuintrelMonsterTruck": (60, 60, 200, 255), "Corvane3": (240, 130, 30, 255), "Ambrak": (120, 60, 200, 255),
               "Lumbrix": (30, 180, 160, 255), "Zantor": (120, 200, 40, 255)}
# The road's colour: the grayscale track's ramp shows the normal track's value in this colour.
TRACK_COLOUR = (0.92, 0.37, 0.14)
# Parts a picture leaves out: the car's passing effects and helpers, not what it looks like at rest.
SKIPPED_NODES = {"PickupEdge", "LowPoly", "DirectionArrow", "WindMesh", "Effects", "LODLevels"}
LIGHT = (-0.5, 0.75, -0.45)  # towards the light, in view space: upper left, on the viewer's side
AMBIENT = 0.45
YAW, PITCH = 215.0, 32.0  # the view: turned about y (a car seen from its front left), then looking down
SAMPLES = 2  # samples across and down a pixel


# ---- reading templates -------------------------------------------------------------------------------


def read_json(root, relative):
    for base in (Path(root), RESOURCES):
        path = base / relative
        if path.is_file():
            return json.loads(path.read_text())
    return None


def template_of(root, item):
    for folder in TEMPLATE_FOLDERS:
        doc = read_json(root, folder + item + ".json")
        if doc is not None:
            return doc
    return None


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def rotation(r):
    """A rotation matrix from Euler degrees (z, then x, then y, as the engine applies them) or a quaternion."""
    if len(r) == 4:
        x, y, z, w = r
    else:
        hx, hy, hz = (math.radians(v) / 2 for v in r)
        cx, sx, cy, sy, cz, sz = math.cos(hx), math.sin(hx), math.cos(hy), math.sin(hy), math.cos(hz), math.sin(hz)
        # q = qy * qx * qz
        w = cy * cx * cz + sy * sx * sz
        x = cy * sx * cz + sy * cx * sz
        y = sy * cx * cz - cy * sx * sz
        z = cy * cx * sz - sy * sx * cz
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w), 0],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w), 0],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y), 0], [0, 0, 0, 1]]


def local_matrix(transform):
    p = transform.get("localPosition", [0, 0, 0])
    s = transform.get("localScale", [1, 1, 1])
    r = rotation(transform.get("localRotation", [0, 0, 0]))
    return [[r[i][j] * s[j] for j in range(3)] + [p[i]] for i in range(3)] + [[0, 0, 0, 1]]


def apply(m, v):
    return [m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] for i in range(3)]


def material_colour(root, reference):
    material = read_json(root, reference.get("resource", "") + ".json") if isinstance(reference, dict) else None
    if material is None:
        return (0.7, 0.7, 0.7, 1.0)
    if "GrayscaleTrack" in material.get("shader", ""):
        return TRACK_COLOUR + (1.0,)
    colour = material.get("colors", {}).get("_Color", [0.8, 0.8, 0.8, 1])
    return tuple(colour) + (1.0,) * (4 - len(colour))


def triangles_of(root, doc, paints=None):
    """Every shown triangle of a template in its own space: (three corners, RGBA colour); `paints` gives
    some materials (by resource path) another colour."""
    found = []

    def walk(node, parent):
        if node.get("active", True) is False or node.get("name") in SKIPPED_NODES:
            return
        matrix = mat_mul(parent, local_matrix(node.get("transform", {})))
        components = {c["type"]: c.get("fields", {}) for c in node.get("components", [])}
        mesh_ref = components.get("MeshFilter", {}).get("sharedMesh")
        renderer = components.get("MeshRenderer")
        if mesh_ref and renderer is not None and renderer.get("enabled", True) is not False:
            mesh = read_json(root, mesh_ref.get("resource", "") + ".json")
            materials = renderer.get("sharedMaterials") or [{}]
            colour = (paints or {}).get(materials[0].get("resource")) or material_colour(root, materials[0])
            if mesh is not None and colour[3] > 0.5:
                points = [apply(matrix, v) for v in mesh["vertices"]]
                t = mesh["triangles"]
                for i in range(0, len(t) - 2, 3):
                    found.append(((points[t[i]], points[t[i + 1]], points[t[i + 2]]), colour))
        for child in node.get("children", []):
            walk(child, matrix)

    identity = [[1 if i == j else 0 for j in range(4)] for i in range(4)]
    walk(doc, identity)
    return found


# ---- drawing -------------------------------------------------------------------------------------------


def normalised(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return [c / length for c in v]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def view_of(p):
    """A point in view space: x right, y up, z away from the viewer (who stands in front, above, looking
    down along +z)."""
    yaw, pitch = math.radians(YAW), math.radians(PITCH)
    x = p[0] * math.cos(yaw) - p[2] * math.sin(yaw)
    z = p[0] * math.sin(yaw) + p[2] * math.cos(yaw)
    y = p[1]
    return [x, y * math.cos(pitch) + z * math.sin(pitch), z * math.cos(pitch) - y * math.sin(pitch)]


def render(triangles, width, height=None):
    """RGBA rows (top first) of the triangles fitted into `width` x `height` pixels, clear around."""
    height = height or width
    nw, nh = width * SAMPLES, height * SAMPLES
    depth = [[math.inf] * nw for _ in range(nh)]
    colour = [[None] * nw for _ in range(nh)]
    viewed = [([view_of(p) for p in corners], rgba) for corners, rgba in triangles]
    if not viewed:
        return [[0, 0, 0, 0] * width for _ in range(height)]
    xs = [p[0] for tri, _ in viewed for p in tri]
    ys = [p[1] for tri, _ in viewed for p in tri]
    scale = min(nw * 0.9 / max(max(xs) - min(xs), 1e-6), nh * 0.9 / max(max(ys) - min(ys), 1e-6))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    light = normalised(LIGHT)
    for tri, rgba in viewed:
        normal = normalised(cross([tri[1][i] - tri[0][i] for i in range(3)], [tri[2][i] - tri[0][i] for i in range(3)]))
        if normal[2] > 0:  # the side turned away from the viewer: shade the side seen
            normal = [-c for c in normal]
        shade = AMBIENT + (1 - AMBIENT) * max(0.0, sum(normal[i] * light[i] for i in range(3)))
        shaded = tuple(min(255, int(round(255 * rgba[i] * shade))) for i in range(3))
        pts = [((p[0] - cx) * scale + nw / 2, nh / 2 - (p[1] - cy) * scale, p[2]) for p in tri]
        x0, x1 = max(0, int(min(p[0] for p in pts))), min(nw - 1, int(max(p[0] for p in pts)) + 1)
        y0, y1 = max(0, int(min(p[1] for p in pts))), min(nh - 1, int(max(p[1] for p in pts)) + 1)
        (ax, ay, az), (bx, by, bz), (qx, qy, qz) = pts
        area = (bx - ax) * (qy - ay) - (by - ay) * (qx - ax)
        if abs(area) < 1e-9:
            continue
        for y in range(y0, y1 + 1):
            sy = y + 0.5
            for x in range(x0, x1 + 1):
                sx = x + 0.5
                w0 = ((bx - sx) * (qy - sy) - (by - sy) * (qx - sx)) / area
                w1 = ((qx - sx) * (ay - sy) - (qy - sy) * (ax - sx)) / area
                w2 = 1 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                z = w0 * az + w1 * bz + w2 * qz
                if z < depth[y][x]:
                    depth[y][x] = z
                    colour[y][x] = shaded
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            hits = [colour[y * SAMPLES + j][x * SAMPLES + i] for j in range(SAMPLES) for i in range(SAMPLES)]
            hits = [h for h in hits if h is not None]
            if not hits:
                row += [0, 0, 0, 0]
                continue
            row += [sum(h[c] for h in hits) // len(hits) for c in range(3)]
            row.append(255 * len(hits) // (SAMPLES * SAMPLES))
        rows.append(row)
    return rows


def terrain_tile(kind, size):
    """A terrain's tile: its light colour with dark flecks in a fixed pattern, a darker rim, clear corners."""
    light, dark = TERRAIN_COLOURS[kind]
    rows = []
    margin = size // 10
    for y in range(size):
        row = []
        for x in range(size):
            if not (margin <= x < size - margin and margin <= y < size - margin):
                row += [0, 0, 0, 0]
                continue
            rim = min(x - margin, y - margin, size - margin - 1 - x, size - margin - 1 - y) < max(1, size // 32)
            cell = ((x * 7) // size * 5 + (y * 7) // size * 3) % 4 == 0
            row += list(dark if rim or cell else light) + [255]
        rows.append(row)
    return rows


# The material of a car's body, which the car's own colour paints.
CAR_BODY = "Materials/Cars/TierCarMid"


def car_picture(root, car, width, height, body_colour):
    """A car seen from its front left, its body in `body_colour` (RGBA, 0 to 255)."""
    doc = read_json(root, "GameScene/Prefabs/Vehicles/%s.json" % car)
    if doc is None:
        raise RuntimeError("no template to draw the car %s from" % car)
    paint = tuple(c / 255 for c in body_colour)
    return render(triangles_of(root, doc, {CAR_BODY: paint}), width, height)


def picture_rows(root, item, size):
    if item in TERRAIN_COLOURS:
        return terrain_tile(item, size)
    doc = template_of(root, item)
    if doc is None:
        raise RuntimeError("no template to draw the tray item %s from" % item)
    if item in CAR_COLOURS:
        return car_picture(root, item, size, size, CAR_COLOURS[item])
    return render(triangles_of(root, doc), size)


# ---- the atlas -----------------------------------------------------------------------------------------


def atlas_layout(names):
    columns = math.ceil(math.sqrt(len(names)))
    rows = math.ceil(len(names) / columns)
    return columns, rows, {name: ((i % columns) * CELL, (i // columns) * CELL) for i, name in enumerate(names)}


def atlas_texture(pictures, columns, rows, places, scale):
    w, h = columns * CELL * scale, rows * CELL * scale
    texture = [[0] * (4 * w) for _ in range(h)]
    for name, (x0, y0) in places.items():
        for y, row in enumerate(pictures[name][scale]):
            start = 4 * x0 * scale
            texture[y0 * scale + y][start:start + len(row)] = row
    return png_from_rows(w, h, texture)


def sprite_data(name, place, columns, rows, scale):
    x0, y0 = place
    width, height = columns * CELL, rows * CELL
    half = CELL / 2
    return {"Name": name, "Vertices": [[-half, half, 0], [half, half, 0], [-half, -half, 0], [half, -half, 0]],
            "Uvs": [[x0 / width, 1 - y0 / height], [(x0 + CELL) / width, 1 - y0 / height],
                    [x0 / width, 1 - (y0 + CELL) / height], [(x0 + CELL) / width, 1 - (y0 + CELL) / height]],
            "Material": "%s/Materials/%s_%dx" % (FOLDER, ATLAS, scale), "Anchor": "MiddleCenter"}


def write_atlas(out, pictures):
    names = sorted(pictures)
    columns, rows, places = atlas_layout(names)
    resolutions = []
    for scale in RESOLUTIONS:
        out.bytes("%s/Textures/%s_%dx.png" % (FOLDER, ATLAS, scale), atlas_texture(pictures, columns, rows, places, scale))
        out.json("%s/Materials/%s_%dx.json" % (FOLDER, ATLAS, scale), {
            "shader": "Sprites/Default", "renderQueue": 3000,
            "textures": {"_MainTex": {"resource": "%s/Textures/%s_%dx" % (FOLDER, ATLAS, scale)}}})
        resolutions.append({"_scale": scale, "_spriteDataList": {
            "_keys": names, "_values": [sprite_data(n, places[n], columns, rows, scale) for n in names]}})
    out.json("%s/%s.json" % (FOLDER, ATLAS), {"type": "Tamsel.Sprites.TamselSpriteAtlasData", "fields": {
        "_atlasName": ATLAS, "_createdVersion": "1.0", "_generatedVersion": "1.0", "_sprites": names,
        "_resolutions": resolutions}})


def picture_template(item):
    """The tray picture: the item's image as a sprite, a little in front of the cell."""
    return {"name": item + "Visual", "layer": GUI_LAYER, "children": [{
        "name": "Picture", "layer": GUI_LAYER, "transform": {"localPosition": [0, 0, -1]},
        "components": [{"type": "Tamsel.Sprites.TamselSprite",
                        "fields": {"_atlasData": {"resource": "%s/%s" % (FOLDER, ATLAS)}, "_currentSprite": item}}]}]}


def write(root=RESOURCES):
    from .tray_controllers import tray_items  # the items the themes' mappings list

    out = Output(root)
    items = sorted(tray_items())
    pictures = {}
    for item in items:
        pictures[item] = {scale: picture_rows(root, item, CELL * scale) for scale in RESOLUTIONS}
    write_atlas(out, pictures)
    entries = []
    for item in items:
        out.json(PICTURES + item + ".json", picture_template(item))
        entries.append(catalog_entry("tray-pictures", item, item + "Visual", PICTURES + item))
    out.json("Catalog/TrayPictures.json", {"entries": entries})
    return out.written
