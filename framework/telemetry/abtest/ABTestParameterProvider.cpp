#include "framework/telemetry/abtest/ABTestParameterProvider.h"

#include "framework/telemetry/abtest/ABTest.h"

namespace Tamsel::ABTesting::Configurations {

// The client escapes every value as URI data itself, so the text goes out
// escaped exactly once (ParameterUriContent's form on the wire).
std::optional<std::string> ABTestParameterProvider::Value() const { return ABTest::ParameterJsonContent(false, false); }

}  // namespace Tamsel::ABTesting::Configurations
