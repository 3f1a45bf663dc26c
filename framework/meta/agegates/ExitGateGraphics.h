// The exit gate's own pieces: its four-part title, with the app's name put in
// for every "[APP_NAME]" of the first part, and the t-shirt picture of a
// keypad button.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Text;
class Texture2D;
}  // namespace Engine

namespace Tamsel::UI {
class TUIImage;
}

namespace Tamsel::AgeGates {

class ExitGateTitleText : public Engine::Behaviour {
public:
    static constexpr std::string_view AppNameMarker = "[APP_NAME]";

    void SetText(std::string_view firstPart, std::string_view appName, std::string_view middlePart,
                 std::string_view endPart);

    /// For code that builds the title: its four texts.
    void SetTexts(Engine::Text* firstPart, Engine::Text* appName, Engine::Text* middlePart, Engine::Text* endPart);

    static void DescribeFields(Engine::FieldTable<ExitGateTitleText>& f);

private:
    Engine::Ref<Engine::Text> _firstPartText;
    Engine::Ref<Engine::Text> _appName;
    Engine::Ref<Engine::Text> _middlePart;
    Engine::Ref<Engine::Text> _endPart;
};

class ExitGateShirtGraphic : public Engine::Behaviour {
public:
    /// The picture on the image, fully opaque.
    void SetSprite(const std::shared_ptr<Engine::Texture2D>& texture);
    /// Changes only the opacity.
    void SetAlpha(float alpha);
    UI::TUIImage* TargetImage() const;
    void SetTargetImage(UI::TUIImage* image);

    static void DescribeFields(Engine::FieldTable<ExitGateShirtGraphic>& f);

private:
    Engine::Ref<UI::TUIImage> _targetImage;
};

}  // namespace Tamsel::AgeGates
