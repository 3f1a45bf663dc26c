// The colour channel that keyframed sequences animate on an atlas sprite:
// clips write `m_Color` ("m_Color.r" to "m_Color.a" of this type), and
// UpdateTamselSprite gives it to the sprite, every frame when asked to, or
// when the code playing the sequence wants the sprite refreshed. Writing
// Color applies it at once.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Color.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class TamselSpriteTimeline : public Engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Tamsel.Racing.TamselSpriteTimeline";

    Engine::Ref<Sprites::TamselSprite> m_Sprite;    // the sprite on its own node when unset
    Engine::Color m_Color{0.0f, 0.0f, 0.0f, 0.0f};  // animated
    bool m_RefreshSpriteOnEngineUpdate = false;     // give the colour to the sprite every frame

    Sprites::TamselSprite* Sprite() const { return m_Sprite.get(); }
    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& value);
    /// The sprite takes `m_Color`.
    void UpdateTamselSprite();

    void Awake() override;
    void Update() override;

    static void DescribeFields(Engine::FieldTable<TamselSpriteTimeline>& fields);
    /// The colour's four channels, for animation clips.
    static void RegisterAnimatedProperties();
};

}  // namespace Tamsel::Racing
