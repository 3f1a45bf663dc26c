// The new-day clock panel of development builds: the validated-time
// service's last new day and the time left until the next, its auto-update
// switch and a manual new-day check, laid out top to bottom in the GUI pass.
// Nothing is drawn while the service is not in the racing services.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/gui/GUIStyle.h"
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

    void OnGUI() override;

    /// The skin's box style at 5 % of the screen height (word-wrapped, bold, rich, white).
    const Engine::GUIStyle& BoxGuiStyle();
    /// The skin's button style at 3.5 % of the screen height, likewise.
    const Engine::GUIStyle& ButtonGuiStyle();

    static void DescribeFields(Engine::FieldTable<ValidatedTimeServiceDebugGUI>& fields);

private:
    std::optional<Engine::GUIStyle> m_BoxGuiStyle;
    std::optional<Engine::GUIStyle> m_ButtonGuiStyle;
};

}  // namespace Tamsel::Racing
