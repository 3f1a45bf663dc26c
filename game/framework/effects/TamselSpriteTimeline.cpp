/*
 * Passes an animated colour to a sprite in two steps: clips write m_Color through the registered
 * channels, and UpdateTamselSprite copies it on. SetColor does both at once, while Update does the
 * second step only when the refresh flag is set.
 */
#include "game/framework/effects/TamselSpriteTimeline.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/AnimatedProperties.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void TamselSpriteTimeline::DescribeFields(Engine::FieldTable<TamselSpriteTimeline>& f) {
    f.Field("m_Sprite", &TamselSpriteTimeline::m_Sprite);
    f.Field("m_Color", &TamselSpriteTimeline::m_Color);
    f.Field("m_RefreshSpriteOnEngineUpdate", &TamselSpriteTimeline::m_RefreshSpriteOnEngineUpdate);
}

void TamselSpriteTimeline::RegisterAnimatedProperties() {
    using Engine::AnimatedProperties;
    using Timeline = TamselSpriteTimeline;
    // The order must match the colour's index order: "m_Color.g" is entry 1 and reads and writes
    // m_Color[1].
    static constexpr const char* kChannels[] = {"m_Color.r", "m_Color.g", "m_Color.b", "m_Color.a"};
    // The lambdas capture the channel by value, as they are called after the loop has ended.
    for (int channel = 0; channel < 4; ++channel)
        AnimatedProperties::Register<Timeline>(
            kTypeName, kChannels[channel], [channel](Timeline& t, float v) { t.m_Color[channel] = v; },
            [channel](const Timeline& t) { return t.m_Color[channel]; });
}

void TamselSpriteTimeline::SetColor(const Engine::Color& value) {
    m_Color = value;
    UpdateTamselSprite();
}

void TamselSpriteTimeline::UpdateTamselSprite() {
    if (Sprites::TamselSprite* sprite = m_Sprite.get()) sprite->SetColor(m_Color);
}

void TamselSpriteTimeline::Awake() {
    // What the editor sets when the component is added.
    if (!m_Sprite) m_Sprite = GetComponent<Sprites::TamselSprite>();
}

void TamselSpriteTimeline::Update() {
    if (m_RefreshSpriteOnEngineUpdate) UpdateTamselSprite();
}

}  // namespace Tamsel::Racing
