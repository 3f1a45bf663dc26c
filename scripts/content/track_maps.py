"""Writes the built-in track maps and the roster thumbnails (the puzzle maps
are puzzle_maps.py's): the race challenges (the onboarding
one and a first chapter asking for each car edge once, each with its pickup
anchors on straights about 90 units apart) and the world-track
roster, each track a track file as the game writes it (compact JSON,
integers plain, positions relative to the grid), with each roster track's two
thumbnails, a top-down picture of its tiles and pieces (1024 x 1024 RGB and
512 x 512 RGBA), and the roster file itself: one object whose members are
the tracks' records (their JSON texts as strings) keyed by the roster
number, oldest track first, as the roster's authoring command writes it
back. A roster track's file is named by its grade, its name and its id. Challenge maps are named as the level-design tools name
them: CHAPTER, the chapter in two digits, "_", the challenge in two digits,
and for a race challenge "_" and the edge in Pascal case. Running it again
rewrites the same bytes."""
import json
import uuid

from .helpers import RESOURCES, Output, png_from_rows

WIDTH, DEPTH, TILE = 20, 15, 10.0

PUZZLE_DATA = "Tamsel.Racing.Grids.Component.PuzzleDataComponent"
PICKUP_COMPONENT = "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent"
# The pattern every race pickup anchor spawns.
PICKUP_ANCHOR = {PICKUP_COMPONENT: {"PickupPatternIndex": "0", "PickupPatternName": "AcrossHalf"}}
RACE_CHALLENGE_ID = "CHAPTER00_01_TopSpeed"
# The first chapter of race challenges: each edge once, each on its own loop
# (left, bottom, right, top), with its lap count.
RACE_CHAPTER_ONE = [("Lightweight", (3, 3, 13, 11), 3), ("Sturdy", (1, 2, 15, 9), 3),
                    ("TopSpeed", (4, 2, 12, 12), 2), ("BoostSpeed", (2, 4, 16, 10), 3),
                    ("Traction", (3, 1, 11, 13), 2), ("Trickster", (5, 3, 14, 9), 4)]
ROSTER_ID = "7e4a2b19-0c5d-4f3e-a8b6-2d1f9c7e5a30"
ROSTER_NAME = "GREAT_Loop_Town_" + ROSTER_ID
ROSTER_FILE = "Stadium/WorldwideMaps/Jsons/WorldwideMapRosterSaveFile.json"
GRADES = {"BASIC": 1, "GREAT": 2, "EPIC": 3, "EPIC_PLUS": 4}
NEVER = "9999-12-31T23:59:59.9999999"
# The world tracks: name, grade, the loop (left, bottom, right, top), the
# terrain painted, the decorations, the designer's character and the likes
# it ships with. Better grades are longer, more varied and more decorated.
# Loop_Town keeps the id and layout it always had (the benchmark scene races
# it).
ROSTER_TRACKS = [
    ("Sunny_Lap", "BASIC", (3, 3, 9, 8), "GRASS", 0, 1, 12),
    ("Tiny_Square", "BASIC", (2, 2, 7, 7), "SAND", 0, 2, 8),
    ("Puddle_Run", "BASIC", (4, 2, 11, 7), "MUD", 1, 3, 15),
    ("Snow_Nook", "BASIC", (5, 5, 11, 10), "ICE", 0, 4, 9),
    ("Backyard_Dash", "BASIC", (1, 4, 9, 10), "GRASS", 2, 5, 21),
    ("Loop_Town", "GREAT", None, "LAVA", 0, 1, 64),
    ("Desert_Drift", "GREAT", (2, 1, 14, 9), "SAND", 4, 2, 57),
    ("Meadow_Ring", "GREAT", (1, 2, 13, 12), "GRASS", 5, 3, 71),
    ("Frost_Bend", "GREAT", (3, 1, 15, 11), "ICE", 4, 4, 48),
    ("Muddy_Mile", "GREAT", (2, 3, 16, 12), "MUD", 6, 5, 80),
    ("Volcano_Rush", "EPIC", (1, 1, 17, 12), "LAVA", 8, 1, 230),
    ("Glacier_Grand_Prix", "EPIC", (1, 1, 18, 13), "ICE", 9, 2, 196),
    ("Canyon_Circuit", "EPIC", (2, 1, 17, 13), "SAND", 10, 3, 254),
    ("Jungle_Giant", "EPIC_PLUS", (1, 1, 18, 13), "GRASS", 12, 4, 512),
    ("Lava_Legend", "EPIC_PLUS", (1, 1, 18, 13), "LAVA", 14, 5, 687),
    ("Rainbow_Raceway", "EPIC_PLUS", (1, 1, 18, 13), "MIXED", 16, 1, 743),
]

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


