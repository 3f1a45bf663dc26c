/*
 * Swaps a breakable between its whole and broken objects and fans each call out to its fragments,
 * skipping empty references. Initialize has to come before StartAnimation, because it gives the
 * fragments their data and ground, and again after CleanUp, which takes them away. ResetAnimation
 * keeps the data, so the breakable can break again straight after it.
 */
#include "game/tracks/hazards/BreakablePiecesController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

using Engine::Vector3;

// Call this while the fragments sit in their rest pose: each one captures its current local pose
// and parent here, and a later reset returns it to them. To undo a break, use ResetAnimation.
void BreakablePiecesController::Initialize() {
    m_IsBroken = false;
    AssignDatasToPieces();
    ToggleHiddenPieces(false);
}

void BreakablePiecesController::AssignDatasToPieces() {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->Initialize(m_Data, m_GroundAnchor.get());
}

// An object in both lists ends with the second loop's value: active while broken, inactive while
// whole.
void BreakablePiecesController::ToggleHiddenPieces(bool isHidden) {
    for (const auto& object : m_HiddenOnBreak)
        if (object) object->SetActive(!isHidden);
    for (const auto& object : m_ShowOnBreak)
        if (object) object->SetActive(isHidden);
}

void BreakablePiecesController::StartAnimation(Vector3 impactSourcePosition, Vector3 impactSourceForward,
                                               float forceRatio) {
    ToggleHiddenPieces(true);
    for (const auto& piece : m_BreakablePieces)
        if (piece)
            piece->StartBreakingAnimation(impactSourcePosition, impactSourceForward, forceRatio,
                                          m_ReparentTransform.get());
    m_IsBroken = true;
}

void BreakablePiecesController::ManualUpdate(float deltaTime) {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->ManualUpdate(deltaTime);
}

void BreakablePiecesController::ResetAnimation() {
    ToggleHiddenPieces(false);
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->ResetPiece();
    m_IsBroken = false;
}

// Also runs on destruction, so it may run twice or after a fragment has gone. The broken flag and
// the shown objects stay as they are until Initialize.
void BreakablePiecesController::CleanUp() {
    for (const auto& piece : m_BreakablePieces)
        if (piece) piece->CleanUp();
}

// The broken flag is left out because it is run-time state that Initialize sets.
void BreakablePiecesController::DescribeFields(Engine::FieldTable<BreakablePiecesController>& f) {
    f.Field("m_BreakablePieces", &BreakablePiecesController::m_BreakablePieces);
    f.Field("m_HiddenOnBreak", &BreakablePiecesController::m_HiddenOnBreak);
    f.Field("m_ShowOnBreak", &BreakablePiecesController::m_ShowOnBreak);
    f.Field("m_GroundAnchor", &BreakablePiecesController::m_GroundAnchor);
    f.Field("m_ReparentTransform", &BreakablePiecesController::m_ReparentTransform);
    f.Field("m_Data", &BreakablePiecesController::m_Data);
}

}  // namespace Tamsel::Racing
