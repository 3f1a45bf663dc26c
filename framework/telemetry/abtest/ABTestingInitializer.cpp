/*
 * Runs the A/B-test start-up in one step, reporting success once ABTest::Initialize returns and
 * leaving the initialized state to ABTest.
 */
#include "framework/telemetry/abtest/ABTestingInitializer.h"

#include "framework/telemetry/abtest/ABTest.h"

namespace Tamsel::ABTesting::Initialization {

void ABTestingInitializer::InitializeModule() {
    ABTest::Initialize();
    OnSuccess();
}

bool ABTestingInitializer::IsModuleInitialized() const { return ABTest::IsInitialized(); }

}  // namespace Tamsel::ABTesting::Initialization
