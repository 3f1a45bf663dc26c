/*
 * Keeps one default skin for the process and turns the colour pairs in a skin's styles into small
 * background textures. The DescribeFields tables tie text keys to the members of states, styles
 * and skins; the texture has no key, since OnAfterDeserialize derives it from the fill and edge
 * colours. Default() fills a shared cache on first use, and an application reset empties it, so
 * the next call loads again.
 */
#include "engine/gui/GUISkin.h"

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

struct GUISkinCache {
    std::shared_ptr<GUISkin> defaultSkin;
};

// The initializer of s_Hooked registers the reset hook once, at the first call. The hook drops
// only the cache's reference to the skin; copies of the shared_ptr held elsewhere keep it alive.
GUISkinCache& GUISkinStatics() {
    static GUISkinCache s_Cache;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.GUISkin", [] { GUISkinStatics() = GUISkinCache{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Cache;
}

// A 3 x 3 image: the edge colour around one pixel of fill, drawn in nine
// slices with a border of 1, so the edge stays one pixel wide.
std::shared_ptr<Texture2D> MakeGUIBackground(Color fill, Color edge, const std::string& name) {
    auto texture = std::make_shared<Texture2D>(3, 3, TextureFormat::RGBA32, false);
    texture->setName(name);
    texture->setHideFlags(HideFlags::HideAndDontSave);
    // Point filtering keeps the edge from blending into the fill when the image is stretched.
    texture->setFilterMode(FilterMode::Point);
    texture->setWrapMode(TextureWrapMode::Clamp);
    std::vector<Color> pixels(9, edge);
    // Index 4 is row 1 * 3 + column 1, the centre; the other eight pixels keep the edge colour.
    pixels[4] = fill;
    texture->SetPixels(pixels);
    texture->Apply(false);
    return texture;
}

}  // namespace

void GUIStyleState::DescribeFields(FieldTable<GUIStyleState>& f) {
    f.Field("textColor", &GUIStyleState::textColor);
    f.Field("backgroundFill", &GUIStyleState::backgroundFill);
    f.Field("backgroundEdge", &GUIStyleState::backgroundEdge);
}

void GUIStyle::DescribeFields(FieldTable<GUIStyle>& f) {
    f.Field("name", &GUIStyle::name);
    f.Field("normal", &GUIStyle::normal);
    f.Field("hover", &GUIStyle::hover);
    f.Field("active", &GUIStyle::active);
    f.Field("focused", &GUIStyle::focused);
    f.Field("onNormal", &GUIStyle::onNormal);
    f.Field("onHover", &GUIStyle::onHover);
    f.Field("onActive", &GUIStyle::onActive);
    f.Field("onFocused", &GUIStyle::onFocused);
    f.Field("border", &GUIStyle::border);
    f.Field("margin", &GUIStyle::margin);
    f.Field("padding", &GUIStyle::padding);
    f.Field("fontSize", &GUIStyle::fontSize);
    f.Field("fontStyle", &GUIStyle::fontStyle);
    f.Field("alignment", &GUIStyle::alignment);
    f.Field("wordWrap", &GUIStyle::wordWrap);
    f.Field("richText", &GUIStyle::richText);
    f.Field("clipping", &GUIStyle::clipping);
    f.Field("contentOffset", &GUIStyle::contentOffset);
    f.Field("fixedWidth", &GUIStyle::fixedWidth);
    f.Field("fixedHeight", &GUIStyle::fixedHeight);
    f.Field("stretchWidth", &GUIStyle::stretchWidth);
    f.Field("stretchHeight", &GUIStyle::stretchHeight);
}

