// A piece inside another grid object: each of its two anchor sets is either
// internal (joined to the object's middle piece) or external (joined to the
// neighbouring pieces). It keeps the ids of the paths it joined internally,
// so that removing it from the grid undoes only its external connections.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

class GrindingTrackPieceComponent : public TRTrackPieceComponent {
public:
    static constexpr float INTERNAL_STITCH_DISTANCE = 0.1f;

    /// The connecting anchors of the first external set (start, then end); none when both are internal.
    const std::vector<Engine::Ref<ConnectingAnchor>>* ExternalConnectingAnchors() const;
    /// The track anchors of the internal sets, start first (gathered on first read).
    const std::vector<Engine::Ref<TrackAnchor>>& InternalTrackAnchors();
    bool IsConnected() const { return !m_InternalConnectingPathIDs.empty(); }
    bool IsConnectedToFinish() const { return false; }
    const std::vector<std::string>& InternalConnectingPathIDs() const { return m_InternalConnectingPathIDs; }
    void InitializeWithFinishLineProps(bool value) { m_InitializeWithFinishLineProps = value; }

    /// Joins each internal set's connecting anchors to the middle anchors
    /// standing within 0.1 of them, recording the middle paths' ids.
    void StitchInternalConnectingAnchors(const std::vector<TrackAnchor*>& middleAnchors);
    void UnStitchInternalTrackAnchors();
    /// Removes the connections whose ids are (or are not) internal ones.
    void UnStitchTrackAnchors(bool removeInternal);
    void UnStitchExternalTrackAnchors();
    void RestoreOriginalStartAnchors();
    void RestoreOriginalEndAnchors();
    /// Lends the external sets to the middle piece, or takes them back.
    void SetSubstitutedAnchors(TrackPieceComponent* middlePiece);
    void RemoveSubstitutedAnchors(TrackPieceComponent* middlePiece);

    /// Only the external connections go: the internal ones survive a removal.
    void RemoveAllTrackPathsFromTrackPiece() override;
    /// Sets not authored are taken from the generated lanes: the anchors at
    /// the lanes' starts form the start set, the others the end set.
    void OnLanesGenerated() override;
    const std::vector<Engine::Ref<ConnectingAnchor>>& StartConnectingAnchors() const {
        return m_StartConnectingAnchors;
    }
    const std::vector<Engine::Ref<ConnectingAnchor>>& EndConnectingAnchors() const { return m_EndConnectingAnchors; }
    bool StartAnchorsAreInternal() const { return m_StartAnchorsAreInternal; }
    bool EndAnchorsAreInternal() const { return m_EndAnchorsAreInternal; }

    void SetAnchorSets(std::vector<Engine::Ref<ConnectingAnchor>> startConnecting,
                       std::vector<Engine::Ref<TrackAnchor>> startTrack, bool startInternal,
                       std::vector<Engine::Ref<ConnectingAnchor>> endConnecting,
                       std::vector<Engine::Ref<TrackAnchor>> endTrack, bool endInternal);

    static void DescribeFields(Engine::FieldTable<GrindingTrackPieceComponent>& fields);

private:
    void StitchSet(const std::vector<Engine::Ref<ConnectingAnchor>>& connecting,
                   const std::vector<TrackAnchor*>& middleAnchors);
    bool HasExternalSet() const { return !m_StartAnchorsAreInternal || !m_EndAnchorsAreInternal; }

    std::vector<Engine::Ref<ConnectingAnchor>> m_StartConnectingAnchors;
    std::vector<Engine::Ref<TrackAnchor>> m_StartTrackAnchors;
    bool m_StartAnchorsAreInternal = false;
    std::vector<Engine::Ref<ConnectingAnchor>> m_EndConnectingAnchors;
    std::vector<Engine::Ref<TrackAnchor>> m_EndTrackAnchors;
    bool m_EndAnchorsAreInternal = false;
    std::vector<Engine::Ref<TrackAnchor>> m_InternalTrackAnchors;
    std::vector<std::string> m_InternalConnectingPathIDs;
    bool m_InitializeWithFinishLineProps = false;
};

}  // namespace Tamsel::Racing
