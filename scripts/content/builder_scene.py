"""Writes the builder scene (resources/Scenes/RXBuilderScene.json) whole from its hand-written parts,
scripts/content/sources/Scenes/RXBuilderScene/: the stage, services, grid, effects, camera, the free-play
builder's mode and interface. Scene.json holds the scene's roots; an entry {"part": NAME} in a list of
children stands for the node of the part NAME.json beside it, whose own entries may name parts in turn. The
theme tray's one card becomes a card of each theme. Edit the parts, then run scripts/make-content; the puzzle
and benchmark scenes follow this scene (scene())."""
import copy
import functools
import json

from .helpers import RESOURCES, SOURCES, Output, ref, renamed_scene, scene_child

BUILDER_SCENE = "RXBuilderScene"  # the builder scene the benchmark and puzzle scenes follow
PARTS = SOURCES / "Scenes" / BUILDER_SCENE  # its hand-written parts
THEME_TRAY = BUILDER_SCENE + "/Services/BuilderMode/UI/ThemeTrayPanelAnchor/ThemeTrayPanel"
# The theme tray's cards, left to right, THEME_CARD_STEP apart about the tray's middle.
THEMES = ("DEFAULT", "DINO", "ATLANTIS", "SKYVANE", "FROSTLINGS", "QUIVLETS", "KRAGGEN_DROME")
THEME_CARD_STEP = 80
# The builder interface's fields that only the free-play interface manager has.
FREE_PLAY_UI_FIELDS = ("m_UndoPanel", "m_UndoButton", "m_RaceUnconnectedPanel", "m_ExitCameraModePanel",
                       "m_ExitCameraModeButton", "m_ThemeTrayPanel", "m_ThemeTray", "m_DisableBackButtonSaveMap")


def _part_file(name):
    with open(PARTS / (name + ".json")) as f:
        return json.load(f)


def _assembled(value, used):
    """A part's document with each {"part": NAME} entry replaced by that part, assembled in turn."""
    if isinstance(value, dict):
        if set(value) == {"part"}:
            name = value["part"]
            if name in used:
                raise RuntimeError("the builder scene's part %s is used twice" % name)
            used.add(name)
            return _assembled(_part_file(name), used)
        return {key: _assembled(item, used) for key, item in value.items()}
    if isinstance(value, list):
        return [_assembled(item, used) for item in value]
    return value


def _theme_cards(doc):
    """The theme tray holds one card, "Card", which becomes a card "Card_<theme>" of each theme of THEMES,
    listed on the tray."""
    ui = scene_child(scene_child(scene_child(doc["roots"][0], "Services"), "BuilderMode"), "UI")
    panel = scene_child(scene_child(ui, "ThemeTrayPanelAnchor"), "ThemeTrayPanel")
    card = scene_child(panel, "Card")
    cards = []
    for index, theme in enumerate(THEMES):
        copied = renamed_scene(card, ((THEME_TRAY + "/Card", THEME_TRAY + "/Card_" + theme),))
        made = {"name": "Card_" + theme, "layer": copied["layer"],
                "transform": {"localPosition": [(index - (len(THEMES) - 1) // 2) * THEME_CARD_STEP, 0, 0]}}
        made.update((k, v) for k, v in copied.items() if k not in made)
        for component in made["components"]:
            if component["type"] == "Tamsel.Racing.ThemeTrayCard":
                component["fields"] = {"m_Theme": theme, **component["fields"]}
        cards.append(made)
    panel["children"] = cards
    tray = next(c for c in panel["components"] if c["type"] == "Tamsel.Racing.ThemeTray")
    context = tray["fields"].pop("m_Context")
    tray["fields"] = {"m_Context": context,
                      "_cards": [ref(THEME_TRAY + "/" + c["name"], "Tamsel.Racing.ThemeTrayCard") for c in cards],
                      **tray["fields"]}


@functools.lru_cache(maxsize=None)
def _scene():
    used = set()
    doc = _assembled(_part_file("Scene"), used)
    unused = sorted(path.stem for path in PARTS.glob("*.json") if path.stem not in used | {"Scene"})
    if unused:
        raise RuntimeError("the builder scene uses no part " + ", ".join(unused))
    _theme_cards(doc)
    return doc


def scene():
    """The builder scene, a copy of its own for the caller to change."""
    return copy.deepcopy(_scene())


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/%s.json" % BUILDER_SCENE, scene())
    return out.written
