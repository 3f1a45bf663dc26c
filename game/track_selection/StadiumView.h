// The stadium of the player's own tracks ("STADIUM", opened by
// "GO_TO_STADIUM"): a flow view that owns the stadium's state machine. It
// initialises the machine when it loads and starts it when it opens; every
// return to it rebuilds the cards. The world-track stadium derives from it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/ThemeTray.h"
#include "game/telemetry/StadiumTelemetry.h"

namespace Tamsel::Racing {

class RXLoadingScreen;
class StadiumContext;

class StadiumView : public Flow::View {
public:
    static constexpr std::string_view THEME_TO_OPEN_PARAMETER = "THEME_TO_OPEN";
    static constexpr std::string_view MAIN_MENU_VIEW = "RX_MAIN_MENU";
    static constexpr std::string_view CHALLENGE_SELECTION_VIEW = "CHALLENGE_SELECTION_SCENE";

    Engine::Ref<StadiumContext> m_StadiumContext;
    Engine::Ref<RXLoadingScreen> m_BuilderModeLoadingScreen;  // shown when a card opens the builder

    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void LoseFocus(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    StadiumContext* GetStadiumContext() const { return m_StadiumContext.get(); }
    RXLoadingScreen* BuilderModeLoadingScreen() const { return m_BuilderModeLoadingScreen.get(); }
    ThemeTray::eTrayTheme InitialTheme() const { return m_InitialTheme; }

    static void DescribeFields(Engine::FieldTable<StadiumView>& f);

protected:
    /// The screen's telemetry object.
    virtual void SetupTelemetry();

private:
    ThemeTray::eTrayTheme m_InitialTheme = ThemeTray::eTrayTheme::DEFAULT;
    std::unique_ptr<Events::StadiumTelemetry> m_StadiumTelemetry;  // the visit's report
};

}  // namespace Tamsel::Racing
