/*
 * Builds object trees in two passes, from JSON entries or from an existing tree. The first pass
 * makes the objects and components and notes what is left to fill; the second fills the component
 * fields, when whatever they may refer to exists. For documents these are DocumentBuilder::Build,
 * called for each root, and then Finish; for copies, CopyStructure and then CopyFields. New scene
 * roots stay inactive through both passes, so component code does not run on half-filled trees.
 */
#include "engine/content/ContentBuild.h"

#include <set>

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"

namespace Engine::ContentBuild {

namespace {

constexpr std::string_view kDefaultObjectName = "New Game Object";

// A detached owner wins over a parent, and a parent over the scene. Only a scene root is switched
// off here; the other two get their active state from the caller.
GameObject* MakeObject(std::string name, const Destination& destination) {
    if (destination.detached != nullptr) {
        *destination.detached = GameObject::CreateDetached(std::move(name));
        // The destination owns the object; this pointer is good only as long as that owner keeps
        // it.
        return destination.detached->get();
    }
    if (destination.parent != nullptr) return GameObject::Create(std::move(name), destination.parent);
    GameObject* object = GameObject::Create(std::move(name), destination.scene);
    object->SetActive(false);  // holds only its transform: nothing runs
    return object;
}

// Without a registered Transform type the three local values are still copied, so the copy keeps
// its placement.
void CopyTransform(const Transform& from, Transform& to, CopyContext& map) {
    if (const TypeInfo* type = TypeRegistry::Find<Transform>()) {
        type->CopyFields(from, to, map);
    } else {
        to.SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
        to.setLocalScale(from.localScale());
    }
}

// Copies one object without its component fields, then its children. Each original is paired with
// its copy in the map, which lets CopyFields turn a reference inside the tree into one inside the
// copy.
void CopyNode(const GameObject& original, GameObject& copy, TreeCopy& out, std::set<std::type_index>& reported) {
    out.map.Add(&original, &copy);
    out.map.Add(original.transform(), copy.transform());
    copy.setLayer(original.layer());
    copy.setTag(original.tag());
    CopyTransform(*original.transform(), *copy.transform(), out.map);
    const auto& components = original.components();
    // The transform at index 0 came with the new object and was paired above; adding it again
    // would be wrong.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component* component = components[i].get();
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (type == nullptr || !type->CanCreate()) {
            // The set is shared by the whole copy, so fifty objects with the same unregistered
            // type log one error, naming the first of them.
            if (reported.insert(typeid(*component)).second)
                Debug::LogError(Tamsel::Format(
                    "Instantiate: the component type {0} on '{1}' is not registered; it was left out of the copy.",
                    TypeRegistry::DisplayName(typeid(*component)), original.name()));
            continue;
        }
        std::unique_ptr<Object> made = type->Create();
        Component* added = copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        out.map.Add(component, added);
        // Remembered instead of copied now: its fields may point to objects later in the tree that
        // have no copy yet.
        out.components.push_back({component, added, type});
    }
    Transform* children = original.transform();
    const int count = children->childCount();
    for (int i = 0; i < count; ++i) {
        const GameObject* child = children->GetChild(i)->gameObject();
        if (child->IsDestroyed()) continue;
        GameObject* childCopy = GameObject::Create(child->name(), copy.transform());
        childCopy->SetActive(child->activeSelf());  // under an inactive parent: nothing runs
        CopyNode(*child, *childCopy, out, reported);
    }
}

}  // namespace

GameObject* CopyStructure(const GameObject& original, std::string rootName, const Destination& destination,
                          TreeCopy& copy) {
    GameObject* root = MakeObject(std::move(rootName), destination);
    // A scene root is left inactive, and whoever asked for the copy switches it on after the
    // fields are in.
    if (destination.detached != nullptr || destination.parent != nullptr) root->SetActive(original.activeSelf());
    std::set<std::type_index> reported;
    CopyNode(original, *root, copy, reported);
    return root;
}

// Needs the finished map, so it has to follow CopyStructure for the whole tree. Transforms are
// already done by then.
void CopyFields(TreeCopy& copy) {
    for (const auto& pair : copy.components) pair.type->CopyFields(*pair.original, *pair.copy, copy.map);
}

