// A short run of a distance-defined path's precalculated points with its
// padded bounding box, middle point, directions and up vector. The nearest
// point search looks at a few runs instead of the whole path.
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track::PathSegments {

class PathSegment {
public:
    void Initialize(Engine::Vector3 boundsCenter, Engine::Vector3 boundsSize, int startIndex, int endIndex,
                    float startRatio, float endRatio, Engine::Vector3 middlePoint, Engine::Vector3 localForwardVector,
                    Engine::Vector3 worldForwardVector, Engine::Vector3 normal) {
        m_BoundsCenter = boundsCenter;
        m_BoundsSize = boundsSize;
        m_StartIndex = startIndex;
        m_EndIndex = endIndex;
        m_StartRatio = startRatio;
        m_EndRatio = endRatio;
        m_MiddleRatio = (startRatio + endRatio) / 2.0f;
        m_MiddlePoint = middlePoint;
        m_LocalForwardVector = localForwardVector;
        m_WorldForwardVector = worldForwardVector;
        m_Normal = normal;
    }

    int StartIndex() const { return m_StartIndex; }
    int EndIndex() const { return m_EndIndex; }
    Engine::Vector3 BoundsCenter() const { return m_BoundsCenter; }
    Engine::Vector3 BoundsSize() const { return m_BoundsSize; }
    float StartRatio() const { return m_StartRatio; }
    float EndRatio() const { return m_EndRatio; }
    Engine::Vector3 MiddlePoint() const { return m_MiddlePoint; }
    Engine::Vector3 Normal() const { return m_Normal; }
    Engine::Vector3 LocalForwardVector() const { return m_LocalForwardVector; }
    Engine::Vector3 WorldForwardVector() const { return m_WorldForwardVector; }

private:
    int m_StartIndex = 0;                  // first point of the run
    int m_EndIndex = 0;                    // last point (shared with the next run)
    Engine::Vector3 m_BoundsCenter;        // centre of the padded box, local space
    Engine::Vector3 m_BoundsSize;          // size of that box
    float m_StartRatio = 0.0f;             // start index / (points − 1)
    float m_MiddleRatio = 0.0f;            // mean of the two ratios
    float m_EndRatio = 0.0f;               // end index / (points − 1)
    Engine::Vector3 m_MiddlePoint;         // middle point of the run, local space
    Engine::Vector3 m_Normal;              // the path's local up at the start ratio
    Engine::Vector3 m_LocalForwardVector;  // middle point toward end point, local space
    Engine::Vector3 m_WorldForwardVector;  // the same in world space
};

}  // namespace Tamsel::Gameplay::Tracks::Track::PathSegments
