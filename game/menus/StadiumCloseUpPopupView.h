// The close-up popup of a track in the stadiums.
// Stand-in: the popup itself (its panels, buttons and the track's details).
// It holds the time format the popup shares with the end-of-race badge.
#pragma once

#include <string>

namespace Tamsel::Racing {

class StadiumCloseUpPopupView {
public:
    StadiumCloseUpPopupView() = delete;

    /// "{0}:{1}.{2}": whole minutes (no leading zero), the seconds within the
    /// minute and the hundredths on two digits each, the hundredths taken as
    /// the race HUD takes them (65.43 s is "1:05.43"); a negative or
    /// non-finite time is "0:00.00".
    static std::string FormatTime(float seconds);
};

}  // namespace Tamsel::Racing
