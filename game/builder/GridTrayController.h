// The owner of the builder's piece tray: opens a tray by type, switches
// trays with a slide out and in, switches themes, remembers where each tray
// was scrolled, slides the tray away while a grid object is held and keeps
// the new-item badges in step with the recent new items.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrayTabPanel.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class BenchmarkModeContext;
class BuilderModeContext;
class GarbageTray;
class GridObject;
class GridPainterEvent;

class GridTrayController : public Engine::Behaviour, public IGridObjectTouchBehaviour {
public:
    using eGridTrayType = GridTray::eGridTrayType;
    using eTrayTheme = ThemeTray::eTrayTheme;
    static constexpr float NEW_ITEMS_SEEN_CHECK_DURATION_INTERVAL = 1.0f;
    static constexpr std::string_view NEW_PIECE_VOICE_OVER = "NEW_PIECE_IN_THE_TRAY_RANDOM";
    static constexpr float NEW_PIECE_VOICE_OVER_REPEAT = 0.5f;

    GridTrayController();
    ~GridTrayController() override;

    Tamsel::Event<eGridTrayType, eGridTrayType> OnTraySwitch;  // old, new
    Tamsel::Event<> OnTrayOpen;
    Tamsel::Event<eGridTrayType, bool> OnTrayClose;  // type, snap
    Tamsel::Event<> BeforeSwitchTray;
    Tamsel::Event<> OnSwitchTrayDone;
    Tamsel::Event<> BeforeTrayRefreshed;
    Tamsel::Event<> OnTrayRefreshed;

    // Set-up and tear-down.
    /// The parts a scene sets, for a tray built in code.
    void SetParts(GridTray* gridTray, TrayTabPanel* trayTabPanel, GridTrayDataGenerator* generator,
                  GarbageTray* garbageTray);
    /// Sets the tray up for the context that owns it: the builder's or, in
    /// the device benchmark's scene, the benchmark's (the other null).
    void Initialize(BuilderModeContext* builderModeContext, BenchmarkModeContext* benchmarkModeContext = nullptr);
    void Update() override;
    void CleanUp();

    // Opening and switching.
    /// Opens the current theme's tray of the type; nothing without a
    /// context, when it is shown already or when the theme has no such tray.
    void OpenTray(eGridTrayType trayType, bool snap, bool usePreviousIndex);
    void OpenTray(TrayData& trayData, bool snap, bool trayTabSwitch = false);
    void ShowTray(TrayData& trayData, bool snap);
    void HideTray(bool snap);
    void ShowDefaultTrays(bool snap, eGridTrayType defaultTrayType);
    void DisableAllTrays(bool snap);
    void OpenToPreviousTrayType(bool snap) { OpenTray(m_PreviousTrayType, snap, true); }
    void RefreshTray();
    eGridTrayType GetTrayType() const;
    TrayData* GetTrayData(eGridTrayType trayType) const;
    std::shared_ptr<TrayData> GetAllTrayData(eGridTrayType trayType) const;
    void SetTrayData(TrayData* trayData);
    /// A negative index counts from the end of the tray's ids (-1 is the last).
    void SetLastItemIndex(eGridTrayType trayType, int index);
    void NotifyTraySwitch(eGridTrayType oldType, eGridTrayType newType) { OnTraySwitch.Invoke(oldType, newType); }
    void NotifyHideTray(eGridTrayType trayType, bool snap) { OnTrayClose.Invoke(trayType, snap); }

    // Themes.
    void SwitchTheme(eTrayTheme theme, bool useCallback);
    eTrayTheme CurrentTheme() const { return m_CurrentTheme; }
    /// The themes from DINO on whose mapping lists the scene-node name of one of the objects.
    std::vector<eTrayTheme> GetThemesUsed(const std::vector<GridObject*>& gridObjects) const;

    // Collapsing.
    void EnableCollapseTrayBehaviour();
    void DisableCollapseTrayBehaviour();
    void TryUncollapseTray();
    void CollapseTray();
    void UncollapseTray();
    void ForceUncollapseTray();

    // IGridObjectTouchBehaviour.
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::NONE; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "GridTrayController"; }

    // New items.
    void SetupNewItemsIconOnTrayTabs();
    void TryAddToNewItemSeenList();
    void SetVisibleNewItemsToSeen();
    /// Whether the new item has been on screen since the last switch.
    bool IsInNewItemsSeenList(std::string_view itemId) const;

    GridTray* GetGridTray() const { return m_GridTray.get(); }
    GridTrayDataGenerator* GetGridTrayDataGenerator() const { return m_GridTrayDataGenerator.get(); }
    TrayTabPanel* GetTrayTabPanel() const { return m_TrayTabPanel.get(); }
    GarbageTray* GetGarbageTray() const { return m_GarbageTray.get(); }
    BuilderModeContext* GetBuilderModeContext() const { return m_BuilderModeContext; }
    eGridTrayType PreviousTrayType() const { return m_PreviousTrayType; }
    int PreviousTrayItemIndex() const { return m_PreviousTrayItemIndex; }
    bool IsCollapseBehaviourEnabled() const { return m_CollapseBehaviourEnabled; }

    static void DescribeFields(Engine::FieldTable<GridTrayController>& f);

private:
    void SwitchTray(TrayData& trayData, bool snap);
    void SwitchTrayOnHideComplete(bool isHidden, EliteUIPanel* panel);
    void OnThemeChangedTrayHidden(eGridTrayType trayType, bool snap);
    void OnGridObjectSelected(GridObject* gridObject);
    void WaitForGarbageTrayAnimationBeforeUncollapsing(bool isHidden, EliteUIPanel* panel);
    void OnPaintingStateChanged(GridPainterEvent& gameEvent);
    void OnGridTrayAnimationComplete(bool isHidden, EliteUIPanel* panel);
    void OnTimerDone();
    EliteUIPanel* GarbagePanel() const;
    void TryScrollToRecentUnlockItem();

    Engine::Ref<GridTray> m_GridTray;
    Engine::Ref<TrayTabPanel> m_TrayTabPanel;
    Engine::Ref<GridTrayDataGenerator> m_GridTrayDataGenerator;
    Engine::Ref<GarbageTray> m_GarbageTray;
    BuilderModeContext* m_BuilderModeContext = nullptr;
    BenchmarkModeContext* m_BenchmarkModeContext = nullptr;
    eGridTrayType m_PreviousTrayType = eGridTrayType::NONE;
    int m_PreviousTrayItemIndex = -1;
    TrayData* m_NextTrayData = nullptr;
    eTrayTheme m_CurrentTheme = eTrayTheme::DEFAULT;
    Tamsel::Utilities::Timer m_NewItemsSeenTimer{NEW_ITEMS_SEEN_CHECK_DURATION_INTERVAL};
    std::vector<std::string> m_NewItemsSeenList;  // ids of new items that have been on screen
    std::optional<std::set<std::string, std::less<>>> m_PreviousTrayItemIds;
    bool m_CollapseBehaviourEnabled = false;
    Engine::Ref<Engine::Camera> m_AddedTouchCamera;  // the interface camera this tray gave the touch manager
};

}  // namespace Tamsel::Racing
