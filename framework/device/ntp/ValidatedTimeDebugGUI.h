// The validated clock's debug overlay: one box over the whole screen with
// the clock's text at its lower centre, green while the clock is trusted and
// red while it is not.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"

namespace Engine {
class GUIStyle;
}

namespace Tamsel::Ntp {

class ValidatedTimeDebugGUI : public Engine::Behaviour {
public:
    ValidatedTimeDebugGUI();
    ~ValidatedTimeDebugGUI() override;

    void OnGUI() override;

    /// The text the box shows now (the clock's text in its colour).
    static std::string BoxText();
    /// The box style, made once from the skin's box style.
    const Engine::GUIStyle& BoxStyle();

private:
    std::unique_ptr<Engine::GUIStyle> m_BoxStyle;
};

}  // namespace Tamsel::Ntp
