/*
 * Plays a repeating shine on a challenge card. Initialize starts the first shine unless the effect
 * is missing or the onboarding step rules it out; when the sequence completes, the visuals are
 * reset and the repeat timer starts, and its end begins the next shine. Update drives that timer,
 * and CleanUp breaks the cycle by stopping both timer and sequence.
 */
#include "game/challenge_zone/ChallengeZoneCard.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

namespace {
/// The onboarding steps without a shine: the two challenge selections, the
/// first race challenge's payoff, and the main menu after the first car payoff.
constexpr std::array<int, 4> kStepsWithoutShine = {40, 50, 56, 60};

// Both colours are white and differ only in alpha, so the colour tween is a pure fade.
const Engine::Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Engine::Color kClearWhite(1.0f, 1.0f, 1.0f, 0.0f);

// The flashes within one shine (seconds from its start).
constexpr float kMaterialFlashTime = 0.4f;
// The material is opaque from 0.4 s, starts to fade here and is clear at 1.0 s.
constexpr float kMaterialFadeStart = 0.6f;
// The punch sprite rises until 0.25 + 0.375 = 0.625 s, exactly where its fade out starts, and is
// gone at 1.0 s. Changing one of these three values opens a gap or an overlap.
constexpr float kPunchInStart = 0.25f;
constexpr float kPunchOutStart = 0.625f;
constexpr float kPunchFlashTime = 0.375f;

/// The punch sprite's alpha to a value over a time, for as long as the sprite lives.
Engine::Tweening::Tween PunchFade(const Engine::Ref<Tamsel::Sprites::TamselSprite>& punch, float alpha,
                                  float duration) {
    // Both lambdas hold their own copy of the reference and check it, so the tween can outlast the
    // sprite.
    return Engine::Tweening::Tweens::To<float>([punch] { return punch ? punch->Alpha() : 0.0f; },
                                               [punch](float value) {
                                                   if (Tamsel::Sprites::TamselSprite* sprite = punch.get())
                                                       sprite->SetAlpha(value);
                                               },
                                               alpha, duration);
}

}  // namespace

ChallengeZoneCard::ChallengeZoneCard() : m_ShineRepeatTimer(SHINE_REPEAT_TIME) {}

ChallengeZoneCard::~ChallengeZoneCard() {
    // The timer and the sequence call back into this card, so both are silenced before it goes
    // away.
    m_ShineRepeatTimer.OnDone = nullptr;
    if (m_ShineSequence.IsActive()) m_ShineSequence.Kill();
}

void ChallengeZoneCard::DescribeFields(Engine::FieldTable<ChallengeZoneCard>& fields) {
    fields.Field("m_ChallengeCardType", &ChallengeZoneCard::m_ChallengeCardType);
    fields.Field("m_PermaShineEffect", &ChallengeZoneCard::m_PermaShineEffect);
    fields.Field("m_ForegroundPunch", &ChallengeZoneCard::m_ForegroundPunch);
}

void ChallengeZoneCard::Initialize() {
    if (!m_PermaShineEffect) return;
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Without the onboarding service the step counts as 0, which is not in the list, so the card
    // shines.
    const int step = ftux != nullptr ? ftux->CurrentFtuxStepNumber() : 0;
    if (std::find(kStepsWithoutShine.begin(), kStepsWithoutShine.end(), step) != kStepsWithoutShine.end()) return;
    m_ShineMaterial = m_PermaShineEffect->material();
    // Attached only when the card shines, and before the first shine, whose end starts the timer.
    m_ShineRepeatTimer.OnDone = [this] { Shine(); };
    Shine();
}

void ChallengeZoneCard::Shine() {
    using namespace Engine::Tweening;
    ++m_ShineCount;
    // Two sequences at once would write to the same material and sprite.
    if (m_ShineSequence.IsActive()) m_ShineSequence.Kill();
    m_ShineSequence = Tweens::NewSequence();
    // The sweep sets the shine's length, with or without a material to sweep.
    if (Engine::Material* material = m_ShineMaterial.get()) {
        m_ShineSequence.Insert(0.0f, DOOffset(material, SHINE_END_OFFSET, SHINE_DURATION).SetEase(Ease::InOutSine))
            .Insert(0.0f, DOColor(material, kOpaqueWhite, kMaterialFlashTime))
            .Insert(kMaterialFadeStart, DOColor(material, kClearWhite, kMaterialFlashTime));
    } else {
        // With no material the interval keeps the sequence at its usual length, so the repeat
        // rhythm stays the same.
        m_ShineSequence.AppendInterval(SHINE_DURATION);
    }
    // Inserted at absolute times, so the punch runs alongside the sweep instead of after it.
    if (m_ForegroundPunch) {
        m_ShineSequence.Insert(kPunchInStart, PunchFade(m_ForegroundPunch, 1.0f, kPunchFlashTime))
            .Insert(kPunchOutStart, PunchFade(m_ForegroundPunch, 0.0f, kPunchFlashTime));
    }
    m_ShineSequence.OnComplete([this] { OnShineEnded(); });
}

void ChallengeZoneCard::OnShineEnded() {
    // The offset returns to its rest position now, so the next sweep starts from there and not
    // from where this one ended.
    ResetShine();
    m_ShineRepeatTimer.Start();
}

void ChallengeZoneCard::ResetShine() {
    if (Engine::Material* material = m_ShineMaterial.get()) {
        material->setColor(kClearWhite);
        material->setMainTextureOffset(SHINE_REST_OFFSET);
    }
    if (Sprites::TamselSprite* punch = m_ForegroundPunch.get()) punch->SetAlpha(0.0f);
}

void ChallengeZoneCard::Update() { m_ShineRepeatTimer.Update(); }

void ChallengeZoneCard::CleanUp() {
    // With the callback gone and the sequence killed, nothing restarts the shine until Initialize
    // is called again.
    m_ShineRepeatTimer.OnDone = nullptr;
    m_ShineRepeatTimer.Stop();
    if (m_ShineSequence.IsActive()) m_ShineSequence.Kill();
    m_ShineSequence = {};
}

}  // namespace Tamsel::Racing
