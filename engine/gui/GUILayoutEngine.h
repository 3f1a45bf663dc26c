// The automatic layout's tree for one behaviour's OnGUI: the layout pass
// records roots (the screen's top level, areas, windows), groups and
// controls with their sizes, then solves each root when it closes; the
// drawing pass walks the same tree in the same order and hands out the
// rectangles. Sizes are solved per axis: the minimum, maximum and stretch of
// every entry bottom-up, then positions top-down (widths first, so that
// wrapped texts know their width before their height is asked).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIStyle.h"

namespace Engine::GUIInternal {

/// The size rules given as options, per axis (0: width, 1: height).
struct LayoutOptions {
    std::optional<float> fixed[2];
    std::optional<float> min[2];
    std::optional<float> max[2];
    std::optional<float> stretch[2];

    static LayoutOptions From(GUILayoutOptions options);
    /// Applies the rules of an axis to measured sizes.
    void Apply(int axis, float& minSize, float& maxSize, float& stretchAmount) const;
};

class LayoutEntry {
public:
    virtual ~LayoutEntry() = default;

    float minSize[2] = {0.0f, 0.0f};
    float maxSize[2] = {0.0f, 0.0f};
    float stretch[2] = {0.0f, 0.0f};
    float marginBefore[2] = {0.0f, 0.0f};  // left, top
    float marginAfter[2] = {0.0f, 0.0f};   // right, bottom
    float position[2] = {0.0f, 0.0f};
    float size[2] = {0.0f, 0.0f};
    LayoutOptions options;
    /// Wrapped text: its height at a width.
    std::function<float(float)> heightForWidth;

    virtual bool IsGroup() const { return false; }
    /// Measures along an axis (children first).
    virtual void CalcSize(int axis);
    /// Places along an axis.
    virtual void SetPosition(int axis, float at, float length);
    Rect rect() const { return Rect(position[0], position[1], size[0], size[1]); }
};

class LayoutGroup : public LayoutEntry {
public:
    bool vertical = true;
    bool resetCoords = false;  // children start at 0: areas, windows and scroll contents
    bool isRoot = false;
    bool implicitTop = false;  // the screen's top level, opened by the first control outside an area
    bool isScroll = false;     // children[0] is the scrolled content
    bool mismatch = false;     // made by the drawing pass where the layout pass had none
    float rootSize[2] = {0.0f, 0.0f};
    RectOffset padding;
    std::vector<std::unique_ptr<LayoutEntry>> children;
    std::size_t cursor = 0;  // the drawing pass's next child
    /// Scroll views: the content's size and the scroll bars' thickness.
    float contentSize[2] = {0.0f, 0.0f};
    float barThickness[2] = {0.0f, 0.0f};  // the horizontal bar's height, the vertical bar's width
    bool barsShown[2] = {false, false};

    bool IsGroup() const override { return true; }
    void CalcSize(int axis) override;
    void SetPosition(int axis, float at, float length) override;
    /// Solves a root over its size.
    void Solve();

private:
    void CalcChildren(int axis, float& minTotal, float& maxTotal, float& stretchTotal) const;
    void PlaceChildren(int axis, float start, float inner);
};

class LayoutCache {
public:
    void BeginPass(ePass pass);
    /// Closes what OnGUI left open (roots are solved); how many it opened itself.
    int CloseAll();

    /// A root laid out over `width` x `height` inside `padding`.
    void BeginRoot(float width, float height, const RectOffset& padding);
    void EndRoot();
    /// A group inside the current one; in the drawing pass its rectangle.
    Rect BeginGroup(bool vertical, const GUIStyle* style, GUILayoutOptions options);
    void EndGroup();
    /// A scroll view: its rectangle and its content's size (drawing pass).
    Rect BeginScroll(GUILayoutOptions options, Vector2& contentSize, float horizontalBar, float verticalBar);
    void EndScroll();
    /// A control of the style and content; its rectangle in the drawing pass.
    Rect Control(const GUIStyle& style, const GUIContent& content, GUILayoutOptions options);
    /// A control of a given size.
    Rect Sized(float width, float height, const GUIStyle& style, GUILayoutOptions options);
    /// Flexible or fixed space along the current group.
    void Space(float pixels, bool flexible);
    Rect lastRect() const { return m_LastRect; }

private:
    LayoutGroup& Current();
    Rect Take(std::unique_ptr<LayoutEntry> measured);
    LayoutGroup* TakeGroup(std::unique_ptr<LayoutGroup> measured);
    void Pop();

    ePass m_Pass = ePass::None;
    std::vector<std::unique_ptr<LayoutGroup>> m_Roots;
    std::size_t m_NextRoot = 0;
    std::vector<LayoutGroup*> m_Stack;                   // open groups, roots included
    std::vector<std::unique_ptr<LayoutGroup>> m_Strays;  // stand-in groups of a drawing pass that differs
    Rect m_LastRect;
    int m_Opened = 0;  // explicitly opened scopes still open
};

}  // namespace Engine::GUIInternal
