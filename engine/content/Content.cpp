/*
 * Turns JSON documents into object trees, scenes and data assets, and live ones back into JSON. A
 * load goes through ReadDocument, which parses within limits, then one of the Build helpers, which
 * makes the objects first and reads their fields second. LoadTemplate and LoadAsset put a cache in
 * ContentStatics around that path and enter an object there before its fields are read, so
 * circular references end at the cached object. Writing walks a live tree through WriteObject.
 * UnloadAll empties the caches and is also the engine's reset hook, so pointers from LoadTemplate
 * must not be kept across it.
 */
#include "engine/content/Content.h"
#include "engine/content/SceneDump.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/JsonBounds.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/ContentBuild.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldCodecs.h"

namespace Engine {

namespace {

// A template path moves through loadingTemplates, then readingTemplates, then templates, and
// LoadTemplate looks in all three before it reads a document. The maps use std::less<> so that a
// string_view can be looked up without making a string.
struct ContentData {
    // Owns the finished trees; LoadTemplate hands out raw pointers into them.
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
    // Keyed by address, so an entry has to go with its tree: a later object at the same address
    // would otherwise be taken for the template.
    std::unordered_map<const GameObject*, std::string> templatePaths;
    // Shared with the callers, so an asset's memory can outlast its entry here.
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
    std::vector<std::string> loadingTemplates;                         // being built: a template may not contain itself
    std::map<std::string, GameObject*, std::less<>> readingTemplates;  // built, fields being read
    std::map<std::string, nlohmann::json, std::less<>> keptScenes;     // read already, for the next load
};

// A vector, because preparers run in the order they were first set. It stands apart from
// ContentData, so UnloadAll leaves it alone.
std::vector<std::pair<std::string, Content::TemplatePreparer>>& ContentTemplatePreparers() {
    static std::vector<std::pair<std::string, Content::TemplatePreparer>> s_Preparers;
    return s_Preparers;
}

ContentData& ContentStatics() {
    // Kept to the end of the process on purpose: cached trees hold behaviours,
    // whose destruction needs the engine's other registries, which may
    // already be gone when statics are destroyed. Engine resets empty it.
    static ContentData& s_State = *new ContentData();
    return s_State;
}

// "Templates/Car" gives "Car"; a path with no slash comes back whole. It supplies the default name
// of a template root and the name of a data asset.
std::string LastPathPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// A template's tree: the root entry built outside every scene. `ready` runs
/// once every object exists and before the fields are read (so the
/// template's own fields may refer to it by its resource path).
std::unique_ptr<GameObject> BuildTemplateTree(const nlohmann::json& document, ReadContext& context,
                                              std::string_view defaultName,
                                              const std::function<void(GameObject*)>& ready) {
    if (!document.is_object()) {
        FieldCodecs::ReportWrongType(context, "a template (an object entry)", document);
        return nullptr;
    }
    std::unique_ptr<GameObject> root;
    ContentBuild::DocumentBuilder builder(context);
    // A detached destination leaves the root in `root` and queues no activation, so Finish only
    // has fields to read here.
    builder.Build(document, ContentBuild::Destination{&root, nullptr, Scene()}, defaultName);
    if (!root) return nullptr;
    if (ready) ready(root.get());
    // False means that reference paths start below the root instead of naming it; scenes pass
    // true.
    builder.Finish({root.get()}, false);
    return root;
}

/// A scene document's roots, built at the roots of `scene` or, without a
/// scene, outside every scene into `detached` (for checking).
void BuildSceneRoots(const nlohmann::json& document, Scene scene, ReadContext& context,
                     std::vector<std::unique_ptr<GameObject>>* detached) {
    if (!document.is_object()) {
        FieldCodecs::ReportWrongType(context, "a scene document {\"roots\": [...]}", document);
        return;
    }
    // Unknown keys are reported and then ignored; the roots are still built.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "roots") {
            auto at = context.AtField(it.key());
            context.Report(eContentIssue::UnknownField, "a scene document has only \"roots\"");
        }
    auto roots = document.find("roots");
    // A document without "roots" is an empty scene, not a problem.
    if (roots == document.end()) return;
    if (!roots->is_array()) {
        auto at = context.AtField("roots");
        FieldCodecs::ReportWrongType(context, "a list of object entries", *roots);
        return;
    }
    // One builder serves all the roots, so that no fields are read until the last root exists and
    // one root may refer to another further down the list.
    ContentBuild::DocumentBuilder builder(context);
    std::vector<GameObject*> built;
    for (const auto& entry : *roots) {
        std::unique_ptr<GameObject> holder;
        ContentBuild::Destination destination{detached ? &holder : nullptr, nullptr, scene};
        // A bad entry gives null and is skipped; the roots after it are still built.
        if (GameObject* root = builder.Build(entry, destination, {})) built.push_back(root);
        // Moving the holder leaves the object where it is, so the pointer already put in `built`
        // stays good for Finish.
        if (holder) detached->push_back(std::move(holder));
    }
    builder.Finish(std::move(built), true);
}

/// A data asset from its document; `ready` runs before its fields are read.
std::shared_ptr<DataAsset> BuildAssetObject(const nlohmann::json& document, ReadContext& context,
                                            const TypeInfo* expected, std::string_view name,
                                            const std::function<void(const std::shared_ptr<DataAsset>&)>& ready) {
    if (!document.is_object()) {
        FieldCodecs::ReportWrongType(context, "a data asset {\"type\": name, \"fields\": {...}}", document);
        return nullptr;
    }
    // The caller's type stands in when the document names none. A named type replaces it, but has
    // to be that type or one derived from it.
    const TypeInfo* type = expected;
    if (auto it = document.find("type"); it != document.end()) {
        auto at = context.AtField("type");
        if (!it->is_string()) {
            FieldCodecs::ReportWrongType(context, "a type name", *it);
            return nullptr;
        }
        std::string why;
        type = TypeRegistry::Find(it->get<std::string>(), &why);
        if (type == nullptr) {
            context.Report(eContentIssue::UnknownType, why);
            return nullptr;
        }
        if (!type->IsDataAsset()) {
            context.Report(eContentIssue::UnknownType, Quote(type->name()) + " is not a data asset type");
            return nullptr;
        }
        if (expected != nullptr && !type->IsA(*expected)) {
            context.Report(eContentIssue::WrongValue, "the asset is a " + type->name() + ", not a " + expected->name());
            return nullptr;
        }
    }
    // Reached with null only when the document has no "type" and the caller expected nothing in
    // particular.
    if (type == nullptr) {
        context.Report(eContentIssue::Structure, "the document names no data asset type (\"type\")");
        return nullptr;
    }
    // Tested after both ways of choosing, since an expected type may itself be an abstract base.
    if (!type->CanCreate()) {
        context.Report(eContentIssue::UnknownType, Quote(type->name()) + " cannot be made (it is an abstract base)");
        return nullptr;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            auto at = context.AtField(it.key());
            context.Report(eContentIssue::UnknownField, "a data asset document has only \"type\" and \"fields\"");
        }
    std::unique_ptr<Object> made = type->Create();
    // The cast relies on the type being a data asset: a named type was tested above, and for an
    // expected type the caller answers.
    std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(made.release()));
    asset->setName(std::string(name));
    // Nothing after this point returns null, so an asset that `ready` has put in the cache is
    // never one that failed to build.
    if (ready) ready(asset);
    static const nlohmann::json kNoFields = nlohmann::json::object();
    auto fields = document.find("fields");
    auto at = context.AtPlace(type->name());
    // Runs even without "fields", on an empty object, so that a missing key and an empty one are
    // handled alike.
    type->ReadFields(*asset, fields != document.end() ? *fields : kNoFields, context);
    return asset;
}

