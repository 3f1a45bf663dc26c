// Copies of navigation records.
#pragma once

#include "engine/ui/Navigation.h"

namespace Tamsel::UI {

struct NavigationExtensions {
    /// The same mode and neighbours, with wrap-around off.
    static Engine::Navigation Clone(const Engine::Navigation& navigation) {
        Engine::Navigation copy = navigation;
        copy.wrapAround = false;
        return copy;
    }
};

}  // namespace Tamsel::UI
