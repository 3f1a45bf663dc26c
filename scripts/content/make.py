"""Runs the content writers, lists what they wrote in the manifest (resources/GENERATED.txt), and checks
that resources/ holds exactly what they write."""
import argparse
import contextlib
import difflib
import io
import os
import shutil
import tempfile
import time
from pathlib import Path, PurePosixPath

from . import (age_gate_pictures, ai_content, audio_content, benchmark_scene, builder_scene, button_atlas, effect_textures, hazard_pieces, island, machine_pieces,
               pack_sources, puzzle_maps, puzzle_pieces, puzzle_scene, race_camera_controller, race_hud, race_pickups,
               race_validation_tracks, ramp_textures, sandbox_visuals,
               rig_sample, road_visuals, shark_piece, slammer_pieces, special_pieces, station_pieces, terrain_pool, tile_terrain,
               test_pictures, track_event_pieces, track_maps, track_piece_catalog, track_props, track_tools_sample,
               tray_controllers, tray_sample, vehicle_content, vehicle_states, video_player_sprites)
# The visibility sample (culling groups and level of detail).
from . import visibility_sample
# The rigid-body sample scene.
from . import physics_sample
# Car selection's card, scroll item and podium templates.
from . import car_selection
# The video sample scene (a clip on a camera's far plane, flipped sprites).
from . import video_sample
from . import video_clips
# The car selection sample scene (one card list and its podium).
from . import car_selection_sample
# The garage screen.
from . import garage
from . import car_selection_screens
# The car customisation editor.
from . import car_customization
# The car showroom.
from . import car_showroom
from . import monster_trucks
# The world-track stadium, its card burn and the track-is-online popup.
from . import community_stadium
# The endless runner's screens.
from . import endless_screens
# The endless run's scene, its HUD, intro sequence and chasing truck.
from . import endless_scene
# The monster-truck stadium mode: its levels, level list, configuration and scene.
from . import stadium_mode
from . import stadium_props
# The tray's pictures of its items, rendered from their templates.
from . import item_pictures
# The parental gate's screens.
from . import age_gate_scenes
# The rating prompt's faces and star.
from . import rating_faces
# The cross-promotion creatives of the maker's apps.
from . import hub_creatives
from . import level_editor_scenes
# The more-apps hub's screens, views, header picture and banners.
from . import hub_screens
from .helpers import RESOURCES, Output

WRITERS = (track_event_pieces, machine_pieces, hazard_pieces, station_pieces, shark_piece, slammer_pieces,
           special_pieces, puzzle_pieces, track_piece_catalog, track_props, track_maps, puzzle_maps, race_validation_tracks,
           tray_sample,
           tray_controllers, track_tools_sample, rig_sample, audio_content, effect_textures,
           ramp_textures, pack_sources, vehicle_content, terrain_pool, tile_terrain, island, road_visuals,
           race_camera_controller, race_hud, ai_content, race_pickups, sandbox_visuals, vehicle_states, builder_scene, benchmark_scene,
           puzzle_scene, test_pictures, visibility_sample, physics_sample, car_selection, video_clips, video_sample,
           car_selection_sample, car_selection_screens, garage, car_customization, monster_trucks, car_showroom,
           community_stadium, endless_scene, endless_screens, stadium_mode, stadium_props, age_gate_pictures,
           age_gate_scenes, video_player_sprites, rating_faces, hub_creatives, level_editor_scenes, hub_screens,
           # The pictures rendered from templates come last: they read the templates the writers above write.
           button_atlas, item_pictures)
MANIFEST = "GENERATED.txt"
MANIFEST_HEADER = """\
# The files under resources/ that scripts/make-content writes, under the writer that writes each
# (scripts/content/<writer>.py). Do not edit them by hand: change the writer and run scripts/make-content.
# scripts/make-content --check (run by scripts/test) fails on any difference. This list is written too.
# Every other file under resources/ is written only by hand; a writer's hand-written sources that are not
# content themselves live under scripts/content/sources/.
"""
DIFF_LINES = 24  # of a text file's difference, at the most
DIFF_WIDTH = 160  # characters of a line of it, at the most


