// What the last GUI frame drew, control by control, and test input that
// presses controls through the same path as the pointer and keys: each press
// and release becomes a pointer event of the GUI's input queue, so a click
// takes a GUI frame for the press and one for the release.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GUIEnums.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// One control of a GUI frame.
struct GUIControlRecord {
    eGUIControlKind kind = eGUIControlKind::Label;
    Rect rect;             // screen pixels from the top left, after the GUI matrix
    std::string text;      // the label, title or field text
    std::string value;     // the control's value as text: "True"/"False", a number, the selection, the field text
    std::uint32_t id = 0;  // the control's id (0 for controls that take no input)
    /// Sliders: the screen points of the lowest and highest value.
    Vector2 trackStart;
    Vector2 trackEnd;
    float minValue = 0.0f;
    float maxValue = 0.0f;
};

class GUIRecording {
public:
    /// The controls of the last GUI frame, in drawing order.
    static const std::vector<GUIControlRecord>& Controls();
    /// The `occurrence`-th control with exactly this text, or null.
    static const GUIControlRecord* Find(std::string_view text, int occurrence = 0);
    static const GUIControlRecord* FindById(std::uint32_t id);
    /// The `occurrence`-th control of a kind, or null.
    static const GUIControlRecord* FindKind(eGUIControlKind kind, int occurrence = 0);
};

/// Input for tests, through the GUI's own input queue.
class GUITestInput {
public:
    /// Queues a press and a release at the centre of the control with the
    /// text (or the id); false when the last frame has no such control.
    static bool Click(std::string_view text, int occurrence = 0);
    static bool ClickId(std::uint32_t id);
    /// Queues a press and a release where the slider takes the value.
    static bool SetSlider(std::uint32_t id, float value);
    /// Clicks the field and types the text into it.
    static bool Type(std::uint32_t fieldId, std::string_view text);
    /// Raw pointer events, in GUI screen pixels from the top left.
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void TypeText(std::string_view text);
};

}  // namespace Engine
