/*
 * Turns the object by handing one of its stored vectors, or a cross product of two, to the
 * matching axis setter of its transform.
 */
#include "tools/capture/VectorDebugger.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void VectorDebugger::ApplyForward() { transform()->setForward(m_Forward); }

void VectorDebugger::ApplyRight() { transform()->setRight(m_Right); }

void VectorDebugger::ApplyUp() { transform()->setUp(m_Up); }

// The order of the operands sets the sign: right (1,0,0) and up (0,1,0) give (0,0,1) here, and
// (0,0,-1) in CrossUpRight.
void VectorDebugger::CrossRightUp() { transform()->setForward(Engine::Vector3::Cross(m_Right, m_Up)); }

void VectorDebugger::CrossUpRight() { transform()->setForward(Engine::Vector3::Cross(m_Up, m_Right)); }

void VectorDebugger::DescribeFields(Engine::FieldTable<VectorDebugger>& f) {
    f.Field("m_Forward", &VectorDebugger::m_Forward);
    f.Field("m_Right", &VectorDebugger::m_Right);
    f.Field("m_Up", &VectorDebugger::m_Up);
}

}  // namespace Tamsel::Racing
