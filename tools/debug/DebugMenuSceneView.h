// The debug menu's screen (development builds): its buttons and their debug
// canvas show exactly while the screen is open, so they hide while it opens,
// closes or lies under another screen (the challenge log's dialog). A
// release build has no menu: once open, the screen sends the player home.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class DebugMenuButtons;

class DebugMenuSceneView : public Flow::View {
public:
    static constexpr std::string_view VIEW_KEY = "DEBUG_MENU_SCENE";

    DebugMenuButtons* Buttons() const { return m_DebugMenuButtons.get(); }

    void Update() override;

    static void DescribeFields(Engine::FieldTable<DebugMenuSceneView>& f);

private:
    Engine::Ref<DebugMenuButtons> m_DebugMenuButtons;
    bool m_SentHome = false;  // a release build left the screen
};

}  // namespace Tamsel::Racing
