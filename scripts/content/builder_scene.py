"""Writes the builder scene (resources/Scenes/RXBuilderScene.json) whole from its hand-written source,
scripts/content/sources/Scenes/RXBuilderScene.json: the stage, services, grid, effects, camera, the
free-play builder's mode and interface, with the theme tray's one card made a card of each theme
(helpers.builder_scene). Edit the source, then run scripts/make-content; the puzzle and benchmark scenes
follow it."""
from .helpers import BUILDER_SCENE, RESOURCES, Output, builder_scene


def write(root=RESOURCES):
    out = Output(root)
    out.json("Scenes/%s.json" % BUILDER_SCENE, builder_scene())
    return out.written
