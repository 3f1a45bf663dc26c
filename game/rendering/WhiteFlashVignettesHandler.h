// The white flashes of a racing camera: a keyframed sequence per flash kind
// (positive and negative on one director, additive on another), stepped in
// race time so that they freeze with the race.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Director;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::Racing {

class WhiteFlashVignettesHandler : public Engine::Behaviour {
public:
#define RACING_WHITE_FLASH_TYPE(X) X(NONE, 0) X(POSITIVE, 1) X(NEGATIVE, 2) X(ADDITIVE, 3)
    ENGINE_NESTED_ENUM(eWhiteFlashType, int, RACING_WHITE_FLASH_TYPE)

    Engine::Ref<Engine::Director> m_SequenceDirector;
    Engine::Ref<Engine::Director> m_AdditiveSequenceDirector;
    std::shared_ptr<Engine::SequenceAsset> m_PositiveFlashAsset;
    std::shared_ptr<Engine::SequenceAsset> m_NegativeFlashAsset;
    std::shared_ptr<Engine::SequenceAsset> m_AdditiveFlashAsset;

    void Initialize() {}
    void CleanUp();
    /// NONE and POSITIVE play the positive flash.
    void TriggerWhiteFlash(eWhiteFlashType whiteFlashType);
    void UpdateHandler(float deltaTime);
    bool IsBusy() const;

    static void DescribeFields(Engine::FieldTable<WhiteFlashVignettesHandler>& fields);
};

}  // namespace Tamsel::Racing
