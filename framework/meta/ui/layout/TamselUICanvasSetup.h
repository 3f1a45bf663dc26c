// Attaches its canvas to a camera of the camera manager when enabled: the
// canvas renders in screen-space-camera mode on the GUI camera or the main
// camera.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {

class TamselUICanvasSetup : public Engine::Behaviour {
public:
#define TAMSEL_CANVAS_CAMERA_TYPES(X) X(Main, 0) X(GUI, 1)
    ENGINE_NESTED_ENUM(CameraTypes, int, TAMSEL_CANVAS_CAMERA_TYPES)

    void OnEnable() override;

    static void DescribeFields(Engine::FieldTable<TamselUICanvasSetup>& f);

private:
    CameraTypes _cameraToAttachTo = CameraTypes::Main;
};

}  // namespace Tamsel::UI
