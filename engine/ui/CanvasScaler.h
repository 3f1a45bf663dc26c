// Sets its canvas's scale factor every frame, so that the interface keeps its
// size in one of three ways: a constant scale (constant pixel size), a
// scale that follows the screen's size against a reference resolution
// (matching its width, its height or a blend of both on a logarithmic scale,
// or expanding or shrinking to fit both), or a constant physical size from
// the screen's dots per inch. Only a root canvas is scaled.
//
// A reference resolution with a zero (or negative) axis gives a scale of 0,
// so the interface has no size rather than an infinite one.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class CanvasScaler final : public UIBehaviour {
public:
#define ENGINE_SCALE_MODE(X) X(ConstantPixelSize, 0) X(ScaleWithScreenSize, 1) X(ConstantPhysicalSize, 2)
    ENGINE_NESTED_ENUM(ScaleMode, int, ENGINE_SCALE_MODE)
#define ENGINE_SCREEN_MATCH_MODE(X) X(MatchWidthOrHeight, 0) X(Expand, 1) X(Shrink, 2)
    ENGINE_NESTED_ENUM(ScreenMatchMode, int, ENGINE_SCREEN_MATCH_MODE)
#define ENGINE_PHYSICAL_UNIT(X) X(Centimeters, 0) X(Millimeters, 1) X(Inches, 2) X(Points, 3) X(Picas, 4)
    ENGINE_NESTED_ENUM(Unit, int, ENGINE_PHYSICAL_UNIT)

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                     // constant pixel size: the scale itself
    Vector2 referenceResolution{800.0f, 600.0f};  // scale with screen size: the design's resolution
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;        // 0 matches the width, 1 the height, between blends
    Unit physicalUnit = Unit::Points;       // constant physical size: the unit sizes are given in
    float fallbackScreenDPI = 96.0f;        // dots per inch when the screen does not say
    float defaultSpriteDPI = 96.0f;         // dots per inch sprites are drawn at
    float referencePixelsPerUnit = 100.0f;  // handed to the canvas

    /// The scale the current screen gives (without setting it).
    float ComputeScaleFactor() const;
    /// Sets the canvas's scale factor and its reference pixels per unit.
    void Handle();

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldTable<CanvasScaler>& f);
};

}  // namespace Engine
