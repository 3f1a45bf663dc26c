/*
 * Swaps a card's sprite by its state and animates the moment of completion. SetStatus() does both:
 * it changes the sprite at once and, when asked, builds a sequence that later calls SetStatus()
 * again with COMPLETED. The card holds one sequence at a time, and its callbacks use the card
 * itself, so it must not outlive the card.
 */
#include "game/challenge_zone/DailyProgressionCard.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"

namespace Tamsel::Racing {

void DailyProgressionCard::DescribeFields(Engine::FieldTable<DailyProgressionCard>& f) {
    f.Field("m_CardSprite", &DailyProgressionCard::m_CardSprite);
    f.Field("m_FtuxParticles", &DailyProgressionCard::m_FtuxParticles);
}

std::string DailyProgressionCard::SpriteName(eDailyCardState status) {
    // Any state but ACTIVE gets the green icon, NONE included: "ChallengeScreen_GreenWheel_Icon".
    return std::string(SPRITE_PREFIX).append(status == eDailyCardState::ACTIVE ? ACTIVE_SPRITE : COMPLETED_SPRITE);
}

void DailyProgressionCard::SetStatus(eDailyCardState status, bool doSequence, float delay) {
    using namespace Engine::Tweening;
    m_Status = status;
    if (Sprites::TamselSprite* sprite = m_CardSprite.get()) sprite->SwitchSprite(SpriteName(status));
    // Leaves a running stamp alone; the stamp's own callback comes through here and must not kill
    // the sequence it belongs to.
    if (!doSequence) return;
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    Engine::Transform* card = transform();
    const float depth = card->localPosition().z;
    m_Sequence = Tweens::NewSequence();
    // The time scale covers the delay too. With a delay of 0 the card turns green after (1.0 + 0.5
    // + 0.5) / 2.5 = 0.8 s and the stamp ends after 2.5 / 2.5 = 1 s; a delay of 1 adds 0.4 s.
    m_Sequence.AppendInterval(delay)
        .Append(DOScale(card, Engine::Vector3(1.8f, 1.8f, 1.0f), 1.0f))
        .AppendInterval(0.5f)
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            SetStatus(eDailyCardState::COMPLETED, false, 0.0f);
            Audio::ChallengeSelectionAudioEvents::TriggerEvent(
                Audio::ChallengeSelectionAudioEvents::eEventType::CHALLENGE_SLAM_ON_CARD);
        })
        .Append(DOScale(card, Engine::Vector3::one, 0.5f))
        .Join(DOLocalMoveZ(card, depth, 0.5f))
        .SetTimeScale(CHECKMARK_SEQUENCE_SPEED_MULTIPLIER)
        .OnComplete([this] {
            if (Sprites::TamselSprite* sprite = m_CardSprite.get()) sprite->gameObject()->SetActive(true);
        });
}

void DailyProgressionCard::PlayFtuxCardParticles() {
    if (Engine::ParticleSystem* particles = m_FtuxParticles.get()) particles->Play(true);
}

void DailyProgressionCard::OnDestroy() {
    // The callbacks hold `this`, so a sequence left running would call into a destroyed card.
    if (m_Sequence.IsActive()) m_Sequence.Kill();
}

}  // namespace Tamsel::Racing
