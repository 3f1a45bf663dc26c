"""The visual components of the templates the writers write (not a writer itself).

A visual's root is a node that carries an AssetVisual, else the child "Visual" of a grid object's template,
else the root of a template that has a renderer. The game's visuals (Tamsel.Racing.AssetVisual, and a car's
VehicleVisual) store neither their component map nor their optimizer's tier lists: the game builds both from
the hierarchy when the template loads (AssetVisual::PrepareTemplate, which documents the rules). A writer only
puts the two components first on each visual root (added when missing), without those members.

The sandbox's visuals (KOVA.AssetVisual) build no map at load, so theirs is written here from the hierarchy:
every component of the visual's subtree (each node's transform included), as the FNV-1a hashes of the carrying
node's name and of the component's type name, and the component; sorted as the sandbox sorts (same type: by
node name; else by the full type name). They have no tier lists."""
import functools

VISUAL_TYPE = "Tamsel.Racing.AssetVisual"
SANDBOX_VISUAL_TYPE = "KOVA.AssetVisual"
# The component types that are an AssetVisual: a car's visual carries its own kind of it.
VISUAL_TYPES = (VISUAL_TYPE, "Tamsel.Racing.VehicleVisual", SANDBOX_VISUAL_TYPE)
OPTIMIZER_TYPE = "Tamsel.Racing.Assets.VisualOptimizer"
GRID_OBJECT_TYPE = "Tamsel.Racing.GridObject"
RENDERER_TYPE = "MeshRenderer"
TRANSFORM_TYPES = ("Transform", "RectTransform")
# What the game builds when the template loads, left out of the documents.
BUILT_AT_LOAD = {VISUAL_TYPE: ("m_AssetMap",), "Tamsel.Racing.VehicleVisual": ("m_AssetMap",),
                 OPTIMIZER_TYPE: ("m_Renderers", "m_Components")}


def fnv1a(text):
    """The game's stable 32-bit string hash (FNV-1a), as a signed 32-bit number."""
    value = 0x811C9DC5
    for byte in text.encode():
        value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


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


def visual_roots(doc):
    """The (node, path) of each visual root of the template."""
    marked = [(n, p) for n, p in walk(doc, "") if any(c["type"] in VISUAL_TYPES for c in n.get("components", []))]
    if marked:
        return marked
    if any(c["type"] == GRID_OBJECT_TYPE for c in doc.get("components", [])):
        return [(c, c["name"]) for c in doc.get("children", []) if c["name"] == "Visual"]
    has_renderer = any(RENDERER_TYPE in node_components(n) for n, _ in walk(doc, ""))
    return [(doc, "")] if has_renderer else []


def compare_sandbox(a, b):
    """The sandbox's order of map entries (KOVA::AssetVisual::CompareAssetHashes) over (hash, type, node name, ...)."""
    if a[1] == b[1]:
        return (a[3] > b[3]) - (a[3] < b[3])
    return (a[2] > b[2]) - (a[2] < b[2])


def sandbox_map(root, root_path):
    entries = []
    for node, path in walk(root, root_path):
        types = node_components(node)
        for position, kind in enumerate(types):
            entries.append((fnv1a(node["name"]), fnv1a(kind), kind, node["name"], reference(path, types, position)))
    entries.sort(key=functools.cmp_to_key(compare_sandbox))
    return [{"SceneNodeHash": e[0], "ComponentHash": e[1], "Asset": e[4]} for e in entries]


def without_built(component):
    """The component without the members the game builds at load (its fields dropped when none is left)."""
    fields = {k: v for k, v in component.get("fields", {}).items() if k not in BUILT_AT_LOAD.get(component["type"], ())}
    out = {k: v for k, v in component.items() if k != "fields"}
    if fields:
        out["fields"] = fields
    return out


def visual_template(doc):
    """The template `doc` with the visual components of each of its visual roots: a sandbox visual's map
    written from its hierarchy; a game visual's AssetVisual and VisualOptimizer first, without what the game
    builds at load. A template with no visual comes back unchanged."""
    for root, root_path in visual_roots(doc):
        components = root.setdefault("components", [])
        sandbox = next((c for c in components if c["type"] == SANDBOX_VISUAL_TYPE), None)
        if sandbox is not None:
            others = [c for c in components if c is not sandbox]
            fields = {k: v for k, v in sandbox.get("fields", {}).items() if k != "m_AssetMap"}
            fields["m_AssetMap"] = sandbox_map(root, root_path)
            sandbox["fields"] = fields
            root["components"] = [sandbox] + others
            continue
        others = [c for c in components if c["type"] not in VISUAL_TYPES + (OPTIMIZER_TYPE,)]
        visual = next((c for c in components if c["type"] in VISUAL_TYPES), {"type": VISUAL_TYPE})
        optimizer = next((c for c in components if c["type"] == OPTIMIZER_TYPE), {"type": OPTIMIZER_TYPE})
        root["components"] = [without_built(visual), without_built(optimizer)] + others
    return doc
