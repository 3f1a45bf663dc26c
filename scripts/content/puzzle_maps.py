"""Writes the built-in puzzle maps under ChallengeMode/Jsons/Puzzles/, named by the challenge grammar
(CHAPTER<chapter>_<number>): the onboarding chapter 0 and the fixed chapters 1 and 2, three maps each (the
progression trims every fixed chapter to the shortest one). Each is a track file as
the game writes it on the default 20 x 15 grid, cropped to columns 5..11: its start piece, its "EndPiece", the
map's given pieces (locked) and the tray's pieces (missing, standing where they solve the puzzle so that the
race path runs through them), locked tiles, the tray's limits ("TrayItemsLimitsData": each id of the tray and
how many objects of it may be on the grid: the map's own pieces of that id, the hidden missing ones included,
which stay registered after they are taken off the grid, and the tray's pieces the player places) and the
solved puzzle ("SOLVED_PUZZLE").

The solved puzzles are what the game's solver writes: `rallux --solve-puzzles scripts/content/solved_puzzles.json`
solves every map of the folder and writes that file, from which this writer takes each map's text (a map the
file lacks gets an empty one, which the test of the built-in puzzles rejects). Together the maps cover
straights and curves both ways, a small crossroad shared by two gaps, a crossroad crossed twice, a take-off
flying over a locked tile, a bridge over a plain cell, locked tiles, three gaps with their allowances
and trays with two pieces of one id; the first map is the onboarding tutorial's. No map has a bounce jump or a
receiver facing a take-off yet: the race validation ends the race on a piece a car lands on by a jump when that
piece jumps on (or lands the car beyond a facing receiver), so such a map's race path would not run through its
tray."""
import json
import os

from .helpers import RESOURCES, Output
from .track_maps import DEPTH, PUZZLE_DATA, TILE, WIDTH, compact, tile_index

FOLDER = "ChallengeMode/Jsons/Puzzles/"
BOUNDS = (7, 5, 11)  # width, left and right bound columns
SOLVED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "solved_puzzles.json")

G, M, T = "given", "missing", "tutorial"  # a locked piece of the map, a piece of the tray, the tutorial's piece

TUTORIAL_VOS = json.dumps({"m_TutorialIntroVO": "PUZZLE_TUTORIAL_INTRO", "m_TutorialHintVO": "PUZZLE_TUTORIAL_HINT",
                           "m_TutorialCarDemoVO": "PUZZLE_TUTORIAL_CAR_DEMO",
                           "m_TutorialOutroVO": "PUZZLE_TUTORIAL_OUTRO"}, separators=(",", ":"))

# Each map: its pieces (item, column, row, yaw, role) in race order and its locked tiles (column, row). A
# two-by-two piece stands at the corner between its four tiles: (column, row) is its lower left tile.
MAPS = {
    # The tutorial: one straight missing between two given ones.
    "CHAPTER00_01": ([("RaceStartX1_5", 8, 2, 0, G), ("1x1_Straight", 8, 3, 0, G), ("1x1_Straight", 8, 4, 0, T),
                      ("1x1_Straight", 8, 5, 0, G), ("EndPiece", 8, 6, 0, G)], []),
    # The road crosses a small crossroad twice, each time in a gap of its own.
    "CHAPTER01_01": ([("RaceStartX1_5", 7, 0, 0, G), ("1x1_Straight", 7, 1, 0, G),
                      ("1x1_SmallCrossroad", 7, 2, 0, M), ("1x1_Straight", 7, 3, 0, M), ("1x1_Curve", 7, 4, 0, G),
                      ("1x1_Curve", 8, 4, 90, G), ("1x1_Straight", 8, 3, 0, G), ("1x1_Curve", 8, 2, 180, G),
                      ("1x1_Straight", 6, 2, 90, G), ("1x1_Curve", 5, 2, 270, G), ("1x1_Straight", 5, 3, 0, G),
                      ("EndPiece", 5, 4, 0, G)], [(9, 2)]),
    # One gap loops round and crosses its crossroad twice.
    "CHAPTER01_02": ([("RaceStartX1_5", 8, 1, 0, G), ("1x1_Straight", 8, 2, 0, G), ("2x2_Crossroad", 8, 3, 0, M),
                      ("1x1_Curve", 8, 5, 0, M), ("1x1_Straight", 9, 5, 90, M), ("1x1_Curve", 10, 5, 90, M),
                      ("1x1_Curve", 10, 4, 180, M), ("1x1_Straight", 7, 4, 90, G), ("1x1_Straight", 6, 4, 90, G),
                      ("EndPiece", 5, 4, 90, G)], [(10, 3), (7, 5), (9, 6)]),
    # A take-off over four tiles onto the map's road, and a curve before it.
    "CHAPTER01_03": ([("RaceStartX1_5", 7, 0, 0, G), ("1x1_Curve", 7, 1, 0, M), ("1x1_Curve", 8, 1, 180, M),
                      ("1x1_Jump", 8, 2, 0, M), ("1x1_Straight", 8, 7, 0, G), ("EndPiece", 8, 8, 0, G)], [(8, 4)]),
    # A bridge whose middle passes over a road crossing under it.
    "CHAPTER02_01": ([("RaceStartX1_5", 8, 0, 0, G), ("1x1_Straight", 8, 1, 0, G), ("1x3_Overpass", 8, 3, 0, M),
                      ("1x1_Straight", 8, 5, 0, G), ("EndPiece", 8, 6, 0, G), ("1x1_Straight", 8, 3, 90, G)],
                     [(7, 2), (9, 4)]),
    # Three gaps share a tray of four straights.
    "CHAPTER02_02": ([("RaceStartX1_5", 8, 0, 0, G), ("1x1_Straight", 8, 1, 0, G), ("1x1_Straight", 8, 2, 0, M),
                      ("1x1_Straight", 8, 3, 0, G), ("1x1_Straight", 8, 4, 0, M), ("1x1_Straight", 8, 5, 0, M),
                      ("1x1_Straight", 8, 6, 0, G), ("1x1_Straight", 8, 7, 0, M), ("1x1_Straight", 8, 8, 0, G),
                      ("EndPiece", 8, 9, 0, G)], [(9, 4), (7, 7)]),
    # A right turn, a straight and a left turn.
    "CHAPTER02_03": ([("RaceStartX1_5", 6, 1, 0, G), ("1x1_Straight", 6, 2, 0, G), ("1x1_Curve", 6, 3, 0, M),
                      ("1x1_Straight", 7, 3, 90, M), ("1x1_Curve", 8, 3, 180, M), ("1x1_Straight", 8, 4, 0, G),
                      ("EndPiece", 8, 5, 0, G)], [(7, 2), (9, 3)]),
}


