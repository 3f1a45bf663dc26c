"""Writes the track props: templates under resources/Templates/TrackProps/
(fireworks, a sponsor screen, a spotlight, an arch, direction arrows to the
left and to the right), catalogued in resources/Catalog/TrackProps.json under
"track-props"; the fireworks' burst is the particle effect
resources/Templates/Effects/FireworksProps, which the race scene pools under
the name "FireworksProps". The sponsor screen's material is
resources/Materials/TrackProps/SponsorScreen (four sponsors in its quarters).

The road pieces that show them carry their spawners in their own templates:
the hand-written one-tile straight has an arch spawner and a roadside spawner
(a spotlight, a sponsor screen or fireworks on two anchors), the one-tile
curve a pair of direction-arrow spawners, each the other's twin.
"""
from .visual_maps import visual_template
from .helpers import RESOURCES, Output, catalog_entry, ref

def block(name, position, scale, material="Materials/Grid/Decoration"):
    return {
        "name": name,
        "transform": {"localPosition": position, "localScale": scale},
        "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Grid/PieceBlock"}}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": material}]}},
        ],
    }


def prop_templates():
    return {
        "Fireworks": {
            "name": "Fireworks",
            "components": [
                {
                    "type": "Tamsel.Racing.FireworkAnimation",
                    "fields": {"m_PlayAnimOnSpawn": False, "m_FireworksAnchor": ref("Burst", "Transform")},
                }
            ],
            "children": [
                block("Mortar", [0, 0.5, 0], [0.6, 1.0, 0.6]),
                {"name": "Burst", "transform": {"localPosition": [0, 6, 0]}},
            ],
        },
        "SponsorScreen": {
            "name": "SponsorScreen",
            "components": [
                {
                    "type": "Tamsel.Racing.SponsorBannersAnimation",
                    "fields": {"m_ScreenMeshRenderers": [ref("Screen", "MeshRenderer")]},
                }
            ],
            "children": [
                block("Stand", [0, 1.0, 0], [0.3, 2.0, 0.3]),
                block("Screen", [0, 2.6, 0], [3.0, 1.6, 0.1], "Materials/TrackProps/SponsorScreen"),
            ],
        },
        "Spotlight": {
            "name": "Spotlight",
            "components": [{"type": "Tamsel.Racing.SpotlightAnimation", "fields": {"m_Transform": ref("Head", "Transform")}}],
            "children": [
                block("Base", [0, 0.25, 0], [0.8, 0.5, 0.8]),
                {"name": "Head", "transform": {"localPosition": [0, 0.8, 0]}, "children": [block("Lamp", [0, 0, 0.3], [0.5, 0.5, 0.8])]},
            ],
        },
        "Arch": {
            "name": "Arch",
            "children": [
                block("LeftPillar", [-4.2, 2.5, 0], [0.5, 5.0, 0.5]),
                block("RightPillar", [4.2, 2.5, 0], [0.5, 5.0, 0.5]),
                block("Beam", [0, 5.2, 0], [9.0, 0.6, 0.5]),
            ],
        },
        "DirectionArrowsLeft": {
            "name": "DirectionArrowsLeft",
            "children": [block("Sign", [0, 1.2, 0], [2.0, 1.0, 0.1]), block("Arrow", [-0.6, 1.2, -0.1], [0.6, 0.3, 0.05])],
        },
        "DirectionArrowsRight": {
            "name": "DirectionArrowsRight",
            "children": [block("Sign", [0, 1.2, 0], [2.0, 1.0, 0.1]), block("Arrow", [0.6, 1.2, -0.1], [0.6, 0.3, 0.05])],
        },
    }


FIREWORKS_EFFECT = {
    "name": "FireworksProps",
    "components": [
        {
            "type": "ParticleSystem",
            "fields": {
                "main": {
                    "duration": 1.2,
                    "loop": False,
                    "startLifetime": [0.8, 1.4],
                    "startSpeed": [6, 10],
                    "startSize": [0.3, 0.6],
                    "startColor": {"mode": "TwoColors", "colorMin": [1, 0.3, 0.6, 1], "colorMax": [0.3, 0.8, 1, 1]},
                    "gravityModifier": 0.4,
                    "simulationSpace": "World",
                    "playOnAwake": False,
                    "maxParticles": 80,
                },
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 60}]},
                "shape": {"shapeType": "Sphere", "radius": 0.5},
            },
        },
        # The pool's wrapper; the burst's own emission is its base.
        {"type": "Tamsel.Racing.ParticleEffect", "fields": {"m_UseSystemEmission": True}},
    ],
}

SPONSOR_MATERIAL = {"shader": "Unlit/Color", "colors": {"_Color": [0.95, 0.95, 0.9, 1]}}


def write(root=RESOURCES):
    out = Output(root)
    templates = prop_templates()
    for name, template in templates.items():
        relative = "Templates/TrackProps/" + name + ".json"
        out.json(relative, visual_template(template))
    out.json("Templates/Effects/FireworksProps.json", FIREWORKS_EFFECT)
    out.json("Materials/TrackProps/SponsorScreen.json", SPONSOR_MATERIAL)
    entries = [catalog_entry("track-props", name, "TrackProps/" + name, "Templates/TrackProps/" + name)
               for name in templates]
    out.json("Catalog/TrackProps.json", {"entries": entries})
    return out.written
