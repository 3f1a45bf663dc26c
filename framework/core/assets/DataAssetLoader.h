// Loads data assets from JSON resources by path. Types register once by
// name; a document's "type" picks the type. Loading a path twice gives the
// same asset, so assets that refer to each other by path share one object.
// Problems (missing type, unknown type, wrong value kinds) are logged with
// the document's path and give a safe default: no asset, or the field's
// default value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/assets/DataAsset.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Assets {

/// What an asset reads its fields through.
class DataAssetReader {
public:
    DataAssetReader(const nlohmann::json& document, std::string path) : m_Document(document), m_Path(std::move(path)) {}

    const nlohmann::json& Document() const { return m_Document; }
    const std::string& Path() const { return m_Path; }
    bool Has(std::string_view field) const;

    /// Reads a field into `value` when it is present and of the right kind;
    /// a wrong kind is logged and `value` keeps its default.
    template <typename T>
    void Read(std::string_view field, T& value) const {
        auto it = m_Document.find(std::string(field));
        if (it == m_Document.end() || it->is_null()) return;
        try {
            value = it->get<T>();
        } catch (const nlohmann::json::exception&) {
            ReportBadValue(field);
        }
    }

    /// A reference to another asset: a resource path, or an inline document
    /// with its own "type". Null (and a logged error) when it cannot be loaded
    /// or is not a T.
    template <typename T>
    std::shared_ptr<T> ReadReference(const nlohmann::json& value, std::string_view field) const;

    /// A list of references; unloadable entries stay as null entries.
    template <typename T>
    std::vector<std::shared_ptr<T>> ReadReferences(std::string_view field) const;

    void ReportBadValue(std::string_view field) const;

private:
    std::shared_ptr<DataAsset> ReadReferenceUntyped(const nlohmann::json& value, std::string_view field) const;
    void ReportWrongType(std::string_view field, std::string_view expected) const;

    const nlohmann::json& m_Document;
    std::string m_Path;
};

class DataAssetLoader {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    /// Registers a type under a name (a second registration replaces the first).
    static void RegisterType(std::string typeName, Factory factory);
    template <typename T>
    static void RegisterType(std::string typeName) {
        RegisterType(std::move(typeName), [] { return std::make_shared<T>(); });
    }
    static bool IsTypeRegistered(std::string_view typeName);

    /// The asset at the resource path (loaded once, then shared); null when the
    /// resource is missing (no message) or cannot be built (logged).
    static std::shared_ptr<DataAsset> Load(std::string_view path);
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto asset = Load(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) ReportWrongType(path, typeid(T));
        return typed;
    }

    /// A fresh copy of the asset at the path, not shared with other loads.
    static std::shared_ptr<DataAsset> CreateInstance(std::string_view path);

    /// Builds an asset from a document (`path` names it in messages).
    static std::shared_ptr<DataAsset> FromDocument(const nlohmann::json& document, std::string_view path);

    /// Forgets every loaded asset and registered type (test isolation); the
    /// framework's own types are registered again on next use.
    static void Reset();

private:
    static void ReportWrongType(std::string_view path, const std::type_info& expected);
};

template <typename T>
std::shared_ptr<T> DataAssetReader::ReadReference(const nlohmann::json& value, std::string_view field) const {
    auto asset = ReadReferenceUntyped(value, field);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) ReportWrongType(field, SimpleTypeName(typeid(T)));
    return typed;
}

template <typename T>
std::vector<std::shared_ptr<T>> DataAssetReader::ReadReferences(std::string_view field) const {
    std::vector<std::shared_ptr<T>> out;
    auto it = m_Document.find(std::string(field));
    if (it == m_Document.end() || it->is_null()) return out;
    if (!it->is_array()) {
        ReportBadValue(field);
        return out;
    }
    for (const auto& entry : *it) out.push_back(entry.is_null() ? nullptr : ReadReference<T>(entry, field));
    return out;
}

}  // namespace Tamsel::Assets
