// The new-day clock panel of development builds: the validated-time
// service's last new day and the time left until the next, its auto-update
// switch and a manual new-day check, laid out top to bottom in the GUI pass.
// Nothing is drawn while the service is not in the racing services. The
// panel fills its area, the whole screen unless one is set (its boxes grow
// to the room they are given).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Racing {

class ValidatedTimeService;

class ValidatedTimeServiceDebugGUI : public Engine::Behaviour {
public:
    static constexpr std::string_view TIME_SPAN_STRING_FORMAT = "dd\\.hh\\:mm\\:ss";
    static constexpr std::string_view DATE_TIME_STRING_FORMAT = "MM/dd/yy H:mm:ss";

    /// The service from the racing services, or null.
    static ValidatedTimeService* GetValidatedTimeService();
    /// "MM/dd/yy H:mm:ss".
    static std::string FormatDateTime(const Platform::DateTime& dateTime);
    /// "dd.hh:mm:ss" (days, hours, minutes, seconds; a span in the past
    /// carries a leading "-").
    static std::string FormatTimeSpan(const Platform::TimeSpan& span);

    /// Draws the panel in its area (see SetArea).
    void OnGUI() override;
    /// Draws the panel in the area given (an empty one is the whole screen),
    /// for a host that draws it in its own pass.
    void DrawIn(const Engine::Rect& area);

    /// The screen rectangle (from the top left) the panel is laid out in; an
    /// empty one is the whole screen.
    void SetArea(const Engine::Rect& area) { m_Area = area; }
    const Engine::Rect& Area() const { return m_Area; }

    /// The skin's box style at 5 % of the screen height (word-wrapped, bold, rich, white).
    const Engine::GUIStyle& BoxGuiStyle();
    /// The skin's button style at 3.5 % of the screen height, likewise.
    const Engine::GUIStyle& ButtonGuiStyle();

    static void DescribeFields(Engine::FieldTable<ValidatedTimeServiceDebugGUI>& fields);

private:
    void DrawPanel(ValidatedTimeService& service);

    std::optional<Engine::GUIStyle> m_BoxGuiStyle;
    std::optional<Engine::GUIStyle> m_ButtonGuiStyle;
    Engine::Rect m_Area;
};

}  // namespace Tamsel::Racing
