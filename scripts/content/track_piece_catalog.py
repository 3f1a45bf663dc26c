"""Writes the catalog of the written road pieces, resources/Catalog/TrackPiecesGenerated.json: each piece
under "track-pieces", by item id.

The hand-written pieces keep their entries in resources/Catalog/TrackPieces.json. The catalogs load in
the order of their paths, so these entries follow those, and the catalog's order of the pieces (the order
TrackPieceTemplates::CataloguedItems gives) is the hand-written ones, then these in the order below.
"""
from . import (hazard_pieces, machine_pieces, puzzle_pieces, shark_piece, slammer_pieces, special_pieces,
               station_pieces, track_event_pieces)
from .helpers import RESOURCES, Output, catalog_entry

CATALOG = "Catalog/TrackPiecesGenerated.json"
FAMILIES = (track_event_pieces, machine_pieces, hazard_pieces, station_pieces, shark_piece, slammer_pieces,
            special_pieces, puzzle_pieces)


def items():
    """The pieces' item ids, family by family in the order each writes them."""
    ids = [item for family in FAMILIES for item in family.pieces()]
    # The builder's octopus joined the catalog after the special pieces and keeps its place, the last.
    ids.remove(slammer_pieces.OCTOPUS_BUILDER)
    ids.insert(ids.index(next(iter(puzzle_pieces.pieces()))), slammer_pieces.OCTOPUS_BUILDER)
    return ids


def write(root=RESOURCES):
    out = Output(root)
    out.json(CATALOG, {"entries": [catalog_entry("track-pieces", item, item, "Templates/TrackPieces/" + item)
                                   for item in items()]})
    return out.written
