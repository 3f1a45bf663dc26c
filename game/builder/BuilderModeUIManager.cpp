#include "game/builder/BuilderModeUIManager.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

namespace {

void ShowPanel(EliteUIPanel* panel, bool show, bool snap) {
    if (panel == nullptr) return;
    if (show) {
        if (snap)
            panel->Show(0.0f, false, true);
        else
            panel->Show(false, true);
    } else {
        if (snap)
            panel->Hide(0.0f, false, true);
        else
            panel->Hide(false, true);
    }
}

}  // namespace

void BuilderModeUIManager::ShowDefaultUI(bool snap, int /*defaultTrayType*/) {
    ShowPanel(m_BackButtonPanel.get(), true, snap);
    ShowPanel(m_RaceButtonPanel.get(), true, snap);
    m_IsDefaultUIShown = true;
}

void BuilderModeUIManager::HideDefaultUI(bool snap) {
    ShowPanel(m_BackButtonPanel.get(), false, snap);
    ShowPanel(m_RaceButtonPanel.get(), false, snap);
    m_IsDefaultUIShown = false;
}

void BuilderModeUIManager::DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f) {
    f.Field("m_RaceButtonPanel", &BuilderModeUIManager::m_RaceButtonPanel);
    f.Field("m_BackButtonPanel", &BuilderModeUIManager::m_BackButtonPanel);
    f.Field("m_SkipButton", &BuilderModeUIManager::m_SkipButton);
    f.Field("m_SkipButtonPanel", &BuilderModeUIManager::m_SkipButtonPanel);
}

void FreePlayBuilderModeUIManager::DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f) {
    f.Field("m_RaceUnconnectedPanel", &FreePlayBuilderModeUIManager::m_RaceUnconnectedPanel);
}

}  // namespace Tamsel::Racing
