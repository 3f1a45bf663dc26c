/*
 * Turns a configured root path into a built-in resources source. The path reaches the source by
 * copy in Create, so a later SetPath leaves that source unchanged.
 */
#include "framework/content/assets/builtin/BuiltinResourcesAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/content/assets/builtin/BuiltinResources.h"

namespace Tamsel::Assets::Builtin {

void BuiltinResourcesAsset::DescribeFields(Engine::FieldTable<BuiltinResourcesAsset>& f) {
    f.Field("_path", &BuiltinResourcesAsset::_path);
}

std::shared_ptr<AssetResources> BuiltinResourcesAsset::Create() { return std::make_shared<BuiltinResources>(_path); }

}  // namespace Tamsel::Assets::Builtin
