/*
 * Gives each settings string a name in the engine's field table, which reaches the private members
 * through member pointers.
 */
#include "framework/telemetry/devices/AuthenticationSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Authentication {

void AuthenticationSettings::DescribeFields(Engine::FieldTable<AuthenticationSettings>& f) {
    // The name is a literal separate from the member pointer beside it: renaming the member leaves
    // the field name as it was, and the compiler does not check that they agree.
    f.Field("_authenticatorPackageId", &AuthenticationSettings::_authenticatorPackageId);
    f.Field("_authenticatorUrlScheme", &AuthenticationSettings::_authenticatorUrlScheme);
    f.Field("_bundleIdentifier", &AuthenticationSettings::_bundleIdentifier);
    f.Field("_enterpriseMarker", &AuthenticationSettings::_enterpriseMarker);
    f.Field("_signedPayload", &AuthenticationSettings::_signedPayload);
    f.Field("_signatureFileName", &AuthenticationSettings::_signatureFileName);
    f.Field("_trustedPublicKey", &AuthenticationSettings::_trustedPublicKey);
    f.Field("_officeHost", &AuthenticationSettings::_officeHost);
    f.Field("_pinnedPublicKey", &AuthenticationSettings::_pinnedPublicKey);
}

}  // namespace Tamsel::Authentication
