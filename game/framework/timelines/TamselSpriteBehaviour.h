// The sprite channel of sequence assets: a clip of a sprite track carries a
// colour and a sprite name (TamselSpriteBehaviour), and the track's mixer
// (TamselSpriteMixerBehaviour) blends the clips on the bound sprite every
// evaluated frame: the clips' colours by weight plus the sprite's own
// colour for the rest of the weight, and the name of the heaviest clip once
// the clips together weigh more than half. When the mixer goes, the sprite
// gets back the colour and name it had before.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/motion/SequenceAsset.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing::Timelines::Behaviours {

class TamselSpriteBehaviour : public Engine::PlayableBehaviourOf<TamselSpriteBehaviour> {
public:
    Engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string m_SpriteName;

    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& value) { m_Color = value; }
    const std::string& SpriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string value) { m_SpriteName = std::move(value); }
};

class TamselSpriteMixerBehaviour : public Engine::PlayableBehaviourOf<TamselSpriteMixerBehaviour> {
public:
    /// The clips are blended when the weight sum is above this.
    static constexpr float NAME_WEIGHT_THRESHOLD = 0.5f;

    void ProcessFrame(const FrameInfo& info, Engine::Object* playerData) override;
    /// The sprite takes back its remembered colour and name.
    void OnPlayableDestroy() override;

    Sprites::TamselSprite* BoundSprite() const { return m_TamselSprite.get(); }
    bool IsInitialized() const { return m_IsInitialized; }
    const Engine::Color& DefaultColor() const { return m_DefaultColor; }
    const std::string& DefaultSpriteName() const { return m_DefaultSpriteName; }

private:
    Engine::Ref<Sprites::TamselSprite> m_TamselSprite;  // the sprite bound to the track
    bool m_IsInitialized = false;
    Engine::Color m_DefaultColor;
    std::string m_DefaultSpriteName;
};

}  // namespace Tamsel::Racing::Timelines::Behaviours
