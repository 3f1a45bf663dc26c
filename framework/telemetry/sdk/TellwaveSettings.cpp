/*
 * Ties each private member to a text field name, which is independent of the C++ name, so renaming
 * a member need not change the string.
 */
#include "framework/telemetry/sdk/TellwaveSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Analytics::Tellwave {

void TellwaveSettings::DescribeFields(Engine::FieldTable<TellwaveSettings>& f) {
    f.Field("_isSearchAdAttributionEnabled", &TellwaveSettings::_isSearchAdAttributionEnabled);
    f.Field("_standardServerUrl", &TellwaveSettings::_standardServerUrl);
}

}  // namespace Tamsel::Analytics::Tellwave
