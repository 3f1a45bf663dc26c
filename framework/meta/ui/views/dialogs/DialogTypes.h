// The values the dialog builder hands the dialog screen through the flow
// parameters: a no-argument callback, the extra buttons (text and action,
// in the order they were added) and the extra content rectangles.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class RectTransform;
}

namespace Tamsel::UI::Views::Dialogs {

using DialogCallback = std::function<void()>;
using DialogButtons = std::vector<std::pair<std::string, DialogCallback>>;
using DialogContent = std::vector<Engine::Ref<Engine::RectTransform>>;

}  // namespace Tamsel::UI::Views::Dialogs
