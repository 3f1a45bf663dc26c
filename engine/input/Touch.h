// One finger on the screen as the input reports it for a frame: its id,
// where it is (pixels, origin bottom left), how far it moved since the
// previous frame, the time since its last change, the tap count and the
// phase of its life (began, moved, stationary, ended, cancelled).
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {

#define ENGINE_TOUCH_PHASES(X) X(Began, 0) X(Moved, 1) X(Stationary, 2) X(Ended, 3) X(Canceled, 4)

enum class TouchPhase : int {
#define ENGINE_TOUCH_PHASE_ENUM(name, value) name = value,
    ENGINE_TOUCH_PHASES(ENGINE_TOUCH_PHASE_ENUM)
#undef ENGINE_TOUCH_PHASE_ENUM
};

/// The phase's name ("Began"); "" for a value out of range.
std::string_view ToString(TouchPhase phase);
/// The phase of a name (as ToString writes it) or of its number.
std::optional<TouchPhase> ParseTouchPhase(std::string_view text);

struct Touch {
    int fingerId = 0;        // stable while the finger stays down
    Vector2 position;        // screen pixels, origin bottom left
    Vector2 rawPosition;     // the position as reported, before any filtering
    Vector2 deltaPosition;   // movement since the previous frame
    float deltaTime = 0.0f;  // seconds since this finger's previous change
    int tapCount = 1;        // taps in quick succession at this place
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
