// The dashboard's frame-time readout: the last frame's duration in
// milliseconds and the rate it stands for, over an optional background.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class FPSDisplay : public Engine::Behaviour {
public:
    Engine::Image* FPSBackground() const { return _fpsBackground.get(); }
    Engine::Text* FPSText() const { return _fpsText.get(); }

    /// "16.7ms 60fps" for a sixtieth of a second; a frame of no length (or a
    /// negative one) reads "--" for the rate instead of an infinite one.
    static std::string FormatReadout(float frameSeconds);

    void Update() override;

    static void DescribeFields(Engine::FieldTable<FPSDisplay>& f);

private:
    Engine::Ref<Engine::Image> _fpsBackground;
    Engine::Ref<Engine::Text> _fpsText;
};

}  // namespace Tamsel::Debugging::Dashboard
