// Puts its camera under a reflection handler's mirror: on start the handler
// is set up (once) and the camera registered; the camera leaves it when the
// component goes. Scenes with a reflective floor use it on their view.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing::Rendering {

class ReflectionHandler;

class ReflectiveCamera : public Engine::Behaviour {
public:
    /// The floor shader's program, which mixes "_ReflectionTex" in by "_Reflectivity".
    static constexpr const char* FLOOR_SHADER_NAME = "TamselRacing/ReflectiveFloor";
    /// Registers the floor shader (once per run).
    static void RegisterFloorShader();

    static void DescribeFields(Engine::FieldTable<ReflectiveCamera>& fields);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<ReflectionHandler> m_Handler;  // the scene's reflections
};

}  // namespace Tamsel::Racing::Rendering
