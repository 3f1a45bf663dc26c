// One card of the day's challenges: its wheel icon is red while the
// challenge is open and green once done, with a stamp sequence (a slam at
// 2.5 times speed) for the moment it is completed.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class ParticleSystem;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

#define DailyCardState_LIST(X) X(NONE, 0) X(ACTIVE, 1) X(COMPLETED, 2)

class DailyProgressionCard : public Engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(eDailyCardState, int, DailyCardState_LIST)

    static constexpr float CHECKMARK_SEQUENCE_SPEED_MULTIPLIER = 2.5f;
    static constexpr std::string_view SPRITE_PREFIX = "ChallengeScreen_";
    static constexpr std::string_view ACTIVE_SPRITE = "RedWheel_Icon";
    static constexpr std::string_view COMPLETED_SPRITE = "GreenWheel_Icon";

    // Set in the scene.
    Engine::Ref<Sprites::TamselSprite> m_CardSprite;
    Engine::Ref<Engine::ParticleSystem> m_FtuxParticles;

    /// Shows the state's sprite; with `doSequence`, stamps the card after
    /// `delay` (it ends COMPLETED).
    void SetStatus(eDailyCardState status, bool doSequence, float delay);
    void PlayFtuxCardParticles();

    eDailyCardState Status() const { return m_Status; }
    bool IsStamping() const { return m_Sequence.IsActive(); }
    /// "ChallengeScreen_" + the state's icon name.
    static std::string SpriteName(eDailyCardState status);

    static void DescribeFields(Engine::FieldTable<DailyProgressionCard>& f);

protected:
    void OnDestroy() override;

private:
    eDailyCardState m_Status = eDailyCardState::NONE;
    Engine::Tweening::Sequence m_Sequence;  // the stamp
};

}  // namespace Tamsel::Racing
