"""Writes the built-in track maps and the roster thumbnails (the puzzle maps
are puzzle_maps.py's): the race challenges (the onboarding
one and a first chapter asking for each car edge once) and one shared-world
roster track, each a track file as the game writes it (compact JSON,
integers plain, positions relative to the grid), and the roster track's two
thumbnails, a top-down picture of its tiles and pieces (1024 x 1024 RGB and
512 x 512 RGBA). Challenge maps are named as the level-design tools name
them: CHAPTER, the chapter in two digits, "_", the challenge in two digits,
and for a race challenge "_" and the edge in Pascal case. Running it again
rewrites the same bytes."""
import json

from .helpers import RESOURCES, Output, png_from_rows

WIDTH, DEPTH, TILE = 20, 15, 10.0

PUZZLE_DATA = "Tamsel.Racing.Grids.Component.PuzzleDataComponent"
RACE_CHALLENGE_ID = "CHAPTER00_01_TopSpeed"
# The first chapter of race challenges: each edge once, each on its own loop
# (left, bottom, right, top), with its lap count.
RACE_CHAPTER_ONE = [("Lightweight", (3, 3, 13, 11), 3), ("Sturdy", (1, 2, 15, 9), 3),
                    ("TopSpeed", (4, 2, 12, 12), 2), ("BoostSpeed", (2, 4, 16, 10), 3),
                    ("Traction", (3, 1, 11, 13), 2), ("Trickster", (5, 3, 14, 9), 4)]
ROSTER_ID = "7e4a2b19-0c5d-4f3e-a8b6-2d1f9c7e5a30"
ROSTER_NAME = "GREAT_Loop_Town_" + ROSTER_ID

TERRAIN_COLOURS = {"ASPHALT": (96, 96, 104), "GRASS": (92, 170, 72), "SAND": (226, 200, 140),
                   "ICE": (190, 230, 245), "LAVA": (220, 80, 30), "MUD": (120, 84, 50)}
PIECE_COLOUR = (40, 40, 48)
START_COLOUR = (240, 240, 240)


def loop(left, bottom, right, top):
    """A closed rectangle of road: (item, column, row, yaw) with the start piece first."""
    pieces = [("RaceStartX1_5", left + 1, bottom, 90)]
    for c in range(left + 2, right):
        pieces.append(("1x1_Straight", c, bottom, 90))
    for r in range(bottom + 1, top):
        pieces.append(("1x1_Straight", right, r, 0))
        pieces.append(("1x1_Straight", left, r, 0))
    for c in range(left + 1, right):
        pieces.append(("1x1_Straight", c, top, 90))
    pieces += [("1x1_Curve", left, bottom, 0), ("1x1_Curve", right, bottom, 270),
               ("1x1_Curve", right, top, 180), ("1x1_Curve", left, top, 90)]
    return pieces


def track(stage_id, pieces, terrains, decorations=(), bounds=(-1, -1, -1), extra=None, components=None):
    snapping = {}
    for i, (item, c, r, yaw) in enumerate(pieces):
        record = {"GridObjectID": item, "GridObjectOffsetPosition": [c * TILE, 0, r * TILE],
                  "GridObjectRotation": [0, yaw, 0], "GRID_OBJECT_COMPONENTS_DATA": {}}
        if components and item in components:
            record["GRID_OBJECT_COMPONENTS_DATA"] = components[item]
        snapping[item + str(i)] = record
    freeform = {}
    for i, (item, x, z) in enumerate(decorations):
        freeform[item + str(i)] = {"GridObjectID": item, "GridObjectOffsetPosition": [x, 0, z],
                                   "GridObjectRotation": [0, 0, 0], "GRID_OBJECT_COMPONENTS_DATA": {}}
    tiles = {}
    for index in range(1, WIDTH * DEPTH + 1):
        tiles[str(index)] = {"TileIndex": index, "TileIsLocked": False,
                             "TileTerrain": terrains.get(index, "ASPHALT")}
    table = {"GridID": stage_id, "SnappingGridObjects": snapping, "FreeformGridObjects": freeform,
             "GridIsValid": True, "Vehicles": {}, "Tiles": tiles, "TrayItemsLimitsData": {},
             "GridBoundsData": {"GridSizeDataWidth": bounds[0], "GridSizeDataLeftBounds": bounds[1],
                                "GridSizeDataRightBounds": bounds[2]}}
    table.update(extra or {})
    return table


