// The size data of a track piece's container in the tray: the piece's
// footprint in grid tiles and the box collider that bounds the container.
// It holds no behaviour of its own.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"

namespace Tamsel::Racing {

class TrackContainerData : public Engine::Behaviour {
public:
    Engine::Vector2 GridTileSize() const { return m_GridTileSize; }
    Engine::BoxCollider* ContainerSize() const { return m_ContainerSize.get(); }

    Engine::Vector2 m_GridTileSize;
    Engine::Ref<Engine::BoxCollider> m_ContainerSize;
};

}  // namespace Tamsel::Racing
