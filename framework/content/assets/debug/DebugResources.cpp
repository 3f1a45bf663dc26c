/*
 * Answers requests whose type is known only at run time: the handle is made for Engine::Object and
 * carries the requested type.
 */
#include "framework/content/assets/debug/DebugResources.h"

#include "framework/content/assets/debug/DebugAssetHandle.h"

namespace Tamsel::Assets::Debug {

AssetHandlePtr DebugResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<DebugAssetHandle<Engine::Object>>(SharedThis<DebugResources>(), key, type);
}

}  // namespace Tamsel::Assets::Debug
