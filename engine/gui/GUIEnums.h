// The plain enumerations of the immediate-mode GUI: the kinds of GUI event,
// clipping and texture scaling, and the kinds of control the GUI records each
// frame (text anchors and font styles are the text layout's, shared). Each has
// the engine's name table, so the skin documents can name them.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"
#include "engine/text/TextEnums.h"

namespace Engine {

/// What the current GUI pass is about: Layout measures (nothing is drawn or
/// pressed), the others draw and interact; the interacting pass carries the
/// frame's input event, or Repaint when there was none.
// clang-format off
#define ENGINE_GUI_EVENT_TYPE(X)                                                                            \
    X(MouseDown, 0)                                                                                         \
    X(MouseUp, 1) X(MouseMove, 2) X(MouseDrag, 3) X(KeyDown, 4) X(KeyUp, 5) X(ScrollWheel, 6) X(Repaint, 7) \
        X(Layout, 8) X(Ignore, 11) X(Used, 12)
// clang-format on
ENGINE_ENUM(EventType, int, ENGINE_GUI_EVENT_TYPE)

/// Overflow lets text run past the rectangle; Clip cuts it at the padding.
#define ENGINE_TEXT_CLIPPING(X) X(Overflow, 0) X(Clip, 1)
ENGINE_ENUM(TextClipping, int, ENGINE_TEXT_CLIPPING)

#define ENGINE_SCALE_MODE(X) X(StretchToFill, 0) X(ScaleAndCrop, 1) X(ScaleToFit, 2)
ENGINE_ENUM(ScaleMode, int, ENGINE_SCALE_MODE)

/// The kinds of control a GUI frame records.
// clang-format off
#define ENGINE_GUI_CONTROL_KIND(X)                                                                           \
    X(Label)                                                                                                 \
    X(Box) X(Button) X(RepeatButton) X(Toggle) X(TextField) X(HorizontalSlider) X(VerticalSlider) X(Toolbar) \
        X(ToolbarButton) X(SelectionGrid) X(SelectionGridButton) X(ScrollView) X(Scrollbar) X(Window) X(Texture)
// clang-format on
ENGINE_ENUM(eGUIControlKind, int, ENGINE_GUI_CONTROL_KIND)

}  // namespace Engine
