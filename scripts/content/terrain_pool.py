"""Writes the terrain pieces' shared look: the 16 quads cutting the terrain atlas into 4 x 4 regions
(Meshes/Terrain/AtlasQuad<index>, row by row from the atlas's top), a visual template per terrain type with
its "QuadRenderer" and, on liquids, a "Foam" rim (Templates/Terrain/), the decoration templates
(Templates/Terrain/Decorations/), their materials, and the pool's data asset with each terrain's atlas corner,
atlas size and weighted decorations (DataAssets/Services/TerrainPoolSettings and TerrainPoolData)."""
from .visual_maps import visual_template
from .helpers import RESOURCES, Output

COLUMNS, ROWS = 4, 4
VISUAL = "Tamsel.Racing.AssetVisual"

# Terrain type -> (atlas corner (column, row), atlas size (columns, rows), colour, decorations [(name, weight)]).
TERRAINS = {
    "DERBY_GROUND": ((0, 0), (2, 1), (0.55, 0.45, 0.35), [("Rock", 1), ("Tyre", 1)]),
    "SAND": ((2, 0), (2, 1), (0.93, 0.82, 0.55), [("Rock", 1), ("Shrub", 1), ("Shell", 2)]),
    "GRASS": ((0, 1), (2, 1), (0.35, 0.7, 0.3), [("Shrub", 2), ("Rock", 1)]),
    "ASH": ((2, 1), (1, 1), (0.35, 0.33, 0.32), [("Rock", 1)]),
    "SAND_AND_CONCRETE": ((3, 1), (1, 1), (0.75, 0.72, 0.65), []),
    "WATER": ((0, 2), (2, 2), (0.2, 0.5, 0.9), []),
    "DIRT": ((0, 2), (2, 2), (0.45, 0.32, 0.2), []),
    "LAVA": ((2, 2), (2, 2), (0.95, 0.35, 0.1), []),
    "GOLD": ((2, 2), (2, 2), (0.95, 0.8, 0.2), []),
}
LIQUIDS = ("LAVA", "WATER", "DIRT", "GOLD")
DECORATIONS = {"Rock": (0.5, 0.5, 0.5), "Tyre": (0.1, 0.1, 0.1), "Shrub": (0.2, 0.55, 0.2), "Shell": (0.95, 0.9, 0.85)}


def pascal(name):
    return "".join(part.capitalize() for part in name.split("_"))


def quad(index):
    column, row = index % COLUMNS, index // COLUMNS
    u0, u1 = column / COLUMNS, (column + 1) / COLUMNS
    v0, v1 = 1 - (row + 1) / ROWS, 1 - row / ROWS
    return {"vertices": [[-0.5, 0, -0.5], [-0.5, 0, 0.5], [0.5, 0, 0.5], [0.5, 0, -0.5]],
            "triangles": [0, 1, 2, 0, 2, 3], "uv": [[u0, v0], [u0, v1], [u1, v1], [u1, v0]]}


def material(colour):
    return {"shader": "Rallux/Decoration", "colors": {"_Color": [*colour, 1]}}


def renderer(name, mesh, material_path, position=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "transform": {"localPosition": list(position), "localScale": list(scale)},
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": mesh}}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material_path}]}}]}


def terrain_template(name, corner):
    children = [renderer("QuadRenderer", "Meshes/Terrain/AtlasQuad%d" % (corner[0] + corner[1] * COLUMNS),
                         "Materials/Terrain/" + pascal(name))]
    if name in LIQUIDS:
        children.append(renderer("Foam", "Meshes/Grid/TileQuad", "Materials/Terrain/Foam", (0, 0.02, 0),
                                 (1.05, 1, 1.05)))
    return {"name": pascal(name) + "Terrain", "components": [{"type": VISUAL}], "children": children}


def decoration_template(name):
    return {"name": name, "components": [{"type": VISUAL}],
            "children": [renderer("Body", "Meshes/Grid/PieceBlock", "Materials/Terrain/Decorations/" + name,
                                  (0, 0.1, 0), (0.25, 0.2, 0.25))]}


def reference(path):
    return {"resource": path, "component": VISUAL}


def write(root=RESOURCES):
    out = Output(root)
    for index in range(COLUMNS * ROWS):
        out.json("Meshes/Terrain/AtlasQuad%d.json" % index, quad(index))
    out.json("Materials/Terrain/Foam.json", material((0.95, 0.97, 1.0)))
    for name, colour in DECORATIONS.items():
        relative = "Templates/Terrain/Decorations/%s.json" % name
        out.json("Materials/Terrain/Decorations/%s.json" % name, material(colour))
        out.json(relative, visual_template(decoration_template(name)))
    entries = []
    for name, (corner, size, colour, decorations) in TERRAINS.items():
        relative = "Templates/Terrain/%sTerrain.json" % pascal(name)
        out.json("Materials/Terrain/%s.json" % pascal(name), material(colour))
        out.json(relative, visual_template(terrain_template(name, corner)))
        entries.append({"m_TerrainType": name, "m_TerrainVisual": reference(relative[:-len(".json")]),
                        "m_AtlasTopLeftCorner": list(corner), "m_AtlasTerrainSize": list(size),
                        "m_DecorationAssets": [{"m_DecorationAsset": reference("Templates/Terrain/Decorations/" + d),
                                                "m_Weight": w} for d, w in decorations]})
    out.json("DataAssets/Services/TerrainPoolData.json",
             {"type": "Tamsel.Racing.TerrainPoolData",
              "fields": {"m_TerrainIDToTerrains": entries,
                         "m_SixteenthQuads": [{"resource": "Meshes/Terrain/AtlasQuad%d" % i}
                                              for i in range(COLUMNS * ROWS)]}})
    out.json("DataAssets/Services/TerrainPoolSettings.json",
             {"type": "Tamsel.Racing.TerrainPoolSettings",
              "fields": {"m_TerrainPoolData": {"resource": "DataAssets/Services/TerrainPoolData"}}})
    return out.written
