/*
 * Blends sprite clips onto the bound sprite and undoes it at the end. The first frame with a
 * sprite remembers its colour and name before writing anything; later frames blend against that
 * memory, not against the sprite's current look, so the blend does not build up from frame to
 * frame. OnPlayableDestroy writes the memory back.
 */
#include "game/framework/timelines/TamselSpriteBehaviour.h"

#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing::Timelines::Behaviours {

namespace {
void ShowSpriteName(Sprites::TamselSprite& sprite, const std::string& name) {
    if (sprite.CurrentSprite() != name) sprite.SwitchSprite(name);
}
}  // namespace

void TamselSpriteMixerBehaviour::ProcessFrame(const FrameInfo& info, Engine::Object* playerData) {
    auto* sprite = dynamic_cast<Sprites::TamselSprite*>(playerData);
    m_TamselSprite = sprite;
    if (sprite == nullptr) return;
    if (!m_IsInitialized) {
        m_IsInitialized = true;
        m_DefaultColor = sprite->Color();
        m_DefaultSpriteName = sprite->CurrentSprite();
    }

    Engine::Color blended(0.0f, 0.0f, 0.0f, 0.0f);
    float totalWeight = 0.0f;
    float greatestWeight = 0.0f;  // a clip of weight 0 is never chosen; the first of equals wins
    const std::string* chosenName = nullptr;
    for (const auto& input : info.inputs) {
        const auto* clip = dynamic_cast<const TamselSpriteBehaviour*>(input.behaviour);
        if (clip == nullptr) continue;
        blended += clip->Color() * input.weight;
        totalWeight += input.weight;
        if (input.weight > greatestWeight) {
            greatestWeight = input.weight;
            chosenName = &clip->SpriteName();
        }
    }
    // A single clip of weight 0.3 gives 30% clip colour and 70% default colour, and the name stays
    // the default since 0.3 is not above 0.5.
    sprite->SetColor(blended + m_DefaultColor * (1.0f - totalWeight));
    if (totalWeight > NAME_WEIGHT_THRESHOLD && chosenName != nullptr && !chosenName->empty())
        ShowSpriteName(*sprite, *chosenName);
    else
        ShowSpriteName(*sprite, m_DefaultSpriteName);
}

void TamselSpriteMixerBehaviour::OnPlayableDestroy() {
    // The flag is cleared even when the sprite is gone, so a later frame would remember its
    // sprite's look anew.
    const bool wasInitialized = m_IsInitialized;
    m_IsInitialized = false;
    Sprites::TamselSprite* sprite = m_TamselSprite.get();
    if (sprite == nullptr || !wasInitialized) return;
    sprite->SetColor(m_DefaultColor);
    ShowSpriteName(*sprite, m_DefaultSpriteName);
}

}  // namespace Tamsel::Racing::Timelines::Behaviours
