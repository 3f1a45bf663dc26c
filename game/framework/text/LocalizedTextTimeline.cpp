/*
 * Passes animated colours on to a text whenever ApplyColor is called. Changing the colour fields
 * alone shows nothing until that call. One target at most gets the colours, even when several are
 * set.
 */
#include "game/framework/text/LocalizedTextTimeline.h"

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/framework/text/LocalizedTextShadows.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"

namespace Tamsel::Racing {

void LocalizedTextTimeline::DescribeFields(Engine::FieldTable<LocalizedTextTimeline>& f) {
    f.Field("m_LocalizedText", &LocalizedTextTimeline::m_LocalizedText);
    f.Field("m_LocalizedTextShadow", &LocalizedTextTimeline::m_LocalizedTextShadow);
    f.Field("m_LanguageSwapper", &LocalizedTextTimeline::m_LanguageSwapper);
    f.Field("m_AlphaOnly", &LocalizedTextTimeline::m_AlphaOnly);
    f.Field("m_TextColor", &LocalizedTextTimeline::m_TextColor);
    f.Field("m_ShadowColor", &LocalizedTextTimeline::m_ShadowColor);
}

void LocalizedTextTimeline::ApplyColor() {
    if (m_LanguageSwapper) {
        // The swapper is given the main colour alone; m_ShadowColor plays no part on this path.
        if (m_AlphaOnly)
            m_LanguageSwapper->SetTextAlpha(m_TextColor.a, false);
        else
            m_LanguageSwapper->SetTextColor(m_TextColor, false);
    } else if (m_LocalizedTextShadow) {
        if (m_AlphaOnly) {
            m_LocalizedTextShadow->SetMainAlpha(m_TextColor.a);
            // Only the shadow at index 0 follows the animation; further shadows keep the colours
            // they have.
            m_LocalizedTextShadow->SetShadowAlpha(0, m_ShadowColor.a);
        } else {
            m_LocalizedTextShadow->SetMainColor(m_TextColor);
            m_LocalizedTextShadow->SetShadowColor(0, m_ShadowColor);
        }
    } else if (m_LocalizedText) {
        Engine::Color color = m_TextColor;
        if (m_AlphaOnly) {
            // The text's own red, green and blue are kept and just the alpha is replaced: (0.2,
            // 0.4, 0.6, 1) with an animated alpha of 0.5 becomes (0.2, 0.4, 0.6, 0.5).
            color = m_LocalizedText->TextColor;
            color.a = m_TextColor.a;
        }
        m_LocalizedText->SetTextColor(color, false);
    }
}

}  // namespace Tamsel::Racing
