// What reading, writing and copying serialized fields carry along: the
// document being read and the place in it (so every problem is reported as
// "document: place: what is wrong"), the objects a reference may point at,
// and the map from originals to copies when a tree is copied.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/EnumNames.h"

namespace Engine {

class Object;
class GameObject;
class DataAsset;

/// Kinds of problems found in content documents.
#define eContentIssue_LIST(X) X(Syntax) X(Structure) X(UnknownType) X(UnknownField) X(WrongValue) X(DanglingReference)
ENGINE_ENUM(eContentIssue, int, eContentIssue_LIST)

/// One problem in one document.
struct ContentIssue {
    eContentIssue kind = eContentIssue::Structure;
    std::string document;  // resource path (or the name the caller gave the document)
    std::string place;     // "Car/Wheel: Spinner.m_Speed", "line 3, column 7", or empty
    std::string message;   // what is wrong
    /// "document: place: message", as it is logged.
    std::string ToString() const;
};

/// A name in single quotes, as messages about content show it: 'Car/Wheel'.
std::string Quote(std::string_view text);

/// What a reference field accepts; made by the field codecs.
struct ReferenceTarget {
    enum class eKind { GameObject, Component, Asset };
    eKind kind = eKind::GameObject;
    bool (*accepts)(const Object*) = nullptr;  // the field's C++ type test
    std::type_index type = typeid(void);       // the field's C++ type (for messages)
};

/// Reading a document: problems are logged as errors and, when a list is
/// given, collected in it.
class ReadContext {
public:
    explicit ReadContext(std::string document, std::vector<ContentIssue>* issues = nullptr);

    const std::string& document() const { return m_Document; }
    const std::string& place() const { return m_Place; }
    std::size_t issueCount() const { return m_Count; }

    /// Logs the problem at the current place and collects it.
    void Report(eContentIssue kind, std::string_view message);

    /// Restores the previous place when it goes.
    class PlaceScope {
    public:
        PlaceScope(ReadContext& context, std::string place);
        ~PlaceScope();
        PlaceScope(const PlaceScope&) = delete;
        PlaceScope& operator=(const PlaceScope&) = delete;

    private:
        ReadContext& m_Context;
        std::string m_Previous;
    };
    /// The place extended by a field name (".name"), or by a list index ("[3]").
    [[nodiscard]] PlaceScope AtField(std::string_view name);
    [[nodiscard]] PlaceScope AtIndex(std::size_t index);
    /// The place replaced as a whole.
    [[nodiscard]] PlaceScope AtPlace(std::string place);

    /// The document's top objects, which reference paths start from. With
    /// `rootsNamed` (a scene) the first part of a path names a root; else
    /// (a template) there is one root, the empty path names it and the path's
    /// parts name its children.
    void SetRoots(std::vector<GameObject*> roots, bool rootsNamed);

    /// Resolves a reference: null (no object), {"ref": path, "component":
    /// type, "index": n} inside the document, or {"resource": path, ...} for
    /// a template or data asset. Returns null (and reports why) when it does
    /// not resolve or is not of the target's type.
    Object* ResolveReference(const nlohmann::json& value, const ReferenceTarget& target);
    /// The same for a data asset held with shared ownership.
    std::shared_ptr<DataAsset> ResolveAsset(const nlohmann::json& value, const ReferenceTarget& target);

private:
    std::string m_Document;
    std::string m_Place;
    std::vector<ContentIssue>* m_Issues;
    std::size_t m_Count = 0;
    std::vector<GameObject*> m_Roots;
    bool m_RootsNamed = false;
};

/// Writing objects to JSON.
class WriteContext {
public:
    /// `roots` are the document's top objects (see ReadContext::SetRoots);
    /// with `omitDefaults` fields that hold their type's default are left out.
    WriteContext(std::string document, std::vector<const GameObject*> roots, bool rootsNamed, bool omitDefaults = true);

    bool omitDefaults() const { return m_OmitDefaults; }
    const std::string& document() const { return m_Document; }

    /// The JSON form of a reference (see ReadContext::ResolveReference);
    /// null, with a warning, for an object the document cannot name.
    nlohmann::json WriteReference(const Object* object);

private:
    std::string m_Document;
    std::vector<const GameObject*> m_Roots;
    bool m_RootsNamed;
    bool m_OmitDefaults;
};

/// Copying a tree: the originals and their copies.
class CopyContext {
public:
    void Add(const Object* original, Object* copy) { m_Copies[original] = copy; }
    /// The copy of an object inside the copied tree, or the object itself
    /// when it lies outside (references to the outside are kept).
    Object* Remap(const Object* original) const;
    std::size_t size() const { return m_Copies.size(); }

private:
    std::unordered_map<const Object*, Object*> m_Copies;
};

}  // namespace Engine
