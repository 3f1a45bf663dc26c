// One card of the challenge zone (race challenge, puzzle, endless runner):
// outside the onboarding's challenge steps it shines at once and then again
// every three seconds after the previous shine ended. A shine sweeps the
// shine material's texture across the card while the material flashes
// white and the punch sprite over the card flashes in and out.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ChallengeZoneCard : public Engine::Behaviour {
public:
    enum class eChallengeCardType { NONE = 0, RACE = 1, PUZZLE = 2, ENDLESS_RUNNER = 3 };

    static constexpr float SHINE_REPEAT_TIME = 3.0f;
    /// The length of one shine: the texture sweep.
    static constexpr float SHINE_DURATION = 1.0f;
    /// Where the shine texture rests between shines, and where a sweep ends.
    static constexpr Engine::Vector2 SHINE_REST_OFFSET{-1.0f, 0.0f};
    static constexpr Engine::Vector2 SHINE_END_OFFSET{1.0f, 0.0f};

    ChallengeZoneCard();
    ~ChallengeZoneCard() override;

    /// Starts the shine when the card has its effect and the onboarding is at
    /// none of its challenge-selection, first-payoff and after-payoff steps.
    void Initialize();
    /// Stops the shine and its repeat.
    void CleanUp();

    eChallengeCardType ChallengeCardType() const { return m_ChallengeCardType; }
    /// The shines begun since set-up.
    int ShineCount() const { return m_ShineCount; }
    bool IsShining() const { return m_ShineSequence.IsActive(); }
    /// The card's own copy of the shine material (none without the effect or its material).
    Engine::Material* ShineMaterial() const { return m_ShineMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneCard>& fields);

    eChallengeCardType m_ChallengeCardType = eChallengeCardType::NONE;
    Engine::Ref<Engine::MeshRenderer> m_PermaShineEffect;  // its material is the shine
    Engine::Ref<Sprites::TamselSprite> m_ForegroundPunch;  // the punch sprite over the card

protected:
    void Update() override;

private:
    void Shine();
    void OnShineEnded();
    /// The material clear white at its resting offset, the punch clear.
    void ResetShine();

    ::Tamsel::Utilities::Timer m_ShineRepeatTimer;  // the pause between two shines
    Engine::Tweening::Sequence m_ShineSequence;     // the shine now running
    std::shared_ptr<Engine::Material> m_ShineMaterial;
    int m_ShineCount = 0;
};

}  // namespace Tamsel::Racing
