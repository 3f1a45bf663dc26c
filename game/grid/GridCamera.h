// The scene camera that looks at the grid (a scene component): registered
// with the grid manager once, it is the camera through which touches on the
// grid and on the drag plane are cast.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class GridCamera : public Engine::Behaviour {
public:
    Engine::Camera* GetCamera() const { return m_Camera.get(); }
    void SetCamera(Engine::Camera* camera);
    bool IsInitialized() const { return m_IsInitialized; }

    /// Registers with the grid manager, once.
    virtual void Initialize();

    static void DescribeFields(Engine::FieldTable<GridCamera>& fields);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Camera> m_Camera;
    bool m_InitOnAwake = false;
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing
