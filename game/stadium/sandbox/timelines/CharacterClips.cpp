/*
 * Turns JSON track descriptions into sequence tracks and carries out their clips on the current
 * truck. The two readers registered at the end share ForEachClip for list and time checks and
 * ReadClipValue for single fields, and report bad data through the read context. Each accepted
 * clip goes to its track's AddClip, which stores a behaviour made by CreatePlayable. That
 * behaviour's OnBehaviourPlay later finds the truck through the Locator, so nothing read from the
 * document holds on to a truck.
 */
#include "game/stadium/sandbox/timelines/CharacterClips.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"
#include "engine/motion/SequenceTrackKinds.h"
#include "framework/core/logging/Detamsel.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::Timelines {

namespace {

constexpr std::string_view kClipsLogTag = "Timelines";

// Null both when no character service is registered and when the service has no current character,
// so callers need a single check.
Characters::Character* CurrentCharacter() {
    const auto* service = Services::Locator::Get<Characters::CharacterService>();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

/// The value under `key` when there; false (reported) when of the wrong kind.
template <typename V>
bool ReadClipValue(const nlohmann::json& clip, std::string_view key, V& out, Engine::ReadContext& context) {
    auto it = clip.find(key);
    // A missing key counts as success and leaves `out` at the caller's default, which makes every
    // clip field optional.
    if (it == clip.end()) return true;
    auto place = context.AtField(key);
    return Engine::FieldCodec<V>::Read(*it, out, context);
}

/// Each clip of the track's "clips" with its start and duration (a clip with
/// a bad time is reported and left out).
template <typename Each>
void ForEachClip(const nlohmann::json& track, Engine::ReadContext& context, Each each) {
    auto it = track.find("clips");
    // A track without clips, or with a null list, is valid and simply stays empty.
    if (it == track.end() || it->is_null()) return;
    auto place = context.AtField("clips");
    if (!it->is_array()) {
        context.Report(Engine::eContentIssue::WrongValue, "must be a list of clips");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto at = context.AtIndex(i);
        const nlohmann::json& clip = (*it)[i];
        float start = 0.0f;
        float duration = 0.0f;
        // The checks stop at the first failure. A clip without times passes with start 0 and
        // duration 0, while a start of -0.1 or a duration that is not finite drops that clip and
        // the loop goes on with the next.
        if (!clip.is_object() || !ReadClipValue(clip, "start", start, context) ||
            !ReadClipValue(clip, "duration", duration, context) || !std::isfinite(start) || start < 0.0f ||
            !std::isfinite(duration) || duration < 0.0f) {
            context.Report(Engine::eContentIssue::WrongValue,
                           "a clip is an object with a start and a duration of 0 or more; it was left out");
            continue;
        }
        each(clip, start, duration);
    }
}

Engine::SequenceTrack* ReadAnimationEventTrack(const nlohmann::json& json, Engine::SequenceAsset& asset,
                                               std::string name, Engine::ReadContext& context) {
    // The track joins the asset before its clips are read, so it remains there even when every
    // clip is left out.
    auto& track = asset.AddTrack<AnimationEventTrack>(std::move(name));
    ForEachClip(json, context, [&](const nlohmann::json& item, float start, float duration) {
        AnimationEventClip clip;
        // Only a value of the wrong kind drops the clip. One with no event name is still added,
        // and does nothing when it plays.
        if (ReadClipValue(item, "m_AnimationEvent", clip.m_AnimationEvent, context))
            track.AddClip(start, duration, clip);
    });
    return &track;
}

Engine::SequenceTrack* ReadCharacterStateTrack(const nlohmann::json& json, Engine::SequenceAsset& asset,
                                               std::string name, Engine::ReadContext& context) {
    auto& track = asset.AddTrack<CharacterStateTrack>(std::move(name));
    ForEachClip(json, context, [&](const nlohmann::json& item, float start, float duration) {
        CharacterStateClip clip;
        if (!ReadClipValue(item, "m_CharacterState", clip.m_CharacterState, context) ||
            !ReadClipValue(item, "m_SetNavAgent", clip.m_SetNavAgent, context) ||
            !ReadClipValue(item, "m_NavAgentActive", clip.m_NavAgentActive, context))
            return;
        const Characters::eCharacterStateID* id = nullptr;
        // Only the result of TryCast matters here; `id` just receives its output. An empty state
        // id skips the check and the clip is kept, though its behaviour returns at once when
        // played.
        if (!clip.m_CharacterState.empty() && !Characters::eCharacterStateID::TryCast(clip.m_CharacterState, id)) {
            auto place = context.AtField("m_CharacterState");
            context.Report(Engine::eContentIssue::WrongValue,
                           "\"" + clip.m_CharacterState + "\" names no truck state; the clip was left out");
            return;
        }
        track.AddClip(start, duration, clip);
    });
    return &track;
}

}  // namespace

void AnimationEventBehaviour::OnBehaviourPlay() {
    if (AnimationEvent.empty()) return;
    Characters::Character* character = CurrentCharacter();
    if (character == nullptr) return;
    // A truck without an animation controller lets the event pass silently.
    if (auto* animation = character->GetCharacterController<Characters::CharacterAnimationController>()) {
        const Characters::CharacterAnimationController::ProgressionCallbacks none;
        animation->TriggerAnimationEvent(AnimationEvent, {}, &none);
    }
}

std::shared_ptr<const Engine::PlayableBehaviour> AnimationEventClip::CreatePlayable() const {
    // The behaviour gets its own copy of the name, so changing the clip afterwards does not affect
    // it.
    auto behaviour = std::make_shared<AnimationEventBehaviour>();
    behaviour->AnimationEvent = m_AnimationEvent;
    return behaviour;
}

void CharacterStateBehaviour::OnBehaviourPlay() {
    // An empty state id ends the whole call, so the navigation agent is left alone even when
    // m_SetNavAgent is set.
    if (CharacterState.empty()) return;
    Characters::Character* character = CurrentCharacter();
    Characters::CharacterContext* context = character != nullptr ? character->GetCharacterContext() : nullptr;
    if (context == nullptr) return;
    // The id is looked up first, so one this truck lacks goes to the log and never reaches
    // SetState.
    if (context->GetState(CharacterState) != nullptr)
        context->SetState(CharacterState);
    else
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            kClipsLogTag, "[CharacterStateBehaviour] The truck has no state \"{0}\"; the clip's switch is skipped.",
            CharacterState);
    // Reached after a skipped switch too: with an unknown state, m_SetNavAgent true and
    // m_NavAgentActive false, the agent is still switched off.
    if (!m_SetNavAgent) return;
    if (auto* navigation = character->GetCharacterController<Characters::NavigationController>())
        navigation->EnableNavAgent(m_NavAgentActive);
}

std::shared_ptr<const Engine::PlayableBehaviour> CharacterStateClip::CreatePlayable() const {
    auto behaviour = std::make_shared<CharacterStateBehaviour>();
    behaviour->CharacterState = m_CharacterState;
    behaviour->m_SetNavAgent = m_SetNavAgent;
    behaviour->m_NavAgentActive = m_NavAgentActive;
    return behaviour;
}

void RegisterCharacterClipTracks() {
    // Has to run before documents that use these kinds are read, as it is what links each KIND
    // text to its reader.
    Engine::SequenceTrackKinds::Register(std::string(AnimationEventTrack::KIND), &ReadAnimationEventTrack);
    Engine::SequenceTrackKinds::Register(std::string(CharacterStateTrack::KIND), &ReadCharacterStateTrack);
}

}  // namespace KOVA::Timelines
