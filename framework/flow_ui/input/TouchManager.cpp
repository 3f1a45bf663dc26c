#include "framework/flow_ui/input/TouchManager.h"

#include <algorithm>

namespace Tamsel::Input {

void TouchManager::SetIsHandlingTouches(bool value) {
    if (m_IsHandlingTouches && !value) CancelAllTouches();
    m_IsHandlingTouches = value;
}

void TouchManager::CancelAllTouches() {
    ++m_CancelCount;
    TouchesCancelled.Invoke();
}

bool TouchManager::HasCamera(const Engine::Camera* camera) const {
    if (camera == nullptr) return false;
    return std::any_of(m_Cameras.begin(), m_Cameras.end(), [camera](const auto& c) { return c.get() == camera; });
}

void TouchManager::AddCamera(Engine::Camera* camera) {
    if (camera == nullptr || HasCamera(camera)) return;
    m_Cameras.emplace_back(camera);
}

void TouchManager::RemoveCamera(const Engine::Camera* camera) {
    std::erase_if(m_Cameras, [camera](const auto& c) { return c.get() == camera || !c; });
}

std::vector<Engine::Camera*> TouchManager::Cameras() const {
    std::vector<Engine::Camera*> out;
    for (const auto& camera : m_Cameras)
        if (camera) out.push_back(camera.get());
    return out;
}

}  // namespace Tamsel::Input
