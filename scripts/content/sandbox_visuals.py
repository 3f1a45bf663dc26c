"""Writes the sandbox's hand-written visual templates whole: each template under scripts/content/sources/
(edited by hand there, never in resources/) is written to the same path under resources/ with its sandbox
visual's map (visual_maps.visual_template: the sandbox builds none when a template loads)."""
import json
from pathlib import Path

from .helpers import RESOURCES, Output
from .visual_maps import visual_template

SOURCES = Path(__file__).resolve().parent / "sources"
FOLDER = "Templates/Sandbox"


def write(root=RESOURCES, sources=SOURCES):
    out = Output(root)
    for path in sorted((sources / FOLDER).rglob("*.json")):
        out.json(path.relative_to(sources).as_posix(), visual_template(json.loads(path.read_text())))
    return out.written