// Null only when the entry is no object. Any other problem is reported and the rest of the entry
// is still used. Component fields wait for Finish.
GameObject* DocumentBuilder::Build(const nlohmann::json& entry, const Destination& destination,
                                   std::string_view defaultName) {
    ReadContext& ctx = m_Context;
    if (!entry.is_object()) {
        FieldCodecs::ReportWrongType(ctx, "an object entry", entry);
        return nullptr;
    }
    // True for a detached root as well, which is why the activation test below also looks at
    // `detached`.
    const bool top = destination.parent == nullptr;
    std::string name(defaultName.empty() ? kDefaultObjectName : defaultName);
    bool named = false;
    if (auto it = entry.find("template"); it != entry.end() && it->is_string()) {
        const std::string& path = it->get_ref<const std::string&>();
        // "Templates/Wheel" gives "Wheel". This name serves the problem reports and is the
        // object's name if the template cannot be loaded; a copy without a "name" takes the
        // template root's name.
        name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    }
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
            named = true;
        } else {
            auto at = ctx.AtField("name");
            FieldCodecs::ReportWrongType(ctx, "a string", *it);
        }
    }
    const std::string place = ctx.place().empty() ? name : ctx.place() + "/" + name;
    // Stays in force while the children are built, so their places grow from this one: "Car", then
    // "Car/Wheel".
    auto scope = ctx.AtPlace(place);

    GameObject* object = nullptr;
    bool active = true;
    if (auto it = entry.find("template"); it != entry.end()) {
        GameObject* source = nullptr;
        if (!it->is_string()) {
            auto at = ctx.AtField("template");
            FieldCodecs::ReportWrongType(ctx, "a template's resource path", *it);
        } else if ((source = Content::LoadTemplate(it->get<std::string>())) == nullptr) {
            auto at = ctx.AtField("template");
            ctx.Report(eContentIssue::DanglingReference, "no template " + Quote(it->get<std::string>()));
        }
        if (source != nullptr) {
            TreeCopy copy;
            object = CopyStructure(*source, named ? name : source->name(), destination, copy);
            // Filled at once, since the source's structure is complete. Components from the entry
            // itself are added later and read in Finish.
            CopyFields(copy);
            // The template's state is the default, which an "active" key below may replace.
            active = source->activeSelf();
        }
    }
    // A missing template still leaves a plain object, so the entry's children and components have
    // somewhere to go.
    if (object == nullptr) object = MakeObject(name, destination);

    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean()) {
            active = it->get<bool>();
        } else {
            auto at = ctx.AtField("active");
            FieldCodecs::ReportWrongType(ctx, "true or false", *it);
        }
    }
    // A scene root's state is only noted, because switching it on now would start components whose
    // fields are unread.
    if (top && destination.detached == nullptr)
        m_Activations.emplace_back(object, active);
    else
        object->SetActive(active);  // below an inactive top, or outside every scene: nothing runs

    if (auto it = entry.find("layer"); it != entry.end()) {
        auto at = ctx.AtField("layer");
        int layer = -1;
        if (it->is_string()) {
            layer = LayerMask::NameToLayer(it->get<std::string>());
            // An unknown name leaves `layer` at -1, so the object keeps the layer it has from its
            // template or its creation.
            if (layer < 0) ctx.Report(eContentIssue::WrongValue, "no layer is named " + Quote(it->get<std::string>()));
        } else if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 31) {
            layer = it->get<int>();
        } else {
            FieldCodecs::ReportWrongType(ctx, "a layer number from 0 to 31 or a layer name", *it);
        }
        if (layer >= 0) object->setLayer(layer);
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
        if (it->is_string()) {
            object->setTag(it->get<std::string>());
        } else {
            auto at = ctx.AtField("tag");
            FieldCodecs::ReportWrongType(ctx, "a string", *it);
        }
    }
    if (auto it = entry.find("transform"); it != entry.end()) {
        auto at = ctx.AtPlace(place + ": Transform");
        // Read at once, unlike component fields, and over the template's values when the object is
        // a copy.
        if (const TypeInfo* type = TypeRegistry::Find<Transform>()) type->ReadFields(*object->transform(), *it, ctx);
    }
    if (auto it = entry.find("components"); it != entry.end()) BuildComponents(*it, *object, place);
    if (auto it = entry.find("children"); it != entry.end()) {
        if (!it->is_array()) {
            auto at = ctx.AtField("children");
            FieldCodecs::ReportWrongType(ctx, "a list of object entries", *it);
        } else {
            // Children go under this object's transform and after any that came with the
            // template's copy.
            for (const auto& child : *it) Build(child, Destination{nullptr, object->transform(), Scene()}, {});
        }
    }
    static const std::set<std::string, std::less<>> kKeys = {"name",      "active",     "layer",    "tag",
                                                             "transform", "components", "children", "template"};
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!kKeys.contains(it.key())) {
            auto at = ctx.AtField(it.key());
            ctx.Report(eContentIssue::UnknownField, "an object entry has no such key");
        }
    return object;
}

