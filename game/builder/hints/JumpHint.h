// One jump arrow over the builder grid: from a launch anchor to a landing
// anchor, its container stretched to the gap (and its texture tiling with
// it, through "_XTilingMultiplier"), in a colour whose alpha fades in and out
// over a second. The arrow owns a copy of its renderer's material.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class JumpHint : public Engine::Behaviour {
public:
    static constexpr std::string_view SHADER_X_TILING_KEY = "_XTilingMultiplier";
    static constexpr float FADE_DURATION = 1.0f;

    /// Records the container's scale, copies the material, switches the renderer off.
    void Initialize();
    /// Kills the fade and lets the material copy go.
    void Cleanup();

    void SetColor(Engine::Color lineColor);
    void UpdateRendererColor();
    /// The container back at its first scale; with `disableHint` the renderer off too.
    void ResetHint(bool disableHint);
    void SetHintActiveStatus(bool status, bool fadeTransition);
    void FadeTransitionHint(float initialValue, float endValue, bool turnOffAtEnd);
    /// Puts the arrow's head at `endPosition`, pointing away from `startPosition`, stretched to reach it.
    void SetPosition(Engine::Vector3 startPosition, Engine::Vector3 endPosition, bool fadeIn);

    /// The renderer is on and its object active.
    bool IsActivated() const;
    Engine::Color HintColor() const { return m_HintColor; }
    Engine::Material* DuplicatedMaterial() const { return m_DuplicatedMaterial.get(); }
    Engine::Transform* HintContainer() const { return m_HintContainer.get(); }

    static void DescribeFields(Engine::FieldTable<JumpHint>& fields);

private:
    Engine::Ref<Engine::MeshRenderer> m_JumpHintRenderer;  // the arrow's mesh
    Engine::Ref<Engine::Transform> m_HintContainer;        // stretched to the gap
    Engine::Ref<Engine::Transform> m_TailEndAnchor;        // the arrow's tail, at the first scale
    Engine::Color m_HintColor = Engine::Color::white;      // its alpha is what fades
    Engine::Tweening::Tween m_FadeTweener;                 // the running fade
    Engine::Vector3 m_ContainerInitialScale = Engine::Vector3::one;
    std::shared_ptr<Engine::Material> m_DuplicatedMaterial;  // the arrow's own material
};

}  // namespace Tamsel::Racing
