// The supported range of screen shapes and how cameras fit the screen: two
// reference screen sizes whose width-to-height ratios bound the range, the
// dimension the picture is fitted to, and the world width shown across the
// screen when fitting to width. Loaded from "Templates/Cameras/CameraAspect".
#pragma once

#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Cameras {

#define TAMSEL_CAMERA_DIMENSION(X) X(Width, 0) X(Height, 1)
ENGINE_ENUM(CameraDimension, int, TAMSEL_CAMERA_DIMENSION)

class CameraAspect : public Engine::DataAsset {
public:
    static constexpr std::string_view Path = "Templates/Cameras/CameraAspect";

    CameraDimension FitTo() const { return _fitTo; }
    float FixedCameraWidth() const { return _fixedCameraWidth; }
    bool ChangeOrthographicSize() const { return _changeOrthographicSize; }
    /// The smaller and the larger of the two reference ratios.
    void Get(float& min, float& max) const;

    void SetScreenSizes(Engine::Vector2 tallest, Engine::Vector2 widest) {
        _screenSizeTallest = tallest;
        _screenSizeWidest = widest;
    }
    void SetFitTo(CameraDimension fitTo) { _fitTo = fitTo; }
    void SetFixedCameraWidth(float width) { _fixedCameraWidth = width; }
    void SetChangeOrthographicSize(bool value) { _changeOrthographicSize = value; }

    static void DescribeFields(Engine::FieldTable<CameraAspect>& f);

private:
    bool _changeOrthographicSize = true;             // width fits set the orthographic size
    Engine::Vector2 _screenSizeTallest{1.0f, 1.0f};  // one bound of the supported ratios
    Engine::Vector2 _screenSizeWidest{1.0f, 1.0f};   // the other bound
    CameraDimension _fitTo = CameraDimension::Width;
    float _fixedCameraWidth = 768.0f;  // world units across the screen when fitting to width
};

}  // namespace Tamsel::Cameras
