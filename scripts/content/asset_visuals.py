"""Writes the component map (AssetVisual) and the tier lists (VisualOptimizer) of every visual template
under resources/Templates/ (cars, road pieces and grid objects, props) from the template's hierarchy.

A visual's root is a node that already carries an AssetVisual, else the child "Visual" of a grid object's
template, else the root of a car's or a prop's template. Its map holds every component of its subtree (each
node's transform included), as the game's AssetVisual builds it: the FNV-1a hashes of the carrying node's
name and of the component's type name, and the component, sorted as the game sorts its maps (same type: by
node name; else by the type's short name). Its lists hold every renderer of a tier-marked node (a name that
begins or ends with the word Low, Mid or High, or a descendant of one: "LowMesh", "TowerHigh"): in a car's
template a car mesh (group -2), under a level-of-detail group the template's group 1, else shown by tier
alone (group 0); only the tray's tier (Mid) shows in the tray. Renderers of unmarked nodes are not listed
and stay as the template has them. The grid-object components that sit on a tier-marked node of the visual
are listed with that tier.

The sandbox's visuals (a root carrying a KOVA.AssetVisual, under Templates/Sandbox/) get the same map, hashed
alike and sorted as the sandbox sorts (same type: by node name; else by the full type name), and no tier lists.

The road pieces and props that other writers write get their members from visual_template(); this writer
rewrites the hand-written visual templates, of which it changes only those two components (added to the
visual's root when missing), keeping the rest of the document and its layout. Listed in the manifest like any
generated file, such a template may still be edited by hand: make-content then rewrites its members from the
edited hierarchy, and the check fails while they are stale."""
import functools
import json
import re

from . import helpers
from .helpers import Output

VISUAL_TYPE = "Tamsel.Racing.AssetVisual"
# The sandbox's own visual: the same map, no tier lists.
SANDBOX_VISUAL_TYPE = "KOVA.AssetVisual"
# The component types that are an AssetVisual: a car's visual carries its own kind of it.
VISUAL_TYPES = (VISUAL_TYPE, "Tamsel.Racing.VehicleVisual", SANDBOX_VISUAL_TYPE)
OPTIMIZER_TYPE = "Tamsel.Racing.Assets.VisualOptimizer"
GRID_OBJECT_TYPE = "Tamsel.Racing.GridObject"
RENDERER_TYPE = "MeshRenderer"
LOD_GROUP_TYPE = "LODGroup"
TRANSFORM_TYPES = ("Transform", "RectTransform")
FOLDERS = ("Templates/Cars", "Templates/GridObjects", "Templates/TrackPieces", "Templates/TrackProps",
           "Templates/Sandbox")
CARS = "Templates/Cars/"
TIERS = {"Low": 0, "Mid": 1, "High": 2}
TRAY_TIER = TIERS["Mid"]
NO_LOD_GROUP, TEMPLATE_LOD_GROUP, CAR_MESH_LOD_GROUP = 0, 1, -2
TIER_WORD = re.compile(r"^(Low|Mid|High)(?![a-z])|(?<![A-Z])(Low|Mid|High)$")
WIDTH = 120  # of a line of the compact layout


def fnv1a(text):
    """The game's stable 32-bit string hash (FNV-1a), as a signed 32-bit number."""
    value = 0x811C9DC5
    for byte in text.encode():
        value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def short_type(name):
    return re.split(r"[.:]", name)[-1]


def tier_of(name):
    match = TIER_WORD.search(name)
    return TIERS[match.group(1) or match.group(2)] if match else None


def node_components(node):
    """The node's components as the engine holds them: its transform first, then the listed ones."""
    types = [c["type"] for c in node.get("components", [])]
    return ([] if any(t in TRANSFORM_TYPES for t in types) else ["Transform"]) + types


def reference(path, types, position):
    """The document reference of the component at `position` among the node's component types."""
    kind = types[position]
    ref = {"ref": path, "component": kind}
    index = sum(1 for t in types[:position] if t == kind)
    if index:
        ref["index"] = index
    return ref


def walk(node, path):
    """(node, path from the document's root) of the node's subtree, the node first."""
    yield node, path
    for child in node.get("children", []):
        yield from walk(child, child["name"] if path == "" else path + "/" + child["name"])


def visual_roots(doc, relative):
    """The (node, path) of each visual root of the template."""
    marked = [(n, p) for n, p in walk(doc, "") if any(c["type"] in VISUAL_TYPES for c in n.get("components", []))]
    if marked:
        return marked
    if any(c["type"] == GRID_OBJECT_TYPE for c in doc.get("components", [])):
        return [(c, c["name"]) for c in doc.get("children", []) if c["name"] == "Visual"]
    has_renderer = any(RENDERER_TYPE in node_components(n) for n, _ in walk(doc, ""))
    return [(doc, "")] if has_renderer else []


def compare(a, b):
    """The game's order of map entries (AssetVisual::CompareAssetHashes) over (hash, type, node name, ...)."""
    if a[1] == b[1]:
        return (a[3] > b[3]) - (a[3] < b[3])
    sa, sb = short_type(a[2]), short_type(b[2])
    return (sa > sb) - (sa < sb)


def compare_sandbox(a, b):
    """The sandbox's order of map entries (KOVA::AssetVisual::CompareAssetHashes)."""
    if a[1] == b[1]:
        return (a[3] > b[3]) - (a[3] < b[3])
    return (a[2] > b[2]) - (a[2] < b[2])


