/*
 * Starts the ad facade before the service modules and reports success once those calls have
 * returned; whether the module counts as initialised is asked of the facade.
 */
#include "framework/crosspromo/ads/AdvertisementHelperInitializer.h"

#include "engine/content/FieldCodecs.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"

namespace Tamsel::Advertisement {

void AdvertisementHelperInitializer::DescribeFields(Engine::FieldTable<AdvertisementHelperInitializer>& f) {
    f.Field("_adServices", &AdvertisementHelperInitializer::_adServices);
}

void AdvertisementHelperInitializer::InitializeModule() {
    AdvertisementHelper::Initialize();
    // An empty slot in the list is passed over and the rest still start.
    for (const auto& service : _adServices)
        if (service) service->Initialize();
    OnSuccess();
}

bool AdvertisementHelperInitializer::IsModuleInitialized() const { return AdvertisementHelper::Initialized(); }

}  // namespace Tamsel::Advertisement
