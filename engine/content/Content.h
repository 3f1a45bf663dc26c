// Content documents: templates (object trees to copy), scenes and data
// assets, stored as JSON under resources/ and built through the type
// registry and the field tables.
//
// An object entry (a template's root, a scene root, a child):
//     {"name": "Car", "active": true, "layer": 0, "tag": "Untagged",
//      "transform": {"localPosition": [0, 0, 0], "localRotation": [0, 0, 0, 1], "localScale": [1, 1, 1]},
//      "components": [{"type": "Spinner", "fields": {"m_Speed": 3}}],
//      "children": [ ...object entries... ]}
// Every key may be left out (name: the template's file name for a template
// root, else "New Game Object"; active true; layer 0 or a layer's name; tag
// "Untagged"). An entry with "template": "Templates/Wheel" is a copy of that
// template; its own name, active, layer, tag and transform replace the
// template's, and its components and children are added to the copy.
// A template document is one object entry; a scene document is
// {"roots": [ ...object entries... ]}; a data-asset document is
// {"type": "RaceSettings", "fields": {...}} ("type" may be left out when
// the caller asks for a concrete type).
//
// References inside a document are paths of object names from the
// document's top: in a template the empty path is the root and "Body/Wheel"
// its descendant; in a scene the first part names a root. A part "Wheel[1]"
// is the second child named "Wheel". See ReadContext::ResolveReference.
//
// Loaded templates and data assets are cached per path for the whole run
// (until UnloadAll or an engine reset). A template's tree lives outside
// every scene and never wakes; Instantiate copies it into a scene.
// Problems in a document are logged as "document: place: problem" and the
// rest of the document still loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/content/DataAsset.h"
#include "engine/content/SerializationContext.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

class Content {
public:
    /// The folders scene documents and templates are looked up in.
    static constexpr std::string_view kScenesFolder = "Scenes";
    static constexpr std::string_view kTemplatesFolder = "Templates";

    /// Registers the content model's types and makes the scene manager build a
    /// scene named "X" from the document "Scenes/X" when no builder is
    /// registered for it. Called by Application::Initialize; safe to repeat.
    static void Initialize();

    /// The template at a resource path: the root of its tree (outside every
    /// scene, never awake), or null (logged) when it is missing or unreadable.
    static GameObject* LoadTemplate(std::string_view path);
    /// The component of type T on a template's root, or null.
    template <typename T>
    static T* LoadTemplate(std::string_view path) {
        GameObject* root = LoadTemplate(path);
        return root ? root->GetComponent<T>() : nullptr;
    }
    /// The resource path of a loaded template's root (nothing for other objects).
    static std::optional<std::string> TemplatePath(const GameObject* root);
    /// Work done once on every template as it enters the cache, after its
    /// fields are read: what the game derives from a document rather than
    /// authoring in it, so that every copy carries it however the template
    /// was loaded. Preparers run in the order first set; setting a key again
    /// replaces its preparer (null removes it). Kept across engine resets.
    using TemplatePreparer = void (*)(GameObject* root);
    static void SetTemplatePreparer(std::string_view key, TemplatePreparer preparer);

    /// The data asset at a resource path, shared by every caller, or null
    /// (logged) when it is missing, unreadable or not a T.
    template <typename T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        return std::dynamic_pointer_cast<T>(LoadAsset(path, TypeRegistry::Find<T>()));
    }
    /// `expected`: the type the caller needs (also the type made when the
    /// document names none); null accepts any data asset.
    static std::shared_ptr<DataAsset> LoadAsset(std::string_view path, const TypeInfo* expected);

    /// Forgets every cached template and data asset. Assets get OnDisable,
    /// are destroyed (handles to them read null) and their fields are put
    /// back to their defaults, so that assets holding each other are freed.
    static void UnloadAll();

    /// Builds a template from a parsed document, outside the cache. Problems
    /// are reported under `documentName` (and collected when `issues` is given).
    static std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& document, std::string documentName,
                                                     std::vector<ContentIssue>* issues = nullptr);
    /// Builds a scene document into a loaded scene: the roots are made
    /// inactive, filled, and then switched to their own active state in
    /// order, so Awake and OnEnable run once the whole scene exists.
    static bool BuildScene(const nlohmann::json& document, Scene scene, std::string documentName,
                           std::vector<ContentIssue>* issues = nullptr);
    /// Builds a data asset from a parsed document, outside the cache (OnEnable has run).
    static std::shared_ptr<DataAsset> BuildAsset(const nlohmann::json& document, std::string documentName,
                                                 const TypeInfo* expected, std::vector<ContentIssue>* issues = nullptr);

    /// Reads and parses a JSON resource; a missing document or a syntax
    /// error (with its line and column) is reported to the context.
    static std::optional<nlohmann::json> ReadDocument(std::string_view path, ReadContext& context);
    /// Hands the next load of the scene `name` a document already read (a
    /// checked one): that load builds it instead of reading the file again,
    /// so what was checked is what is built. One load takes it; later loads
    /// read the file, and an engine reset forgets it.
    static void KeepSceneDocument(std::string_view name, nlohmann::json document);

    /// A template document of an object tree (fields that hold their
    /// defaults are left out, as are default object keys).
    static nlohmann::json WriteTemplate(const GameObject& root);
    /// A scene document of a loaded scene's roots.
    static nlohmann::json WriteScene(Scene scene);
    /// A data-asset document.
    static nlohmann::json WriteAsset(const DataAsset& asset);
};

}  // namespace Engine
