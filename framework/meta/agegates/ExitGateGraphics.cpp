/*
 * Writes the exit gate's title into four text objects and puts a picture, with its opacity, on the
 * image of a shirt graphic. Both classes hold references that come from described fields or from
 * setters. The writing methods test each target first, so a title with one text unset still
 * updates the other three.
 */
#include "framework/meta/agegates/ExitGateGraphics.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::AgeGates {

void ExitGateTitleText::DescribeFields(Engine::FieldTable<ExitGateTitleText>& f) {
    f.Field("_firstPartText", &ExitGateTitleText::_firstPartText);
    f.Field("_appName", &ExitGateTitleText::_appName);
    f.Field("_middlePart", &ExitGateTitleText::_middlePart);
    f.Field("_endPart", &ExitGateTitleText::_endPart);
}

void ExitGateTitleText::SetTexts(Engine::Text* firstPart, Engine::Text* appName, Engine::Text* middlePart,
                                 Engine::Text* endPart) {
    _firstPartText = Engine::Ref<Engine::Text>(firstPart);
    _appName = Engine::Ref<Engine::Text>(appName);
    _middlePart = Engine::Ref<Engine::Text>(middlePart);
    _endPart = Engine::Ref<Engine::Text>(endPart);
}

void ExitGateTitleText::SetText(std::string_view firstPart, std::string_view appName, std::string_view middlePart,
                                std::string_view endPart) {
    if (Engine::Text* text = _appName.get()) text->setText(std::string(appName));
    if (Engine::Text* text = _endPart.get()) text->setText(std::string(endPart));
    if (Engine::Text* text = _firstPartText.get()) {
        std::string first(firstPart);
        // The search goes on behind the inserted name, so a name that itself contains the marker
        // is not expanded again and the loop ends. With "Leave [APP_NAME]?" and "Chess", the
        // marker is found at 6, its 10 characters become 5, and the next search starts at 11.
        for (std::size_t at = first.find(AppNameMarker); at != std::string::npos;
             at = first.find(AppNameMarker, at + appName.size()))
            first.replace(at, AppNameMarker.size(), appName);
        text->setText(std::move(first));
    }
    if (Engine::Text* text = _middlePart.get()) text->setText(std::string(middlePart));
}

UI::TUIImage* ExitGateShirtGraphic::TargetImage() const { return _targetImage.get(); }

void ExitGateShirtGraphic::SetTargetImage(UI::TUIImage* image) { _targetImage = Engine::Ref<UI::TUIImage>(image); }

void ExitGateShirtGraphic::DescribeFields(Engine::FieldTable<ExitGateShirtGraphic>& f) {
    f.Field("_targetImage", &ExitGateShirtGraphic::_targetImage);
}

void ExitGateShirtGraphic::SetSprite(const std::shared_ptr<Engine::Texture2D>& texture) {
    UI::TUIImage* image = _targetImage.get();
    if (image == nullptr) return;
    image->SetTexture(texture);
    // This undoes an earlier SetAlpha, so a button that was faded shows its new picture at full
    // strength.
    SetAlpha(1.0f);
}

void ExitGateShirtGraphic::SetAlpha(float alpha) {
    UI::TUIImage* image = _targetImage.get();
    if (image == nullptr) return;
    // The colour is read back first so that only the alpha changes and the image keeps its tint.
    Engine::Color color = image->color();
    color.a = alpha;
    image->setColor(color);
}

}  // namespace Tamsel::AgeGates