def asset_map(root, root_path, order=compare):
    entries = []
    for node, path in walk(root, root_path):
        types = node_components(node)
        for position, kind in enumerate(types):
            entries.append((fnv1a(node["name"]), fnv1a(kind), kind, node["name"], reference(path, types, position)))
    entries.sort(key=functools.cmp_to_key(order))
    return [{"SceneNodeHash": e[0], "ComponentHash": e[1], "Asset": e[4]} for e in entries]


def tiered_nodes(node, path, tier=None):
    """(node, path, tier) of the subtree under a visual's root, each with the tier of its nearest tier-marked
    node (None when there is none; the visual's root itself is of no tier)."""
    yield node, path, tier
    for child in node.get("children", []):
        own = tier_of(child["name"])
        yield from tiered_nodes(child, child["name"] if path == "" else path + "/" + child["name"],
                                own if own is not None else tier)


def optimizer_lists(doc, relative, root, root_path):
    in_car = relative.startswith(CARS)
    with_lod = any(LOD_GROUP_TYPE in node_components(n) for n, _ in walk(doc, ""))
    group = CAR_MESH_LOD_GROUP if in_car else TEMPLATE_LOD_GROUP if with_lod else NO_LOD_GROUP
    grid = next((c for c in doc.get("components", []) if c["type"] == GRID_OBJECT_TYPE), None)
    grid_refs = grid.get("fields", {}).get("m_GridObjectComponents", []) if grid else []
    renderers, components = [], []
    for node, path, tier in tiered_nodes(root, root_path):
        if tier is None:
            continue
        types = node_components(node)
        for position, kind in enumerate(types):
            ref = reference(path, types, position)
            if kind == RENDERER_TYPE:
                renderers.append({"Tier": tier, "LOD": group, "IncludeInTray": tier == TRAY_TIER, "Renderer": ref})
            elif ref in grid_refs:
                components.append({"Tier": tier, "GridObjectComponent": ref})
    return renderers, components


def visual_template(doc, relative):
    """The template `doc` (at `relative` under resources/) with the map and lists of its visuals written from
    its hierarchy; a template with no visual comes back unchanged."""
    for root, root_path in visual_roots(doc, relative):
        components = root.setdefault("components", [])
        sandbox = next((c for c in components if c["type"] == SANDBOX_VISUAL_TYPE), None)
        if sandbox is not None:
            others = [c for c in components if c is not sandbox]
            fields = {k: v for k, v in sandbox.get("fields", {}).items() if k != "m_AssetMap"}
            fields["m_AssetMap"] = asset_map(root, root_path, compare_sandbox)
            sandbox["fields"] = fields
            root["components"] = [sandbox] + others
            continue
        others = [c for c in components if c["type"] not in VISUAL_TYPES + (OPTIMIZER_TYPE,)]
        visual = next((c for c in components if c["type"] in VISUAL_TYPES), {"type": VISUAL_TYPE})
        optimizer = next((c for c in components if c["type"] == OPTIMIZER_TYPE), {"type": OPTIMIZER_TYPE})
        # Both components sit first, so that their own map entries do not move when the rest changes.
        root["components"] = [visual, optimizer] + others
        visual_fields = {k: v for k, v in visual.get("fields", {}).items() if k != "m_AssetMap"}
        optimizer_fields = {k: v for k, v in optimizer.get("fields", {}).items()
                            if k not in ("m_Renderers", "m_Components")}
        visual_fields["m_AssetMap"] = asset_map(root, root_path)
        renderers, inclusions = optimizer_lists(doc, relative, root, root_path)
        if renderers:
            optimizer_fields["m_Renderers"] = renderers
        if inclusions:
            optimizer_fields["m_Components"] = inclusions
        visual["fields"] = visual_fields
        if optimizer_fields:
            optimizer["fields"] = optimizer_fields
        else:
            optimizer.pop("fields", None)
    return doc


# ---- layout of the hand-written templates ----------------------------------------------------------


def compact(value, indent=0, key=0):
    """The compact layout: a value on one line when it fits in WIDTH, else one member a line."""
    line = json.dumps(value, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or not value or 2 * indent + key + len(line) <= WIDTH:
        return line
    pad = "  " * (indent + 1)
    if isinstance(value, dict):
        members = [pad + json.dumps(k) + ": " + compact(v, indent + 1, len(json.dumps(k)) + 3) for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + "  " * indent + "}"
    return "[\n" + ",\n".join(pad + compact(v, indent + 1, 1) for v in value) + "\n" + "  " * indent + "]"


def layout(text):
    """The layout the hand-written text uses: the writers' own (indented by two) or the compact one."""
    document = json.loads(text)
    if json.dumps(document, indent=2) == text.rstrip("\n"):
        return lambda doc: json.dumps(doc, indent=2) + "\n"
    return lambda doc: compact(doc) + "\n"


def is_visual_template(relative, doc):
    return relative.startswith(FOLDERS) and bool(visual_roots(doc, relative))


def write(root, written_elsewhere=frozenset()):
    """Rewrites the members of every hand-written visual template (those no other writer writes)."""
    out = Output(root)
    source = helpers.SOURCE
    for folder in FOLDERS:
        for path in sorted((source / folder).rglob("*.json")):
            relative = path.relative_to(source).as_posix()
            if relative in written_elsewhere:
                continue
            text = path.read_text()
            doc = json.loads(text)
            if not is_visual_template(relative, doc):
                continue
            out.text(relative, layout(text)(visual_template(doc, relative)))
    return out.written


# The writers that write visual templates of their own give them their members; this one runs after them.
AFTER_OTHERS = True
