/*
 * Turns the dependency list of a template into asset handles. GetAssetHandles filters the entries
 * and maps each path to a key, GetAssetHandle checks its arguments and asks the source for the
 * handle, and ResolveType translates the type name. Resolved names, unknown ones included, sit in
 * a cache shared by the whole process until an engine reset.
 */
#include "framework/content/assets/AssetDependencies.h"

#include <unordered_map>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/AssetLoaders.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/IAssetResources.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets {

namespace {

// Type names resolved so far, by the name itself (an unknown name is
// remembered as none). Types registered by tests come and go, so an engine
// reset forgets them.
std::unordered_map<std::string, std::optional<AssetType>>& DependencyTypeCache() {
    static std::unordered_map<std::string, std::optional<AssetType>> s_Types;
    // A static initializer runs once, so the reset hook is added a single time however often the
    // cache is used.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Assets.AssetDependencies", [] { s_Types.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Types;
}

}  // namespace

void AssetDependency::DescribeFields(Engine::FieldTable<AssetDependency>& f) {
    f.Field("_isHandled", &AssetDependency::_isHandled);
    f.Field("_path", &AssetDependency::_path);
    f.Field("_typeName", &AssetDependency::_typeName);
}

void AssetDependencies::DescribeFields(Engine::FieldTable<AssetDependencies>& f) {
    f.Field("_dependencies", &AssetDependencies::_dependencies);
}

std::optional<AssetType> AssetDependencies::ResolveType(std::string_view typeName) {
    auto& cache = DependencyTypeCache();
    // A remembered "none" is returned here too, so a type registered after its name was first
    // asked for stays unknown until the cache is cleared.
    if (auto it = cache.find(std::string(typeName)); it != cache.end()) return it->second;
    std::optional<AssetType> type;
    // The type registry goes first and wins when both know the name; "GameObject" falls to the
    // loaders if the registry has no such entry.
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Find(typeName))
        type = AssetType::FromTypeInfo(*info);
    else if (Engine::AssetLoaders::CanLoad(typeName))
        type = AssetType::FromLoaderName(typeName);
    cache.emplace(std::string(typeName), type);
    return type;
}

AssetHandlePtr AssetDependencies::GetAssetHandle(const std::shared_ptr<IAssetResources>& resources,
                                                 std::string_view key, std::string_view typeName) {
    if (!resources) {
        AssetExceptions::Handle(ArgumentNullException("resources is null."));
        return nullptr;
    }
    if (key.empty()) {
        AssetExceptions::Handle(ArgumentNullException("key is null."));
        return nullptr;
    }
    const std::optional<AssetType> type = ResolveType(typeName);
    if (!type) {
        Engine::Debug::LogError(Tamsel::Format(
            "AssetDependencies: the type \"{0}\" of the dependency \"{1}\" is unknown; it is not loaded.", typeName,
            key));
        return nullptr;
    }
    return resources->GetHandle(key, *type);
}

std::shared_ptr<AssetHandleCollection> AssetDependencies::GetAssetHandles(
    const std::shared_ptr<IAssetResources>& resources, const KeyFunction& getAssetKey) const {
    // Created before any check, so the caller gets a collection, possibly empty, even when no
    // entry yields a handle.
    auto collection = std::make_shared<AssetHandleCollection>();
    for (const AssetDependency& dependency : _dependencies) {
        if (!dependency.IsHandled()) continue;
        // The function must be set once there is a handled entry, as calling an empty
        // std::function throws.
        const std::string key = getAssetKey(dependency.Path());
        // Incomplete entries are skipped silently here, before GetAssetHandle would report the
        // empty key.
        if (key.empty() || dependency.TypeName().empty()) continue;
        if (AssetHandlePtr handle = GetAssetHandle(resources, key, dependency.TypeName())) collection->Add(handle);
    }
    return collection;
}

}  // namespace Tamsel::Assets
