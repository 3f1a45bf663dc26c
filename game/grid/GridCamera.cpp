/*
 * Registers itself with the grid manager once, either from Awake when m_InitOnAwake is set or
 * through a direct call of Initialize.
 */
#include "game/grid/GridCamera.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "game/grid/GridManager.h"

namespace Tamsel::Racing {

void GridCamera::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

void GridCamera::Awake() {
    if (!m_InitOnAwake) return;
    Initialize();
    m_InitOnAwake = false;
}

void GridCamera::Initialize() {
    if (m_IsInitialized) return;
    // While there is no manager, m_IsInitialized stays false, so a later call of Initialize can
    // still register.
    if (GridManager* manager = GridManager::Instance()) {
        manager->RegisterGridCamera(this);
        m_IsInitialized = true;
    }
}

void GridCamera::DescribeFields(Engine::FieldTable<GridCamera>& fields) {
    fields.Field("m_Camera", &GridCamera::m_Camera);
    fields.Field("m_InitOnAwake", &GridCamera::m_InitOnAwake);
}

}  // namespace Tamsel::Racing
