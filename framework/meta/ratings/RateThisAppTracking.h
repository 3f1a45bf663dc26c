// The rating prompt's outcomes counted on the device: faces popups closed
// without a face, happy-face taps and neutral-face taps. Written by the
// general JSON serializer under its property names.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Meta {

struct RateThisAppTracking {
    int CloseButtonPopupCount = 0;
    int HappyFacePopupCount = 0;
    int NeutralFacePopupCount = 0;

    std::string ToJson() const;
    /// The record of the text; a fresh one (logged) when the text is not a
    /// JSON object. A member of the wrong kind keeps 0.
    static RateThisAppTracking FromJson(std::string_view json);
};

}  // namespace Tamsel::Meta
