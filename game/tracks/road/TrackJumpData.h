#pragma once

#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

/// A piece's jump settings, in tiles.
class TrackJumpData {
public:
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
    int m_MinJump = 0;
    int m_MaxJump = 0;
    bool m_ForceFlipOnJump = false;
    bool m_CustomStuntInput = false;
    Engine::Vector3 m_ForceFlipExtraLoops;
    bool m_ClampEndOfPath = false;
    bool m_StartIsJumpAnchor = false;
    bool m_EndIsJumpAnchor = true;
    int m_MaxJumpWithExtension = 0;
};

}  // namespace Tamsel::Racing