def writer_name(writer):
    return writer.__name__.rsplit(".", 1)[-1]


def generate(root, writers=WRITERS):
    """Runs the writers into `root` and writes the manifest there; {writer name: [relative paths]}."""
    produced, owner = {}, {}
    for writer in writers:
        name = writer_name(writer)
        files = writer.write(root)
        for path in files:
            if path in owner:
                raise RuntimeError("%s is written by both %s and %s" % (path, owner[path], name))
            owner[path] = name
        produced[name] = files
    Output(root).text(MANIFEST, manifest_text(produced))
    return produced


def manifest_text(produced):
    sections = ["[%s]\n%s" % (name, "".join(path + "\n" for path in sorted(files)))
                for name, files in produced.items()]
    return MANIFEST_HEADER + "".join("\n" + section for section in sections)


def listed(root):
    """The files a manifest under `root` lists (none without one)."""
    manifest = Path(root) / MANIFEST
    if not manifest.is_file():
        return set()
    lines = (line.strip() for line in manifest.read_text().splitlines())
    paths = {PurePosixPath(line) for line in lines if line and not line.startswith(("#", "["))}
    return {str(path) for path in paths if not path.is_absolute() and ".." not in path.parts}


def cut_line(line, column):
    """A line of a difference cut to DIFF_WIDTH characters about `column`."""
    if len(line) <= DIFF_WIDTH:
        return line
    start = max(0, min(column - DIFF_WIDTH // 2, len(line) - DIFF_WIDTH))
    return line[0] + ("…" if start > 1 else "") + line[max(start, 1):start + DIFF_WIDTH] + "…"


def text_difference(path, committed, written):
    """A short unified difference of two texts, its lines cut about the first differing column."""
    old, new = committed.splitlines(), written.splitlines()
    line = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
    a, b = (old[line] if line < len(old) else ""), (new[line] if line < len(new) else "")
    column = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    diff = list(difflib.unified_diff(old, new, "resources/" + path, "written/" + path, n=2, lineterm=""))
    shown = [cut_line(d, column + 1) for d in diff[:DIFF_LINES]]
    if len(diff) > DIFF_LINES:
        shown.append("… (%d more lines)" % (len(diff) - DIFF_LINES))
    return "first at line %d, column %d:\n    %s" % (line + 1, column + 1, "\n    ".join(shown))


def differences(written_root, produced, committed_root):
    """(kind, path, detail) for each generated file that differs from, is missing from, or is left over in
    `committed_root`: what resources/ holds against what the writers wrote into `written_root`."""
    written_root, committed_root = Path(written_root), Path(committed_root)
    paths = [path for files in produced.values() for path in files] + [MANIFEST]
    found = []
    for path in sorted(paths, key=lambda path: (path == MANIFEST, path)):
        written, committed = written_root / path, committed_root / path
        if not committed.is_file():
            found.append(("missing", path, "not in resources/"))
            continue
        new, old = written.read_bytes(), committed.read_bytes()
        if new == old:
            continue
        try:
            detail = text_difference(path, old.decode(), new.decode())
        except UnicodeDecodeError:
            detail = "binary file: resources/ has %d bytes, the writer wrote %d" % (len(old), len(new))
        found.append(("differs", path, detail))
    for path in sorted(listed(committed_root) - set(paths)):
        if (committed_root / path).is_file():
            found.append(("extra", path, "listed as generated, but no writer writes it any more"))
    return found


def report(found, produced):
    owner = {path: name for name, files in produced.items() for path in files}
    count = "1 file" if len(found) == 1 else "%d files" % len(found)
    print("make-content: resources/ is not what the writers write (%s):" % count)
    for kind, path, detail in found:
        by = " (content.%s)" % owner[path] if path in owner else ""
        print("  %-8s resources/%s%s: %s" % (kind, path, by, detail))
    print("Change the writer, not the file, and run scripts/make-content; it rewrites resources/ and removes "
          "what no writer writes.")


def check(committed_root=RESOURCES, writers=WRITERS):
    """0 when `committed_root` holds exactly what the writers write; 1 after listing the differences."""
    with tempfile.TemporaryDirectory(prefix="make-content-") as written_root:
        produced = generate(written_root, writers)
        found = differences(written_root, produced, committed_root)
    if found:
        report(found, produced)
        return 1
    return 0


def self_test():
    """The check passes on what the writers wrote, and names a hand edit, a lost file and a left-over one."""
    writers = (race_validation_tracks, ramp_textures)
    with tempfile.TemporaryDirectory(prefix="make-content-self-test-") as folder:
        committed = Path(folder) / "resources"
        generate(committed, writers)
        quiet = io.StringIO()
        with contextlib.redirect_stdout(quiet):
            clean = check(committed, writers)
        edited = committed / "Maps/RaceValidation/OpenRoad.json"
        edited.write_text(edited.read_text().replace('"GRASS"', '"SAND"', 1))
        lost = committed / "UI/Ramps/ThreeBandRamp.png"
        lost.unlink()
        stale = "Maps/RaceValidation/Retired.json"
        (committed / stale).write_text("{}\n")
        with open(committed / MANIFEST, "a") as manifest:
            manifest.write(stale + "\n")
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            failed = check(committed, writers)
    text = output.getvalue()
    problems = []
    expected = ["differs  resources/Maps/RaceValidation/OpenRoad.json",
                "missing  resources/UI/Ramps/ThreeBandRamp.png",
                "extra    resources/" + stale, "differs  resources/" + MANIFEST]
    lines = [line.strip() for line in text.splitlines()]
    if not any(line.startswith("-") and '"SAND"' in line for line in lines) or \
            not any(line.startswith("+") and '"GRASS"' in line for line in lines):
        problems.append("the report does not show the edited line, as resources/ has it and as written")
    if clean != 0:
        problems.append("the check failed on what the writers wrote:\n" + quiet.getvalue())
    if failed == 0:
        problems.append("the check passed on a hand-edited folder")
    problems += ["the report does not say %r" % line for line in expected if line not in text]
    if problems:
        print("make-content --self-test failed:\n  " + "\n  ".join(problems) + "\nThe report was:\n" + text)
        return 1
    print("make-content --self-test: the check names a hand edit, a lost file and a left-over one")
    return 0


def make(root):
    """Brings `root` to what the writers write: the files that differ or are missing are copied in from a
    temporary folder the writers wrote (the others keep their times, so that what is built from them is not
    built again), and the generated files no writer writes any more are removed."""
    root = Path(root)
    with tempfile.TemporaryDirectory(prefix="make-content-") as written_root:
        produced = generate(written_root)
        found = differences(written_root, produced, root)
        for kind, path, _ in found:
            target = root / path
            if kind == "extra":
                target.unlink()
                print("make-content: removed %s (no writer writes it any more)" % target)
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            temporary = target.with_name(target.name + ".tmp")
            shutil.copyfile(Path(written_root) / path, temporary)
            os.replace(temporary, target)
            print("make-content: %s %s" % ("wrote" if kind == "missing" else "rewrote", target))
    count = sum(len(files) for files in produced.values()) + 1
    print("make-content: %s holds the %d files the writers write (%d changed)" % (root, count, len(found)))
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(prog="make-content", description=(
        "Writes the generated content (the writers of scripts/content/) into resources/ and lists it in "
        "resources/" + MANIFEST + "."))
    action = parser.add_mutually_exclusive_group()
    action.add_argument("--out", metavar="DIR", type=Path, help="write into DIR instead of resources/")
    action.add_argument("--check", action="store_true",
                        help="write into a temporary folder and fail on any difference from resources/")
    action.add_argument("--self-test", action="store_true",
                        help="check that the check names a hand edit, a lost file and a left-over one")
    args = parser.parse_args(argv)
    if args.self_test:
        return self_test()
    if args.check:
        started = time.monotonic()
        status = check()
        if status == 0:
            print("make-content --check: resources/ is what the writers write (%.1f s)" % (time.monotonic() - started))
        return status
    return make(args.out if args.out else RESOURCES)
