"""Writes the builder's piece-tray controller templates for tablets and phones
(resources/Templates/Builder/Tray/GridTrayController_Tablet and
GridTrayController_Phone): the controller, its sliding tray panel (hidden at
start), the tab panel and the tray data generator with one mapping asset per
theme. The two differ in how far the panels slide and how long they take.
"""
from .helpers import RESOURCES, Output, ref

ROOT = "GridTrayController"
THEME_MAPPINGS = (("DEFAULT", "DataAssets/Builder/GridTrayMappingDataAsset"),
                  ("DINO", "DataAssets/Builder/GridTrayMappingDataAsset_DINO"))
DEVICES = {"Tablet": {"slide": -180, "duration": 0.3}, "Phone": {"slide": -220, "duration": 0.25}}


def panel(name, type_name, device, extra=None):
    fields = {"m_HiddenAtStart": True, "m_HiddenPositionDiff": [0, device["slide"], 0],
              "m_AnimationDuration": device["duration"]}
    fields.update(extra or {})
    return {"name": name, "components": [{"type": type_name, "fields": fields}]}


def template(device):
    generator = {"name": "Generator", "components": [{"type": "Tamsel.Racing.GridTrayDataGenerator", "fields": {
        "m_TrayData": [{"m_Theme": theme, "m_GridTrayDataAsset": {"resource": path}}
                       for theme, path in THEME_MAPPINGS]}}]}
    return {"name": ROOT, "components": [{"type": "Tamsel.Racing.GridTrayController", "fields": {
        "m_GridTray": ref("GridTray", "Tamsel.Racing.GridTray"),
        "m_TrayTabPanel": ref("Tabs", "Tamsel.Racing.EliteUIPanel"),
        "m_GridTrayDataGenerator": ref("Generator", "Tamsel.Racing.GridTrayDataGenerator")}}],
        "children": [panel("GridTray", "Tamsel.Racing.GridTray", device),
                     panel("Tabs", "Tamsel.Racing.EliteUIPanel", device), generator]}


def write(root=RESOURCES):
    out = Output(root)
    for name, device in DEVICES.items():
        out.json("Templates/Builder/Tray/GridTrayController_%s.json" % name, template(device))
    return out.written
