/*
 * Fits one border piece to the grid's collider box and gives it a private material. Initialize
 * sets position, material and scale in one pass; SwapZoneTexture has an effect only while the
 * private material exists, and CleanUp ends that period by handing the shared material back.
 */
#include "game/builder/GarbageZonePiece.h"

#include "engine/Transform.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/grid/GridHandler.h"

namespace Tamsel::Racing {

using Engine::Vector3;

GarbageZonePiece::GarbageZonePiece() = default;
GarbageZonePiece::~GarbageZonePiece() = default;

void GarbageZonePiece::SetRenderer(Engine::MeshRenderer* renderer) { m_Renderer = renderer; }

void GarbageZonePiece::Initialize(const GridHandler* gridHandler) {
    const Engine::BoxCollider* box = gridHandler != nullptr ? gridHandler->GridCollider() : nullptr;
    // Without a grid collider the piece keeps its position, scale and shared material, and later
    // texture swaps do nothing because no duplicate was made.
    if (box == nullptr) return;
    const Engine::Bounds bounds = box->bounds();
    const Vector3 min = bounds.min();
    const Vector3 max = bounds.max();
    // Left and right run along x, top and bottom along z, so the top left corner pairs the
    // smallest x with the largest z.
    const Vector3 topLeft{min.x, min.y, max.z};
    const Vector3 topRight = max;
    const Vector3 bottomRight{max.x, min.y, min.z};
    Vector3 corner = Vector3::zero;
    switch (m_Corner) {
        case eCorner::TOP_LEFT:
            corner = topLeft;
            break;
        case eCorner::TOP_RIGHT:
            corner = topRight;
            break;
        case eCorner::BOTTOM_LEFT:
            corner = min;
            break;
        case eCorner::BOTTOM_RIGHT:
            corner = bottomRight;
            break;
    }
    transform()->setPosition(corner);
    if (Engine::MeshRenderer* renderer = m_Renderer.get())
        if (const std::shared_ptr<Engine::Material> shared = renderer->sharedMaterial()) {
            // The source is remembered before the renderer is switched, because CleanUp needs it.
            // Drawing with a copy keeps a swapped ramp texture from showing on other renderers
            // that share the source material.
            m_SourceMaterial = shared;
            m_DuplicateMaterial = std::make_shared<Engine::Material>(*shared);
            renderer->setSharedMaterial(m_DuplicateMaterial);
        }
    Vector3 scale = transform()->localScale();
    // The grid's side is divided by what the piece covers at scale 1 and multiplied onto the
    // present scale. A grid 36 units deep gives 36 / 18 = 2 for a VERTICAL piece, and one 36 units
    // wide gives 36 / 24 = 1.5 for a HORIZONTAL one. NONE leaves the scale as it is.
    if (m_ScalingType == eScalingType::VERTICAL) scale.z *= (topRight.z - bottomRight.z) / DEFAULT_HEIGHT;
    if (m_ScalingType == eScalingType::HORIZONTAL) scale.x *= (topRight.x - topLeft.x) / DEFAULT_WIDTH;
    transform()->setLocalScale(scale);
}

void GarbageZonePiece::SwapZoneTexture(std::shared_ptr<Engine::Texture> texture) {
    if (m_DuplicateMaterial) m_DuplicateMaterial->SetTexture("_RampTex", std::move(texture));
}

void GarbageZonePiece::CleanUp() {
    // The source goes back only if the renderer still draws with the duplicate; a different
    // material set in the meantime is left in place.
    if (Engine::MeshRenderer* renderer = m_Renderer.get();
        renderer != nullptr && renderer->sharedMaterial() == m_DuplicateMaterial)
        renderer->setSharedMaterial(m_SourceMaterial);
    m_DuplicateMaterial.reset();
    m_SourceMaterial.reset();
}

void GarbageZonePiece::DescribeFields(Engine::FieldTable<GarbageZonePiece>& fields) {
    fields.Field("m_Corner", &GarbageZonePiece::m_Corner);
    fields.Field("m_ScalingType", &GarbageZonePiece::m_ScalingType);
    fields.Field("m_Renderer", &GarbageZonePiece::m_Renderer);
}

}  // namespace Tamsel::Racing
