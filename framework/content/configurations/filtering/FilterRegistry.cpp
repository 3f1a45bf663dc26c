/*
 * Maps a filter type name to a new filter by exact, case-sensitive comparison.
 */
#include "framework/content/configurations/filtering/FilterRegistry.h"

#include "framework/content/configurations/filtering/DateTimeFilter.h"
#include "framework/content/configurations/filtering/InternalDeviceFilter.h"
#include "framework/content/configurations/filtering/OSVersionFilter.h"
#include "framework/content/configurations/filtering/RegionFilter.h"
#include "framework/content/configurations/filtering/SaveManagerFilter.h"

namespace Tamsel::Configurations::Filtering {

std::shared_ptr<IFilter> FilterRegistry::Create(std::string_view typeName) {
    if (typeName == "DateTimeFilter") return std::make_shared<DateTimeFilter>();
    if (typeName == "OSVersionFilter") return std::make_shared<OSVersionFilter>();
    if (typeName == "RegionFilter") return std::make_shared<RegionFilter>();
    if (typeName == "SaveManagerFilter") return std::make_shared<SaveManagerFilter>();
    // This type has its own factory because it must also be subscribed to the authentication
    // service; one built by plain make_shared would have no service, and its entries would not
    // hold.
    if (typeName == "InternalDeviceFilter") return InternalDeviceFilter::Create();
    // ProcessFilters checks for this null and logs the unknown name.
    return nullptr;
}

}  // namespace Tamsel::Configurations::Filtering
