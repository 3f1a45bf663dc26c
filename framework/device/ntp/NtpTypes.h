// Registers the network time package's types: its settings asset, the
// validated clock's component and its debug overlay.
#pragma once

namespace Tamsel::Ntp {

void RegisterNtpTypes();

}  // namespace Tamsel::Ntp
