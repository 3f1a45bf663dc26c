/*
 * Holds an agent's settings and its movement record, and turns calls on the agent into changes to
 * that record, which NavMeshWorld works on. The record sits in m_State only from OnEnable to
 * OnDisable, so the methods that use it test for it first, many through isOnNavMesh.
 * SetDestination only marks a request as pending, while SetPath installs a path within the call;
 * distances and corners are worked out from the record's corridor when asked for. The record's
 * position lies on the surface, and the transform is written m_BaseOffset above it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshDetour.h"

namespace Engine {

namespace {

std::string NavAgentText(Vector3 v) {
    return std::string("(")
        .append(std::to_string(v.x))
        .append(", ")
        .append(std::to_string(v.y))
        .append(", ")
        .append(std::to_string(v.z))
        .append(")");
}

/// Logs a refused setting; true when the value is usable.
bool NavAgentSetting(const NavMeshAgent& agent, const char* what, float value) {
    // The finite test is needed besides the comparison, since positive infinity would pass `>= 0`.
    // The setters assign only on true, so a refused value such as -0.5 leaves the old setting in
    // place.
    if (std::isfinite(value) && value >= 0.0f) return true;
    Debug::LogError(std::string("NavMeshAgent.").append(what).append(" must be a number of 0 or more; ") +
                        std::to_string(value) + " is refused.",
                    &agent);
    return false;
}

}  // namespace

NavMeshAgent::NavMeshAgent() = default;
// OnDisable moves the record out of m_State, so a record still here means the agent has not been
// unregistered since it was last enabled.
NavMeshAgent::~NavMeshAgent() {
    if (m_State) NavMeshWorld::Get().Unregister(this);
}

// Properties go through the setters, so a value written by way of the table meets the same checks
// and clamping as one set from code.
void NavMeshAgent::DescribeFields(FieldTable<NavMeshAgent>& f) {
    f.Property("speed", &NavMeshAgent::speed, &NavMeshAgent::setSpeed);
    f.Property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::setAcceleration);
    f.Property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::setAngularSpeed);
    f.Property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::setStoppingDistance);
    f.Property("autoBraking", &NavMeshAgent::autoBraking, &NavMeshAgent::setAutoBraking);
    f.Property("radius", &NavMeshAgent::radius, &NavMeshAgent::setRadius);
    f.Property("height", &NavMeshAgent::height, &NavMeshAgent::setHeight);
    f.Property("baseOffset", &NavMeshAgent::baseOffset, &NavMeshAgent::setBaseOffset);
    f.Property("avoidancePriority", &NavMeshAgent::avoidancePriority, &NavMeshAgent::setAvoidancePriority);
    f.Property("areaMask", &NavMeshAgent::areaMask, &NavMeshAgent::setAreaMask);
    f.Property("updatePosition", &NavMeshAgent::updatePosition, &NavMeshAgent::setUpdatePosition);
    f.Property("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::setUpdateRotation);
}

void NavMeshAgent::setSpeed(float speed) {
    if (NavAgentSetting(*this, "speed", speed)) m_Speed = speed;
}
void NavMeshAgent::setAcceleration(float acceleration) {
    if (NavAgentSetting(*this, "acceleration", acceleration)) m_Acceleration = acceleration;
}
void NavMeshAgent::setAngularSpeed(float angularSpeed) {
    if (NavAgentSetting(*this, "angularSpeed", angularSpeed)) m_AngularSpeed = angularSpeed;
}
void NavMeshAgent::setStoppingDistance(float distance) {
    if (NavAgentSetting(*this, "stoppingDistance", distance)) m_StoppingDistance = distance;
}
void NavMeshAgent::setRadius(float radius) {
    if (NavAgentSetting(*this, "radius", radius)) m_Radius = radius;
}
void NavMeshAgent::setHeight(float height) {
    if (NavAgentSetting(*this, "height", height)) m_Height = height;
}
// Unlike the settings above, a negative value is accepted: -0.2 puts the transform 0.2 below the
// surface point.
void NavMeshAgent::setBaseOffset(float offset) {
    if (std::isfinite(offset))
        m_BaseOffset = offset;
    else
        Debug::LogError("NavMeshAgent.baseOffset must be a number.", this);
}
// Out-of-range values are clamped without a log: 150 becomes 99 and -5 becomes 0.
void NavMeshAgent::setAvoidancePriority(int priority) { m_AvoidancePriority = std::clamp(priority, 0, 99); }

void NavMeshAgent::OnEnable() {
    NavMeshWorld& world = NavMeshWorld::Get();
    if (m_SpareState) {
        // The record of the last spell, as new: its corridor keeps its buffer.
        m_State = std::move(m_SpareState);
        NavMeshAgentState& s = *m_State;
        const float origin[3] = {0.0f, 0.0f, 0.0f};
        // Polygon reference 0 is Detour's null, so the corridor no longer names a polygon from the
        // last spell.
        s.corridor.reset(0, origin);
        // A reused record must look like a new one. A field left out of these resets would carry
        // its value over from before the agent was disabled.
        s.onMesh = s.hasPath = s.pathPending = s.hasDestination = s.stopped = s.warnedStill = false;
        s.position = s.velocity = s.desiredVelocity = s.lastWritten = s.destination = Vector3::zero;
        s.requestFrame = 0;
        s.status = NavMeshPathStatus::PathComplete;
    } else {
        m_State = std::make_unique<NavMeshAgentState>();
        m_State->corridor.init(NavMeshWorld::kMaxPathPolygons);
    }
    world.Register(this);
    // The offset is taken off to get from the transform to the surface: with an offset of 0.5, a
    // transform at y = 2 is placed from y = 1.5, and the write below adds the 0.5 back.
    if (!world.Place(*this, transform()->position() - Vector3(0.0f, m_BaseOffset, 0.0f))) {
        Debug::LogWarning("The navigation agent on '" + gameObject()->name() +
                              "' is not close enough to the navigation mesh to be placed on it.",
                          this);
        // The agent stays registered and keeps its record, so a later Warp can still place it.
        return;
    }
    if (m_UpdatePosition) {
        transform()->setPosition(m_State->position + Vector3(0.0f, m_BaseOffset, 0.0f));
        // Read back from the transform rather than kept from the sum, so it equals what the
        // transform itself reports, rounding included.
        m_State->lastWritten = transform()->position();
    }
}

// The world is told first, while the record is still in m_State. The move then leaves m_State
// null, which is how the other methods recognise a disabled agent, and keeps the record for the
// next OnEnable.
void NavMeshAgent::OnDisable() {
    NavMeshWorld::Get().Unregister(this);
    m_SpareState = std::move(m_State);
}

// The flag alone does not settle it: the polygon the corridor starts from is checked against the
// world on each call, as navigation data can be removed while an agent stands on it.
bool NavMeshAgent::isOnNavMesh() const {
    return m_State && m_State->onMesh && NavMeshWorld::Get().IsValid(m_State->corridor.getFirstPoly());
}

bool NavMeshAgent::isStopped() const { return m_State && m_State->stopped; }

void NavMeshAgent::setIsStopped(bool stopped) {
    if (!isOnNavMesh()) {
        Debug::LogError("NavMeshAgent.isStopped can only be set on an active agent placed on a navigation mesh.", this);
        return;
    }
    m_State->stopped = stopped;
}

bool NavMeshAgent::pathPending() const { return m_State && m_State->pathPending; }
bool NavMeshAgent::hasPath() const { return isOnNavMesh() && m_State->hasPath; }
// PathComplete is also the answer without a record and after ResetPath, so the status alone does
// not show that there is a path; hasPath does.
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return m_State ? m_State->status : NavMeshPathStatus::PathComplete;
}

// Gives a copy that SetPath can take later. The corners begin with the agent's own position,
// followed by at most kMaxCorners more, so on a long path they may stop short of the end, while
// the polygons cover the whole corridor.
NavMeshPath NavMeshAgent::path() const {
    NavMeshPath result;
    if (!hasPath()) return result;
    Vector3 corners[NavMeshWorld::kMaxCorners];
    bool reachesEnd = false;
    const int n = NavMeshWorld::Get().Corners(*m_State, m_AreaMask, corners, reachesEnd);
    result.m_Corners.push_back(m_State->position);
    result.m_Corners.insert(result.m_Corners.end(), corners, corners + n);
    result.m_Polygons.assign(m_State->corridor.getPath(),
                             m_State->corridor.getPath() + m_State->corridor.getPathCount());
    // The end comes from the corridor, not from m_State->destination, so it belongs to the
    // polygons copied above even while a newer destination is pending.
    const float* end = m_State->corridor.getTarget();
    result.m_End = Vector3(end[0], end[1], end[2]);
    result.m_Status = m_State->status;
    return result;
}

// Infinity means the length is not known yet: a request is pending, or the corners do not reach
// the end. A 0 can also mean that there is no path, so check hasPath before taking it as arrival.
// From (0,0,0) with corners (3,0,0) and (3,0,4), the loop adds 3 and then 4 and returns 7.
float NavMeshAgent::remainingDistance() const {
    if (!m_State) return 0.0f;
    if (m_State->pathPending) return std::numeric_limits<float>::infinity();
    if (!hasPath()) return 0.0f;
    Vector3 corners[NavMeshWorld::kMaxCorners];
    bool reachesEnd = false;
    const int n = NavMeshWorld::Get().Corners(*m_State, m_AreaMask, corners, reachesEnd);
    if (!reachesEnd) return std::numeric_limits<float>::infinity();
    float total = 0.0f;
    Vector3 from = m_State->position;
    for (int i = 0; i < n; ++i) {
        total += Vector3::Distance(from, corners[i]);
        from = corners[i];
    }
    return total;
}

Vector3 NavMeshAgent::destination() const {
    if (m_State && m_State->hasDestination) return m_State->destination;
    return m_State && m_State->onMesh ? m_State->position : transform()->position();
}

// Does no path search itself. True means that a surface point was found near the target, not that
// it can be reached. A path already held is left alone here, but remainingDistance reads infinity
// while the request is pending.
bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!NavMeshData::IsFinitePoint(target)) {
        Debug::LogError(
            "NavMeshAgent.SetDestination: the destination " + NavAgentText(target) + " is no point; it is refused.",
            this);
        return false;
    }
    if (!isOnNavMesh()) {
        Debug::LogError(
            "NavMeshAgent.SetDestination can only be called on an active agent placed on a navigation mesh.", this);
        return false;
    }
    NavMeshWorld& world = NavMeshWorld::Get();
    dtPolyRef ref = 0;
    Vector3 onSurface;
    // Nothing has been written to the record yet, so a target away from the surface leaves the
    // earlier destination and path as they were.
    if (!world.FindNearest(target, {NavMeshWorld::kTargetAcross, NavMeshWorld::kTargetUp, NavMeshWorld::kTargetAcross},
                           m_AreaMask, ref, onSurface))
        return false;
    // Warned once per spell, as OnEnable clears the flag; the request still goes ahead, and the
    // speed may be raised later.
    if (m_Speed <= 0.0f && !m_State->warnedStill) {
        Debug::LogWarning("The navigation agent on '" + gameObject()->name() + "' has a speed of 0: it will not move.",
                          this);
        m_State->warnedStill = true;
    }
    // A further call overwrites the destination and the frame, so the latest request replaces one
    // still pending.
    m_State->destination = onSurface;
    m_State->hasDestination = true;
    m_State->pathPending = true;
    m_State->requestFrame = Time::frameCount();
    return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    // Cleared before the checks, so each early return leaves the caller with an invalid path
    // rather than an old result.
    path.ClearCorners();
    if (!NavMeshData::IsFinitePoint(target)) {
        Debug::LogError("NavMeshAgent.CalculatePath: the target " + NavAgentText(target) + " is no point.", this);
        return false;
    }
    if (!isOnNavMesh()) return false;
    return NavMeshWorld::Get().Path(
        m_State->position, target, m_AreaMask, path,
        {NavMeshWorld::kTargetAcross, NavMeshWorld::kTargetUp, NavMeshWorld::kTargetAcross});
}

// The tests come before the first write, so a refused path leaves the current destination and path
// untouched.
bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!isOnNavMesh() || path.status() == NavMeshPathStatus::PathInvalid || path.m_Polygons.empty()) return false;
    NavMeshAgentState& s = *m_State;
    s.destination = path.m_End;
    s.hasDestination = true;
    // The stored polygons can serve as the corridor only when they begin at the polygon the agent
    // stands on.
    if (path.m_Polygons.front() == s.corridor.getFirstPoly()) {
        float target[3] = {path.m_End.x, path.m_End.y, path.m_End.z};
        s.corridor.setCorridor(target, path.m_Polygons.data(), static_cast<int>(path.m_Polygons.size()));
        s.hasPath = true;
        s.pathPending = false;
        s.status = path.status();
    } else {
        NavMeshWorld::Get().SearchPath(*this);  // the path starts elsewhere: the same goal from here, at once
    }
    // After the search this is whatever SearchPath left, so the result can be false although the
    // destination has been set.
    return s.hasPath;
}

// Drops the goal and any pending request but leaves velocity and the stopped flag alone.
void NavMeshAgent::ResetPath() {
    if (!m_State) return;
    m_State->hasPath = false;
    m_State->pathPending = false;
    m_State->hasDestination = false;
    m_State->status = NavMeshPathStatus::PathComplete;
    if (m_State->onMesh) {
        float p[3] = {m_State->position.x, m_State->position.y, m_State->position.z};
        // Shrinks the corridor to the polygon under the agent instead of emptying it, because
        // isOnNavMesh reads its first polygon.
        m_State->corridor.reset(m_State->corridor.getFirstPoly(), p);
    }
}

// The position is taken as a surface point: no offset is subtracted as in OnEnable, and
// m_BaseOffset is added only when the transform is written.
bool NavMeshAgent::Warp(Vector3 position) {
    if (!NavMeshData::IsFinitePoint(position)) {
        Debug::LogError("NavMeshAgent.Warp: the position " + NavAgentText(position) + " is no point; it is refused.",
                        this);
        return false;
    }
    // Asks only for a record, not isOnNavMesh, so that an agent whose placement failed can be put
    // on the mesh this way.
    if (!m_State) return false;
    NavMeshWorld& world = NavMeshWorld::Get();
    if (!world.Place(*this, position)) {
        Debug::LogWarning("NavMeshAgent.Warp: no navigation mesh near " + NavAgentText(position) + ".", this);
        return false;
    }
    m_State->velocity = Vector3::zero;
    m_State->hasDestination = false;
    if (m_UpdatePosition) {
        transform()->setPosition(m_State->position + Vector3(0.0f, m_BaseOffset, 0.0f));
        m_State->lastWritten = transform()->position();
    }
    return true;
}

Vector3 NavMeshAgent::velocity() const { return m_State ? m_State->velocity : Vector3::zero; }

// The value is stored as given, without being capped to m_Speed here.
void NavMeshAgent::setVelocity(Vector3 velocity) {
    if (!NavMeshData::IsFinitePoint(velocity)) {
        Debug::LogError("NavMeshAgent.velocity: " + NavAgentText(velocity) + " is no velocity; it is refused.", this);
        return;
    }
    if (!isOnNavMesh()) {
        Debug::LogError("NavMeshAgent.velocity can only be set on an active agent placed on a navigation mesh.", this);
        return;
    }
    m_State->velocity = velocity;
}

Vector3 NavMeshAgent::desiredVelocity() const { return m_State ? m_State->desiredVelocity : Vector3::zero; }

// While placed, this is the surface point without m_BaseOffset, and it is given even when
// updatePosition is off; otherwise it is the transform's own position.
Vector3 NavMeshAgent::nextPosition() const {
    return m_State && m_State->onMesh ? m_State->position : transform()->position();
}

}  // namespace Engine
