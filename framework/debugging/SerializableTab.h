// The base of every dashboard tab: its button position, kept in the save
// manager under "DetamselDashboard.Index." + its name, and whether it is
// loaded at start-up (the comma-separated names of the preference
// "TabsToPrewarm").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/debugging/IContent.h"

namespace Tamsel::Debugging::Dashboard {

class SerializableTab : public IContent {
public:
    static constexpr std::string_view PrewarmSaveKey = "TabsToPrewarm";
    static constexpr std::string_view TabIndexPrefix = "DetamselDashboard.Index.";

    bool DisplayInDashboard() const override { return true; }
    int TabIndex() const override { return _tabIndex; }
    /// Marks the tab dirty, so that the next Save writes the index.
    void SetTabIndex(int index) override;
    /// Reads the saved index (-1 when absent) while the save manager exists.
    void Load() override;
    /// Writes the index when it changed and the save manager exists.
    void Save() override;

    std::string TabIndexSaveKey() const { return std::string(TabIndexPrefix) + ContentName(); }

    /// Whether "TabsToPrewarm" lists this tab's name.
    bool GetPrewarmState() const;
    /// Adds this tab's name to "TabsToPrewarm" or takes it out; an empty list
    /// deletes the preference.
    void UpdatePrewarmState(bool enablePrewarm);

    /// The names a "TabsToPrewarm" value lists (empty entries left out).
    static std::vector<std::string> PrewarmNames();

private:
    int _tabIndex = -1;
    bool _isDirty = false;
};

}  // namespace Tamsel::Debugging::Dashboard
