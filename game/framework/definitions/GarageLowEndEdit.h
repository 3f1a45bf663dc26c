// A marker on garage objects that low-end devices edit; it has no fields
// and no behaviour of its own.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class GarageLowEndEdit : public Engine::Behaviour {};

}  // namespace Tamsel::Racing
