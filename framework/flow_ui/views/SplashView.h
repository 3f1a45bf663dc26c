// The first screen of the app, which moves the flow on by itself.
// Stand-in: the video view (the videos package) that plays the maker's splash video.
// Once the flow has opened it, it stays for its display time, then moves the
// flow on with the action its "NEXT_ACTION" parameter names (the flow graph
// sets it on the view), logging the view it goes to. Its video player, when
// it has one, plays the splash clip as the main camera's background while
// it is open. Time counts only while
// the splash is the open view on top, so a popup over it holds it.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class VideoPlayer;
}

namespace Tamsel::Flow {

class SplashView : public View {
public:
    /// The view parameter that names the action the splash moves on with.
    static constexpr std::string_view NextActionParam = "NEXT_ACTION";
    /// The log tag of the splash.
    static constexpr std::string_view ScriptName = "SplashView";

    float m_DisplaySeconds = 3.0f;                   // seconds of unscaled time the splash shows once opened
    Engine::Ref<Engine::VideoPlayer> m_VideoPlayer;  // plays the splash clip (may be unset)

    void OnViewOpened() override;
    void OnViewClosed() override;
    void Update() override;

    /// Whether the splash has asked the flow to move on.
    bool HasMovedOn() const { return m_HasMovedOn; }

    static void DescribeFields(Engine::FieldTable<SplashView>& f);

private:
    void MoveOn();

    float m_ShownSeconds = 0.0f;
    bool m_IsShowing = false;
    bool m_HasMovedOn = false;
};

}  // namespace Tamsel::Flow
