"""Writes the builder grid's reference tile (Templates/Grid/ReferenceTile) with its terrain visual: a
"Visual" child carrying the TerrainVisual and its SandVisual, the surface renderer (the tile's renderer),
the side, corner and island walls, the border beaches with their corners, the inner beaches (straight and
rounded, with the water glows at their ends) and the inner corners of liquid tiles. Each terrain type has a
surface entry: the ground types their own lit colour (Materials/Terrain/Tiles/<Type>), the liquid types the
one shared liquid material (Materials/Terrain/Tiles/Liquids) over the liquid atlas
(Textures/Terrain/LiquidAtlas: a band of 8 pixels a liquid, left to right in LIQUIDS order), each with its
band's offset and its bubble colours. The meshes are Meshes/Terrain/Wall (a wall face one tile wide and half a
tile deep) and the grid's unit quad and block."""
from .helpers import RESOURCES, Output, png

VISUAL = "Tamsel.Racing.TerrainVisual"
SAND = "Tamsel.Racing.SandVisual"
QUAD = "Meshes/Grid/TileQuad"
BLOCK = "Meshes/Grid/PieceBlock"
WALL = "Meshes/Terrain/Wall"
# Ground types (height class 2) and their colours.
GROUNDS = {"ASPHALT": (0.3, 0.3, 0.32), "GRASS": (0.36, 0.68, 0.28), "SAND": (0.92, 0.82, 0.55),
           "SNOW": (0.95, 0.96, 0.98), "PAVEMENT": (0.62, 0.6, 0.58), "ROCKY": (0.5, 0.45, 0.4),
           "DIRT": (0.5, 0.36, 0.22), "WHITE_ROCK": (0.85, 0.84, 0.8)}
# Liquid types (height class 0): colour and bubble colours.
LIQUIDS = {"SWAMP": ((0.3, 0.45, 0.2), (0.5, 0.6, 0.3), (0.4, 0.5, 0.25)),
           "MUD": ((0.4, 0.28, 0.16), (0.55, 0.4, 0.25), (0.35, 0.25, 0.15)),
           "ACID": ((0.55, 0.9, 0.2), (0.8, 1.0, 0.4), (0.6, 0.95, 0.3)),
           "LAVA": ((0.95, 0.35, 0.08), (1.0, 0.8, 0.2), (1.0, 0.5, 0.1)),
           "ICE": ((0.7, 0.88, 0.98), (0.9, 0.97, 1.0), (0.8, 0.9, 1.0))}
BAND = 8
WALL_COLOUR = (0.45, 0.38, 0.3)
SAND_COLOUR = (0.93, 0.84, 0.6)
GLOW_COLOUR = (0.75, 0.92, 1.0)


def pascal(name):
    return "".join(part.capitalize() for part in name.split("_"))


def lit(colour):
    return {"shader": "Rallux/RXTerrainSurface", "colors": {"_Color": [*colour, 1]}}


def node(name, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), mesh=None, material=None,
         active=True, children=()):
    doc = {"name": name, "transform": {"localPosition": list(position), "localRotation": list(rotation),
                                       "localScale": list(scale)}}
    if not active:
        doc["active"] = False
    if mesh:
        doc["components"] = [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": mesh}}},
                             {"type": "MeshRenderer",
                              "fields": {"sharedMaterials": [{"resource": "Materials/Terrain/Tiles/" + material}]}}]
    if children:
        doc["children"] = list(children)
    return doc


# The visual's parts are referred to from the template's root.
def at(path):
    return "Visual/" + path if path else "Visual"


def filter_ref(path):
    return {"ref": at(path), "component": "MeshFilter"}


def renderer_ref(path):
    return {"ref": at(path), "component": "MeshRenderer"}


def object_ref(path):
    return {"ref": at(path)}


def mesh_visual(path):
    return {"Filter": filter_ref(path), "Renderer": object_ref(path)}


# Side -> yaw turning the wall face (made for the top side, +z) onto that side.
SIDES = {"Top": 0, "Right": 90, "Bottom": 180, "Left": 270}
CORNERS = {"TopLeft": (-0.5, 0.5), "TopRight": (0.5, 0.5), "BottomLeft": (-0.5, -0.5), "BottomRight": (0.5, -0.5)}


