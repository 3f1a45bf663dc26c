// The builder's camera controller.
// Stand-in: the builder camera's states, framing, zoom and screenshot moves.
// It holds what the grid reads of it so far: the builder's main camera,
// through which touches are cast onto the grid.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"

namespace Tamsel::Racing {

class BuilderModeCameraController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Camera> m_MainCamera;  // the builder's main camera

    static void DescribeFields(Engine::FieldTable<BuilderModeCameraController>& f) {
        f.Field("m_MainCamera", &BuilderModeCameraController::m_MainCamera);
    }
};

}  // namespace Tamsel::Racing