// OnAfterDeserialize lists the same sixteen styles by hand; a style added only here would get no
// image from its colours.
void GUISkin::DescribeFields(FieldTable<GUISkin>& f) {
    f.Field("font", &GUISkin::font);
    f.Field("boldFont", &GUISkin::boldFont);
    f.Field("italicFont", &GUISkin::italicFont);
    f.Field("boldItalicFont", &GUISkin::boldItalicFont);
    f.Field("defaultFontSize", &GUISkin::defaultFontSize);
    f.Field("box", &GUISkin::box);
    f.Field("button", &GUISkin::button);
    f.Field("toggle", &GUISkin::toggle);
    f.Field("label", &GUISkin::label);
    f.Field("textField", &GUISkin::textField);
    f.Field("textArea", &GUISkin::textArea);
    f.Field("window", &GUISkin::window);
    f.Field("horizontalSlider", &GUISkin::horizontalSlider);
    f.Field("horizontalSliderThumb", &GUISkin::horizontalSliderThumb);
    f.Field("verticalSlider", &GUISkin::verticalSlider);
    f.Field("verticalSliderThumb", &GUISkin::verticalSliderThumb);
    f.Field("horizontalScrollbar", &GUISkin::horizontalScrollbar);
    f.Field("horizontalScrollbarThumb", &GUISkin::horizontalScrollbarThumb);
    f.Field("verticalScrollbar", &GUISkin::verticalScrollbar);
    f.Field("verticalScrollbarThumb", &GUISkin::verticalScrollbarThumb);
    f.Field("scrollView", &GUISkin::scrollView);
}

// Rebuilds the images from the colours and can run again on the same skin. Clearing the list first
// keeps images of earlier colours from being matched.
void GUISkin::OnAfterDeserialize() {
    m_Backgrounds.clear();
    GUIStyle* styles[] = {&box,
                          &button,
                          &toggle,
                          &label,
                          &textField,
                          &textArea,
                          &window,
                          &horizontalSlider,
                          &horizontalSliderThumb,
                          &verticalSlider,
                          &verticalSliderThumb,
                          &horizontalScrollbar,
                          &horizontalScrollbarThumb,
                          &verticalScrollbar,
                          &verticalScrollbarThumb,
                          &scrollView};
    for (GUIStyle* style : styles) {
        GUIStyleState* states[] = {&style->normal,   &style->hover,   &style->active,   &style->focused,
                                   &style->onNormal, &style->onHover, &style->onActive, &style->onFocused};
        for (GUIStyleState* state : states) {
            // The check after the search makes an image only for a state without one, so an old
            // image would survive if it were not dropped here. A state whose two alphas are 0
            // stays empty, and DrawBackground then uses the normal state's image.
            state->background.reset();
            if (state->backgroundFill.a <= 0.0f && state->backgroundEdge.a <= 0.0f) continue;
            // States of one look share one image.
            for (const auto& made : m_Backgrounds) {
                // Pixels 4 and 0 hold fill and edge, as MakeGUIBackground set them. The state's
                // colours are converted to Color32 first, so float colours that convert to equal
                // values share an image.
                const Color32 centre = made->PixelData()[4];
                const Color32 corner = made->PixelData()[0];
                if (centre == Color32(state->backgroundFill) && corner == Color32(state->backgroundEdge)) {
                    state->background = made;
                    break;
                }
            }
            if (!state->background) {
                state->background = MakeGUIBackground(state->backgroundFill, state->backgroundEdge,
                                                      "GUISkin background " + std::to_string(m_Backgrounds.size()));
                m_Backgrounds.push_back(state->background);
            }
        }
    }
}

// The result refers to the cache slot itself: after a reset it reads null until the next call.
// Copy the shared_ptr to hold on to a skin.
const std::shared_ptr<GUISkin>& GUISkin::Default() {
    GUISkinCache& cache = GUISkinStatics();
    if (!cache.defaultSkin) {
        cache.defaultSkin = Content::LoadAsset<GUISkin>(kDefaultSkinPath);
        // The substitute is cached like a loaded skin, so a failed load is logged once and not
        // tried again before a reset.
        if (!cache.defaultSkin) {
            Debug::LogError("GUI: the skin 'GUI/DefaultSkin' could not be loaded; plain styles are used.");
            cache.defaultSkin = DataAsset::CreateInstance<GUISkin>();
            // A state's text colour starts as black; these three styles get white for their normal
            // state.
            for (GUIStyle* style : {&cache.defaultSkin->label, &cache.defaultSkin->button, &cache.defaultSkin->box})
                style->normal.textColor = Color::white;
        }
    }
    return cache.defaultSkin;
}

}  // namespace Engine
