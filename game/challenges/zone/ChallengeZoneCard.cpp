#include "game/challenges/zone/ChallengeZoneCard.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

namespace {
/// The onboarding steps without a shine: the two challenge selections, the
/// first race challenge's payoff, and the main menu after the first car payoff.
constexpr std::array<int, 4> kStepsWithoutShine = {40, 50, 56, 60};
}  // namespace

ChallengeZoneCard::ChallengeZoneCard() : m_ShineRepeatTimer(SHINE_REPEAT_TIME), m_ShineTimer(SHINE_DURATION) {}

ChallengeZoneCard::~ChallengeZoneCard() {
    m_ShineRepeatTimer.OnDone = nullptr;
    m_ShineTimer.OnDone = nullptr;
}

void ChallengeZoneCard::DescribeFields(Engine::FieldTable<ChallengeZoneCard>& fields) {
    fields.Field("m_ChallengeCardType", &ChallengeZoneCard::m_ChallengeCardType);
    fields.Field("m_PermaShineEffect", &ChallengeZoneCard::m_PermaShineEffect);
    fields.Field("m_ForegroundPunch", &ChallengeZoneCard::m_ForegroundPunch);
}

void ChallengeZoneCard::Initialize() {
    if (!m_PermaShineEffect) return;
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    const int step = ftux != nullptr ? ftux->CurrentFtuxStepNumber() : 0;
    if (std::find(kStepsWithoutShine.begin(), kStepsWithoutShine.end(), step) != kStepsWithoutShine.end()) return;
    m_ShineRepeatTimer.OnDone = [this] { Shine(); };
    m_ShineTimer.OnDone = [this] { OnShineEnded(); };
    Shine();
}

void ChallengeZoneCard::Shine() {
    ++m_ShineCount;
    // Seam: the shine's tween sequence (texture offset to (1, 0) over 1 s, the material's colour opaque then clear, the punch sprite's alpha up then down) and its reset; the engine's tween sequences on materials (engine motion).
    m_ShineTimer.Start();
}

void ChallengeZoneCard::OnShineEnded() { m_ShineRepeatTimer.Start(); }

void ChallengeZoneCard::Update() {
    m_ShineTimer.Update();
    m_ShineRepeatTimer.Update();
}

void ChallengeZoneCard::CleanUp() {
    m_ShineRepeatTimer.OnDone = nullptr;
    m_ShineRepeatTimer.Stop();
    m_ShineTimer.OnDone = nullptr;
    m_ShineTimer.Stop();
}

}  // namespace Tamsel::Racing
