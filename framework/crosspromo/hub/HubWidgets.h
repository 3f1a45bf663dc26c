// The hub's small layout widgets: an image that fades in (UIImageAlpha), a
// content panel whose height and blurb the portrait popups adjust
// (UIContentContainer), the localized ad label whose coloured backing grows
// with its text (UILocalizedAdText), and a scroll area that shortens when
// its panel holds more than one child (UIResizeScrollRect).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {
class TUIImage;
class TUIText;
}  // namespace Tamsel::UI

namespace Tamsel::CrossPromo {

class UIImageAlpha : public Engine::Behaviour {
public:
    /// The fade clock runs at a third of real time; alpha follows its sine.
    static constexpr float ClockRate = 1.0f / 3.0f;

    /// From clear to the image's own colour.
    void StartFadeIn();
    bool IsFading() const { return m_Fading; }

    static void DescribeFields(Engine::FieldTable<UIImageAlpha>& f);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    Engine::Ref<Engine::Image> m_Image;

private:
    Engine::Color m_SavedColor;  // the image's colour when made; put back when disabled
    Engine::Color m_FadeColor;   // the colour being faded in
    float m_Clock = 0.0f;
    bool m_Fading = false;
};

class UIContentContainer : public Engine::Behaviour {
public:
    void AdjustPanelHeight(float offset);
    void AdjustBlurbPosition(float offset);

    static void DescribeFields(Engine::FieldTable<UIContentContainer>& f);

protected:
    Engine::Ref<Engine::RectTransform> m_Panel;
    Engine::Ref<Engine::RectTransform> m_Blurb;
};

class UILocalizedAdText : public Engine::Behaviour {
public:
    /// Canvas units of backing per character of the label (half a 12-unit glyph each side).
    static constexpr float UnitsPerCharacter = 12.0f * 0.5f;

    /// Widens the backing to the left by the label's length.
    void UpdateAdText();

    static void DescribeFields(Engine::FieldTable<UILocalizedAdText>& f);

protected:
    void Awake() override;

    Engine::Ref<Tamsel::UI::TUIText> m_Text;
    Engine::Ref<Tamsel::UI::TUIImage> m_Fill;

private:
    float m_InitialLeft = 0.0f;
};

class UIResizeScrollRect : public Engine::Behaviour {
public:
    /// The scroll area's bottom offset once its panel holds two children or more.
    static constexpr float ShortenedBottom = -275.0f;

    static void DescribeFields(Engine::FieldTable<UIResizeScrollRect>& f);

protected:
    void Start() override;

    Engine::Ref<Engine::RectTransform> m_ScrollRect;
};

}  // namespace Tamsel::CrossPromo
