#include "framework/audio/AudioManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/utilities/DelayCall.h"

namespace Tamsel::Audio {

namespace {

struct AudioManagerState {
    bool isDestroyed = false;  // the manager was destroyed or the app is quitting: no new one
};

AudioManagerState& AudioManagerStatics() {
    static AudioManagerState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.AudioManager", [] { s_State = AudioManagerState{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

Engine::AudioSource* AddAudioManagerSource(Engine::GameObject* owner) {
    auto* source = owner->AddComponent<Engine::AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (AudioManagerStatics().isDestroyed) return nullptr;
    return SingletonComponent<AudioManager>::Instance();
}

void AudioManager::Initialize() {
    AudioManagerStatics();
    SingletonComponent<AudioManager>::Initialize();
    if (!_sfxAudioSource) _sfxAudioSource = AddAudioManagerSource(gameObject());
    if (!_uisfxAudioSource) _uisfxAudioSource = AddAudioManagerSource(gameObject());
}

void AudioManager::OnDestroy() {
    if (m_DelayedCallId != 0) Utilities::DelayCall::CancelWithID(m_DelayedCallId);
    m_DelayedCallId = 0;
    AudioManagerStatics().isDestroyed = true;
    SingletonComponent<AudioManager>::OnDestroy();
}

void AudioManager::OnApplicationQuit() {
    AudioManagerStatics().isDestroyed = true;
    Clear();
}

std::shared_ptr<Engine::AudioClip> AudioManager::LoadSFXClip(std::string_view path) {
    if (path.empty()) return nullptr;
    const std::string underDefault = std::string(DefaultSFXPath) + std::string(path);
    if (Engine::Resources::Exists(underDefault)) return Engine::Resources::Load<Engine::AudioClip>(underDefault);
    if (Engine::Resources::Exists(path)) return Engine::Resources::Load<Engine::AudioClip>(path);
    return nullptr;
}

void AudioManager::Record(PlayedSound sound) { m_PlayedSounds.push_back(std::move(sound)); }

void AudioManager::PlayOnEffectSource(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    if (Engine::AudioSource* source = _sfxAudioSource.get()) source->PlayOneShot(clip, volume);
}

void AudioManager::PlaySFX(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip == nullptr || IsPausedSFX) return;
    Record({eSoundChannel::SFX, clip, {}, false, true, 0.0f, SFXVolume});
    PlayOnEffectSource(clip, SFXVolume);
}

void AudioManager::PlaySFX(std::string_view path, bool localized, float delay, float volume) {
    if (IsPausedSFX) return;
    std::shared_ptr<Engine::AudioClip> clip = LoadSFXClip(path);
    if (clip == nullptr) return;
    PlayedSound sound{eSoundChannel::SFX, clip, std::string(path), localized, true, delay, volume};
    if (delay <= 0.0f) {
        Record(std::move(sound));
        PlayOnEffectSource(clip, volume);
        return;
    }
    // One delayed effect waits at a time: a newer request replaces it.
    if (m_DelayedCallId != 0) Utilities::DelayCall::CancelWithID(m_DelayedCallId);
    const Engine::Ref<AudioManager> self = this;
    m_DelayedCallId = Utilities::DelayCall::BySeconds(
        delay,
        [self, sound = std::move(sound)]() mutable {
            AudioManager* manager = self.get();
            if (manager == nullptr) return;
            manager->m_DelayedCallId = 0;
            const std::shared_ptr<Engine::AudioClip> played = sound.Clip;
            const float volume = sound.Volume;
            manager->Record(std::move(sound));
            manager->PlayOnEffectSource(played, volume);
        },
        "AudioManager.PlaySFXWithDelay", "AudioManager");
}

void AudioManager::PlayUISFX(const std::shared_ptr<Engine::AudioClip>& clip, bool playOneShot) {
    if (clip == nullptr) return;
    Record({eSoundChannel::UISFX, clip, {}, false, playOneShot, 0.0f, 1.0f});
    Engine::AudioSource* source = _uisfxAudioSource.get();
    if (source == nullptr) return;
    source->setClip(clip);
    if (playOneShot)
        source->PlayOneShot(clip);
    else
        source->Play();
}

void AudioManager::PlayUISFX(std::string_view path) {
    std::shared_ptr<Engine::AudioClip> clip = LoadSFXClip(path);
    if (clip == nullptr) return;
    PlayUISFX(clip, true);
    m_PlayedSounds.back().Path = std::string(path);
}

}  // namespace Tamsel::Audio
