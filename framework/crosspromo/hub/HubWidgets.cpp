/*
 * Four independent widgets that change an image's alpha or a rectangle's edges and size in the
 * hub's popups. One animates frame by frame once started; the others act at start or when a popup
 * asks. They share no state, and the objects they change come from references listed in
 * DescribeFields. A missing reference makes a call do nothing to that object instead of failing.
 */
#include "framework/crosspromo/hub/HubWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::CrossPromo {

namespace {

/// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx. The two bytes C3 A9 of one accented letter count
    // once, since only the first is not of that form.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Has to read the colour before a fade changes it, since this is what OnDisable puts back.
void UIImageAlpha::Awake() {
    if (Engine::Image* image = m_Image.get()) m_SavedColor = image->color();
}

// Ends a running fade and restores the colour, so an image disabled halfway does not come back
// half clear.
void UIImageAlpha::OnDisable() {
    m_Fading = false;
    if (Engine::Image* image = m_Image.get()) image->setColor(m_SavedColor);
}

// Takes the image's present colour and sets its alpha to 0. A second call during a fade starts
// again from clear with the clock at 0.
void UIImageAlpha::StartFadeIn() {
    Engine::Image* image = m_Image.get();
    if (image == nullptr) return;
    m_FadeColor = image->color();
    m_FadeColor.a = 0.0f;
    image->setColor(m_FadeColor);
    m_Clock = 0.0f;
    m_Fading = true;
}

void UIImageAlpha::Update() {
    if (!m_Fading) return;
    Engine::Image* image = m_Image.get();
    // The image may be gone in the middle of a fade; the fade then ends, so later frames return at
    // the first test.
    if (image == nullptr) {
        m_Fading = false;
        return;
    }
    m_Clock += Engine::Time::deltaTime() * ClockRate;
    // Each frame closes this share of the gap to opaque: alpha 0.5 with step 0.2 becomes 0.6. The
    // share grows with the sine, and the clamp keeps a negative sine from making the image clearer
    // again.
    const float step = std::clamp(std::sin(m_Clock), 0.0f, 1.0f);
    m_FadeColor.a = std::min(1.0f, m_FadeColor.a + (1.0f - m_FadeColor.a) * step);
    // A hair short of opaque is opaque: the sum only nears 1.
    if (m_FadeColor.a >= 0.999f) m_FadeColor.a = 1.0f;
    image->setColor(m_FadeColor);
    if (m_FadeColor.a >= 1.0f) m_Fading = false;
}

void UIImageAlpha::DescribeFields(Engine::FieldTable<UIImageAlpha>& f) { f.Field("m_Image", &UIImageAlpha::m_Image); }

// Adds to the present height, so calls add up: two calls with -50 take away 100.
void UIContentContainer::AdjustPanelHeight(float offset) {
    if (Engine::RectTransform* panel = m_Panel.get()) panel->sizeDelta.y += offset;
}

// Works on the blurb's height, just as for the panel, and also adds up over calls.
void UIContentContainer::AdjustBlurbPosition(float offset) {
    if (Engine::RectTransform* blurb = m_Blurb.get()) blurb->sizeDelta.y += offset;
}

void UIContentContainer::DescribeFields(Engine::FieldTable<UIContentContainer>& f) {
    f.Field("m_Panel", &UIContentContainer::m_Panel);
    f.Field("m_Blurb", &UIContentContainer::m_Blurb);
}

// Remembers the left edge as laid out, before any text has moved it.
void UILocalizedAdText::Awake() {
    if (Tamsel::UI::TUIImage* fill = m_Fill.get())
        if (Engine::RectTransform* rect = fill->rectTransform()) m_InitialLeft = rect->offsetMin().x;
}

void UILocalizedAdText::UpdateAdText() {
    Tamsel::UI::TUIText* text = m_Text.get();
    Tamsel::UI::TUIImage* fill = m_Fill.get();
    if (text == nullptr || fill == nullptr) return;
    Engine::RectTransform* rect = fill->rectTransform();
    if (rect == nullptr) return;
    // Measured from the remembered edge and not from the present one, so repeated updates do not
    // add up. An edge at -20 with a label of 10 characters goes to -20 - 10 * 6 = -80.
    const float left = m_InitialLeft - static_cast<float>(CharacterCount(text->text())) * UnitsPerCharacter;
    rect->setOffsetMin(Engine::Vector2(left, rect->offsetMin().y));
}

void UILocalizedAdText::DescribeFields(Engine::FieldTable<UILocalizedAdText>& f) {
    f.Field("m_Text", &UILocalizedAdText::m_Text);
    f.Field("m_Fill", &UILocalizedAdText::m_Fill);
}

void UIResizeScrollRect::Start() {
    Engine::Transform* parent = transform()->parent();
    Engine::RectTransform* scroll = m_ScrollRect.get();
    // Counts the parent's children once, at start, with this object among them. A scroll area that
    // is alone keeps its laid-out bottom, and children added later change nothing.
    if (parent == nullptr || scroll == nullptr || parent->childCount() < 2) return;
    scroll->setOffsetMin(Engine::Vector2(scroll->offsetMin().x, ShortenedBottom));
}

void UIResizeScrollRect::DescribeFields(Engine::FieldTable<UIResizeScrollRect>& f) {
    f.Field("m_ScrollRect", &UIResizeScrollRect::m_ScrollRect);
}

}  // namespace Tamsel::CrossPromo
