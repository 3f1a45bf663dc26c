/*
 * Drives an object along a path by keeping one number, its position, and placing the object from
 * it. Update and LateUpdate both lead through Advance to SetCartPosition, and the chosen update
 * method lets just one of them move the cart in a frame.
 */
#include "engine/rig/DollyCart.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Engine::Rig {

void DollyCart::SetCartPosition(float position) {
    const SmoothPath* path = m_Path.get();
    if (path == nullptr || path->IsEmpty()) {
        // The flag limits the warning to once per loss of the path; it is rearmed when a usable
        // path is back.
        if (!m_ReportedNoPath)
            Debug::LogWarning("[Rig] The dolly cart " + gameObject()->name() + " has no path to run on; it stays put.",
                              this);
        m_ReportedNoPath = true;
        return;
    }
    m_ReportedNoPath = false;
    // Refused before it is stored, since a NaN in the position would carry into each later
    // advance.
    if (!std::isfinite(position)) return;
    // Stores the wrapped or clamped value, so the position does not grow without bound on a loop:
    // on a looped path 100 long, 98 plus 5 becomes 3.
    m_Position = path->StandardizeUnit(position, m_PositionUnits);
    const float native = path->ToNativePathUnits(m_Position, m_PositionUnits);
    transform()->SetPositionAndRotation(path->EvaluatePosition(native), path->EvaluateOrientation(native));
}

void DollyCart::Advance(float deltaTime) {
    if (std::isfinite(deltaTime)) SetCartPosition(m_Position + m_Speed * deltaTime);
}

void DollyCart::Update() {
    if (m_UpdateMethod == eCartUpdateMethod::Update) Advance(Time::deltaTime());
}

void DollyCart::LateUpdate() {
    if (m_UpdateMethod == eCartUpdateMethod::LateUpdate) Advance(Time::deltaTime());
}

void DollyCart::DescribeFields(FieldTable<DollyCart>& f) {
    f.Field("m_Path", &DollyCart::m_Path);
    f.Field("m_UpdateMethod", &DollyCart::m_UpdateMethod);
    f.Field("m_PositionUnits", &DollyCart::m_PositionUnits);
    f.Field("m_Speed", &DollyCart::m_Speed);
    f.Field("m_Position", &DollyCart::m_Position);
}

}  // namespace Engine::Rig
