/*
 * Binds the serialized "_labels" entry to its member, so the list written in content is what
 * Labels() returns.
 */
#include "framework/content/assets/catalogs/CatalogSettingsAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Catalogs {

void CatalogSettingsAsset::DescribeFields(Engine::FieldTable<CatalogSettingsAsset>& f) {
    f.Field("_labels", &CatalogSettingsAsset::_labels);
}

}  // namespace Tamsel::Catalogs
