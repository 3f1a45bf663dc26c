// The first screen of the app: a video view of the maker's splash clip,
// played on its own player as the main camera's background (fitted inside
// its view) while it is open. Once the flow has opened it, it stays for its
// display time, then moves the flow on with the action its "NEXT_ACTION"
// parameter names (the flow graph sets it on the view), logging the view it
// goes to. Time counts only while the splash is the open view on top, so a
// popup over it holds it; the clip's end does not move it on.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/device/videos/VideoView.h"

namespace Tamsel::Videos::Views {

class SplashVideoView : public VideoView {
public:
    /// The view parameter that names the action the splash moves on with.
    static constexpr std::string_view NextActionParam = "NEXT_ACTION";
    /// The log tag of the splash.
    static constexpr std::string_view ScriptName = "SplashView";

    float m_DisplaySeconds = 3.0f;  // seconds of unscaled time the splash shows once opened

    void OpenView(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void Update() override;

    /// Whether the splash has asked the flow to move on.
    bool HasMovedOn() const { return m_HasMovedOn; }

    static void DescribeFields(Engine::FieldTable<SplashVideoView>& f);

protected:
    /// The last picture stays until the display time is up.
    void OnVideoCompleted(Assets::VideoResource* resource) override;

private:
    void MoveOn();

    float m_ShownSeconds = 0.0f;
    bool m_IsShowing = false;
    bool m_HasMovedOn = false;
};

}  // namespace Tamsel::Videos::Views
