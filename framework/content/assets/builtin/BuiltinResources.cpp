/*
 * Makes untyped handles for built-in resources and picks the engine loader that reads them. A
 * type's own loader name wins; otherwise the resource's file decides.
 */
#include "framework/content/assets/builtin/BuiltinResources.h"

#include "engine/assets/AssetPackBuilder.h"
#include "framework/content/assets/builtin/BuiltinAssetHandle.h"

namespace Tamsel::Assets::Builtin {

AssetHandlePtr BuiltinResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<BuiltinAssetHandle<Engine::Object>>(SharedThis<BuiltinResources>(), key, type);
}

std::string BuiltinResources::LoaderNameFor(std::string_view resourcePath, const AssetType& type) {
    if (!type.LoaderName().empty()) return type.LoaderName();
    const auto file = Engine::Resources::Resolve(resourcePath);
    if (!file) return "GameObject";  // nothing there: the load reports the missing resource
    const auto bytes = Engine::Resources::LoadBytes(resourcePath);
    // Bytes that could not be read are passed as an empty string, so the file name is then all
    // there is to go by.
    return Engine::AssetPackBuilder::TypeNameFor(file->filename().string(), bytes ? *bytes : std::string());
}

}  // namespace Tamsel::Assets::Builtin
