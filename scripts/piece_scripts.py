"""Shared loading for the piece-writing scripts: the track-event pieces' writer
(scripts/make-track-event-pieces) holds the helpers every piece writer uses
(references, events, visuals, particles, directors, the catalog)."""
import os
import types

HERE = os.path.dirname(os.path.abspath(__file__))


def load_track_event_pieces():
    """The track-event pieces' writer as a module, without running its build."""
    return load_piece_script("make-track-event-pieces")


def load_piece_script(name):
    """A piece-writing script of this folder as a module, without running its build."""
    path = os.path.join(HERE, name)
    module = types.ModuleType(name.replace("-", "_"))
    module.__file__ = path
    with open(path) as f:
        exec(compile(f.read(), path, "exec"), module.__dict__)
    return module
