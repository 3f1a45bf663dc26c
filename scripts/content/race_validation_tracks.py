"""Writes the race path tests' tracks, resources/Maps/RaceValidation/*.json:
small grids, each a track file as the game reads it (positions relative to
the grid's first tile, rotations as Euler degrees, every tile grass).

  ClosedCircuit         a lap through the start piece, two pieces driven backwards
  OpenRoad              a road from the start piece to a free end
  JumpRoad              a road that ends at a ramp, with a road to land on
  MidChainJump          a kicker ramp in the middle of a road: the car flies over
                        the two pieces after it and lands further along the road
  JumpOntoStartPiece    the lap closes by a jump that lands on the start piece,
                        flying the start direction
  EndUnderOverpasses    a road whose last two pieces stand under bridges (an
                        overpass over the road claims the tile), so the finish
                        line goes on the piece before them

The flight tests' tracks, each a ramp off the start piece:

  FlightOntoLanding     a landing piece and a road after it, three tiles on
  FlightOntoSwamp       no road ahead: two swamp tiles, then grass
  FlightAcrossTrack     a road across the flight, where the car comes down
  FlightOntoBounce      a trampoline piece where the car comes down
  CatapultRoad          a catapult in the middle of a road: the car it throws
                        two tiles on lands on the road further along
  BouncePadRoad         a ramp, a bounce pad where the car comes down, and the
                        road after the pad it is thrown onto

The closed circuit carries pickups on its two long straights: a piece's
pickup table names a pattern of resources/DataAssets/Pickups/TrackPickups.json
by index and name (PICKUPS, by the piece's place in its layout).

Each layout lists (item id, x, z, yaw): x and z are the object's position in
world units (a tile is 10 wide; a footprint of several tiles stands at its
centre). The tests give each track a grid of the size listed here. Tiles
are grass unless TERRAIN names another terrain for them (by tile key).
"""
import json

from .helpers import RESOURCES, Output

TILE = 10.0

# name: (width, depth, snapping objects, freeform objects)
TRACKS = {
    "ClosedCircuit": (8, 7, [
        ("RaceStartX1_5", 10, 20, 0), ("1x2_Straight", 10, 35, 0), ("1x1_Curve", 10, 50, 0),
        ("1x1_Straight", 20, 50, 90), ("1x1_RampUp", 30, 50, 90), ("1x1_RampDown", 40, 50, 90),
        ("2x2_Curve", 55, 45, 90), ("1x1_Straight", 60, 30, 0), ("1x1_Curve", 60, 20, 180),
        ("1x1_Curve", 50, 20, 0), ("1x1_Curve", 50, 10, 180), ("1x2_Straight", 35, 10, 270),
        ("1x1_Straight", 20, 10, 270), ("1x1_Curve", 10, 10, 270),
    ], []),
    "OpenRoad": (3, 8, [
        ("RaceStartX1_5", 10, 0, 0), ("1x1_Straight", 10, 10, 0), ("1x2_Straight", 10, 25, 0),
        ("1x1_Curve", 10, 40, 0), ("1x1_Straight", 20, 40, 90),
    ], []),
    "JumpRoad": (1, 10, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0), ("1x1_Straight", 0, 40, 0),
        ("1x1_Straight", 0, 50, 0), ("1x1_Straight", 0, 60, 0),
    ], []),
    "MidChainJump": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Straight", 0, 10, 0), ("1x1_JumpKicker", 0, 20, 0),
        ("1x1_Straight", 0, 30, 0), ("1x1_Straight", 0, 40, 0), ("1x1_Straight", 0, 50, 0),
        ("1x1_Straight", 0, 60, 0), ("1x1_Straight", 0, 70, 0),
    ], []),
    "JumpOntoStartPiece": (2, 8, [
        ("RaceStartX1_5", 0, 40, 0), ("1x1_Straight", 0, 50, 0), ("1x1_Curve", 0, 60, 0),
        ("1x1_Curve", 10, 60, 90), ("1x1_Straight", 10, 50, 0), ("1x1_Straight", 10, 40, 0),
        ("1x1_Straight", 10, 30, 0), ("1x1_Straight", 10, 20, 0), ("1x1_Straight", 10, 10, 0),
        ("1x1_Curve", 10, 0, 180), ("1x1_Curve", 0, 0, 270), ("1x1_Jump", 0, 10, 0),
    ], []),
    "EndUnderOverpasses": (3, 6, [
        ("RaceStartX1_5", 10, 0, 0), ("1x1_Straight", 10, 10, 0), ("1x2_Straight", 10, 25, 0),
        ("1x1_Straight", 10, 40, 0), ("1x1_Straight", 10, 50, 0),
        ("Bridge1x3", 10, 40, 90), ("Bridge1x3", 10, 50, 90),
    ], []),
    "FlightOntoLanding": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0), ("1x1_JumpLanding", 0, 40, 0),
        ("1x1_Straight", 0, 50, 0), ("1x1_Straight", 0, 60, 0),
    ], []),
    "FlightOntoSwamp": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0),
    ], []),
    "FlightAcrossTrack": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0), ("1x1_Straight", 0, 40, 90),
    ], []),
    "FlightOntoBounce": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0), ("1x1_Bounce", 0, 40, 0),
    ], []),
    "CatapultRoad": (1, 8, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Straight", 0, 10, 0), ("1x1_Catapult", 0, 20, 0),
        ("1x1_Straight", 0, 30, 0), ("1x1_Straight", 0, 40, 0), ("1x1_Straight", 0, 50, 0),
        ("1x1_Straight", 0, 60, 0), ("1x1_Straight", 0, 70, 0),
    ], []),
    "BouncePadRoad": (1, 9, [
        ("RaceStartX1_5", 0, 0, 0), ("1x1_Jump", 0, 10, 0), ("1x1_Bounce", 0, 40, 0),
        ("1x1_Straight", 0, 50, 0), ("1x1_Straight", 0, 60, 0), ("1x1_Straight", 0, 70, 0),
        ("1x1_Straight", 0, 80, 0),
    ], []),
}

