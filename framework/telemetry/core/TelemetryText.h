// The text rule of telemetry keys: upper case in the invariant culture
// (ASCII letters only change).
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Analytics {

inline std::string TelemetryUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace Tamsel::Analytics
