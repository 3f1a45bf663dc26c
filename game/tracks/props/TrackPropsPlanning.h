// What the track props decide without touching scene objects: which pieces of
// the race path carry props after a validation, and how one spawner's fill
// proceeds (pooled props first, then one load and an instance per anchor left),
// with a generation per fill so late completions of an earlier fill are dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Tamsel::Racing {

/// The pieces carrying props: every second piece of the race path from the start piece.
class TrackPropsPathPlan {
public:
    struct Changes {
        std::vector<int> m_Removed;  // pieces that left the path: their props go to the pool
        std::vector<int> m_Kept;     // pieces that keep their props (their animations re-bind)
        std::vector<int> m_Spawned;  // pieces that get props now
    };

    /// `path` holds piece ids in race order, the start piece first; `canSpawn` tells whether a
    /// piece has a props component whose props are not loaded.
    Changes Refresh(const std::vector<int>& path, const std::function<bool(int)>& canSpawn);
    void Clear();
    const std::vector<int>& PiecesWithProps() const { return m_TrackPiecesWithProps; }

private:
    std::vector<int> m_TrackPiecesWithProps;
    std::vector<int> m_Checklist;
};

/// One spawner's fill of its anchors.
class TrackPropsFill {
public:
    /// A new fill of `anchorCount` anchors, of which the pool served the first `pooled`.
    /// Returns the fill's generation, which its completions must carry.
    uint32_t Begin(int anchorCount, int pooled);
    /// The anchors the pool left empty: [SpawnStartIndex, anchor count).
    int SpawnStartIndex() const { return m_SpawnStartIndex; }
    int AnchorCount() const { return m_AnchorCount; }
    bool NeedsInstances() const { return m_Active && m_SpawnStartIndex < m_AnchorCount; }

    /// An instance arrived: the anchor it goes to, or -1 when it is stale (another fill, a fill
    /// that was released, or every anchor already served) and must be destroyed.
    int TakeAnchor(uint32_t generation);
    /// Every anchor has its prop.
    bool IsComplete() const { return m_Active && m_NextAnchor >= m_AnchorCount; }
    /// The spawner went back to the pool or was cleaned up: later instances are stale.
    void Release();
    uint32_t Generation() const { return m_Generation; }

private:
    uint32_t m_Generation = 0;
    bool m_Active = false;
    int m_AnchorCount = 0;
    int m_SpawnStartIndex = 0;
    int m_NextAnchor = 0;
};

}  // namespace Tamsel::Racing
