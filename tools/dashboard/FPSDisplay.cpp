/*
 * Rewrites the label on each update with the unscaled frame time and the matching rate.
 */
#include "tools/dashboard/FPSDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tamsel::Debugging::Dashboard {

namespace {

// Rounds half away from zero at `decimals` places, as the readout's pattern does.
double RoundAway(double value, int decimals) {
    // For 31.25 ms at one decimal, 312.5 rounds to 313 and gives 31.3; formatting 31.25 directly
    // would round the tie to even and give 31.2.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

std::string FPSDisplay::FormatReadout(float frameSeconds) {
    const double seconds = frameSeconds;
    const std::string ms = fmt::format("{:.1f}", RoundAway(seconds * 1000.0, 1));
    // The negated comparison also catches NaN, so the division below sees only positive, finite
    // values. A frame of 0 reads "0.0ms --fps".
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return ms + "ms --fps";
    return fmt::format("{}ms {:.0f}fps", ms, RoundAway(1.0 / seconds, 0));
}

void FPSDisplay::Update() {
    if (Engine::Text* text = _fpsText.get()) text->setText(FormatReadout(Engine::Time::unscaledDeltaTime()));
}

void FPSDisplay::DescribeFields(Engine::FieldTable<FPSDisplay>& f) {
    f.Field("_fpsBackground", &FPSDisplay::_fpsBackground);
    f.Field("_fpsText", &FPSDisplay::_fpsText);
}

}  // namespace Tamsel::Debugging::Dashboard
