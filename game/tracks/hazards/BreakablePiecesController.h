// The fragments of one breakable object and the whole models they stand in
// for: breaking swaps the whole models for the broken ones and sends every
// fragment flying; a reset puts it all back together.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/tracks/hazards/BreakablePiece.h"
#include "game/tracks/hazards/BreakablePiecesData.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

/// The fragments of one breakable and the whole objects they replace.
class BreakablePiecesController : public Engine::Behaviour {
public:
    /// Not broken, the data handed to the fragments, the whole objects shown.
    void Initialize();
    /// Hides the whole objects, shows the broken ones, and sends every fragment flying.
    void StartAnimation(Engine::Vector3 impactSourcePosition, Engine::Vector3 impactSourceForward, float forceRatio);
    void ManualUpdate(float deltaTime);
    /// The whole objects again, every fragment back in place.
    void ResetAnimation();
    /// Every fragment at rest without its data.
    void CleanUp();
    void AssignDatasToPieces();
    /// `isHidden`: the hidden-on-break objects off and the shown-on-break ones on; else the reverse.
    void ToggleHiddenPieces(bool isHidden);
    void OnDestroy() override { CleanUp(); }

    const std::vector<Engine::Ref<BreakablePiece>>& BreakablePieces() const { return m_BreakablePieces; }
    std::vector<Engine::Ref<BreakablePiece>>& BreakablePieces() { return m_BreakablePieces; }
    std::vector<Engine::Ref<Engine::GameObject>>& HiddenOnBreak() { return m_HiddenOnBreak; }
    std::vector<Engine::Ref<Engine::GameObject>>& ShowOnBreak() { return m_ShowOnBreak; }
    void SetGroundAnchor(Engine::Transform* ground) { m_GroundAnchor = ground; }
    void SetReparentTransform(Engine::Transform* parent) { m_ReparentTransform = parent; }
    void SetData(std::shared_ptr<BreakablePiecesData> data) { m_Data = std::move(data); }
    bool IsBroken() const { return m_IsBroken; }

    static void DescribeFields(Engine::FieldTable<BreakablePiecesController>& f);

private:
    std::vector<Engine::Ref<BreakablePiece>> m_BreakablePieces;
    std::vector<Engine::Ref<Engine::GameObject>> m_HiddenOnBreak;
    std::vector<Engine::Ref<Engine::GameObject>> m_ShowOnBreak;
    Engine::Ref<Engine::Transform> m_GroundAnchor;
    Engine::Ref<Engine::Transform> m_ReparentTransform;
    std::shared_ptr<BreakablePiecesData> m_Data;
    bool m_IsBroken = false;
};

}  // namespace Tamsel::Racing
