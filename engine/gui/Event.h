// The GUI event of the current pass, as OnGUI code reads it through
// `Event::current()`: Layout while the automatic layout measures, then the
// pass that draws and interacts, whose type is the frame's pointer or key
// event (MouseDown, MouseUp, MouseDrag, KeyDown) or Repaint when there was
// none. Controls draw in that pass whatever its type.
#pragma once

#include <cstdint>

#include "engine/gui/GUIEnums.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Event {
public:
    EventType type() const { return m_Type; }
    void setType(EventType type) { m_Type = type; }
    /// The pointer in the current group's coordinates (GUI pixels, top left).
    Vector2 mousePosition() const;
    /// The pointer's movement since the last GUI frame, in GUI pixels.
    Vector2 delta() const { return m_Delta; }
    int button() const { return m_Button; }
    int clickCount() const { return m_ClickCount; }
    KeyCode keyCode() const { return m_KeyCode; }
    /// The character typed with this key event (0 for none).
    char32_t character() const { return m_Character; }
    bool shift() const { return m_Shift; }
    bool control() const { return m_Control; }
    bool isMouse() const;
    bool isKey() const { return m_Type == EventType::KeyDown || m_Type == EventType::KeyUp; }

    /// Marks the event as used: controls after this one see Used.
    void Use() { m_Type = EventType::Used; }

    /// The event of the running GUI pass (a Repaint event outside one).
    static Event& current();

    /// Engine use: fills the event of a pass.
    void Set(EventType type, Vector2 guiPointer, Vector2 delta, KeyCode key, char32_t character, bool shift,
             bool control);

private:
    EventType m_Type = EventType::Repaint;
    Vector2 m_Pointer;  // GUI space, before the group offsets
    Vector2 m_Delta;
    int m_Button = 0;
    int m_ClickCount = 0;
    KeyCode m_KeyCode = KeyCode::None;
    char32_t m_Character = 0;
    bool m_Shift = false;
    bool m_Control = false;
};

}  // namespace Engine
