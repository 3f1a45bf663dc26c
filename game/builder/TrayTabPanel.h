// The tabs above the piece tray, as one panel: it forwards a tab press to
// the tray controller, marks the selected tab, tints the tray background
// for the open tray type and switches the tabs' icons to the theme.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/builder/GridTray.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrayTab.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class GridTrayController;

class TrayTabPanel : public EliteUIPanel {
public:
    using eGridTrayType = GridTray::eGridTrayType;

    /// The tray background's tint per tray type: the red channel indexes its colour ramp.
    static Engine::Color GetCurrentTrayColor(eGridTrayType trayType);

    void Initialize() override;
    void CleanUp();
    /// Deselects the selected tab, then selects the first tab of the type (none: no tab selected).
    void SetSelectedTab(eGridTrayType trayType);
    void RefreshTrayVisual(eGridTrayType trayType) { TrySetTrayColor(trayType); }
    void TrySetTrayColor(eGridTrayType trayType);
    TrayTab* GetTrayTab(eGridTrayType trayType) const;
    Engine::Transform* GetTrayTabButtonIconTransform(eGridTrayType trayType) const;
    void UpdateTabIconVisualsToTheme(ThemeTray::eTrayTheme theme);

    GridTrayController* GetGridTrayController() const { return m_GridTrayController; }
    void SetGridTrayController(GridTrayController* controller) { m_GridTrayController = controller; }
    TrayTab* SelectedTrayTab() const { return m_SelectedTrayTab.get(); }
    const std::vector<Engine::Ref<TrayTab>>& TrayTabs() const { return m_TrayTabs; }
    const std::vector<Engine::Ref<Sprites::TamselSprite>>& TrayColorRampSprites() const { return m_TrayBGSprites; }
    /// Another sprite that takes the tray's colour ramp (once).
    void AddTrayColorRampSprite(Sprites::TamselSprite* sprite);
    /// The parts a scene sets, for a panel built in code.
    void SetParts(std::vector<Engine::Ref<TrayTab>> tabs, std::vector<Engine::Ref<Sprites::TamselSprite>> sprites);

    static void DescribeFields(Engine::FieldTable<TrayTabPanel>& f);

private:
    void OnTabTrigger(TrayTab* tab);

    std::vector<Engine::Ref<TrayTab>> m_TrayTabs;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_TrayBGSprites;
    GridTrayController* m_GridTrayController = nullptr;
    Engine::Ref<TrayTab> m_SelectedTrayTab;
    bool m_TabsInitialized = false;
};

}  // namespace Tamsel::Racing
