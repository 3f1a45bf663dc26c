// A set of GUI styles, one per kind of control, and the fonts they draw
// with. The default skin is the document "GUI/DefaultSkin" under resources/;
// when it is missing or broken the built-in values of each style are used
// (logged), so the GUI still draws. Loading a skin makes the background
// images its styles describe (small hidden textures).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/gui/GUIStyle.h"

namespace Engine {

class GUISkin : public DataAsset {
public:
    static constexpr std::string_view kDefaultSkinPath = "GUI/DefaultSkin";

    /// Font files (TrueType) per font style.
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string italicFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    std::string boldItalicFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    /// The size of styles whose font size is 0.
    int defaultFontSize = 13;

    GUIStyle box{"box"};
    GUIStyle button{"button"};
    GUIStyle toggle{"toggle"};
    GUIStyle label{"label"};
    GUIStyle textField{"textfield"};
    GUIStyle textArea{"textarea"};
    GUIStyle window{"window"};
    GUIStyle horizontalSlider{"horizontalslider"};
    GUIStyle horizontalSliderThumb{"horizontalsliderthumb"};
    GUIStyle verticalSlider{"verticalslider"};
    GUIStyle verticalSliderThumb{"verticalsliderthumb"};
    GUIStyle horizontalScrollbar{"horizontalscrollbar"};
    GUIStyle horizontalScrollbarThumb{"horizontalscrollbarthumb"};
    GUIStyle verticalScrollbar{"verticalscrollbar"};
    GUIStyle verticalScrollbarThumb{"verticalscrollbarthumb"};
    GUIStyle scrollView{"scrollview"};

    /// Makes each state's background image from its fill and edge colours.
    void OnAfterDeserialize() override;

    /// The default skin, loaded on first use.
    static const std::shared_ptr<GUISkin>& Default();

    static void DescribeFields(FieldTable<GUISkin>& f);

private:
    std::vector<std::shared_ptr<Texture2D>> m_Backgrounds;  // the images the styles share, one per colour pair
};

}  // namespace Engine
