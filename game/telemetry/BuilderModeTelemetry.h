// The builder's telemetry: where the builder was entered from.
// Stand-in: the builder visit's report (StartBuilderMode, CompleteBuilderMode), which reads the entry point kept by the service.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing::Events {

#define RACING_BUILDER_ENTRY_POINT(X) \
    X(MAIN_MENU, 0) X(CHALLENGE_SELECTION, 1) X(TOYBOX, 2) X(RACE_PAUSE, 3) X(RACE_PAYOFF, 4) X(DINO_MODE, 5)

class BuilderModeTelemetry {
public:
    /// Where the builder was entered from.
    ENGINE_NESTED_ENUM(BuilderEntryPoint, int, RACING_BUILDER_ENTRY_POINT)

    /// The entry point's text in the events.
    static constexpr std::string_view EntryPointText(BuilderEntryPoint entryPoint) {
        switch (entryPoint) {
            case BuilderEntryPoint::MAIN_MENU:
                return "main_menu";
            case BuilderEntryPoint::CHALLENGE_SELECTION:
                return "challenge_selection";
            case BuilderEntryPoint::TOYBOX:
                return "toybox";
            case BuilderEntryPoint::RACE_PAUSE:
                return "race_pause";
            case BuilderEntryPoint::RACE_PAYOFF:
                return "whats_next_screen";
            case BuilderEntryPoint::DINO_MODE:
                return "dino_mode";
        }
        return "";
    }
};

}  // namespace Tamsel::Racing::Events
