// The full-screen colour fade: a quad drawn with its own copy of its
// material, hidden after Initialize and shown while a fade runs. A fade
// reports its end only through its callback, after the colour has reached
// the final colour; a fade that is stopped or replaced never calls back.
#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class ScreenFadeHandler : public Engine::Behaviour {
public:
    using FadeCallback = std::function<void()>;

    Engine::Color m_InitialColor{0.0f, 0.0f, 0.0f, 0.0f};  // the colour after Initialize
    Engine::Ref<Engine::Renderer> m_FadeRenderer;          // the full-screen quad

    /// Gives the quad its own material copy, the initial colour, and hides it.
    void Initialize();
    /// Nothing when not forced and the colour is the current one (squared
    /// channel differences below 1e-10); otherwise the quad takes it.
    void SetFadeColor(Engine::Color newColor, bool forceSet);
    void SetFadeEnabled(bool isEnabled);
    /// Shows the quad and fades its colour to `finalColor`; at the end hides
    /// it when asked, then runs the callback.
    void StartFade(Engine::Color finalColor, float duration, bool disableOnComplete, FadeCallback onCompleteCallback);
    /// Kills the running fade (its callback never runs); hides the quad when asked.
    void StopFade(bool disableFade);
    /// Kills the fade and destroys the copy (also when destroyed).
    void CleanUp();

    const Engine::Color& CurrentColor() const { return m_CurrentColor; }
    const std::shared_ptr<Engine::Material>& DuplicatedMaterial() const { return m_DuplicatedMaterial; }
    const Engine::Tweening::Sequence& FadeSequence() const { return m_FadeSequence; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<ScreenFadeHandler>& fields);

private:
    Engine::Color m_CurrentColor{0.0f, 0.0f, 0.0f, 0.0f};  // set by SetFadeColor only
    std::shared_ptr<Engine::Material> m_DuplicatedMaterial;
    Engine::Tweening::Sequence m_FadeSequence;
};

}  // namespace Tamsel::Racing