// Adds the listed components and queues their fields. A bad entry is left out with a report, and
// the index in its place, such as "Car: components[2]", counts the entries of the document,
// skipped ones included.
void DocumentBuilder::BuildComponents(const nlohmann::json& list, GameObject& object, const std::string& place) {
    ReadContext& ctx = m_Context;
    if (!list.is_array()) {
        auto at = ctx.AtField("components");
        FieldCodecs::ReportWrongType(ctx, "a list of components", list);
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        auto at = ctx.AtPlace(place + ": components[" + std::to_string(i) + "]");
        // The order matters: `type` may be looked up in a const entry only after `contains` has
        // found it.
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            FieldCodecs::ReportWrongType(ctx, "a component entry {\"type\": name, \"fields\": {...}}", entry);
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        std::string why;
        const TypeInfo* type = TypeRegistry::Find(typeName, &why);
        if (type == nullptr) {
            ctx.Report(eContentIssue::UnknownType, why + "; the component was left out");
            continue;
        }
        if (!type->IsComponent()) {
            ctx.Report(eContentIssue::UnknownType, Quote(typeName) + " is not a component type");
            continue;
        }
        // An object already has its transform, so a second one is refused.
        if (type->type() == std::type_index(typeid(Transform))) {
            ctx.Report(eContentIssue::Structure, "the transform is set by the object's \"transform\" key");
            continue;
        }
        if (!type->CanCreate()) {
            ctx.Report(eContentIssue::UnknownType, Quote(typeName) + " cannot be added (it is an abstract base)");
            continue;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") {
                auto key = ctx.AtField(it.key());
                ctx.Report(eContentIssue::UnknownField, "a component entry has only \"type\" and \"fields\"");
            }
        std::unique_ptr<Object> made = type->Create();
        // The cast is sound because IsComponent was tested above.
        Component* added = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        auto fields = entry.find("fields");
        // Keeps a pointer into the document, so the document must stay alive and unchanged until
        // Finish. The place is stored as text because its scope has ended by then. Components
        // without "fields" are queued too.
        m_Pending.push_back({added, type, fields != entry.end() ? &*fields : nullptr, place + ": " + type->name()});
    }
}

// Call once, after the last Build.
void DocumentBuilder::Finish(std::vector<GameObject*> roots, bool rootsNamed) {
    // Comes first, since reading the fields resolves reference paths against these roots.
    m_Context.SetRoots(std::move(roots), rootsNamed);
    static const nlohmann::json kNoFields = nlohmann::json::object();
    for (const auto& pending : m_Pending) {
        // Skips a component that has gone since it was queued.
        if (!pending.component) continue;
        auto at = m_Context.AtPlace(pending.place);
        pending.type->ReadFields(*pending.component, pending.fields ? *pending.fields : kNoFields, m_Context);
    }
    m_Pending.clear();
    auto activations = std::move(m_Activations);
    m_Activations.clear();
    // In document order, after all the fields are read: with roots A and B, code that A runs on
    // waking finds B already filled, though not yet switched on.
    for (auto& [object, active] : activations)
        if (object) object->SetActive(active);
}

}  // namespace Engine::ContentBuild
