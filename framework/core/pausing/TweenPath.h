// The points of a tween path placed in a scene, in the component's local
// space or in world space.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Pausing {

class TweenPath : public Engine::Behaviour {
public:
    std::vector<Engine::Vector3> PathPoints() const { return _pathPoints; }
    void SetPathPoints(const std::vector<Engine::Vector3>& points) { _pathPoints = points; }
    bool IsLocal() const { return _isLocal; }
    void SetIsLocal(bool isLocal) { _isLocal = isLocal; }
    const std::string& PathName() const { return _pathName; }
    void SetPathName(std::string name) { _pathName = std::move(name); }

    /// The points in world space (through the transform when they are local).
    std::vector<Engine::Vector3> GetWorldSpaceNodes() const;

private:
    std::vector<Engine::Vector3> _pathPoints;  // the path's points
    bool _isLocal = false;                     // points are in the component's local space
    std::string _pathName;                     // the path's name
};

}  // namespace Tamsel::Pausing