// Writes one object entry and, by recursion, its children. Keys at their defaults are left out: an
// active, untagged object "Wheel" on layer 3 with a default transform, no other components and no
// children becomes {"name": "Wheel", "layer": 3}.
nlohmann::json WriteObject(const GameObject& object, WriteContext& context) {
    nlohmann::json out = nlohmann::json::object();
    out["name"] = object.name();
    if (!object.activeSelf()) out["active"] = false;
    if (object.layer() != 0) out["layer"] = object.layer();
    if (object.tag() != "Untagged") out["tag"] = object.tag();
    if (const TypeInfo* transformType = TypeRegistry::Find<Transform>()) {
        nlohmann::json transform = transformType->WriteFields(*object.transform(), context);
        if (!transform.empty()) out["transform"] = std::move(transform);
    }
    nlohmann::json components = nlohmann::json::array();
    const auto& list = object.components();
    // Starts at 1 because the transform comes first in the list and has its own key above.
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Component& component = *list[i];
        if (component.IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Of(component);
        if (type == nullptr) {
            // A dump keeps a marker for the unregistered component, while a document meant for
            // loading leaves it out with a warning, since the reader could not find its type.
            if (SceneDump::Writing()) {
                components.push_back({{"type", TypeRegistry::DisplayName(typeid(component))}, {"unregistered", true}});
                continue;
            }
            Debug::LogWarning(
                Tamsel::Format("Content: {0}: the component {1} on '{2}' is not registered; it was left out.",
                               context.document(), TypeRegistry::DisplayName(typeid(component)), object.name()));
            continue;
        }
        nlohmann::json entry{{"type", type->name()}};
        nlohmann::json fields = type->WriteFields(component, context);
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < object.transform()->childCount(); ++i) {
        const GameObject* child = object.transform()->GetChild(i)->gameObject();
        if (!child->IsDestroyed()) children.push_back(WriteObject(*child, context));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

// The scene manager's way into this code, used in two modes: with an invalid scene it only answers
// whether the document exists, with a valid one it builds. True means that a document was read,
// even if problems were reported while building from it.
bool SceneSource(std::string_view name, Scene scene) {
    const std::string path = std::string(Content::kScenesFolder) + "/" + std::string(name);
    if (name.empty() || !FileUtil::IsSafeRelativePath(path)) return false;
    if (!scene.IsValid()) return Resources::Exists(path);
    ReadContext context(path);
    std::optional<nlohmann::json> document;
    auto& kept = ContentStatics().keptScenes;
    // Moved out and erased before building, so a kept document serves one load. The key is the
    // bare scene name, without the folder.
    if (auto it = kept.find(name); it != kept.end()) {
        document = std::move(it->second);
        kept.erase(it);
    } else {
        document = Content::ReadDocument(path, context);
    }
    if (!document) return false;
    BuildSceneRoots(*document, scene, context, nullptr);
    return true;
}

}  // namespace

void Content::Initialize() {
    // Types come first, because building a scene looks its components up in the registry.
    RegisterContentTypes();
    SceneManager::SetSceneSource(&SceneSource);
    Application::AddResetHook("Engine.Content", [] { Content::UnloadAll(); });
}

// Refuses in a fixed order: a bad path, too large a file, a missing file, broken limits, then bad
// syntax. Each refusal is reported to the context and gives nothing, so callers need not log
// again.
std::optional<nlohmann::json> Content::ReadDocument(std::string_view path, ReadContext& context) {
    if (!FileUtil::IsSafeRelativePath(path)) {
        context.Report(eContentIssue::Structure, Quote(path) + " is not a resource path");
        return std::nullopt;
    }
    const JsonBounds bounds;
    std::uintmax_t refusedSize = 0;
    auto text = Resources::LoadText(path, bounds.maxBytes, refusedSize);
    // Tested before the missing text, because a file over the size limit must not be reported as
    // one that does not exist. A size above 0 is the sign of that refusal.
    if (refusedSize > 0) {
        context.Report(eContentIssue::Structure, "the document is refused unread: " + *bounds.CheckSize(refusedSize));
        return std::nullopt;
    }
    if (!text) {
        context.Report(eContentIssue::DanglingReference, "there is no resource " + Quote(path));
        return std::nullopt;
    }
    // The quick reader does not say why it gave nothing, so the limits are checked next, and only
    // a text within them reaches the full parser.
    if (auto quick = bounds.ReadWithin(*text)) return quick;
    if (const auto refusal = bounds.Check(*text)) {
        context.Report(eContentIssue::Structure, "the document is refused unread: " + *refusal);
        return std::nullopt;
    }
    try {
        // A text the quicker reader stops at: the library reads it or says where it is wrong.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // Where it went wrong, as a line and a column of the text.
        const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text->size());
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if ((*text)[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // The library's message carries its own position. Cutting after the first ": " that
        // follows "column" keeps just the reason, as the place is reported separately; a message
        // of another shape stays whole.
        if (auto c = what.find("column"); c != std::string::npos)
            if (auto colon = what.find(": ", c); colon != std::string::npos) what = what.substr(colon + 2);
        auto place = context.AtPlace("line " + std::to_string(line) + ", column " + std::to_string(column));
        context.Report(eContentIssue::Syntax, "JSON syntax error: " + what);
        return std::nullopt;
    }
}

// A second call for the same name replaces the first document. It is not examined here; problems
// show when the scene is built.
void Content::KeepSceneDocument(std::string_view name, nlohmann::json document) {
    ContentStatics().keptScenes.insert_or_assign(std::string(name), std::move(document));
}

// Gives the cached tree or builds it. Failures are not cached, so asking again reads the document
// again. Building can come back here for other templates, through "template" keys or fields, which
// is why the progress of each path is recorded.
GameObject* Content::LoadTemplate(std::string_view path) {
    auto& s = ContentStatics();
    if (auto it = s.templates.find(path); it != s.templates.end()) {
        if (it->second && !it->second->IsDestroyed()) return it->second.get();
        // The address is needed as a key, so the path entry goes before the tree that owns it.
        s.templatePaths.erase(it->second.get());
        s.templates.erase(it);
    }
    // The root exists but its fields are still being read; handing it out lets a field refer to
    // its own template.
    if (auto it = s.readingTemplates.find(path); it != s.readingTemplates.end()) return it->second;
    // Still building its structure, with no root to give yet. If A holds a copy of B and B a copy
    // of A, the inner request for A ends here instead of recursing without end.
    if (std::find(s.loadingTemplates.begin(), s.loadingTemplates.end(), path) != s.loadingTemplates.end()) {
        Debug::LogError(Tamsel::Format("{0}: the template contains itself; the inner copy was left out.", path));
        return nullptr;
    }
    const std::string key(path);
    ReadContext context(key);
    auto document = ReadDocument(key, context);
    if (!document) return nullptr;
    // Has to come before the build, since nested "template" keys load their templates during it.
    s.loadingTemplates.push_back(key);
    auto root = BuildTemplateTree(*document, context, LastPathPart(key), [&](GameObject* ready) {
        // Known before its fields are read, so that they may refer to the template itself.
        std::erase(s.loadingTemplates, key);
        s.readingTemplates[key] = ready;
        s.templatePaths[ready] = key;
    });
    std::erase(s.loadingTemplates, key);
    if (auto it = s.readingTemplates.find(key); it != s.readingTemplates.end()) {
        if (!root) s.templatePaths.erase(it->second);
        s.readingTemplates.erase(it);
    }
    if (!root) return nullptr;
    GameObject* raw = root.get();
    s.templates[key] = std::move(root);
    // Runs after the tree is in the cache, so a preparer that loads this path gets the same root.
    // A preparer must not call SetTemplatePreparer, which could move the list while it is being
    // walked.
    for (const auto& [name, prepare] : ContentTemplatePreparers()) prepare(raw);
    return raw;
}

// Replacing keeps the entry's place in the order; removing a key and setting it again moves it to
// the end. Templates already in the cache are not prepared again.
void Content::SetTemplatePreparer(std::string_view key, TemplatePreparer preparer) {
    auto& preparers = ContentTemplatePreparers();
    auto it = std::find_if(preparers.begin(), preparers.end(), [key](const auto& entry) { return entry.first == key; });
    if (preparer == nullptr) {
        if (it != preparers.end()) preparers.erase(it);
    } else if (it != preparers.end()) {
        it->second = preparer;
    } else {
        preparers.emplace_back(std::string(key), preparer);
    }
}

// Knows roots only: a child inside a template gives nothing. A root is found from the moment its
// fields begin to be read.
std::optional<std::string> Content::TemplatePath(const GameObject* root) {
    if (root == nullptr) return std::nullopt;
    auto it = ContentStatics().templatePaths.find(root);
    if (it == ContentStatics().templatePaths.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<DataAsset> Content::LoadAsset(std::string_view path, const TypeInfo* expected) {
    auto& s = ContentStatics();
    // The cache is shared by callers with different needs, so the type is tested on a cached asset
    // too. A mismatch gives this caller null and leaves the asset cached for others.
    auto check = [&](std::shared_ptr<DataAsset> asset) -> std::shared_ptr<DataAsset> {
        if (asset && expected != nullptr) {
            const TypeInfo* actual = TypeRegistry::Of(*asset);
            if (actual == nullptr || !actual->IsA(*expected)) {
                Debug::LogError(Tamsel::Format("{0}: the data asset is a {1}, not a {2}.", path,
                                               actual ? actual->name() : std::string("?"), expected->name()));
                return nullptr;
            }
        }
        return asset;
    };
    if (auto it = s.assets.find(path); it != s.assets.end()) {
        if (it->second && !it->second->IsDestroyed()) return check(it->second);
        s.assets.erase(it);
    }
    const std::string key(path);
    ReadContext context(key);
    auto document = ReadDocument(key, context);
    if (!document) return nullptr;
    auto asset =
        BuildAssetObject(*document, context, expected, LastPathPart(key), [&](const std::shared_ptr<DataAsset>& ready) {
            // Cached before its fields are read, so that assets may refer to each other.
            ready->m_ResourcePath = key;
            // If A refers to B and B back to A, loading A enters it here, reading its fields loads
            // B, and B finds A in the cache. B therefore gets an A whose fields are still
            // incomplete, and B is enabled before A.
            s.assets[key] = ready;
        });
    if (!asset) return nullptr;
    // Only once the fields are read, so that the asset is enabled with its own values and not the
    // defaults.
    asset->Enable();
    return check(asset);
}

void Content::UnloadAll() {
    auto& s = ContentStatics();
    // Taken out of the cache first, so that code run by the destruction below cannot change the
    // map being walked. The clear makes the moved-from map surely empty.
    auto assets = std::move(s.assets);
    s.assets.clear();
    // The local map still holds a share of each asset, so an asset stays in memory through both
    // loops, even when another asset that held it lets go.
    for (auto& [path, asset] : assets)
        if (asset) Object::DestroyImmediate(asset.get());
    // Then they let go of each other, so that assets holding each other go too.
    for (auto& [path, asset] : assets)
        if (const TypeInfo* type = asset ? TypeRegistry::Of(*asset) : nullptr) type->ClearFields(*asset);
    auto templates = std::move(s.templates);
    s.templates.clear();
    s.templatePaths.clear();
    s.loadingTemplates.clear();
    s.keptScenes.clear();
    s.readingTemplates.clear();
    // The trees go last, when the lookup maps are already empty, so nothing can find a
    // half-destroyed template.
    templates.clear();
}

// Has no `ready` step: the tree gets no entry in the cache, no template path and no preparers, and
// the caller owns it.
std::unique_ptr<GameObject> Content::BuildTemplate(const nlohmann::json& document, std::string documentName,
                                                   std::vector<ContentIssue>* issues) {
    // The name is copied, not moved, because the next line needs it for the root's default name.
    ReadContext context(documentName, issues);
    return BuildTemplateTree(document, context, LastPathPart(documentName), nullptr);
}

// False only when the scene is not loaded. Problems in the document still give true, so a caller
// that cares must look at `issues`.
bool Content::BuildScene(const nlohmann::json& document, Scene scene, std::string documentName,
                         std::vector<ContentIssue>* issues) {
    ReadContext context(std::move(documentName), issues);
    if (!scene.IsValid()) {
        context.Report(eContentIssue::Structure, "the scene to build into is not loaded");
        return false;
    }
    BuildSceneRoots(document, scene, context, nullptr);
    return true;
}

std::shared_ptr<DataAsset> Content::BuildAsset(const nlohmann::json& document, std::string documentName,
                                               const TypeInfo* expected, std::vector<ContentIssue>* issues) {
    ReadContext context(documentName, issues);
    auto asset = BuildAssetObject(document, context, expected, LastPathPart(documentName), nullptr);
    // The asset is enabled as in LoadAsset, but has no resource path and is not shared by path.
    if (asset) asset->Enable();
    return asset;
}

nlohmann::json Content::WriteTemplate(const GameObject& root) {
    // A loaded template is named by its path, any other object by its own name. The false here and
    // the true in WriteScene match what the readers pass to Finish.
    WriteContext context(TemplatePath(&root).value_or(root.name()), {&root}, false);
    return WriteObject(root, context);
}

namespace {
// Read by WriteObject deep in the recursion, which spares a parameter there. It is one plain flag
// for the process, so dumps must not overlap or nest.
bool s_WritingDump = false;
}  // namespace

bool SceneDump::Writing() { return s_WritingDump; }

nlohmann::json SceneDump::Write(Scene scene) {
    s_WritingDump = true;
    nlohmann::json document;
    try {
        // The flag is lowered on a throw too; left up, later ordinary writes would gain
        // "unregistered" entries.
        document = Content::WriteScene(scene);
    } catch (...) {
        s_WritingDump = false;
        throw;
    }
    s_WritingDump = false;
    return document;
}

nlohmann::json Content::WriteScene(Scene scene) {
    std::vector<const GameObject*> roots;
    for (GameObject* root : scene.GetRootGameObjects()) roots.push_back(root);
    WriteContext context(std::string(kScenesFolder) + "/" + scene.name(), roots, true);
    nlohmann::json list = nlohmann::json::array();
    for (const GameObject* root : roots)
        if (!root->IsDestroyed()) list.push_back(WriteObject(*root, context));
    return nlohmann::json{{"roots", std::move(list)}};
}

// An unregistered type gives a JSON null, not an empty object, so callers can tell the failure
// from an asset with default fields.
nlohmann::json Content::WriteAsset(const DataAsset& asset) {
    const TypeInfo* type = TypeRegistry::Of(asset);
    if (type == nullptr) {
        Debug::LogError(Tamsel::Format("Content: the data asset '{0}' is of an unregistered type {1}.", asset.name(),
                                       TypeRegistry::DisplayName(typeid(asset))));
        return nullptr;
    }
    WriteContext context(asset.resourcePath().empty() ? asset.name() : asset.resourcePath(), {}, false);
    nlohmann::json out{{"type", type->name()}};
    nlohmann::json fields = type->WriteFields(asset, context);
    if (!fields.empty()) out["fields"] = std::move(fields);
    return out;
}

namespace ContentBuild {
// Builds for real and drops the result at the end of the scope; what remains is the issues in the
// context. Templates named by "template" keys are loaded into the cache on the way.
void CheckTemplate(const nlohmann::json& document, ReadContext& context, std::string_view name) {
    auto root = BuildTemplateTree(document, context, name, nullptr);
}
void CheckScene(const nlohmann::json& document, ReadContext& context) {
    // Owns the roots until after Finish has read their fields. Being detached, they are never
    // queued for activation.
    std::vector<std::unique_ptr<GameObject>> roots;
    BuildSceneRoots(document, Scene(), context, &roots);
}
void CheckAsset(const nlohmann::json& document, ReadContext& context, std::string_view name) {
    // With no expected type the document has to name its own. The asset is never enabled.
    auto asset = BuildAssetObject(document, context, nullptr, name, nullptr);
}
}  // namespace ContentBuild

}  // namespace Engine
