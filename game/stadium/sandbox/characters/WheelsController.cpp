/*
 * Turns a truck's motion into wheel angles. In a moving state, each late update first adds the
 * distance travelled to a shared spin angle and writes it to the wheels, then eases a steering
 * angle towards the tightness of the turn and writes both angles to the front wheels. Speed and
 * turn come from LocalTransformController, the forward or backward sense from
 * NavigationController; if either is missing, the wheels stay as they are. Initialize must run
 * first to find both.
 */
#include "game/stadium/sandbox/characters/WheelsController.h"

#include <algorithm>
#include <numbers>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/utilities/MathFunctionsUtility.h"

namespace KOVA::Characters {

using Direction = NavigationController::eMovingDirection;

void WheelsController::SetWheels(std::vector<Engine::Transform*> wheels, std::vector<Engine::Transform*> frontWheels) {
    m_Wheels.assign(wheels.begin(), wheels.end());
    m_FrontWheels.assign(frontWheels.begin(), frontWheels.end());
}

void WheelsController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    m_NavigationController = character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    m_LocalTransformController =
        character != nullptr ? character->GetCharacterController<LocalTransformController>() : nullptr;
}

void WheelsController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_NavigationController.reset();
    m_LocalTransformController.reset();
}

void WheelsController::LateUpdateController(float deltaTime) {
    Character* character = m_Character.get();
    const CharacterContext* context = character != nullptr ? character->GetCharacterContext() : nullptr;
    if (context == nullptr || context->CurrentCharacterState() == nullptr) return;
    const eCharacterStateID& id = character->CurrentStateID();
    // Other states leave the wheels at their last angles. MOVE_BY_OTHER is tested apart because
    // IsCharacterMoving does not include it.
    if (!(eCharacterStateID::IsCharacterMoving(id) || id == eCharacterStateID::MOVE_BY_OTHER || m_ForceUpdateWheels))
        return;
    // Spin goes first: a wheel in both lists gets m_CurrentLocalEuler.y here, which never holds
    // the steering angle, and the steering pass then rewrites it with the same spin and the right
    // y.
    UpdateWheelsSpinning(deltaTime);
    UpdateFrontWheelsDirection();
}

void WheelsController::ResetWheelsDirection() {
    m_CurrentEulerY = 0.0f;
    // Cleared with the angle, or the smoothing would carry on with the speed of the old swing.
    m_CurrentEulerYVelocity = 0.0f;
    m_CurrentLocalEuler = Engine::Vector3::zero;
    UpdateFrontWheelsDirection();
}

void WheelsController::UpdateWheelsSpinning(float deltaTime) {
    const NavigationController* navigation = m_NavigationController.get();
    const LocalTransformController* body = m_LocalTransformController.get();
    if (navigation == nullptr || body == nullptr) return;
    // Distance over circumference: with a radius of 0.45 the circumference is about 2.83, so 2.83
    // units per second for 0.1 s gives 0.1 turn, or 36 degrees.
    float turns = body->LocalVelocity().magnitude() * deltaTime / (m_WheelRadius * 2.0f * std::numbers::pi_v<float>);
    if (navigation->CurrentMovingDirection() == Direction::BACKWARD) turns = -turns;
    m_CurrentLocalEuler.x = Utilities::MathFunctionsUtility::Modulo(m_CurrentLocalEuler.x + turns * 360.0f, 360.0f);
    for (const auto& wheel : m_Wheels)
        if (Engine::Transform* live = wheel.get())
            live->setLocalEulerAngles({m_CurrentLocalEuler.x, m_CurrentLocalEuler.y, m_CurrentLocalEuler.z});
}

void WheelsController::UpdateFrontWheelsDirection() {
    const NavigationController* navigation = m_NavigationController.get();
    const LocalTransformController* body = m_LocalTransformController.get();
    if (m_Character.get() == nullptr || navigation == nullptr || body == nullptr || m_FrontWheels.empty()) return;
    // Maps a radius of m_MaxTurnRadius to 0 and a radius of 0 to 1: with 0.2, a turning radius of
    // 0.05 gives 0.75 and so 33.75 degrees, while 0.2 or more gives straight wheels. A maximum of
    // 0 would divide by zero, so it means no steering.
    const float a = m_MaxTurnRadius == 0.0f
                        ? 0.0f
                        : std::clamp((body->TurningRadius() - m_MaxTurnRadius) / (0.0f - m_MaxTurnRadius), 0.0f, 1.0f);
    const float b = a * MAX_FRONT_WHEEL_ANGLE;
    float target = body->TurningSpeed() >= 0.0f ? b : -b;
    if (navigation->CurrentMovingDirection() == Direction::BACKWARD) target = -target;
    // The target is zeroed rather than the angle, so the front wheels ease back to straight
    // instead of snapping.
    if (!m_AllowPivot) target = 0.0f;
    m_CurrentEulerY = Engine::Mathf::SmoothDamp(m_CurrentEulerY, target, m_CurrentEulerYVelocity, m_TurnSmoothDampTime,
                                                Engine::Mathf::Infinity, Engine::Time::deltaTime());
    for (const auto& wheel : m_FrontWheels)
        if (Engine::Transform* live = wheel.get())
            live->setLocalEulerAngles({m_CurrentLocalEuler.x, m_CurrentEulerY, m_CurrentLocalEuler.z});
}

void WheelsController::DescribeFields(Engine::FieldTable<WheelsController>& fields) {
    fields.Field("m_Wheels", &WheelsController::m_Wheels);
    fields.Field("m_FrontWheels", &WheelsController::m_FrontWheels);
    fields.Field("m_WheelRadius", &WheelsController::m_WheelRadius);
    fields.Field("m_MaxTurnRadius", &WheelsController::m_MaxTurnRadius);
    fields.Field("m_TurnSmoothDampTime", &WheelsController::m_TurnSmoothDampTime);
}

}  // namespace KOVA::Characters
