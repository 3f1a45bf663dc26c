"""Writes the island the grid floats on and its shore props: the island service's template
(Templates/Island/Island: four sand shores, the sea quads along the top and bottom borders, the props'
anchors on the left and right shores and a water glow on each), which the race and builder scenes place
among their services, and the left and the right shore's decoration (Templates/Island/), each an
AssetVisual over a few blocks (palms and rocks), catalogued in resources/Catalog/Island.json under the keys
the island loads, "IslandLeftSideExtraProps" and "IslandRightSideExtraProps"; their materials are under
Materials/Island/. The shores' lengths and the quads' places suit the default grid (20 x 15 tiles of 10)."""
from .visual_maps import visual_template
from .helpers import RESOURCES, Output, catalog_entry

VISUAL = "Tamsel.Racing.AssetVisual"
LABEL = "island"
MATERIALS = {"PalmTrunk": (0.45, 0.3, 0.18), "PalmLeaves": (0.2, 0.6, 0.25), "Rock": (0.55, 0.55, 0.52),
             "Sand": (0.93, 0.84, 0.6), "Sea": (0.15, 0.45, 0.8), "WaterGlow": (0.7, 0.9, 1.0)}
ISLAND = "Tamsel.Racing.Island"
# Shore -> (local position, scale) of its sand block: the grid of 200 x 150 centred at (95, 70).
SHORES = {"LeftShore": ((-5, -1.5, 70), (6, 1, 162)), "RightShore": ((195, -1.5, 70), (6, 1, 162)),
          "TopShore": ((95, -1.5, 145), (212, 1, 6)), "BottomShore": ((95, -1.5, -5), (212, 1, 6))}
# Side -> [(node name, material, local position, local scale)], in front of the shore looking at the grid.
PROPS = {
    "Left": [("PalmTrunk", "PalmTrunk", (-4, 3, -10), (0.8, 6, 0.8)), ("PalmLeaves", "PalmLeaves", (-4, 6.5, -10),
                                                                         (5, 1, 5)),
             ("Rock", "Rock", (-3, 0.5, 12), (3, 1.5, 2.5))],
    "Right": [("PalmTrunk", "PalmTrunk", (4, 3, 8), (0.8, 6, 0.8)), ("PalmLeaves", "PalmLeaves", (4, 6.5, 8),
                                                                       (5, 1, 5)),
              ("Rock", "Rock", (3, 0.5, -14), (2.5, 1.2, 3))],
}


def renderer(name, material, position, scale, mesh="Meshes/Grid/PieceBlock"):
    return {"name": name, "transform": {"localPosition": list(position), "localScale": list(scale)},
            "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": mesh}}},
                           {"type": "MeshRenderer",
                            "fields": {"sharedMaterials": [{"resource": "Materials/Island/" + material}]}}]}


def ref(path, component="Transform"):
    return {"ref": path, "component": component}


def island():
    """The island service with its shores (each shore's sand under a node of its own, so that the shore
    node's place is the border), sea quads, props anchors and water glows."""
    shores = []
    for name, (position, scale) in SHORES.items():
        children = [renderer("Sand", "Sand", (0, 0, 0), scale)]
        if name in ("LeftShore", "RightShore"):
            side = -1 if name == "LeftShore" else 1
            children.append({"name": "PropsAnchor", "transform": {"localPosition": [side * 8, -0.5, 0]}})
            children.append(renderer("WaterGlow", "WaterGlow", (-side * 3.5, -0.45, 0), (1, 1, 150),
                                     "Meshes/Grid/TileQuad"))
        shores.append({"name": name, "transform": {"localPosition": list(position)}, "children": children})
    seas = [renderer(name, "Sea", position, (200, 1, 60), "Meshes/Grid/TileQuad")
            for name, position in (("TopSea", (95, -1.6, 178)), ("BottomSea", (95, -1.6, -38)))]
    fields = {"m_LeftSide": ref("LeftShore"), "m_RightSide": ref("RightShore"), "m_TopSide": ref("TopShore"),
              "m_BottomSide": ref("BottomShore"), "m_ScaleQuads": [ref("TopSea"), ref("BottomSea")],
              "m_LeftSideExtraPropsAnchor": ref("LeftShore/PropsAnchor"),
              "m_RightSideExtraPropsAnchor": ref("RightShore/PropsAnchor"),
              "m_WaterEdgeGlows": [{"ref": "LeftShore/WaterGlow"}, {"ref": "RightShore/WaterGlow"}]}
    return {"name": "Island", "components": [{"type": ISLAND, "fields": fields}], "children": shores + seas}


def write(root=RESOURCES):
    out = Output(root)
    for name, colour in MATERIALS.items():
        out.json("Materials/Island/%s.json" % name,
                 {"shader": "Rallux/Decoration", "colors": {"_Color": [*colour, 1]}})
    out.json("Templates/Island/Island.json", island())
    entries = []
    for side, parts in PROPS.items():
        name = side + "SideExtraProps"
        relative = "Templates/Island/%s.json" % name
        doc = {"name": name, "components": [{"type": VISUAL}], "children": [renderer(*part) for part in parts]}
        out.json(relative, visual_template(doc))
        entries.append(catalog_entry(LABEL, name, "Island" + name, relative[:-len(".json")]))
    out.json("Catalog/Island.json", {"entries": entries})
    return out.written
