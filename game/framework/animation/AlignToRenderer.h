// Places its node on a side or corner of a renderer's world bounds (read as
// if the renderer's node were not turned), plus an offset that grows and
// shrinks with the node's scale relative to its scale at creation. Aligns at
// start when asked and at each Realign; it does not follow the renderer.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Renderer;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class AlignToRenderer : public Engine::Behaviour {
public:
#define AlignToRenderer_ePosition_LIST(X) \
    X(CENTRE, 0)                          \
    X(TOP, 1)                             \
    X(BOTTOM, 2)                          \
    X(LEFT, 3)                            \
    X(RIGHT, 4)                           \
    X(UPPER_LEFT, 5)                      \
    X(UPPER_RIGHT, 6)                     \
    X(LOWER_LEFT, 7)                      \
    X(LOWER_RIGHT, 8)
    ENGINE_NESTED_ENUM(ePosition, int, AlignToRenderer_ePosition_LIST)

    bool m_AlignOnStart = false;                // realign once at start
    Engine::Ref<Engine::Renderer> m_Reference;  // the renderer whose bounds are used
    ePosition m_Anchor = ePosition::CENTRE;     // which point of the bounds
    Engine::Vector3 m_HardOffset;               // offset at the scale of creation

    /// Moves the node to the anchor point of the reference's bounds.
    void Realign();
    /// Stores the offset, then realigns.
    void SetHardOffset(Engine::Vector3 newHardOffset);

    Engine::Vector3 Position() const { return m_Position; }
    Engine::Vector3 InitialScale() const { return m_InitialScale; }

    static void DescribeFields(Engine::FieldTable<AlignToRenderer>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Vector3 m_Position;      // the anchor point found by the last Realign
    Engine::Vector3 m_InitialScale;  // the node's world scale at creation
};

}  // namespace Tamsel::Racing