def tile_index(c, r):
    return r * WIDTH + c + 1


def thumbnail(table, size, alpha):
    """A PNG of the track seen from above, `size` pixels square, row 0 at the bottom of the picture."""
    colours = {}
    for record in table["Tiles"].values():
        colours[record["TileIndex"]] = TERRAIN_COLOURS.get(record["TileTerrain"], (96, 96, 104))
    for record in table["SnappingGridObjects"].values():
        x, _, z = record["GridObjectOffsetPosition"]
        index = tile_index(int(x // TILE), int(z // TILE))
        colours[index] = START_COLOUR if record["GridObjectID"] == "RaceStartX1_5" else PIECE_COLOUR

    scale = size / WIDTH
    channels = 4 if alpha else 3

    def pixel(x, r):
        if r < 0 or r >= DEPTH:
            return (110, 190, 240, 255)
        return colours.get(tile_index(int(x / scale), r), (96, 96, 104)) + (255,)

    def grid_row(y):
        return int((size - 1 - y) / scale) - (WIDTH - DEPTH) // 2

    rows = {}  # a picture row depends only on the grid row it shows
    for y in range(size):
        r = grid_row(y)
        if r not in rows:
            rows[r] = b"".join(bytes(pixel(x, r)[:channels]) for x in range(size))
    return png_from_rows(size, size, (rows[grid_row(y)] for y in range(size)), alpha)


def race_challenge_data(laps, best_time):
    """The race-challenge record of a map, a JSON text as the level-design tools write it."""
    return json.dumps({"LapCount": laps, "InitialBestTime": best_time}, separators=(",", ":"))


def compact(table):
    """A track file as the game writes it."""
    return json.dumps(table, separators=(",", ":"))


def write(root=RESOURCES):
    out = Output(root)
    grass = {tile_index(c, r): "GRASS" for c in range(WIDTH) for r in range(DEPTH) if (c + r) % 7 == 0}
    race = track(RACE_CHALLENGE_ID, loop(2, 2, 14, 10), grass,
                 decorations=[("TreeDecoration", 82.5, 62.5), ("TreeDecoration", 101.25, 77.5)],
                 extra={"RaceChallengeData": race_challenge_data(3, 43)})
    out.text("ChallengeMode/Jsons/RaceChallenges/" + RACE_CHALLENGE_ID + ".json", compact(race))
    for number, (edge, rectangle, laps) in enumerate(RACE_CHAPTER_ONE, start=1):
        name = "CHAPTER01_%02d_%s" % (number, edge)
        race = track(name, loop(*rectangle), grass, extra={"RaceChallengeData": race_challenge_data(laps, 30 + 5 * number)})
        out.text("ChallengeMode/Jsons/RaceChallenges/" + name + ".json", compact(race))

    lava = {tile_index(c, 7): "LAVA" for c in range(5, 12)}
    roster = track(ROSTER_ID, loop(1, 1, 18, 13) + loop(5, 4, 12, 9)[1:], lava)
    out.text("Stadium/WorldwideMaps/Jsons/" + ROSTER_NAME + ".json", compact(roster))
    shots = "Stadium/WorldwideMaps/GridScreenshots/"
    out.bytes(shots + ROSTER_NAME + "_HIGH.png", thumbnail(roster, 1024, False))
    out.bytes(shots + ROSTER_NAME + ".png", thumbnail(roster, 512, True))
    return out.written
