/*
 * Draws a panel over the validated-time service, with two read-outs and two buttons that act on
 * it. OnGUI and a host's call to DrawIn take the same path: look up the service, open an area if
 * one is given, lay out the panel and close the area. The service is fetched afresh in each pass
 * and not kept, while the two styles are made on first use and reused.
 */
#include "game/debug/ValidatedTimeServiceDebugGUI.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

namespace {

// Changes a copy, so the skin's style stays as it was. The font size is a share of the screen
// height rounded to whole pixels: at 1080, a ratio of 0.035 gives 37.8, so 38.
Engine::GUIStyle NewDayPanelStyle(const Engine::GUIStyle& from, float heightRatio) {
    Engine::GUIStyle style = from;
    style.fontSize = Engine::Mathf::RoundToInt(static_cast<float>(Engine::Screen::height()) * heightRatio);
    style.wordWrap = true;
    style.fontStyle = Engine::FontStyle::Bold;
    style.richText = true;
    style.normal.textColor = Engine::Color::white;
    return style;
}

}  // namespace

ValidatedTimeService* ValidatedTimeServiceDebugGUI::GetValidatedTimeService() {
    return RacingServices::Get<ValidatedTimeService>();
}

std::string ValidatedTimeServiceDebugGUI::FormatDateTime(const Platform::DateTime& dateTime) {
    // The year keeps its last two digits and the hour is not padded, so a morning time reads
    // 7:08:09.
    return Tamsel::Format("{0:D2}/{1:D2}/{2:D2} {3}:{4:D2}:{5:D2}", dateTime.Month(), dateTime.Day(),
                          dateTime.Year() % 100, dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

std::string ValidatedTimeServiceDebugGUI::FormatTimeSpan(const Platform::TimeSpan& span) {
    const std::int64_t ticks = span.Ticks();
    // The sign is dropped here and written once in front; otherwise each remainder of a negative
    // span would carry its own minus. Fractions of a second are cut, not rounded: 93784.9 s
    // becomes 93784, shown as 01.02:03:04, and half a second in the past shows as -00.00:00:00.
    const std::int64_t seconds = std::llabs(ticks) / Platform::TimeSpan::TICKS_PER_SECOND;
    const std::int64_t days = seconds / 86400;
    return Tamsel::Format("{0}{1:D2}.{2:D2}:{3:D2}:{4:D2}", ticks < 0 ? "-" : "", days, (seconds / 3600) % 24,
                          (seconds / 60) % 60, seconds % 60);
}

const Engine::GUIStyle& ValidatedTimeServiceDebugGUI::BoxGuiStyle() {
    // Kept after the first call, so the font size stays that of the screen height at that time.
    if (!m_BoxGuiStyle) m_BoxGuiStyle = NewDayPanelStyle(Engine::GUI::skin().box, 0.05f);
    return *m_BoxGuiStyle;
}

const Engine::GUIStyle& ValidatedTimeServiceDebugGUI::ButtonGuiStyle() {
    if (!m_ButtonGuiStyle) m_ButtonGuiStyle = NewDayPanelStyle(Engine::GUI::skin().button, 0.035f);
    return *m_ButtonGuiStyle;
}

void ValidatedTimeServiceDebugGUI::OnGUI() { DrawIn(m_Area); }

void ValidatedTimeServiceDebugGUI::DrawIn(const Engine::Rect& area) {
    ValidatedTimeService* service = GetValidatedTimeService();
    if (service == nullptr) return;
    // Held in one flag so that BeginArea and EndArea stay paired; a zero or negative width or
    // height skips both.
    const bool inArea = area.width > 0.0f && area.height > 0.0f;
    if (inArea) Engine::GUILayout::BeginArea(area);
    DrawPanel(*service);
    if (inArea) Engine::GUILayout::EndArea();
}

void ValidatedTimeServiceDebugGUI::DrawPanel(ValidatedTimeService& service) {
    // Given to the two boxes only, so they take up the spare room and the buttons do not ask for
    // it.
    const Engine::GUILayoutOptions expand = {Engine::GUILayout::ExpandWidth(true),
                                             Engine::GUILayout::ExpandHeight(true)};
    Engine::GUILayout::Box("LastNewDateTime: " + FormatDateTime(service.LastNewDayTime()), BoxGuiStyle(), expand);
    Engine::GUILayout::Box("TimeUntilNextNewDay: " + FormatTimeSpan(service.GetTimeLeftUntilNewDay()), BoxGuiStyle(),
                           expand);
    // The caption is built before the click is handled, so a flipped state shows from the next
    // pass on.
    if (Engine::GUILayout::Button(std::string("IsAutoUpdating: ") + (service.IsAutoUpdating() ? "True" : "False"),
                                  ButtonGuiStyle()))
        service.SetIsAutoUpdating(!service.IsAutoUpdating());
    if (Engine::GUILayout::Button(std::string("ManualUpdate"), ButtonGuiStyle())) service.UpdateNewDayStatus(true);
}

void ValidatedTimeServiceDebugGUI::DescribeFields(Engine::FieldTable<ValidatedTimeServiceDebugGUI>& fields) {
    fields.Field("m_Area", &ValidatedTimeServiceDebugGUI::m_Area);
}

}  // namespace Tamsel::Racing