PICKUP_COMPONENT = "Tamsel.Rallux.GameModes.RaceMode.Pickups.PickupComponent"

# name: {index in the layout: (pattern index, pattern name)}.
PICKUPS = {
    "ClosedCircuit": {1: (0, "AcrossHalf"), 11: (1, "CentreRow")},
}

# name: {tile key: terrain}; on a grid one tile wide the key is the row.
TERRAIN = {
    "FlightOntoSwamp": {3: "SWAMP", 4: "SWAMP"},
}


def records(objects, first_index=0, pickups=None):
    table = {}
    for index, (item, x, z, yaw) in enumerate(objects, first_index):
        components = {}
        if pickups and index in pickups:
            pattern_index, pattern_name = pickups[index]
            components[PICKUP_COMPONENT] = {
                "PickupPatternIndex": str(pattern_index),
                "PickupPatternName": pattern_name,
            }
        table[f"{item}{index}"] = {
            "GridObjectID": item,
            "GridObjectOffsetPosition": [float(x), 0.0, float(z)],
            "GridObjectRotation": [0.0, float(yaw), 0.0],
            "GRID_OBJECT_COMPONENTS_DATA": components,
        }
    return table


def track(name, width, depth, snapping, freeform):
    terrain = TERRAIN.get(name, {})
    tiles = {
        str(i): {"TileIndex": i + 1, "TileIsLocked": False, "TileTerrain": terrain.get(i, "GRASS")}
        for i in range(width * depth)
    }
    return {
        "GridID": name,
        "SnappingGridObjects": records(snapping, 0, PICKUPS.get(name)),
        "FreeformGridObjects": records(freeform, len(snapping)),
        "GridIsValid": True,
        "Vehicles": {},
        "Tiles": tiles,
        "TrayItemsLimitsData": {},
        "GridBoundsData": {
            "GridSizeDataWidth": -1,
            "GridSizeDataLeftBounds": -1,
            "GridSizeDataRightBounds": -1,
        },
    }


def write(root=RESOURCES):
    out = Output(root)
    for name, (width, depth, snapping, freeform) in TRACKS.items():
        text = json.dumps(track(name, width, depth, snapping, freeform), indent=1) + "\n"
        out.text(f"Maps/RaceValidation/{name}.json", text)
    return out.written
