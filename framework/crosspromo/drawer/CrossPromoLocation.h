// One place of the app where the app-icon drawer may show ("LandingPage"):
// whether it may, from which launch or game-loop count the tray shows its
// button and starts open, how often, the per-run limits and the screen edge.
// The two per-run counters are the only values that change after the entry
// is read; a reload of the drawer's document carries them into the new entry.
#pragma once

#include "framework/core/json/EnumTraits.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::CrossPromo {

/// The screen edge of the tray.
enum class eScreenPosition { BOTTOM = 0, TOP = 1 };

class CrossPromoLocation {
public:
    /// Which saved counter the rules count: launches or completed game loops.
    enum class FrequencyType { LAUNCHES = 0, GAME_LOOPS = 1 };

    struct Keys {
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view SkipUntilSessionCount = "SkipUntilSessionCount";
        static constexpr std::string_view FrequencyCountType = "FrequencyCountType";
        static constexpr std::string_view TrayClosedUntilCount = "TrayClosedUntilCount";
        static constexpr std::string_view TrayHiddenUntilCount = "TrayHiddenUntilCount";
        static constexpr std::string_view TrayOpenFrequency = "TrayOpenFrequency";
        static constexpr std::string_view MaxCountTrayOpenPerSession = "MaxCountTrayOpenPerSession";
        static constexpr std::string_view MaxCountTrayAvailablePerSession = "MaxCountTrayAvailablePerSession";
        static constexpr std::string_view AllowTrayToClose = "AllowTrayToClose";
        static constexpr std::string_view TrayOrientation = "TrayOrientation";
    };

    /// An entry with every default.
    CrossPromoLocation() = default;
    /// The entry of a location object; a missing or unreadable key keeps its default.
    explicit CrossPromoLocation(const Json::JsonObject& table);

    bool Enabled = true;
    int SkipUntilSessionCount = 0;
    FrequencyType FrequencyCountType = FrequencyType::LAUNCHES;
    int TrayClosedUntilCount = 0;
    int TrayHiddenUntilCount = 2;
    int TrayOpenFrequency = 1;
    int MaxCountOpen = 0;       // starts-open a run; 0: no limit
    int MaxCountAvailable = 0;  // evaluated enables a run; 0: no limit
    bool AllowTrayToClose = false;
    eScreenPosition TrayOrientation = eScreenPosition::BOTTOM;

    // This run's counts, kept across reloads.
    int CurrentCountTrayStartedOpen = 0;
    int CurrentCountTrayWasAvailable = 0;

    bool TrayIsAvailable() const { return MaxCountAvailable == 0 || CurrentCountTrayWasAvailable < MaxCountAvailable; }
    bool TrayCanStartOpen() const { return MaxCountOpen == 0 || CurrentCountTrayStartedOpen < MaxCountOpen; }
};

}  // namespace Tamsel::CrossPromo

TAMSEL_ENUM_NAMES(Tamsel::CrossPromo::eScreenPosition, {"BOTTOM", Tamsel::CrossPromo::eScreenPosition::BOTTOM},
                  {"TOP", Tamsel::CrossPromo::eScreenPosition::TOP})
TAMSEL_ENUM_NAMES(Tamsel::CrossPromo::CrossPromoLocation::FrequencyType,
                  {"LAUNCHES", Tamsel::CrossPromo::CrossPromoLocation::FrequencyType::LAUNCHES},
                  {"GAME_LOOPS", Tamsel::CrossPromo::CrossPromoLocation::FrequencyType::GAME_LOOPS})
