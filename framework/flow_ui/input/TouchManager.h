// The app-wide touch manager, in the part the screen flow and the cameras
// use: whether touches are handled at all (the flow turns this off while a
// screen change runs; turning it off cancels the touches in progress) and
// the list of cameras whose view is hit-tested for touches. Hit-testing and
// the touch handlers come with the UI toolkit.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Input {

class TouchManager : public Patterns::Singleton::SingletonComponent<TouchManager> {
public:
    /// Raised when the touches in progress are cancelled.
    Tamsel::Event<> TouchesCancelled;

    /// While false no touch is processed.
    bool IsHandlingTouches() const { return m_IsHandlingTouches; }
    /// Turning handling off while it is on first cancels every touch in progress.
    void SetIsHandlingTouches(bool value);

    bool HasCamera(const Engine::Camera* camera) const;
    /// Appends the camera unless it is already listed.
    void AddCamera(Engine::Camera* camera);
    /// Removes the camera; nothing when it is absent.
    void RemoveCamera(const Engine::Camera* camera);
    /// The listed cameras that still exist, in order.
    std::vector<Engine::Camera*> Cameras() const;

    /// How many times the touches in progress were cancelled.
    int CancelCount() const { return m_CancelCount; }
    /// Cancels every touch in progress (also when the app loses the focus).
    void CancelAllTouches();

private:

    bool m_IsHandlingTouches = true;
    std::vector<Engine::Ref<Engine::Camera>> m_Cameras;  // hit-tested for touches
    int m_CancelCount = 0;
};

}  // namespace Tamsel::Input