def visual():
    parts = [node("Surface", mesh=QUAD, material="Asphalt")]
    for side, yaw in SIDES.items():
        parts.append(node(side + "Wall", rotation=(0, yaw, 0), mesh=WALL, material="Wall", active=False))
    for side, yaw in (("Left", 270), ("Right", 90)):
        parts.append(node("Island" + side + "Wall", rotation=(0, yaw, 0), scale=(1, 3, 1), mesh=WALL,
                          material="Wall", active=False))
    for corner, (x, z) in CORNERS.items():
        parts.append(node(corner + "CornerWall", (x, -0.5, z), scale=(0.06, 0.5, 0.06), mesh=BLOCK,
                          material="Wall", active=False))
    # Border beaches beyond the top and bottom edge, with their corners.
    for edge, z in (("Top", 0.6), ("Bottom", -0.6)):
        parts.append(node("Island%sEdge" % edge, (0, -0.48, z), scale=(1, 1, 0.2), mesh=QUAD, material="Sand",
                          active=False))
        for end, x in (("Left", -0.6), ("Right", 0.6)):
            parts.append(node("Island%sEdge%sCorner" % (edge, end), (x, -0.48, z), scale=(0.2, 1, 0.2), mesh=QUAD,
                              material="Sand", active=False))
    # Inner beaches along the sides of a liquid tile (made for the top side and turned), glows at their ends.
    for side, yaw in SIDES.items():
        parts.append(node("Inner%sEdge" % side, rotation=(0, yaw, 0), active=False, children=[
            node("Straight", (0, 0.01, 0.42), scale=(1, 1, 0.16), mesh=QUAD, material="Sand"),
            node("Rounded", (0, 0.01, 0.42), scale=(0.76, 1, 0.16), mesh=QUAD, material="Sand"),
            node("CounterClockwiseWater", (-0.42, 0.02, 0.42), scale=(0.16, 1, 0.16), mesh=QUAD,
                 material="WaterGlow"),
            node("ClockwiseWater", (0.42, 0.02, 0.42), scale=(0.16, 1, 0.16), mesh=QUAD, material="WaterGlow")]))
    for corner, (x, z) in CORNERS.items():
        parts.append(node("Inner%sCorner" % corner, (x * 0.84, 0.01, z * 0.84), scale=(0.16, 1, 0.16), mesh=QUAD,
                          material="Sand", active=False))

    entries = [{"TerrainType": name, "Meshes": [{"resource": QUAD}],
                "MaterialOverride": None, "MaterialOffset": [0, 0], "PlayParticles": False,
                "ParticleColour1": [1, 1, 1, 1], "ParticleColour2": [1, 1, 1, 1]} for name in GROUNDS]
    for entry, name in zip(entries, GROUNDS):
        entry["MaterialOverride"] = {"resource": "Materials/Terrain/Tiles/" + pascal(name)}
    for index, (name, (colour, bubble1, bubble2)) in enumerate(LIQUIDS.items()):
        entries.append({"TerrainType": name, "Meshes": [{"resource": QUAD}],
                        "MaterialOverride": {"resource": "Materials/Terrain/Tiles/Liquids"},
                        "MaterialOffset": [index / len(LIQUIDS), 0], "PlayParticles": True,
                        "ParticleColour1": [*bubble1, 1], "ParticleColour2": [*bubble2, 1]})
    terrain = {"type": VISUAL, "fields": {
        "m_TopSide": mesh_visual("TopWall"), "m_BottomSide": mesh_visual("BottomWall"),
        "m_LeftSide": mesh_visual("LeftWall"), "m_RightSide": mesh_visual("RightWall"),
        "m_IslandLeftSide": mesh_visual("IslandLeftWall"), "m_IslandRightSide": mesh_visual("IslandRightWall"),
        "m_SideMeshes": [{"resource": WALL}],
        "m_TopLeftCorner": object_ref("TopLeftCornerWall"), "m_TopRightCorner": object_ref("TopRightCornerWall"),
        "m_BottomRightCorner": object_ref("BottomRightCornerWall"), "m_BottomLeftCorner": object_ref("BottomLeftCornerWall"),
        "m_SurfaceMesh": filter_ref("Surface"), "m_SurfaceRenderer": renderer_ref("Surface"),
        "m_SurfaceMaterial": {"resource": "Materials/Terrain/Tiles/Asphalt"},
        "m_TerrainMeshes": entries,
        "m_SandVisual": {"ref": at(""), "component": SAND}}}

    def inner(side):
        path = "Inner%sEdge" % side
        return {"Parent": object_ref(path), "StraightEdge": renderer_ref(path + "/Straight"),
                "RoundedEdge": renderer_ref(path + "/Rounded"),
                "CounterClockwiseWater": renderer_ref(path + "/CounterClockwiseWater"),
                "ClockwiseWater": renderer_ref(path + "/ClockwiseWater")}

    sand = {"type": SAND, "fields": {
        "m_IslandTopEdge": mesh_visual("IslandTopEdge"),
        "m_IslandTopEdgeLeftCorner": object_ref("IslandTopEdgeLeftCorner"),
        "m_IslandTopEdgeRightCorner": object_ref("IslandTopEdgeRightCorner"),
        "m_IslandBottomEdge": mesh_visual("IslandBottomEdge"),
        "m_IslandBottomEdgeLeftCorner": object_ref("IslandBottomEdgeLeftCorner"),
        "m_IslandBottomEdgeRightCorner": object_ref("IslandBottomEdgeRightCorner"),
        "m_InnerTopEdge": inner("Top"), "m_InnerBottomEdge": inner("Bottom"),
        "m_InnerLeftEdge": inner("Left"), "m_InnerRightEdge": inner("Right"),
        "m_TopLeftCorner": object_ref("InnerTopLeftCorner"), "m_TopRightCorner": object_ref("InnerTopRightCorner"),
        "m_BottomLeftCorner": object_ref("InnerBottomLeftCorner"),
        "m_BottomRightCorner": object_ref("InnerBottomRightCorner"),
        "m_IslandEdgeMeshes": [{"resource": QUAD}],
        "m_WaterEdges": [object_ref("Inner%sEdge/%s" % (side, end)) for side in SIDES
                         for end in ("CounterClockwiseWater", "ClockwiseWater")]}}
    return {"name": "Visual", "components": [terrain, sand], "children": parts}


