// The colours a keyframed sequence animates on a text: ApplyColor gives
// them to the first of a language swapper, a text with shadows or a fitted
// text that is set (only the alphas with m_AlphaOnly). The challenge zone's
// comeback panel and the race result badge call it every frame while their
// sequences play.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class LocalizedTextShadows;
class UnsupportedLanguagesSwapper;

class LocalizedTextTimeline : public Engine::Behaviour {
public:
    Engine::Ref<UI::Components::Text::BoundedText> m_LocalizedText;
    Engine::Ref<LocalizedTextShadows> m_LocalizedTextShadow;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LanguageSwapper;
    bool m_AlphaOnly = false;                             // only the alphas change
    Engine::Color m_TextColor{1.0f, 1.0f, 1.0f, 1.0f};    // animated
    Engine::Color m_ShadowColor{0.0f, 0.0f, 0.0f, 1.0f};  // animated

    void ApplyColor();

    static void DescribeFields(Engine::FieldTable<LocalizedTextTimeline>& f);
};

}  // namespace Tamsel::Racing
