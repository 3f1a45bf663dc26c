/*
 * Looks for the internal word in a device name, folding only the letters A to Z.
 */
#include "framework/telemetry/devices/legacy/IDevice.h"

#include <algorithm>

namespace Tamsel::Authentication::Legacy {

bool IDevice::NameHoldsInternalWord(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // "Bob-TAMSEL-7" matches at index 4; an empty name gives end() and so false.
    const auto found = std::search(name.begin(), name.end(), kInternalNameWord.begin(), kInternalNameWord.end(),
                                   [&lower](char a, char b) { return lower(a) == lower(b); });
    return found != name.end();
}

}  // namespace Tamsel::Authentication::Legacy
