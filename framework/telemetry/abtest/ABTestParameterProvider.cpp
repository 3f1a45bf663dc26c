#include "framework/telemetry/abtest/ABTestParameterProvider.h"

#include "framework/telemetry/abtest/ABTest.h"

namespace Tamsel::ABTesting::Configurations {

std::optional<std::string> ABTestParameterProvider::Value() const { return ABTest::ParameterUriContent(false, false); }

}  // namespace Tamsel::ABTesting::Configurations
