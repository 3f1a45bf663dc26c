/*
 * Gives a tracker its short type name and active flag, clears the flag on cleanup, and limits
 * integers to a range.
 */
#include "game/telemetry/TelemetryTracker.h"

#include <typeinfo>

#include "engine/content/TypeRegistry.h"

namespace Tamsel::Racing {

void TelemetryTracker::Initialize() {
    // The type's own name, without its namespace.
    std::string name = Engine::TypeRegistry::DisplayName(typeid(*this));
    // Keeps what follows the last dot or colon: "Racing::Lap" becomes "Lap", and a name with
    // neither stays whole.
    if (const auto cut = name.find_last_of(".:"); cut != std::string::npos) name.erase(0, cut + 1);
    m_Name = std::move(name);
    m_IsActivated = true;
}

void TelemetryTracker::CleanUp() { m_IsActivated = false; }

int TelemetryTracker::ClampInt(int input, int min, int max) {
    if (input < min) return min;
    if (input > max) return max;
    return input;
}

}  // namespace Tamsel::Racing
