// A designer-edited map from names to colours, with unique text keys (see
// TextKeyedDictionary).
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "framework/core/collections/TextKeyedDictionary.h"

namespace Tamsel::Types {

class StringColorDictionary : public TextKeyedDictionary<Engine::Color> {};

}  // namespace Tamsel::Types