def puzzle_data(role, item, column, row, tutorial):
    data = {"IsLockedForPuzzle": role == G, "IsMissingTrackForPuzzle": role != G, "IsTutorialPiece": role == T,
            "IsTutorialCarSpawn": False}
    if tutorial and role == G and item == "RaceStartX1_5":
        # The tutorial's car starts on the start piece and shows the way over the missing piece.
        x, z = column * TILE, row * TILE
        data.update({"IsTutorialCarSpawn": True, "PUZZLE_TUTORIAL_CAR_DEMO_POSITION": [x + 5, 0.5, z + 5],
                     "PUZZLE_TUTORIAL_CAR_DEMO_FORWARD": [0, 0, 1],
                     "PUZZLE_TUTORIAL_CAMERA_POSITION": [x + 5, 60, z - 10], "TutorialVOS": TUTORIAL_VOS})
    return data


def puzzle(name, pieces, locked, solved):
    tutorial = any(role == T for *_, role in pieces)
    snapping, tray, own = {}, {}, {}
    for i, (item, column, row, yaw, role) in enumerate(pieces):
        offset = 5 if item.startswith("2x2") else 0  # a two-by-two piece stands between its tiles
        snapping[item + str(i)] = {
            "GridObjectID": item, "GridObjectOffsetPosition": [column * TILE + offset, 0, row * TILE + offset],
            "GridObjectRotation": [0, yaw, 0],
            "GRID_OBJECT_COMPONENTS_DATA": {PUZZLE_DATA: puzzle_data(role, item, column, row, tutorial)}}
        own[item] = own.get(item, 0) + 1
        if role != G:
            tray[item] = tray.get(item, 0) + 1
    limits = {item: own[item] + count for item, count in tray.items()}
    locked_tiles = {tile_index(c, r) for c, r in locked}
    tiles = {str(i): {"TileIndex": i, "TileIsLocked": i in locked_tiles,
                      "TileTerrain": "SAND" if BOUNDS[1] <= (i - 1) % WIDTH <= BOUNDS[2] else "ASPHALT"}
             for i in range(1, WIDTH * DEPTH + 1)}
    return {"GridID": name, "SnappingGridObjects": snapping, "FreeformGridObjects": {}, "GridIsValid": True,
            "Vehicles": {}, "Tiles": tiles, "TrayItemsLimitsData": limits,
            "GridBoundsData": {"GridSizeDataWidth": BOUNDS[0], "GridSizeDataLeftBounds": BOUNDS[1],
                               "GridSizeDataRightBounds": BOUNDS[2]},
            "SOLVED_PUZZLE": solved.get(name, "")}


def solved_puzzles():
    """The solver's text of each map, by map name."""
    if not os.path.isfile(SOLVED):
        return {}
    with open(SOLVED) as f:
        return json.load(f)


def write(root=RESOURCES):
    out = Output(root)
    solved = solved_puzzles()
    for name, (pieces, locked) in MAPS.items():
        out.text(FOLDER + name + ".json", compact(puzzle(name, pieces, locked, solved)))
    return out.written
