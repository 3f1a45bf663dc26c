"""Writes the road pieces the puzzles bring: the puzzle's end piece ("EndPiece", the puzzle finish's tile with
its finish line, wheel and vortex under the item id the puzzle maps name, and the red-wheel token
"PR_Token_Rallux" on its visual, which the puzzle's intro shows when it reaches the end piece), a
one-tile crossroad of two crossing roads ("1x1_SmallCrossroad"), a crossroad of two tiles by two whose roads
cross in its corner tile ("2x2_Crossroad"), a trampoline that bounces a landing car on, two tiles at a time,
whichever way it lands ("1x1_BounceJump": two crossing jumps of constant length) and a bridge of one tile by
three whose middle cell passes over the tile under it ("1x3_Overpass": that cell OVERPASS). A piece of two
roads holds each road (its track piece, base path and lanes) on a child of its own, "TrackA" and "TrackB",
the second turned a quarter to the right."""
import copy
import json

from .helpers import GRID_OBJECT_TYPE, PIECE_TYPE, RESOURCES, Output, grid_object, road, write_pieces

TRACK_PIECE_TYPE = "Tamsel.Gameplay.Tracks.Track.TrackPiece"
ROAD_PARTS = ("BasePath", "Lanes")
# The red-wheel token standing over the end piece's hole (hidden until the intro shows it).
TOKEN = {"name": "PR_Token_Rallux", "transform": {"localPosition": [0, 1.5, -5], "localScale": [1.6, 1.6, 0.3]},
         "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
                        {"type": "MeshRenderer",
                         "fields": {"sharedMaterials": [{"resource": "Materials/Puzzle/Token"}]}}]}
BOUNCE_JUMP = {"m_MinJump": 2, "m_MaxJump": 2, "m_MaxJumpWithExtension": 2, "m_StartIsJumpAnchor": False,
               "m_EndIsJumpAnchor": True}


def _moved(node, child):
    """The node's references re-rooted under `child` (references to the root or to its road parts)."""
    if isinstance(node, dict):
        out = {}
        for key, value in node.items():
            if key == "ref" and isinstance(value, str) and (value == "" or value.split("/")[0] in ROAD_PARTS):
                out[key] = child if value == "" else child + "/" + value
            else:
                out[key] = _moved(value, child)
        return out
    if isinstance(node, list):
        return [_moved(value, child) for value in node]
    return node


def _renamed(node, old, new):
    if isinstance(node, dict):
        return {k: (new + v[len(old):] if k == "ref" and isinstance(v, str) and v.split("/")[0] == old
                    else _renamed(v, old, new)) for k, v in node.items()}
    if isinstance(node, list):
        return [_renamed(v, old, new) for v in node]
    return node


def two_roads(item, size=1, path_x=0.0, jump=None):
    """The straight's road as `item` on size x size tiles, its road moved onto a child "TrackA" and again,
    turned a quarter, onto "TrackB"."""
    doc = road(item, size, size, path_x)
    road_types = (TRACK_PIECE_TYPE, PIECE_TYPE)
    pieces = [c for c in doc["components"] if c["type"] in road_types]
    doc["components"] = [c for c in doc["components"] if c["type"] not in road_types]
    parts = [c for c in doc["children"] if c["name"] in ROAD_PARTS]
    doc["children"] = [c for c in doc["children"] if c["name"] not in ROAD_PARTS]
    if jump:
        next(c for c in pieces if c["type"] == PIECE_TYPE)["fields"]["m_TrackJumpData"] = dict(jump)
    first = _moved({"name": "TrackA", "components": pieces, "children": parts}, "TrackA")
    second = _renamed(copy.deepcopy(first), "TrackA", "TrackB")
    second["name"] = "TrackB"
    second["transform"] = {"localRotation": [0, 90, 0]}
    doc["children"] = [first, second] + doc["children"]
    grid = grid_object(doc)
    grid["fields"]["m_GridObjectComponents"] = [{"ref": "TrackA", "component": PIECE_TYPE},
                                                {"ref": "TrackB", "component": PIECE_TYPE}]
    return doc


def overpass():
    doc = road("1x3_Overpass", 1, 3)
    for component in doc["components"]:
        if component["type"] == "Tamsel.Racing.TrackGrid":
            component["fields"]["m_TilePlacementFlags"] = ["NONE", "OVERPASS", "NONE"]
    return doc


def end_piece(root=RESOURCES):
    """The hand-written puzzle finish ("1x1_PuzzleFinish") as the puzzle maps' "EndPiece"."""
    with open(root / "Templates/TrackPieces/1x1_PuzzleFinish.json", encoding="utf-8") as source:
        doc = json.load(source)
    doc["name"] = "EndPiece"
    for component in doc["components"]:
        if component["type"] == GRID_OBJECT_TYPE:
            component["fields"]["m_ItemID"] = "EndPiece"
            # One end piece a map: the puzzle scene finds it by its item id.
            attributes = component["fields"].setdefault("m_GridObjectAttributes", {})
            attributes.update({"m_IsUnique": True, "m_MaxInstances": 1})
    visual = next(child for child in doc["children"] if child["name"] == "Visual")
    visual.setdefault("children", []).append(TOKEN)
    return doc


def pieces():
    return {"EndPiece": end_piece(), "1x1_SmallCrossroad": two_roads("1x1_SmallCrossroad"),
            "2x2_Crossroad": two_roads("2x2_Crossroad", 2, -5.0),
            "1x1_BounceJump": two_roads("1x1_BounceJump", jump=BOUNCE_JUMP), "1x3_Overpass": overpass()}


def write(root=RESOURCES):
    out = Output(root)
    write_pieces(out, pieces())
    return out.written
