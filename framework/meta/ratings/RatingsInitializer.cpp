/*
 * Starts the ratings module and reports it as initialized while the manager's instance exists.
 */
#include "framework/meta/ratings/RatingsInitializer.h"

#include "framework/meta/ratings/RateThisAppAnalytics.h"
#include "framework/meta/ratings/RateThisAppManager.h"

namespace Tamsel::Meta {

void RatingsInitializer::InitializeModule() {
    // Set before the manager is created, so that code reading RatingsSettings::Current from then
    // on gets these.
    if (Settings()) RatingsSettings::SetCurrent(Settings());
    RateThisAppManager::PrewarmInstance();
    RateThisAppAnalytics::Initialize();
    OnSuccess();
}

bool RatingsInitializer::IsModuleInitialized() const { return !RateThisAppManager::IsInstanceNull(); }

}  // namespace Tamsel::Meta