def loop_anchors(left, bottom, right, top):
    """The pieces of a loop (indexes into loop()) that carry a race challenge's pickups, as the race places
    them on a free track: about 45 units after the start line, then one each 90 units on, each a
    straight in the middle of a side, never on the run-in to the line."""
    along = right - left - 2  # the bottom row's straights after the start piece
    side = top - bottom - 1
    first = min(4, along)  # 4.5 tiles past the start
    # loop() lists the bottom row, then the two sides interleaved (right first), then the top row.
    right_middle = along + 1 + 2 * (side // 2)
    top_middle = along + 2 * side + 1 + (right - left - 1) // 2
    return {first, right_middle, top_middle}


def track(stage_id, pieces, terrains, decorations=(), bounds=(-1, -1, -1), extra=None, components=None,
          anchors=()):
    snapping = {}
    for i, (item, c, r, yaw) in enumerate(pieces):
        record = {"GridObjectID": item, "GridObjectOffsetPosition": [c * TILE, 0, r * TILE],
                  "GridObjectRotation": [0, yaw, 0], "GRID_OBJECT_COMPONENTS_DATA": {}}
        if components and item in components:
            record["GRID_OBJECT_COMPONENTS_DATA"] = components[item]
        if i in anchors:
            record["GRID_OBJECT_COMPONENTS_DATA"] = dict(PICKUP_ANCHOR)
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
                 extra={"RaceChallengeData": race_challenge_data(3, 43)}, anchors=loop_anchors(2, 2, 14, 10))
    out.text("ChallengeMode/Jsons/RaceChallenges/" + RACE_CHALLENGE_ID + ".json", compact(race))
    for number, (edge, rectangle, laps) in enumerate(RACE_CHAPTER_ONE, start=1):
        name = "CHAPTER01_%02d_%s" % (number, edge)
        race = track(name, loop(*rectangle), grass, extra={"RaceChallengeData": race_challenge_data(laps, 30 + 5 * number)},
                     anchors=loop_anchors(*rectangle))
        out.text("ChallengeMode/Jsons/RaceChallenges/" + name + ".json", compact(race))

    write_roster(out)
    return out.written


def roster_terrain(kind, rectangle):
    """The painted tiles of a roster track: a band inside its loop (every terrain in turn for MIXED)."""
    left, bottom, right, top = rectangle
    kinds = ["GRASS", "SAND", "ICE", "LAVA", "MUD"] if kind == "MIXED" else [kind]
    middle = (bottom + top) // 2
    return {tile_index(c, r): kinds[(c + r) % len(kinds)]
            for c in range(left + 1, right) for r in (middle, middle + 1) if bottom < r < top}


def roster_decorations(count, rectangle):
    """Trees along the inside of the loop, spread evenly."""
    left, bottom, right, top = rectangle
    inner = [(c, bottom + 1) for c in range(left + 1, right)] + [(c, top - 1) for c in range(left + 1, right)]
    step = max(1, len(inner) // max(count, 1))
    return [("TreeDecoration", (c + 0.5) * TILE, (r + 0.5) * TILE) for c, r in inner[::step][:count]]


def roster_record(number, name, grade, stage_id, character, likes):
    """The roster record of a world track, as the game's record writer writes it."""
    created = "2025-%02d-%02dT09:00:00" % (1 + (number - 1) // 28, 1 + (number - 1) % 28)
    return json.dumps({
        "StageCharacter": character, "StageName": name, "StageId": stage_id, "StageCreatedDate": created,
        "IsEmpty": False, "IsPuzzleChallenge": False, "HasDisconnectedStartTrack": False, "LapsCount": 3,
        "TimesEdited": 0, "UserHasLiked": False, "LikeCount": likes, "IsWorldwideMap": True,
        "LastTimePlayed": NEVER, "MapQuality": GRADES[grade], "LastTimeLikeCountUpdated": created,
        "LikeCountRecentlyUpdated": False}, separators=(",", ":"))


def write_roster(out):
    """Every roster track's file and thumbnails, then the roster file (keys zero-padded to the count's digits)."""
    shots = "Stadium/WorldwideMaps/GridScreenshots/"
    records = {}
    digits = len(str(len(ROSTER_TRACKS)))
    for number, (name, grade, rectangle, terrain, trees, character, likes) in enumerate(ROSTER_TRACKS, start=1):
        if rectangle is None:  # Loop_Town: a big loop around a smaller one, a lava river between
            stage_id = ROSTER_ID
            lava = {tile_index(c, 7): "LAVA" for c in range(5, 12)}
            table = track(ROSTER_ID, loop(1, 1, 18, 13) + loop(5, 4, 12, 9)[1:], lava)
        else:
            stage_id = str(uuid.uuid5(uuid.NAMESPACE_URL, "rallux:world-track:" + name))
            table = track(stage_id, loop(*rectangle), roster_terrain(terrain, rectangle),
                          decorations=roster_decorations(trees, rectangle))
        file_name = grade + "_" + name + "_" + stage_id
        out.text("Stadium/WorldwideMaps/Jsons/" + file_name + ".json", compact(table))
        out.bytes(shots + file_name + "_HIGH.png", thumbnail(table, 1024, False))
        out.bytes(shots + file_name + ".png", thumbnail(table, 512, True))
        records[str(number).zfill(digits)] = roster_record(number, name, grade, stage_id, character, likes)
    out.text(ROSTER_FILE, json.dumps(dict(sorted(records.items())), separators=(",", ":")))
