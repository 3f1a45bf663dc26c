// The animator triggers an animation transition sets, one per state.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"

namespace Engine {

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void DescribeFields(FieldTable<AnimationTriggers>& f);
};

}  // namespace Engine
