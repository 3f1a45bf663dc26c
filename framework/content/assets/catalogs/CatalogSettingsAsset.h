// Labels to add to the catalog's build settings, read by content tools.
//     {"type": "Tamsel.Catalogs.CatalogSettingsAsset", "fields": {"_labels": ["cars", "tracks"]}}
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Catalogs {

class CatalogSettingsAsset : public Engine::DataAsset {
public:
    const std::vector<std::string>& Labels() const { return _labels; }

    static void DescribeFields(Engine::FieldTable<CatalogSettingsAsset>& f);

private:
    std::vector<std::string> _labels;
};

}  // namespace Tamsel::Catalogs
