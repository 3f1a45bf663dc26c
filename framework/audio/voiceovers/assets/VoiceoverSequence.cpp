/*
 * Steps through a list of lines by index and answers for the line at that index. MoveTo changes
 * the index and the inherited current item together, while delay, playback duration and clip look
 * the item up by index at each call. Stepping without looping can leave the index at -1 or at the
 * item count, where no item is current and the durations are 0.
 */
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Audio::Voiceovers::Assets {

void VoiceoverSequence::MoveTo(int index) {
    _currentIndex = index;
    CurrentVoiceover = InRange(index) ? _voiceovers[static_cast<std::size_t>(index)] : nullptr;
}

void VoiceoverSequence::SetCurrentIndex(int index) {
    if (InRange(index)) MoveTo(index);
}

void VoiceoverSequence::SetCurrent(std::shared_ptr<VoiceoverResource> item) {
    // An item listed twice is found at its first index; null matches no entry.
    for (std::size_t i = 0; i < _voiceovers.size(); ++i)
        if (_voiceovers[i] != nullptr && _voiceovers[i] == item) {
            MoveTo(static_cast<int>(i));
            return;
        }
}

std::shared_ptr<VoiceoverResource> VoiceoverSequence::First() const {
    return _voiceovers.empty() ? nullptr : _voiceovers.front();
}

std::shared_ptr<VoiceoverResource> VoiceoverSequence::Last() const {
    return _voiceovers.empty() ? nullptr : _voiceovers.back();
}

std::shared_ptr<VoiceoverResource> VoiceoverSequence::GetCurrentVoiceover() const {
    return InRange(_currentIndex) ? _voiceovers[static_cast<std::size_t>(_currentIndex)] : nullptr;
}

// Items are compared as pointers, not by index, and a null entry at the front does not count as
// first.
bool VoiceoverSequence::IsCurrentFirst() const {
    const auto current = GetCurrentVoiceover();
    return current != nullptr && current == First();
}

bool VoiceoverSequence::IsCurrentLast() const {
    const auto current = GetCurrentVoiceover();
    return current != nullptr && current == Last();
}

std::shared_ptr<VoiceoverResource> VoiceoverSequence::GetNextVoiceover() {
    const int count = static_cast<int>(_voiceovers.size());
    if (count == 0 || _currentIndex >= count) return nullptr;
    // With three items and index 2, looping gives 3 % 3 = 0, the first item; without looping the
    // index becomes 3 and the result is null. From -1 the step leads to 0.
    int next = _currentIndex + 1;
    if (_isLooping) next %= count;
    MoveTo(next);
    return CurrentVoiceover;
}

std::shared_ptr<VoiceoverResource> VoiceoverSequence::GetPreviousVoiceover() {
    const int count = static_cast<int>(_voiceovers.size());
    if (_currentIndex < 0 || count == 0) return nullptr;
    // At index 0 of three items, looping wraps to 2, otherwise the index becomes -1 and the result
    // is null. From 3, past the end, it leads back to the last item.
    const int previous = (_isLooping && _currentIndex == 0) ? count - 1 : _currentIndex - 1;
    MoveTo(previous);
    return CurrentVoiceover;
}

float VoiceoverSequence::DelayDuration() const {
    const auto current = GetCurrentVoiceover();
    float delay = current != nullptr ? current->DelayDuration() : 0.0f;
    // With a sequence delay of 2 and items of 0.5 and 1, the results are 2.5 and then 1.
    if (IsCurrentFirst()) delay += _delayDuration;
    return delay;
}

float VoiceoverSequence::PlaybackDuration() {
    const auto current = GetCurrentVoiceover();
    return current != nullptr ? current->PlaybackDuration() : 0.0f;
}

std::shared_ptr<Engine::AudioClip> VoiceoverSequence::GetAudioClip() {
    const auto current = GetCurrentVoiceover();
    return current != nullptr ? current->AudioClip() : nullptr;
}

void VoiceoverSequence::Reset() {
    VoiceoverResourceCollection::Reset();
    // Must follow the base reset, which clears the current item.
    MoveTo(0);
}

void VoiceoverSequence::OnEnable() {
    VoiceoverResourceCollection::OnEnable();
    // Runs after the base call, which may have emptied the list; the current item is then null.
    MoveTo(_currentIndex);
}

// The base hash reads DelayDuration, which follows the current index here, so moving within the
// sequence can change the hash.
std::size_t VoiceoverSequence::HashCode() const {
    return Combine(VoiceoverResourceCollection::HashCode(), _isLooping ? 1u : 0u);
}

bool VoiceoverSequence::EqualsOwnSettings(const VoiceoverResource& other) const {
    return _isLooping == static_cast<const VoiceoverSequence&>(other)._isLooping &&
           VoiceoverResourceCollection::EqualsOwnSettings(other);
}

void VoiceoverSequence::DescribeFields(Engine::FieldTable<VoiceoverSequence>& f) {
    f.Field("_isLooping", &VoiceoverSequence::_isLooping);
    f.Field("_currentIndex", &VoiceoverSequence::_currentIndex);
}

}  // namespace Tamsel::Audio::Voiceovers::Assets
