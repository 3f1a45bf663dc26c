// Plays a clip through the audio manager's interface sounds when its
// button is pressed and another when it is released (each only when set).
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Engine {
class AudioClip;
}

namespace Tamsel::UI {

class SoundButtonEffect : public TUIButtonEffect {
public:
    const std::shared_ptr<Engine::AudioClip>& PressedSoundEffect() const { return _pressedSoundEffect; }
    void SetPressedSoundEffect(std::shared_ptr<Engine::AudioClip> clip) { _pressedSoundEffect = std::move(clip); }
    const std::shared_ptr<Engine::AudioClip>& ReleasedSoundEffect() const { return _releasedSoundEffect; }
    void SetReleasedSoundEffect(std::shared_ptr<Engine::AudioClip> clip) { _releasedSoundEffect = std::move(clip); }

    static void DescribeFields(Engine::FieldTable<SoundButtonEffect>& f);

protected:
    void OnButtonPressed(Interfaces::ITUIButton* button) override;
    void OnButtonReleased(Interfaces::ITUIButton* button) override;

private:
    static void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    std::shared_ptr<Engine::AudioClip> _pressedSoundEffect;
    std::shared_ptr<Engine::AudioClip> _releasedSoundEffect;
};

}  // namespace Tamsel::UI
