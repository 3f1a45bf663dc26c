/*
 * Converts the path points on a copy, so the stored points stay local and every call converts them
 * afresh.
 */
#include "framework/core/pausing/TweenPath.h"

#include "engine/Transform.h"

namespace Tamsel::Pausing {

std::vector<Engine::Vector3> TweenPath::GetWorldSpaceNodes() const {
    std::vector<Engine::Vector3> nodes = _pathPoints;
    if (_isLocal)
        for (auto& point : nodes) point = transform()->TransformPoint(point);
    return nodes;
}

}  // namespace Tamsel::Pausing
