// The kinds of creative a hub shows and reports taps on.
#pragma once

#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tamsel::CrossPromo {

class TappableHubAsset {
public:
    // clang-format off
#define Tamsel_TappableHubAsset_eType_LIST(X) X(None, 0) X(Img, 1) X(Ico, 2) X(Vid, 3) X(Scr, 4) X(Ban, 5) X(Log, 6)
    // clang-format on
    ENGINE_NESTED_ENUM(eType, int, Tamsel_TappableHubAsset_eType_LIST)

    static std::string_view TypeName(eType type);
};

}  // namespace Tamsel::CrossPromo
