/*
 * Keeps the bookkeeping for props as plain ids and counters, in two independent parts. Refresh
 * compares a new path with the remembered pieces. Begin, TakeAnchor and Release track how far one
 * spawner's anchors are served.
 */
#include "game/tracks/props/TrackPropsPlanning.h"

#include <algorithm>
#include <unordered_set>

namespace Tamsel::Racing {

TrackPropsPathPlan::Changes TrackPropsPathPlan::Refresh(const std::vector<int>& path,
                                                        const std::function<bool(int)>& canSpawn) {
    Changes changes;
    std::unordered_set<int> onPath(path.begin(), path.end());
    auto offPath = [&onPath](int id) { return onPath.count(id) == 0; };
    for (int id : m_TrackPiecesWithProps) (offPath(id) ? changes.m_Removed : changes.m_Kept).push_back(id);
    m_TrackPiecesWithProps.erase(std::remove_if(m_TrackPiecesWithProps.begin(), m_TrackPiecesWithProps.end(), offPath),
                                 m_TrackPiecesWithProps.end());
    m_Checklist.erase(std::remove_if(m_Checklist.begin(), m_Checklist.end(), offPath), m_Checklist.end());

    // For the path 10, 11, 12, 13, 14 the candidates are 12 and 14. An id goes on the checklist
    // even when canSpawn refuses it, so it is not asked again until it has left the path.
    for (size_t i = 2; i < path.size(); i += 2) {
        int id = path[i];
        if (std::find(m_Checklist.begin(), m_Checklist.end(), id) != m_Checklist.end()) continue;
        if (canSpawn && canSpawn(id)) {
            changes.m_Spawned.push_back(id);
            m_TrackPiecesWithProps.push_back(id);
        }
        m_Checklist.push_back(id);
    }
    return changes;
}

void TrackPropsPathPlan::Clear() {
    m_TrackPiecesWithProps.clear();
    m_Checklist.clear();
}

uint32_t TrackPropsFill::Begin(int anchorCount, int pooled) {
    // A new number per fill makes instances of an earlier one fail the check in TakeAnchor,
    // although m_Active is true again.
    ++m_Generation;
    m_Active = true;
    m_AnchorCount = std::max(anchorCount, 0);
    // With 5 anchors and 2 pooled props, TakeAnchor hands out 2, 3 and 4, then -1.
    m_SpawnStartIndex = std::clamp(pooled, 0, m_AnchorCount);
    m_NextAnchor = m_SpawnStartIndex;
    return m_Generation;
}

int TrackPropsFill::TakeAnchor(uint32_t generation) {
    if (!m_Active || generation != m_Generation || m_NextAnchor >= m_AnchorCount) return -1;
    return m_NextAnchor++;
}

void TrackPropsFill::Release() {
    m_Active = false;
    ++m_Generation;
}

}  // namespace Tamsel::Racing
