// Registers the marketing popups' components with the type registry.
#pragma once

namespace Tamsel::Racing {

void RegisterMarketingPopupsTypes();

}  // namespace Tamsel::Racing