def reference_tile():
    return {"name": "ReferenceTile",
            "components": [{"type": "Tamsel.Racing.Tile", "fields": {
                "m_GridObjectAnchor": {"ref": "GridObjectAnchor", "component": "Transform"},
                "m_TileRenderer": renderer_ref("Surface"),
                "m_Visual": {"ref": "Visual", "component": VISUAL}}}],
            "children": [{"name": "GridObjectAnchor"}, visual()]}


def wall_mesh():
    return {"vertices": [[-0.5, -0.5, 0.5], [-0.5, 0, 0.5], [0.5, 0, 0.5], [0.5, -0.5, 0.5]],
            "normals": [[0, 0, 1]] * 4, "triangles": [0, 2, 1, 0, 3, 2], "uv": [[0, 0], [0, 1], [1, 1], [1, 0]]}


def write(root=RESOURCES):
    out = Output(root)
    out.json(WALL + ".json", wall_mesh())
    for name, colour in GROUNDS.items():
        out.json("Materials/Terrain/Tiles/%s.json" % pascal(name), lit(colour))
    for name, colour in (("Wall", WALL_COLOUR), ("Sand", SAND_COLOUR), ("WaterGlow", GLOW_COLOUR)):
        out.json("Materials/Terrain/Tiles/%s.json" % name, lit(colour))
    colours = [c for c, _, _ in LIQUIDS.values()]
    out.bytes("Textures/Terrain/LiquidAtlas.png",
              png(BAND * len(colours), BAND, lambda x, y: tuple(round(v * 255) for v in colours[x // BAND]) + (255,)))
    out.json("Materials/Terrain/Tiles/Liquids.json",
             {"shader": "Rallux/RXTerrainLiquid", "colors": {"_Color": [1, 1, 1, 1]},
              "textures": {"_MainTex": {"resource": "Textures/Terrain/LiquidAtlas",
                                        "scale": [1 / len(colours), 1]}}})
    out.json("Templates/Grid/ReferenceTile.json", reference_tile())
    return out.written
