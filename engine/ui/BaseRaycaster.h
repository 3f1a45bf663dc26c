// The base of the components that find what a pointer is over. Every enabled
// raycaster on an active object takes part in the event systems' raycasts.
#pragma once

#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Camera;
class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public UIBehaviour {
public:
    /// Adds what the pointer is over to `results` (in any order).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
    /// The camera its results are seen through; null for screen overlays.
    virtual Camera* eventCamera() const { return nullptr; }

    /// The enabled raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> Raycasters();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
