/*
 * Runs the row of tabs as one unit. Initialize sets up the tabs and subscribes to their presses; a
 * press then goes to the tray controller as a request to open that tab's tray type. A press itself
 * changes neither selection nor tint: SetSelectedTab and TrySetTrayColor do that when called from
 * outside. Lookups by tray type go through GetTrayTab, which returns null for a type that has no
 * tab.
 */
#include "game/builder/TrayTabPanel.h"

#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/GridTrayController.h"

namespace Tamsel::Racing {

// The colour is data for a ramp, not a visible tint: red holds a position from 0 to 255 scaled to
// 0..1, so CARS gives 200 / 255, about 0.78. Types outside the switch cases return early with
// alpha 0 as well.
Engine::Color TrayTabPanel::GetCurrentTrayColor(eGridTrayType trayType) {
    float red = -1.0f;
    switch (trayType) {
        case eGridTrayType::BASIC_GRID_OBJECTS:
            red = 55.0f;
            break;
        case eGridTrayType::EPIC_GRID_OBJECTS:
            red = 90.0f;
            break;
        case eGridTrayType::DECORATIONS:
            red = 125.0f;
            break;
        case eGridTrayType::TERRAINS:
            red = 160.0f;
            break;
        case eGridTrayType::CARS:
            red = 200.0f;
            break;
        default:
            return Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return Engine::Color(red / 255.0f, 0.0f, 0.0f, 1.0f);
}

void TrayTabPanel::SetParts(std::vector<Engine::Ref<TrayTab>> tabs,
                            std::vector<Engine::Ref<Sprites::TamselSprite>> sprites) {
    m_TrayTabs = std::move(tabs);
    m_TrayBGSprites = std::move(sprites);
}

// Null and already held sprites are ignored, so calling this again with the same sprite does not
// grow the list.
void TrayTabPanel::AddTrayColorRampSprite(Sprites::TamselSprite* sprite) {
    if (sprite == nullptr) return;
    for (const auto& held : m_TrayBGSprites)
        if (held.get() == sprite) return;
    m_TrayBGSprites.emplace_back(sprite);
}

void TrayTabPanel::Initialize() {
    // The flag keeps a repeated Initialize from setting up and subscribing to the tabs twice;
    // CleanUp clears it. The base class Initialize runs on every call.
    if (!m_TabsInitialized) {
        m_TabsInitialized = true;
        for (const auto& tab : m_TrayTabs) {
            if (TrayTab* t = tab.get()) {
                t->Initialize();
                t->OnTrayTabTrigger.Add({this, &TrayTabPanel::OnTabTrigger});
            }
        }
    }
    EliteUIPanel::Initialize();
}

void TrayTabPanel::CleanUp() {
    m_GridTrayController = nullptr;
    for (const auto& tab : m_TrayTabs)
        if (TrayTab* t = tab.get()) t->CleanUp();
    m_SelectedTrayTab = nullptr;
    m_TabsInitialized = false;
}

void TrayTabPanel::SetSelectedTab(eGridTrayType trayType) {
    // Deselecting comes first so that choosing the type that is already selected still ends with
    // its tab selected.
    if (TrayTab* selected = m_SelectedTrayTab.get()) selected->SetSelected(false);
    if (TrayTab* tab = GetTrayTab(trayType)) {
        tab->SetSelected(true);
        m_SelectedTrayTab = tab;
    }
}

void TrayTabPanel::TrySetTrayColor(eGridTrayType trayType) {
    const Engine::Color color = GetCurrentTrayColor(trayType);
    for (const auto& sprite : m_TrayBGSprites)
        if (Sprites::TamselSprite* s = sprite.get()) s->SetColor(color);
}

TrayTab* TrayTabPanel::GetTrayTab(eGridTrayType trayType) const {
    for (const auto& tab : m_TrayTabs)
        if (TrayTab* t = tab.get(); t != nullptr && t->TrayType() == trayType) return t;
    return nullptr;
}

Engine::Transform* TrayTabPanel::GetTrayTabButtonIconTransform(eGridTrayType trayType) const {
    const TrayTab* tab = GetTrayTab(trayType);
    return tab != nullptr ? tab->TrayButtonIconTransform() : nullptr;
}

void TrayTabPanel::UpdateTabIconVisualsToTheme(ThemeTray::eTrayTheme theme) {
    for (const auto& tab : m_TrayTabs)
        if (TrayTab* t = tab.get()) t->UpdateIconVisualsToTheme(theme);
}

void TrayTabPanel::OnTabTrigger(TrayTab* tab) {
    // Without a controller a press does nothing, so SetGridTrayController has to be called before
    // the tabs can open trays.
    if (m_GridTrayController == nullptr || tab == nullptr) return;
    m_GridTrayController->OpenTray(tab->TrayType(), false, false);
}

void TrayTabPanel::DescribeFields(Engine::FieldTable<TrayTabPanel>& f) {
    f.Field("m_TrayTabs", &TrayTabPanel::m_TrayTabs);
    f.Field("m_TrayBGSprites", &TrayTabPanel::m_TrayBGSprites);
}

}  // namespace Tamsel::Racing
