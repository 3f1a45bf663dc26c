"""Shared loading for the piece-writing scripts: the track-event pieces' writer
(scripts/make-track-event-pieces) holds the helpers every piece writer uses
(references, events, visuals, particles, directors, the catalog)."""
import os
import types

HERE = os.path.dirname(os.path.abspath(__file__))


def load_track_event_pieces():
    """The track-event pieces' writer as a module, without running its build."""
    path = os.path.join(HERE, "make-track-event-pieces")
    module = types.ModuleType("track_event_pieces")
    module.__file__ = path
    with open(path) as f:
        exec(compile(f.read(), path, "exec"), module.__dict__)
    return module
