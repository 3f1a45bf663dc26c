/*
 * Turns references in documents into live objects and back, and reports problems with the document
 * and place they occurred at. Reading needs the roots set first; nested scopes track the place
 * while a reference is checked for its form, looked up among the roots or in a template, and
 * narrowed to a component where the target wants one. Writing goes the other way and counts
 * components by the same rule, so the two must change together.
 */
#include "engine/content/SerializationContext.h"
#include "engine/content/SceneDump.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/JsonBounds.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ObjectPaths.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

std::string Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    out += text;
    out += '\'';
    return out;
}

std::string ContentIssue::ToString() const {
    std::string out = document;
    if (!place.empty()) out += ": " + place;
    return out + ": " + message;
}

ReadContext::ReadContext(std::string document, std::vector<ContentIssue>* issues)
    : m_Document(std::move(document)), m_Issues(issues) {}

// The count goes up even when no list was given, so issueCount() serves a caller that collects
// nothing. Logging comes before the move, which may leave the issue empty.
void ReadContext::Report(eContentIssue kind, std::string_view message) {
    ContentIssue issue{kind, m_Document, m_Place, std::string(message)};
    Debug::LogError(issue.ToString());
    ++m_Count;
    if (m_Issues != nullptr) m_Issues->push_back(std::move(issue));
}

// Moves the old place out of the context, so `place` must be complete by now; AtField and AtIndex
// build theirs from m_Place beforehand. Scopes must end in reverse order, or an outer place
// returns too early.
ReadContext::PlaceScope::PlaceScope(ReadContext& context, std::string place)
    : m_Context(context), m_Previous(std::move(context.m_Place)) {
    m_Context.m_Place = std::move(place);
}

ReadContext::PlaceScope::~PlaceScope() { m_Context.m_Place = std::move(m_Previous); }

ReadContext::PlaceScope ReadContext::AtField(std::string_view name) {
    std::string place = m_Place;
    // No dot at the start or after a space: "Car: " and "m_Speed" give "Car: m_Speed", while
    // "Spinner" and "m_Speed" give "Spinner.m_Speed".
    if (!place.empty() && place.back() != ' ') place += '.';
    place += name;
    return PlaceScope(*this, std::move(place));
}

ReadContext::PlaceScope ReadContext::AtIndex(std::size_t index) {
    return PlaceScope(*this, m_Place + "[" + std::to_string(index) + "]");
}

ReadContext::PlaceScope ReadContext::AtPlace(std::string place) { return PlaceScope(*this, std::move(place)); }

// Needed before a "ref" without "resource" is resolved, since such paths are looked up only among
// these roots. The pointers are not owned and must stay valid until then.
void ReadContext::SetRoots(std::vector<GameObject*> roots, bool rootsNamed) {
    m_Roots = std::move(roots);
    m_RootsNamed = rootsNamed;
}

