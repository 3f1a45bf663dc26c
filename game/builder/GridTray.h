// The builder's sliding piece tray: the panel that shows one TrayData at a
// time in its scrolling list, remembers where each tray was scrolled, and
// slides away (collapses) while a grid object is held.
#pragma once

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::UI::Scrollers {
class ScrollTouchController;
}

namespace Tamsel::Racing {

class TrayData;
class GridTrayController;
class GridScrollItemController;

class GridTray : public EliteUIPanel {
public:
#define RACING_GRID_TRAY_TYPES(X) X(NONE) X(BASIC_GRID_OBJECTS) X(EPIC_GRID_OBJECTS) X(DECORATIONS) X(TERRAINS) X(CARS)
    ENGINE_NESTED_ENUM(eGridTrayType, int, RACING_GRID_TRAY_TYPES)

    GridTray();
    ~GridTray() override;

    /// Clears the collapsed flag before the first initialisation.
    void Initialize() override;
    /// Ties the list to its controller.
    void Setup(GridTrayController* controller);
    /// Ignored while showing; else slides in, rebuilds the list for the tray
    /// and snaps to the tray's remembered index.
    void Show(float duration, bool playSFX, bool triggerCallback) override;
    /// Slides out, stops the list's touches and remembers the scroll index.
    void Hide(float duration, bool playSFX, bool triggerCallback) override;
    using EliteUIPanel::Hide;
    using EliteUIPanel::Show;
    /// After a show the list takes touches again; after a hide that asked
    /// for it the tray is cleared.
    void OnAnimationComplete(bool isHidden, bool triggerCallback) override;
    virtual void CleanUp();
    /// Slides out keeping the tray and its index.
    virtual void Collapse();
    /// Slides back in when collapsed (the list is not rebuilt).
    virtual void Uncollapse();
    /// Clears the list and forgets the tray.
    virtual void ClearTray();

    /// The shown tray's remembered index becomes the list's selected index.
    void SaveLastKnownPosition();
    void SnapToLastKnownItemIndex();
    /// Rebuilds the list for the tray when one is set.
    void RefreshTray();

    TrayData* GetTrayData() const { return m_TrayData; }
    void SetTrayData(TrayData* trayData) { m_TrayData = trayData; }
    bool IsCollapsed() const { return m_IsCollapsed; }

    /// The list's selected item index (without a list, the one set last).
    int SelectedComponentIndex() const;
    void SetSelectedComponentIndex(int index) { m_SelectedComponentIndex = index; }
    GridScrollItemController* ScrollItemController() const { return m_ScrollItemController.get(); }
    /// The list and its touch surface, for a tray built in code.
    void SetList(GridScrollItemController* list, UI::Scrollers::ScrollTouchController* surface);
    /// Drops the fingers on the list's touch surface.
    void CancelScrollTouches();

    static void DescribeFields(Engine::FieldTable<GridTray>& f);

private:
    void SetSurfaceActive(bool active);

    Engine::Ref<GridScrollItemController> m_ScrollItemController;
    Engine::Ref<UI::Scrollers::ScrollTouchController> m_ScrollTouchController;
    TrayData* m_TrayData = nullptr;  // the tray shown; owned by the data generator or a mode
    GridTrayController* m_GridTrayController = nullptr;
    bool m_IsCollapsed = false;
    bool m_WasInitialized = false;
    int m_SelectedComponentIndex = -1;
};

}  // namespace Tamsel::Racing
