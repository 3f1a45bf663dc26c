// What the path editor shows of a path: which groups of Bezier control points
// and which rotation entries are visible. Everything is visible until hidden.
#pragma once

#include <map>

namespace Tamsel::Gameplay::Tracks::Track {

class NormalData;

class TrackPathEditorProperties {
public:
    /// Control-point groups by index; absent until Initialize.
    std::map<int, bool>* BezierControlGroupsVisiblity() { return m_Initialized ? &m_Groups : nullptr; }
    /// Rotation entries by identity; absent until Initialize.
    std::map<const NormalData*, bool>* NormalsVisibility() { return m_Initialized ? &m_Normals : nullptr; }

    void Initialize() {
        m_Groups.clear();
        m_Normals.clear();
        m_Initialized = true;
    }
    bool IsBezierControlGroupVisible(int index) const { return Visible(m_Groups, index); }
    bool IsNormalVisible(const NormalData* normal) const { return Visible(m_Normals, normal); }

private:
    template <typename Key>
    static bool Visible(const std::map<Key, bool>& map, const Key& key) {
        auto it = map.find(key);
        return it == map.end() || it->second;
    }

    std::map<int, bool> m_Groups;
    std::map<const NormalData*, bool> m_Normals;
    bool m_Initialized = false;
};

}  // namespace Tamsel::Gameplay::Tracks::Track