// Checks the form, then finds the game object, then the component on it. A failure is reported at
// the step that finds it and ends the call; a null value gives null without a report.
Object* ReadContext::ResolveReference(const nlohmann::json& value, const ReferenceTarget& target) {
    if (value.is_null()) return nullptr;
    if (!value.is_object()) {
        FieldCodecs::ReportWrongType(*this, "a reference ({\"ref\": path} or {\"resource\": path}) or null", value);
        return nullptr;
    }
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "ref" && it.key() != "component" && it.key() != "index" && it.key() != "resource") {
            Report(eContentIssue::WrongValue, "a reference has no key " + Quote(it.key()));
            return nullptr;
        }
    // A missing key succeeds and leaves `out` empty; only a value that is no string fails.
    auto text = [&](const char* key, std::string& out) {
        auto it = value.find(key);
        if (it == value.end()) return true;
        if (!it->is_string()) {
            Report(eContentIssue::WrongValue, std::string("the reference's \"") + key + "\" must be a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    std::string ref, component, resource;
    if (!text("ref", ref) || !text("component", component) || !text("resource", resource)) return nullptr;
    // Presence is kept apart from the text: {"ref": ""} can name the root of a template, yet its
    // text looks the same as that of a missing "ref".
    const bool hasRef = value.contains("ref"), hasResource = value.contains("resource");
    const std::string wanted = TypeRegistry::DisplayName(target.type);

    if (target.kind == ReferenceTarget::eKind::Asset) {
        // An "index" passes this test but is refused in ResolveAsset, which takes "resource" as
        // the sole key.
        if (!hasResource || hasRef || value.contains("component")) {
            Report(eContentIssue::WrongValue, "a data asset is referred to as {\"resource\": path}");
            return nullptr;
        }
        return ResolveAsset(value, target).get();
    }

    GameObject* object = nullptr;
    if (hasResource) {
        GameObject* root = Content::LoadTemplate(resource);
        if (root == nullptr) {
            Report(eContentIssue::DanglingReference, "no template " + Quote(resource));
            return nullptr;
        }
        object = ObjectPaths::FindBelow(root, ref);
        if (object == nullptr) {
            Report(eContentIssue::DanglingReference,
                   "the template " + Quote(resource) + " has no object " + Quote(ref));
            return nullptr;
        }
    } else {
        if (!hasRef) {
            Report(eContentIssue::WrongValue, "a reference needs \"ref\" or \"resource\"");
            return nullptr;
        }
        object = ObjectPaths::Find(m_Roots, m_RootsNamed, ref);
        if (object == nullptr) {
            Report(eContentIssue::DanglingReference, "no object " + Quote(ref) + " in the document");
            return nullptr;
        }
    }

    if (target.kind == ReferenceTarget::eKind::GameObject) {
        if (value.contains("component")) {
            Report(eContentIssue::WrongValue, "the field holds a game object, not a component");
            return nullptr;
        }
        return object;
    }

    std::size_t index = 0;
    if (auto it = value.find("index"); it != value.end()) {
        // Parsed JSON holds -1 as signed and 1.0 as a float, so both are refused here.
        if (!it->is_number_unsigned()) {
            Report(eContentIssue::WrongValue, "the reference's \"index\" must be a number from 0 on");
            return nullptr;
        }
        index = it->get<std::size_t>();
    }
    const std::string where = hasResource ? Quote(resource) + (ref.empty() ? "" : " " + Quote(ref)) : Quote(ref);
    if (!component.empty()) {
        std::string why;
        const TypeInfo* type = TypeRegistry::Find(component, &why);
        if (type == nullptr) {
            Report(eContentIssue::UnknownType, why);
            return nullptr;
        }
        // `index` counts live components of the named type or one derived from it. With a Spinner,
        // a destroyed Spinner and another Spinner, index 1 picks the third, as the destroyed one
        // is skipped. The field's own type is tested only on the one picked, so a mismatch is
        // reported, not passed over for a later component.
        std::size_t seen = 0;
        for (const auto& c : object->components()) {
            if (c->IsDestroyed()) continue;
            const TypeInfo* actual = TypeRegistry::Of(*c);
            if (actual == nullptr || !actual->IsA(*type)) continue;
            if (seen++ != index) continue;
            if (!target.accepts(c.get())) {
                Report(eContentIssue::WrongValue, "the " + type->name() + " of " + where + " is not " + wanted);
                return nullptr;
            }
            return c.get();
        }
        Report(eContentIssue::DanglingReference,
               "the object " + where + " has no " + type->name() + (index ? " number " + std::to_string(index) : ""));
        return nullptr;
    }
    // With no type named, the index counts the components the field accepts. `seen++` stands last
    // in the condition so that destroyed or unaccepted ones do not use up a number.
    std::size_t seen = 0;
    for (const auto& c : object->components())
        if (!c->IsDestroyed() && target.accepts(c.get()) && seen++ == index) return c.get();
    Report(eContentIssue::DanglingReference, "the object " + where + " has no " + wanted);
    return nullptr;
}

std::shared_ptr<DataAsset> ReadContext::ResolveAsset(const nlohmann::json& value, const ReferenceTarget& target) {
    const ResourceReference reference = ResourceReference::Read(
        value, {.path = false, .otherKeys = false}, "a data asset reference ({\"resource\": path}) or null", *this);
    if (reference.kind != ResourceReference::eKind::Path) return nullptr;
    const std::string& path = reference.path;
    auto asset = Content::LoadAsset(path, TypeRegistry::Find(target.type));
    if (asset == nullptr) {
        // An asset whose document names a type nobody registered is an unknown type, not a missing asset.
        if (auto text = Resources::LoadText(path)) {
            // Text that does not parse becomes a null document, fails the object test and ends as
            // a dangling reference below.
            const nlohmann::json document = JsonBounds{}.Parse(*text).value_or(nlohmann::json());
            if (document.is_object() && document.contains("type") && document["type"].is_string() &&
                TypeRegistry::Find(document["type"].get<std::string>()) == nullptr) {
                Report(eContentIssue::UnknownType, "the data asset " + Quote(path) + " is of the unknown type " +
                                                       Quote(document["type"].get<std::string>()));
                return nullptr;
            }
        }
        Report(eContentIssue::DanglingReference, "no data asset " + Quote(path));
        return nullptr;
    }
    if (!target.accepts(asset.get())) {
        const TypeInfo* actual = TypeRegistry::Of(*asset);
        Report(eContentIssue::WrongValue, "the data asset " + Quote(path) + " is " +
                                              (actual ? "a " + actual->name() : std::string("of another type")) +
                                              ", not " + TypeRegistry::DisplayName(target.type));
        return nullptr;
    }
    return asset;
}

WriteContext::WriteContext(std::string document, std::vector<const GameObject*> roots, bool rootsNamed,
                           bool omitDefaults)
    : m_Document(std::move(document)),
      m_Roots(std::move(roots)),
      m_RootsNamed(rootsNamed),
      m_OmitDefaults(omitDefaults) {}

// Data assets are settled first, by resource path. Otherwise the game object is named by its path
// in the document or, failing that, through its template, and a component adds its type and index.
// A destroyed object becomes null without a warning.
nlohmann::json WriteContext::WriteReference(const Object* object) {
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    // During a scene dump the reason goes into the output; otherwise it is logged and the
    // reference becomes null. Returning this result drops whatever `out` already held.
    auto unnamed = [&](std::string_view why) {
        if (SceneDump::Writing()) return nlohmann::json{{"unresolved", object->name()}, {"why", std::string(why)}};
        Debug::LogWarning(Tamsel::Format("Content: {0}: the reference to '{1}' is written as null: {2}", m_Document,
                                         object->name(), why));
        return nlohmann::json();
    };
    if (const auto* asset = dynamic_cast<const DataAsset*>(object)) {
        if (asset->resourcePath().empty()) return unnamed("the data asset was not loaded from a resource");
        return ResourceReference::Write(asset->resourcePath());
    }
    const auto* component = dynamic_cast<const Component*>(object);
    const GameObject* go = component ? component->gameObject() : dynamic_cast<const GameObject*>(object);
    if (go == nullptr) return unnamed("it is not part of a game object");

    nlohmann::json out = nlohmann::json::object();
    if (auto path = ObjectPaths::PathOf(*go, m_Roots, m_RootsNamed)) {
        out["ref"] = *path;
    } else {
        const GameObject* root = go;
        while (root->ParentObject() != nullptr) root = root->ParentObject();
        auto templatePath = Content::TemplatePath(root);
        if (!templatePath) return unnamed("it lies outside the document");
        out["resource"] = *templatePath;
        auto inside = ObjectPaths::PathOf(*go, {root}, false);
        // The template root's own path is empty and is left out; ResolveReference takes a missing
        // "ref" beside "resource" as that root.
        if (inside && !inside->empty()) out["ref"] = *inside;
    }
    if (component != nullptr) {
        const TypeInfo* type = TypeRegistry::Of(*component);
        if (type == nullptr) return unnamed("its component type is not registered");
        out["component"] = type->name();
        // Counts earlier live components by IsA, as ResolveReference does. In Spinner,
        // FastSpinner, Spinner, with FastSpinner derived from Spinner, the last gets index 2, not
        // 1. Index 0 is left out because reading assumes it.
        std::size_t index = 0;
        for (const auto& c : go->components()) {
            if (c.get() == component) break;
            const TypeInfo* other = c->IsDestroyed() ? nullptr : TypeRegistry::Of(*c);
            if (other != nullptr && other->IsA(*type)) ++index;
        }
        if (index > 0) out["index"] = index;
    }
    return out;
}

// An object not in the map comes back unchanged, so copies must be added before fields are
// remapped; otherwise a reference inside the tree would keep pointing at the original.
Object* CopyContext::Remap(const Object* original) const {
    if (original == nullptr) return nullptr;
    auto it = m_Copies.find(original);
    return it != m_Copies.end() ? it->second : const_cast<Object*>(original);
}

}  // namespace Engine
