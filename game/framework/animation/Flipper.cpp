/*
 * Turns a node about the vertical axis between the angle recorded by Initialize and that angle
 * plus 180, then restores the world z order of its renderers. Initialize has to run before the
 * flips, since it records the base angle and collects the renderers. Flip turns the node,
 * UpdateRendererDepths works out the depths and ApplyDepthOnChildren writes them down the
 * hierarchy.
 */
#include "game/framework/animation/Flipper.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing {

namespace {

/// The same angle up to whole turns. The tolerance covers the rounding of
/// an angle that went through a rotation and back.
bool FlipperAnglesMatch(float a, float b) { return std::fabs(Engine::Mathf::DeltaAngle(a, b)) < 1.0e-3f; }

}  // namespace

void Flipper::Awake() {
    if (!m_InitializeOnAwake) return;
    Initialize();
    // Flip needs the angle and the renderers gathered by Initialize; with an empty renderer list
    // it does nothing.
    if (m_InitializeFlipped) Flip(m_InitialRotation + 180.0f);
}

float Flipper::VerticalAngle() const { return transform()->eulerAngles().y; }

bool Flipper::IsFlipped() const { return !FlipperAnglesMatch(VerticalAngle(), m_InitialRotation); }

void Flipper::Initialize() {
    m_InitialRotation = VerticalAngle();
    Refresh();
}

void Flipper::Refresh() {
    m_Renderers.clear();
    m_NewPositionDepth.clear();
    for (Engine::Renderer* renderer : GetComponentsInChildren<Engine::Renderer>(true)) {
        m_Renderers.emplace_back(renderer);
        m_NewPositionDepth[renderer->transform()] = 0.0f;
    }
    if (IsFlipped()) UpdateRendererDepths();
}

void Flipper::Flip(float rotation) {
    if (m_Renderers.empty() || FlipperAnglesMatch(VerticalAngle(), rotation)) return;
    const Engine::Vector3 euler = transform()->eulerAngles();
    transform()->setEulerAngles({euler.x, rotation, euler.z});
    UpdateRendererDepths();
}

void Flipper::FlipToReverse() { Flip(m_InitialRotation + 180.0f); }

void Flipper::FlipToOriginal() { Flip(m_InitialRotation); }

void Flipper::InitAndFlip() {
    Initialize();
    Flip(m_InitialRotation + 180.0f);
}

void Flipper::UpdateRendererDepths() {
    const float pivot = transform()->position().z;
    for (const Engine::Ref<Engine::Renderer>& renderer : m_Renderers) {
        if (!renderer) continue;
        // The half turn mirrored z about the pivot, and this mirrors it back: with the pivot at 5,
        // a renderer at 3 was turned to 7, and 2 * 5 - 7 gives 3. Every depth is read before
        // ApplyDepthOnChildren moves a node.
        m_NewPositionDepth[renderer->transform()] = 2.0f * pivot - renderer->transform()->position().z;
    }
    ApplyDepthOnChildren(transform());
}

void Flipper::ApplyDepthOnChildren(Engine::Transform* parent) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (auto it = m_NewPositionDepth.find(child); it != m_NewPositionDepth.end()) {
            Engine::Vector3 position = child->position();
            // A parent is placed before its children, because moving it carries them along; a
            // child with a stored depth then gets its own world z.
            position.z = it->second;
            child->setPosition(position);
        }
        ApplyDepthOnChildren(child);
    }
}

void Flipper::DescribeFields(Engine::FieldTable<Flipper>& f) {
    f.Field("m_InitializeOnAwake", &Flipper::m_InitializeOnAwake);
    f.Field("m_InitializeFlipped", &Flipper::m_InitializeFlipped);
}

}  // namespace Tamsel::Racing
