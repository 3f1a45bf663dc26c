// The sandbox's two sequence clips that reach into the current truck when
// they start playing: an animation-event clip fires a named animation event
// on it, a character-state clip puts it into a named state and may switch its
// navigation agent on or off. Each clip asset makes, for each director, a
// behaviour carrying its values; the behaviour looks the truck up when its
// clip starts, so it acts on whichever truck is current then. Their tracks
// read from sequence documents as
//   {"kind": "KOVA.Timelines.AnimationEventTrack", "name": ..., "clips":
//      [{"start": 0.2, "duration": 0.1, "m_AnimationEvent": "Jump"}]}
//   {"kind": "KOVA.Timelines.CharacterStateTrack", "name": ..., "clips":
//      [{"start": 0, "duration": 0.1, "m_CharacterState": "MOVING",
//        "m_SetNavAgent": true, "m_NavAgentActive": false}]}
// A state id that names no truck state is reported when the document is read
// and its clip left out; one that the current truck lacks is logged and
// skipped when the clip starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/motion/SequenceAsset.h"

namespace KOVA::Timelines {

class AnimationEventBehaviour : public Engine::PlayableBehaviourOf<AnimationEventBehaviour> {
public:
    std::string AnimationEvent;  // copied from the clip

    /// Fires the event on the current truck's animation controller (nothing for an empty name).
    void OnBehaviourPlay() override;
};

class AnimationEventClip {
public:
    std::string m_AnimationEvent;

    /// The behaviour the clip's directors copy, with the clip's values.
    std::shared_ptr<const Engine::PlayableBehaviour> CreatePlayable() const;
};

class CharacterStateBehaviour : public Engine::PlayableBehaviourOf<CharacterStateBehaviour> {
public:
    std::string CharacterState;  // copied from the clip
    bool m_SetNavAgent = false;
    bool m_NavAgentActive = false;

    /// Switches the current truck's state, then its agent when asked.
    void OnBehaviourPlay() override;
};

class CharacterStateClip {
public:
    std::string m_CharacterState;
    bool m_SetNavAgent = false;
    bool m_NavAgentActive = false;

    std::shared_ptr<const Engine::PlayableBehaviour> CreatePlayable() const;
};

class AnimationEventTrack final : public Engine::CustomTrack {
public:
    static constexpr std::string_view KIND = "KOVA.Timelines.AnimationEventTrack";
    using CustomTrack::CustomTrack;
    Clip& AddClip(float start, float duration, const AnimationEventClip& clip) {
        return CustomTrack::AddClip(start, duration, clip.CreatePlayable(), clip.m_AnimationEvent);
    }
};

class CharacterStateTrack final : public Engine::CustomTrack {
public:
    static constexpr std::string_view KIND = "KOVA.Timelines.CharacterStateTrack";
    using CustomTrack::CustomTrack;
    Clip& AddClip(float start, float duration, const CharacterStateClip& clip) {
        return CustomTrack::AddClip(start, duration, clip.CreatePlayable(), clip.m_CharacterState);
    }
};

/// Makes sequence documents read the two tracks (part of RegisterSandboxTypes).
void RegisterCharacterClipTracks();

}  // namespace KOVA::Timelines
