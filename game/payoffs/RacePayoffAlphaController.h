// The fader of the race payoff's renderers: while initialised, every frame
// each listed renderer's material takes the animated alpha amount. Its
// renderers get material duplicates so the fade touches nothing shared.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class RacePayoffAlphaController : public Engine::Behaviour {
public:
    static constexpr std::string_view MAT_COLOR = "_Color";

    // Set in the scene (the alpha amount is driven by an animation).
    float m_AlphaAmount = 1.0f;
    std::vector<Engine::Ref<Engine::Renderer>> m_ToAlpha;

    /// Duplicates the listed renderers' materials and starts fading.
    void Initialize();
    /// Stops fading and gives the renderers their source materials back.
    void CleanUp();
    bool WasInitialized() const { return m_WasInitialized; }

    static void DescribeFields(Engine::FieldTable<RacePayoffAlphaController>& f);

protected:
    void Update() override;

private:
    bool m_WasInitialized = false;  // between Initialize and CleanUp
};

}  // namespace Tamsel::Racing
