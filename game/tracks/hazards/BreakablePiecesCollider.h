// The breakable wall: a car driving into it breaks it into fragments, once,
// until the wall is restored; the wall drives its fragments with the stage's
// time.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/hazards/BreakablePiecesController.h"

namespace Tamsel::Racing {

/// A receiver that breaks its pieces when a car on a path drives into it
/// (once, until it is restored), from the car's position along its forward
/// axis at full force; its owner drives the fragments with the stage's time.
class BreakablePiecesCollider : public CollisionCastReceiver {
public:
    /// The base, then the controller's set-up.
    void Initialize(GridObject* associatedGridObject = nullptr) override;
    /// The base, then the controller's clean-up.
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    void UpdateCollisionCastReceiver(float deltaTime) override;
    /// The whole objects back, ready to break again.
    void RestoreBroken();

    BreakablePiecesController* Controller() const { return m_BreakablePiecesController.get(); }
    void SetController(BreakablePiecesController* controller) { m_BreakablePiecesController = controller; }

    static void DescribeFields(Engine::FieldTable<BreakablePiecesCollider>& f);

private:
    Engine::Ref<BreakablePiecesController> m_BreakablePiecesController;
};

}  // namespace Tamsel::Racing
