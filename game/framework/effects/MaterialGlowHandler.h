// A bloom glow faded in on a group of renderers: they all draw with one copy
// of the first renderer's material (so they glow in step), and a tween
// moves the copy's "_BloomIntensity" colour to the glow colour, from where
// it stands. Stopping can reset the glow and put the original material back.
#pragma once

#include <memory>
#include <vector>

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

class MaterialGlowHandler : public Engine::Behaviour {
public:
    static constexpr Engine::Color NON_GLOW_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color FAINT_GLOW_COLOR{0.08f, 0.08f, 0.08f, 1.0f};
    static constexpr Engine::Color GLOW_COLOR{0.255f, 0.255f, 0.255f, 1.0f};
    static constexpr const char* GLOW_COLOR_NAME = "_BloomIntensity";

    std::vector<Engine::Ref<Engine::Renderer>> m_GlowRenderers;  // glow together

    /// Copies the first renderer's material; nothing without renderers.
    void Initialize();
    /// Every renderer draws with the copy, whose glow moves to `glowColor`.
    void StartGlow(float duration, Engine::Color glowColor);
    /// Kills the glow tween; optionally resets the glow and puts the
    /// original material back on every renderer.
    void StopGlow(bool resetGlow, bool changeToOriginalMaterial);
    /// Every renderer gets the copy or the original material.
    void SetRenderersMaterial(bool useGlowMaterial);
    /// Stops and resets the glow and destroys the copy.
    void CleanUp();

    const std::shared_ptr<Engine::Material>& GlowMaterial() const { return m_GlowMaterial; }
    const std::shared_ptr<Engine::Material>& OriginalMaterial() const { return m_OriginalMaterial; }
    const Engine::Tweening::Tween& GlowTweener() const { return m_GlowTweener; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<MaterialGlowHandler>& fields);

private:
    void SetMaterialOnRenderers(const std::shared_ptr<Engine::Material>& material);

    std::shared_ptr<Engine::Material> m_GlowMaterial;      // the copy every renderer shares
    std::shared_ptr<Engine::Material> m_OriginalMaterial;  // the first renderer's material before the glow
    Engine::Tweening::Tween m_GlowTweener;
};

}  // namespace Tamsel::Racing
