/*
 * Moves the node to a chosen point of a renderer's world bounds plus a scaled offset. Awake
 * records the world scale that later offsets are measured against. Start and SetHardOffset both
 * lead to Realign, which does the whole computation and keeps the anchor point, without the
 * offset, in m_Position.
 */
#include "game/framework/animation/AlignToRenderer.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void AlignToRenderer::DescribeFields(Engine::FieldTable<AlignToRenderer>& f) {
    f.Field("m_AlignOnStart", &AlignToRenderer::m_AlignOnStart);
    f.Field("m_Reference", &AlignToRenderer::m_Reference);
    f.Field("m_Anchor", &AlignToRenderer::m_Anchor);
    f.Field("m_HardOffset", &AlignToRenderer::m_HardOffset);
}

void AlignToRenderer::Awake() { m_InitialScale = transform()->lossyScale(); }

void AlignToRenderer::Start() {
    if (m_AlignOnStart) Realign();
}

void AlignToRenderer::SetHardOffset(Vector3 newHardOffset) {
    m_HardOffset = newHardOffset;
    Realign();
}

void AlignToRenderer::Realign() {
    Engine::Renderer* reference = m_Reference.get();
    if (!reference) return;

    // The bounds are read with the reference unturned, so that they hug it.
    Engine::Transform* referenceTransform = reference->transform();
    const Engine::Quaternion savedRotation = referenceTransform->rotation();
    referenceTransform->setRotation(Engine::Quaternion());
    const Engine::Bounds bounds = reference->bounds();
    // Put back before this node is moved: if it sits below the reference, its world position has
    // to be converted under the real rotation.
    referenceTransform->setRotation(savedRotation);

    const Vector3 c = bounds.center;
    const Vector3 e = bounds.extents;
    // Axes the anchor does not name stay at the centre: TOP with centre y 2 and extent 1 gives y 3
    // and leaves x and z.
    m_Position = c;
    switch (m_Anchor) {
        case ePosition::TOP:
            m_Position.y = c.y + e.y;
            break;
        case ePosition::BOTTOM:
            m_Position.y = c.y - e.y;
            break;
        case ePosition::LEFT:
            m_Position.x = c.x - e.x;
            break;
        case ePosition::RIGHT:
            m_Position.x = c.x + e.x;
            break;
        case ePosition::UPPER_LEFT:
            m_Position = Vector3(c.x - e.x, c.y + e.y, c.z);
            break;
        case ePosition::UPPER_RIGHT:
            m_Position = Vector3(c.x + e.x, c.y + e.y, c.z);
            break;
        case ePosition::LOWER_LEFT:
            m_Position = Vector3(c.x - e.x, c.y - e.y, c.z);
            break;
        case ePosition::LOWER_RIGHT:
            m_Position = Vector3(c.x + e.x, c.y - e.y, c.z);
            break;
        case ePosition::CENTRE:
            break;
    }

    const Vector3 scale = transform()->lossyScale();
    // A recorded scale of practically zero is useless as a divisor, so the current scale becomes
    // the baseline and the offset applies unscaled this time.
    if (m_InitialScale.sqrMagnitude() < 9.99999944e-11f) m_InitialScale = scale;
    // An axis whose scale at creation was 0 keeps the offset as it is.
    auto ratio = [](float now, float initial) { return initial != 0.0f ? now / initial : 1.0f; };
    // Created at scale 2 and now at 3, an x offset of 4 becomes 3 / 2 * 4 = 6.
    const Vector3 offset(ratio(scale.x, m_InitialScale.x) * m_HardOffset.x,
                         ratio(scale.y, m_InitialScale.y) * m_HardOffset.y,
                         ratio(scale.z, m_InitialScale.z) * m_HardOffset.z);
    transform()->setPosition(m_Position + offset);
}

}  // namespace Tamsel::Racing
