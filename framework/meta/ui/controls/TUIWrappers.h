// The engine's drop-down, masks, scroll view and layout element, and an
// image for a slider's handle, under the styled UI package's names, so the
// package's screens and searches (the auto-scroller finds its TUIScrollRect)
// name their own types. The drop-down also reads its current option's text.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "framework/meta/ui/controls/ITUIElement.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::UI {

class TUIDropdown : public Engine::Dropdown, public Interfaces::ITUIElement {
public:
    /// The text of the option at the current value; empty without options.
    std::string CurrentSelection() const;

    static void DescribeFields(Engine::FieldTable<TUIDropdown>&) {}
};

class TUIMask : public Engine::Mask, public Interfaces::ITUIElement {
public:
    static void DescribeFields(Engine::FieldTable<TUIMask>&) {}
};

class TUIRectMask2D : public Engine::RectMask2D, public Interfaces::ITUIElement {
public:
    static void DescribeFields(Engine::FieldTable<TUIRectMask2D>&) {}
};

class TUIScrollRect : public Engine::ScrollRect, public Interfaces::ITUIElement {
public:
    static void DescribeFields(Engine::FieldTable<TUIScrollRect>&) {}
};

class TUILayoutElement : public Engine::LayoutElement, public Interfaces::ITUIElement {
public:
    static void DescribeFields(Engine::FieldTable<TUILayoutElement>&) {}
};

class TUISliderHandle : public TUIImage, public Interfaces::ITUIElement {
public:
    static void DescribeFields(Engine::FieldTable<TUISliderHandle>&) {}
};

/// A build flag of the package: nothing sets it.
struct BuildInfo {
    static inline bool IsTamselGames = false;
};

}  // namespace Tamsel::UI
