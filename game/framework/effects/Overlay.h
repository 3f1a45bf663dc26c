// The semi-transparent overlay that dims the main menu: showing fades its
// material's alpha up to MAX_OVERLAY while the directional light turns to
// its shown rotation; hiding fades it out and deactivates the overlay's
// node when the fade completes (a show during a hide cancels that). The
// overlay draws with copies from the scene's MaterialDuplicator.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class Overlay : public Engine::Behaviour {
public:
    /// The light's local Euler angles (degrees) with the overlay shown and hidden.
    static constexpr Engine::Vector3 ROTATION_CAMERA_OVERLAY_SHOWN{60.0f, 325.3f, 0.0f};
    static constexpr Engine::Vector3 ROTATION_CAMERA_OVERLAY_HIDDEN{60.0f, 325.3f, 0.0f};
    static constexpr float MAX_OVERLAY = 0.75f;  // the alpha when shown

    Engine::Ref<Engine::Renderer> m_OverlayRenderer;
    Engine::Ref<Engine::Transform> m_DirectionalLight;  // optional

    /// The overlay renderer takes copies of its materials from the scene's
    /// MaterialDuplicator; nothing without one.
    void Initialize();
    void ShowOverlay(float duration);
    void HideOverlay(float duration);
    /// Deactivates the overlay renderer's node.
    void HideSceneNode();
    /// Puts the overlay renderer back on its source materials.
    void CleanUp();

    const Engine::Tweening::Sequence& Tweener() const { return m_Tweener; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<Overlay>& fields);

private:
    /// The material the overlay fades: the duplicator's copy, else the
    /// renderer's own copy (a shared material is never changed).
    Engine::Material* OverlayMaterial();
    void Fade(float alpha, float duration, Engine::Vector3 lightRotation);

    Engine::Tweening::Sequence m_Tweener;
};

}  // namespace Tamsel::Racing
