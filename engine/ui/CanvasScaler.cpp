/*
 * Works out a scale from the screen and writes it to the canvas on the same object.
 * ComputeScaleFactor only reads, so it can be asked without side effects; Handle applies its
 * result together with the reference pixels per unit. Enabling runs Handle at once, and disabling
 * puts fixed defaults back. Both leave a nested canvas alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

/// Units of the physical mode per inch.
float ScalerUnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters:
            return 2.54f;
        case CanvasScaler::Unit::Millimeters:
            return 25.4f;
        case CanvasScaler::Unit::Inches:
            return 1.0f;
        case CanvasScaler::Unit::Points:
            return 72.0f;
        case CanvasScaler::Unit::Picas:
            return 6.0f;
    }
    return 1.0f;
}

/// A finite scale of zero or more; anything else is 0.
float ScalerSafeScale(float scale) { return std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

}  // namespace

float CanvasScaler::ComputeScaleFactor() const {
    const Canvas* canvas = GetComponent<Canvas>();
    const Vector2 screen = canvas ? canvas->pixelRect().size()
                                  : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return ScalerSafeScale(scaleFactor);
        case ScaleMode::ScaleWithScreenSize: {
            // Written as !(x > 0) so that a NaN axis is caught as well as zero and negative ones,
            // before the division and the logarithms.
            if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(screen.x > 0.0f) ||
                !(screen.y > 0.0f))
                return 0.0f;
            const float ratioX = screen.x / referenceResolution.x;
            const float ratioY = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blended on a logarithmic scale, so that 0.5 is the geometric mean.
                    const float match = Mathf::Clamp01(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f);
                    // A 1600x900 screen against 800x600 gives ratios 2 and 1.5. With match 0.5 the
                    // logarithms 1 and about 0.585 average to 0.792, and exp2 gives about 1.73,
                    // the square root of 2 * 1.5.
                    const float logAverage = Mathf::Lerp(std::log2(ratioX), std::log2(ratioY), match);
                    return ScalerSafeScale(std::exp2(logAverage));
                }
                // The smaller ratio leaves the canvas at least as large as the reference on both
                // axes: ratios 2 and 1.5 give 1.5, so 1600x900 becomes about 1067x600 units.
                // Shrink takes 2 and gives 800x450.
                case ScreenMatchMode::Expand:
                    return ScalerSafeScale(std::min(ratioX, ratioY));
                case ScreenMatchMode::Shrink:
                    return ScalerSafeScale(std::max(ratioX, ratioY));
            }
            return 0.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI;
            // Pixels per unit: at 96 dots per inch a point is 96 / 72, about 1.33 pixels.
            return ScalerSafeScale(dpi / ScalerUnitsPerInch(physicalUnit));
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !canvas->isRootCanvas()) return;
    canvas->setScaleFactor(ComputeScaleFactor());
    float pixelsPerUnit = referencePixelsPerUnit;
    // With the defaults in points this gives 100 * 72 / 96 = 75.
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f)
        pixelsPerUnit = referencePixelsPerUnit * ScalerUnitsPerInch(physicalUnit) / defaultSpriteDPI;
    // An unusable value leaves the canvas's present setting as it is.
    if (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f) canvas->referencePixelsPerUnit = pixelsPerUnit;
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->setScaleFactor(1.0f);
        canvas->referencePixelsPerUnit = 100.0f;
    }
}

void CanvasScaler::DescribeFields(FieldTable<CanvasScaler>& f) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    f.Field("scaleFactor", &CanvasScaler::scaleFactor);
    f.Field("referenceResolution", &CanvasScaler::referenceResolution);
    f.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    f.Field("physicalUnit", &CanvasScaler::physicalUnit);
    f.Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
    f.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
    f.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace Engine
