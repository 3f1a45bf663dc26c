/*
 * Maps cycle names to values and back; CycleType compares its input with what Name returns for
 * each value, so the spellings, which are case-sensitive, stand in one place.
 */
#include "framework/crosspromo/hub/TamselNetworkHubCycle.h"

namespace Tamsel::CrossPromo {

std::optional<TamselNetworkHubCycle::eType> TamselNetworkHubCycle::CycleType(std::string_view name) {
    for (eType type : {eType::NoCycle, eType::SessionCycle, eType::ResumeCycle})
        if (Name(type) == name) return type;
    return std::nullopt;
}

std::string_view TamselNetworkHubCycle::Name(eType type) {
    switch (type) {
        case eType::NoCycle:
            return "NoCycle";
        case eType::SessionCycle:
            return "SessionCycle";
        case eType::ResumeCycle:
            return "ResumeCycle";
    }
    // Reached only by a value cast from outside the enum.
    return "NoCycle";
}

}  // namespace Tamsel::CrossPromo
