// The active scene while a view shows: a view whose scene loads beside
// others makes its own scene the active one (new objects land there) and
// gives the previous one back when it closes.
#pragma once

#include <string_view>

#include "engine/SceneManager.h"

namespace Tamsel::Flow {

/// Makes the loaded scene named `sceneName` the active one (nothing changes
/// when none is loaded under that name); returns the scene active before.
Engine::Scene ActivateSceneByName(std::string_view sceneName);

}  // namespace Tamsel::Flow
