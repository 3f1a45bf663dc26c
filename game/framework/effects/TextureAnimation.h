// A flip-book of textures on a material: from its start the renderer draws
// with a copy of its material whose main texture steps through the list at
// the frame rate, at most one step an update (a long frame leaves its
// surplus for the updates after it). The first step shows the texture at
// index 1. A frame rate of 0 or less holds the texture.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Material;
class Renderer;
class Texture;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class TextureAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Renderer> m_Renderer;                  // the renderer on its node when unset
    std::vector<std::shared_ptr<Engine::Texture>> m_Textures;  // the pages, in order
    float m_Framerate = 30.0f;                                 // frames per second

    /// The copy the flip-book draws with (others tint it through its colour).
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return m_SharedMaterial; }
    int CurrentIndex() const { return m_CurrentIndex; }
    float Timer() const { return m_Timer; }

    void UpdateAnimation(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TextureAnimation>& fields);

private:
    std::shared_ptr<Engine::Material> m_SharedMaterial;
    int m_CurrentIndex = 0;
    float m_Timer = 0.0f;
};

}  // namespace Tamsel::Racing
