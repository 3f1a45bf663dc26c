// Parts of a piece (the turbo booster's arrows, say) that keep their own look
// in the builder even when the piece is not connected to the race path and
// the rest of it is greyed out.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace RXN {

/// Keeps renderers of a piece out of the free-play builder's greyed-out look
/// of pieces off the start-finish path.
class IgnoreDisconnectedRenderersComponent : public Tamsel::Racing::GridObjectComponent {
public:
    void Initialize(Tamsel::Racing::GridObject* gridObject) override;

    std::vector<Engine::Ref<Engine::MeshRenderer>>& RenderersToIgnore() { return _renderersToIgnore; }

    static void DescribeFields(Engine::FieldTable<IgnoreDisconnectedRenderersComponent>& fields);

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderersToIgnore;
};

}  // namespace RXN
