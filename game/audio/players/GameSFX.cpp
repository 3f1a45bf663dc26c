#include "game/audio/players/GameSFX.h"

#include <cstdint>
#include <set>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RunSeed.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "game/audio/RXAudioManager.h"

namespace Tamsel::Racing::Audio::GameSFX {

namespace {

constexpr std::string_view kGameSFXLogTag = "SFX";

std::set<std::string, std::less<>>& GameSFXMissingKeys() {
    static std::set<std::string, std::less<>> s_Missing;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.Audio.GameSFX", [] { s_Missing.clear(); });
        return true;
    }();
    (void)s_Hook;
    return s_Missing;
}

Tamsel::Audio::AudioManager* GameSFXAudioManager() {
    return Tamsel::Audio::AudioManager::IsInstanceNull() ? nullptr : Tamsel::Audio::AudioManager::Instance();
}

/// The clip of a key; a missing one is reported once.
std::shared_ptr<Engine::AudioClip> GameSFXClip(std::string_view key) {
    std::shared_ptr<Engine::AudioClip> clip = Tamsel::Audio::AudioManager::LoadSFXClip(key);
    if (clip == nullptr && !key.empty() && GameSFXMissingKeys().emplace(key).second)
        Debugging::Detamsel::LogWarningFormat(kGameSFXLogTag, "No clip for the sound key {0}; it stays silent.", key);
    return clip;
}

}  // namespace

void PlayFlat(std::string_view key, float delay) {
    Tamsel::Audio::AudioManager* audio = GameSFXAudioManager();
    if (audio == nullptr) return;
    if (const auto clip = GameSFXClip(key)) audio->PlaySFX(clip, delay, 1.0f);
}

int ChoiceRange(int min, int maxExclusive) {
    struct Source {
        bool seeded = false;
        std::uint32_t state = 0;
    };
    static Source s_Source;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.Audio.GameSFX.Choices", [] { s_Source = Source{}; });
        return true;
    }();
    (void)s_Hook;
    if (maxExclusive <= min) return min;
    if (!s_Source.seeded) {
        s_Source.state = Engine::RunSeed() ^ 0x50a4d5e1u;
        s_Source.seeded = true;
    }
    // A 32-bit linear congruential step; its high bits pick.
    s_Source.state = s_Source.state * 1664525u + 1013904223u;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return min + static_cast<int>((static_cast<std::uint64_t>(s_Source.state >> 8) * span) >> 24);
}
const std::string& Pick(const std::vector<std::string>& keys) {
    static const std::string s_None;
    if (keys.empty()) return s_None;
    return keys[static_cast<std::size_t>(ChoiceRange(0, static_cast<int>(keys.size())))];
}

std::string Numbered(std::string_view prefix, int first, int last) {
    return std::string(prefix) + std::to_string(ChoiceRange(first, last + 1));
}

void Play3D(Engine::GameObject* sender, std::string_view key, const std::optional<AudioSourceData>& preset) {
    if (RXAudioManager::IsInstanceNull() || GameSFXClip(key) == nullptr) return;
    RXAudioManager::Instance()->Play3DSFXUnderTransform(sender, eSfxType::SFX,
                                                        sender != nullptr ? sender->transform() : nullptr, key, preset);
}

void PlayLoop(std::string_view tag, std::string_view start, std::string_view loop, std::string_view end) {
    Tamsel::Audio::AudioManager* audio = GameSFXAudioManager();
    if (audio == nullptr) return;
    GameSFXClip(loop);
    audio->PlayLoopingSFX(tag, start, loop, end, 1.0f, false);
}

void StopLoop(std::string_view tag, bool fadeOut) {
    // Stopping a loop that is not there is no news: nothing is logged.
    Tamsel::Audio::AudioManager* audio = GameSFXAudioManager();
    if (audio != nullptr && audio->LoopingSFXs.contains(tag)) audio->StopLoopingSFX(tag, fadeOut);
}

bool HasLoop(std::string_view tag) {
    Tamsel::Audio::AudioManager* audio = GameSFXAudioManager();
    return audio != nullptr && audio->LoopingSFXs.contains(tag);
}

void ForgetMissingKeys() { GameSFXMissingKeys().clear(); }

}  // namespace Tamsel::Racing::Audio::GameSFX
