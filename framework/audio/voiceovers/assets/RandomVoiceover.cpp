/*
 * Draws the current item of a set from a pool of pointers copied from the set's list. An item
 * leaves the pool not when it is drawn but at the next draw, once it has become the previous one,
 * and the random mode decides whether that happens. OnEnable and Reset fill the pool, so a set
 * with several items needs one of them to run before the first draw.
 */
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Audio::Voiceovers::Assets {

float RandomVoiceover::DisableDuration() const {
    if (m_DisableMode != DisableDurationMode::Individual) return VoiceoverResourceCollection::DisableDuration();
    return CurrentVoiceover != nullptr ? CurrentVoiceover->DisableDuration() : 0.0f;
}

void RandomVoiceover::FillPool() {
    _randomPool.clear();
    // Null entries are left out, so a draw from the pool cannot pick one.
    for (const auto& item : _voiceovers)
        if (item != nullptr) _randomPool.push_back(item);
}

void RandomVoiceover::RemoveFromPool(const std::shared_ptr<VoiceoverResource>& item) {
    if (item == nullptr) return;
    // Removes every entry with the same pointer, so an item listed twice leaves the pool at once.
    _randomPool.erase(std::remove(_randomPool.begin(), _randomPool.end(), item), _randomPool.end());
}

std::shared_ptr<VoiceoverResource> RandomVoiceover::GetNextVoiceover() {
    _previousVoiceover = CurrentVoiceover;
    // A single item bypasses the pool and is returned on each draw, whatever the mode.
    if (_voiceovers.size() == 1) {
        CurrentVoiceover = _voiceovers.front();
        return CurrentVoiceover;
    }
    if (m_RandomMode == RandomVoiceoverMode::Exhaustive || m_RandomMode == RandomVoiceoverMode::PreviousExcluded) {
        RemoveFromPool(_previousVoiceover);
        if (_randomPool.empty() && m_RandomMode == RandomVoiceoverMode::PreviousExcluded) {
            FillPool();
            // Keeps the last item of one round from opening the next. With A and B, after A and
            // then B the pool is empty; it is refilled with both, B is removed, and A follows.
            RemoveFromPool(_previousVoiceover);
        }
    }
    // Reached in Exhaustive mode after the last item: the current item then stays set although
    // null is returned.
    if (_randomPool.empty()) return nullptr;
    // The index is used unchecked, so this relies on Range leaving out its upper bound.
    const int index = Engine::Random::Range(0, static_cast<int>(_randomPool.size()));
    CurrentVoiceover = _randomPool[static_cast<std::size_t>(index)];
    return CurrentVoiceover;
}

void RandomVoiceover::Reset() {
    VoiceoverResourceCollection::Reset();
    _previousVoiceover.reset();
    FillPool();
}

void RandomVoiceover::OnEnable() {
    VoiceoverResourceCollection::OnEnable();
    FillPool();
}

void RandomVoiceover::OnStarted() {
    if (CurrentVoiceover != nullptr) CurrentVoiceover->OnStarted();
}

void RandomVoiceover::OnEnded() {
    if (CurrentVoiceover != nullptr) CurrentVoiceover->OnEnded();
}

std::shared_ptr<Engine::AudioClip> RandomVoiceover::GetAudioClip() {
    // Draws only when there is no current item, so repeated requests stay with the same line.
    if (CurrentVoiceover == nullptr) GetNextVoiceover();
    return CurrentVoiceover != nullptr ? CurrentVoiceover->AudioClip() : nullptr;
}

std::size_t RandomVoiceover::HashCode() const {
    std::size_t hash = VoiceoverResourceCollection::HashCode();
    hash = Combine(hash, static_cast<std::size_t>(m_DisableMode));
    return Combine(hash, static_cast<std::size_t>(m_RandomMode));
}

bool RandomVoiceover::EqualsOwnSettings(const VoiceoverResource& other) const {
    // The cast is unchecked: the caller must pass another RandomVoiceover.
    const auto& set = static_cast<const RandomVoiceover&>(other);
    return m_DisableMode == set.m_DisableMode && m_RandomMode == set.m_RandomMode &&
           VoiceoverResourceCollection::EqualsOwnSettings(other);
}

void RandomVoiceover::DescribeFields(Engine::FieldTable<RandomVoiceover>& f) {
    f.Field("DisableMode", &RandomVoiceover::m_DisableMode);
    f.Field("RandomMode", &RandomVoiceover::m_RandomMode);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
