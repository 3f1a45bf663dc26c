/*
 * Turns JSON documents into live data assets and keeps the shared ones in a map by path.
 * Registering and loading first pass through EnsureReady, which fills the type map; Load,
 * CreateInstance and FromDocument then meet in Build, which picks a factory, wakes the asset,
 * reads its fields and enables it. Reading can recurse: a reference field leads from
 * DataAssetReader back into Load or FromDocument, and so into a nested Build. Both maps live in
 * one LoaderState, which Reset empties.
 */
#include "framework/core/assets/DataAssetLoader.h"

#include <map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Resources.h"
#include "framework/core/assets/CoreAssetTypes.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::Assets {

namespace {

struct LoaderState {
    // The transparent comparer std::less<> lets find take a string_view without building a string
    // first.
    std::map<std::string, DataAssetLoader::Factory, std::less<>> types;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> loaded;
    bool coreTypesRegistered = false;
    bool registeringCore = false;
    bool resetHookAdded = false;
};

LoaderState& S() {
    static LoaderState s_State;
    return s_State;
}

void EnsureReady() {
    auto& s = S();
    // Reset leaves this flag set, so the hook is added once and not again after every reset.
    if (!s.resetHookAdded) {
        s.resetHookAdded = true;
        Engine::Application::AddResetHook("Tamsel.DataAssetLoader", [] { DataAssetLoader::Reset(); });
    }
    // RegisterCoreAssetTypes calls RegisterType, which calls EnsureReady again; registeringCore
    // stops that inner call from recursing without end.
    if (!s.coreTypesRegistered && !s.registeringCore) {
        s.registeringCore = true;
        RegisterCoreAssetTypes();
        s.registeringCore = false;
        s.coreTypesRegistered = true;
    }
}

std::shared_ptr<DataAsset> Build(const nlohmann::json& document, std::string_view path, bool share) {
    if (!document.is_object()) {
        Engine::Debug::LogError(Tamsel::Format("Data asset '{0}': the document is not a JSON object.", path));
        return nullptr;
    }
    auto typeField = document.find("type");
    if (typeField == document.end() || !typeField->is_string()) {
        Engine::Debug::LogError(Tamsel::Format("Data asset '{0}': the document names no \"type\".", path));
        return nullptr;
    }
    const std::string typeName = typeField->get<std::string>();
    auto factory = S().types.find(typeName);
    if (factory == S().types.end()) {
        Engine::Debug::LogError(Tamsel::Format("Data asset '{0}': unknown type '{1}'.", path, typeName));
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset = factory->second();
    if (!asset) return nullptr;
    // The object's name is the part after the last slash: "Settings/Audio" gives "Audio", and a
    // path without a slash is used whole.
    asset->setName(std::string(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1)));
    asset->SetResourcePath(std::string(path));
    // Shared before its fields are read, so references back to it resolve.
    if (share) S().loaded[std::string(path)] = asset;
    // If A refers to B and B back to A by path, B receives the A already in the map, awake but
    // perhaps with fields still unread.
    asset->RunAwake();
    DataAssetReader reader(document, std::string(path));
    // An exception here costs only the fields not yet read; the asset is still enabled and
    // returned.
    try {
        asset->ReadFields(reader);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Tamsel::Format("Data asset '{0}': {1}", path, e.what()));
    }
    asset->RunEnable();
    return asset;
}

}  // namespace

// A field present with the value null counts as there, although Read treats it like a missing one.
bool DataAssetReader::Has(std::string_view field) const {
    return m_Document.find(std::string(field)) != m_Document.end();
}

void DataAssetReader::ReportBadValue(std::string_view field) const {
    Engine::Debug::LogError(
        Tamsel::Format("Data asset '{0}': the field '{1}' has a value of the wrong kind; its default is kept.", m_Path,
                       field));
}

void DataAssetReader::ReportWrongType(std::string_view field, std::string_view expected) const {
    Engine::Debug::LogError(Tamsel::Format("Data asset '{0}': the field '{1}' refers to an asset that is not a {2}.",
                                           m_Path, field, expected));
}

// Null and an empty string mean "no reference" and are not logged. A string path yields the shared
// asset, whereas an inline object builds a new one on each read, under a path such as
// "Settings/Audio#field".
std::shared_ptr<DataAsset> DataAssetReader::ReadReferenceUntyped(const nlohmann::json& value,
                                                                 std::string_view field) const {
    if (value.is_null()) return nullptr;
    if (value.is_string()) {
        const std::string path = value.get<std::string>();
        if (path.empty()) return nullptr;
        auto asset = DataAssetLoader::Load(path);
        if (!asset)
            Engine::Debug::LogError(
                Tamsel::Format("Data asset '{0}': the field '{1}' refers to '{2}', which cannot be loaded.", m_Path,
                               field, path));
        return asset;
    }
    if (value.is_object()) return DataAssetLoader::FromDocument(value, m_Path + "#" + std::string(field));
    ReportBadValue(field);
    return nullptr;
}

void DataAssetLoader::RegisterType(std::string typeName, Factory factory) {
    EnsureReady();
    S().types[std::move(typeName)] = std::move(factory);
}

bool DataAssetLoader::IsTypeRegistered(std::string_view typeName) {
    EnsureReady();
    return S().types.find(typeName) != S().types.end();
}

std::shared_ptr<DataAsset> DataAssetLoader::Load(std::string_view path) {
    EnsureReady();
    if (path.empty()) return nullptr;
    if (auto it = S().loaded.find(path); it != S().loaded.end()) {
        // A destroyed asset may still sit in the map; its entry is dropped and the document is
        // built afresh.
        if (it->second && !it->second->IsDestroyed()) return it->second;
        S().loaded.erase(it);
    }
    if (!Engine::Resources::Exists(path)) return nullptr;
    auto document = Engine::Resources::LoadJson(path);
    if (!document) return nullptr;
    return Build(*document, path, true);
}

std::shared_ptr<DataAsset> DataAssetLoader::CreateInstance(std::string_view path) {
    EnsureReady();
    if (path.empty() || !Engine::Resources::Exists(path)) return nullptr;
    auto document = Engine::Resources::LoadJson(path);
    if (!document) return nullptr;
    // Only the asset itself is unshared: references it holds by path still go through Load and
    // give the shared objects.
    return Build(*document, path, false);
}

std::shared_ptr<DataAsset> DataAssetLoader::FromDocument(const nlohmann::json& document, std::string_view path) {
    EnsureReady();
    return Build(document, path, false);
}

void DataAssetLoader::ReportWrongType(std::string_view path, const std::type_info& expected) {
    Engine::Debug::LogError(Tamsel::Format("Data asset '{0}' is not a {1}.", path, SimpleTypeName(expected)));
}

void DataAssetLoader::Reset() {
    // Moving the map out first means that destructors run by the last clear find the loader's own
    // map already empty, not one being torn down. Assets still held elsewhere live on.
    auto loaded = std::move(S().loaded);
    S().loaded.clear();
    S().types.clear();
    S().coreTypesRegistered = false;
    loaded.clear();
}

}  // namespace Tamsel::Assets
