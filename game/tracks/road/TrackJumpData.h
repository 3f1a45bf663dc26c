// How a ramp piece throws a car: the shortest and longest jump in tiles (the
// longest grows when the scene allows longer jumps), which ends of the piece
// launch, and whether the car flips, with extra turns, on the way.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// A piece's jump settings, in tiles.
class TrackJumpData {
public:
    /// Tiles added to the longest jump when the scene's jump extension is on.
    static constexpr int JUMP_EXTENSION_VALUE = 2;

    TrackJumpData() = default;
    TrackJumpData(int minJump, int maxJump, int maxJumpWithExtension)
        : m_MinJump(minJump), m_MaxJump(maxJump), m_MaxJumpWithExtension(maxJumpWithExtension) {}

    int MinJump() const { return m_MinJump; }
    int MaxJump() const { return m_MaxJump; }
    int MaxJumpWithExtension() const { return m_MaxJumpWithExtension; }
    bool StartIsJumpAnchor() const { return m_StartIsJumpAnchor; }
    bool EndIsJumpAnchor() const { return m_EndIsJumpAnchor; }
    bool ForceFlipOnJump() const { return m_ForceFlipOnJump; }
    bool HasCustomStuntInput() const { return m_CustomStuntInput; }
    bool ClampEndOfPath() const { return m_ClampEndOfPath; }
    bool IsConstantJump() const { return m_MinJump != 0 && m_MinJump == m_MaxJump; }
    bool IsJump() const { return m_MinJump >= 1 || m_MaxJump > 0; }
    /// The extra loops when the stunt input is custom, else three NaNs.
    Engine::Vector3 ForceFlipExtraLoops() const;
    /// Overwrites the range (catapults at run time); the extension is kept.
    void SetJumpDistances(int minJump, int maxJump) {
        m_MinJump = minJump;
        m_MaxJump = maxJump;
    }
    void SetJumpAnchorSides(bool startIsJumpAnchor, bool endIsJumpAnchor) {
        m_StartIsJumpAnchor = startIsJumpAnchor;
        m_EndIsJumpAnchor = endIsJumpAnchor;
    }
    /// Applies the scene's constant-jump and jump-extension settings.
    void Initialize(bool forceConstantJump, bool toggleJumpExtension);

    static void DescribeFields(Engine::FieldTable<TrackJumpData>& f);

private:
    int m_MinJump = 0;                // tiles: the shortest jump; 0 with m_MaxJump 0: the piece is no jump
    int m_MaxJump = 0;                // tiles: the longest jump; equal to m_MinJump (not 0): a jump of constant length
    bool m_ForceFlipOnJump = false;   // the car flips on this jump
    bool m_CustomStuntInput = false;  // the stunt uses m_ForceFlipExtraLoops
    Engine::Vector3 m_ForceFlipExtraLoops;  // extra loops (whole turns) about x, y and z for the stunt
    bool m_ClampEndOfPath = false;          // read by the car's move along the piece's path
    bool m_StartIsJumpAnchor = false;       // the start anchors are jump anchors
    bool m_EndIsJumpAnchor = true;          // the end anchors are jump anchors
    /// Tiles: the longest jump once the scene's jump extension is applied (Initialize); the range
    /// set at run time (SetJumpDistances) leaves it as it was.
    int m_MaxJumpWithExtension = 0;
};

}  // namespace Tamsel::Racing
