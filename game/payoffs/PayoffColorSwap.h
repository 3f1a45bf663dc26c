// The payoff scenes' background colours: renderers, texture animations and
// sprites switched between a target and a secondary palette, with particle
// systems stopped and started when the target colours come in.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class TextureAnimation;

class PayoffColorSwap : public Engine::Behaviour {
public:
    /// Renderers that share one material copy made at start.
    struct RendererColorSwap {
        std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
        std::shared_ptr<Engine::Material> m_SharedMaterial;  // the copy, made on the first frame
        Engine::Color m_TargetColor;
        Engine::Color m_SecondaryColor;

        static void DescribeFields(Engine::FieldTable<RendererColorSwap>& f);
    };
    /// Texture animations whose shared materials take the colour.
    struct TextureAnimationColorSwap {
        std::vector<Engine::Ref<TextureAnimation>> m_TextureAnimations;
        Engine::Color m_TargetColor;
        Engine::Color m_SecondaryColor;

        static void DescribeFields(Engine::FieldTable<TextureAnimationColorSwap>& f);
    };
    /// Sprites that take the colour's red, green and blue (their alpha stays).
    struct SpriteColorSwap {
        std::vector<Engine::Ref<Sprites::TamselSprite>> m_Sprites;
        Engine::Color m_TargetColor;
        Engine::Color m_SecondaryColor;

        static void DescribeFields(Engine::FieldTable<SpriteColorSwap>& f);
    };

    // Set in the scene.
    std::vector<RendererColorSwap> m_RendererColorSwaps;
    std::vector<TextureAnimationColorSwap> m_TextureAnimationColorSwaps;
    std::vector<SpriteColorSwap> m_SpriteColorSwaps;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesToStop;   // stopped with the target colours
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesToStart;  // played with the target colours

    /// The target colours (true: first the particles switch) or the secondary ones.
    void SwapColors(bool useMainTargerColor);

    static void DescribeFields(Engine::FieldTable<PayoffColorSwap>& f);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tamsel::Racing
