/*
 * Measures a tree of groups and entries in the layout pass and hands the rectangles back in later
 * passes. LayoutCache keeps the open groups on m_Stack and the measured trees in m_Roots; popping
 * a root in the layout pass solves it, sizes going up from the children and positions down from
 * the root. Later passes walk the same trees with cursors, so calls have to arrive in the order in
 * which they were measured. CloseAll has to end the layout pass, because a root still open has not
 * been solved. In arrays indexed by axis, 0 is horizontal and 1 vertical.
 */
#include "engine/gui/GUILayoutEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/render/Screen.h"

namespace Engine::GUIInternal {

namespace {

// Upper limit for a scroll view's minimum size: content needing 200 lets the view shrink to 32,
// content needing 20 lets it shrink to 20.
constexpr float kScrollViewMinSize = 32.0f;

float PaddingOf(const RectOffset& padding, int axis) {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

float PaddingBefore(const RectOffset& padding, int axis) {
    return static_cast<float>(axis == 0 ? padding.left : padding.top);
}

void SetMargins(LayoutEntry& entry, const RectOffset& margin) {
    entry.marginBefore[0] = static_cast<float>(margin.left);
    entry.marginAfter[0] = static_cast<float>(margin.right);
    entry.marginBefore[1] = static_cast<float>(margin.top);
    entry.marginAfter[1] = static_cast<float>(margin.bottom);
}

void ReportLayoutMismatch() {
    LogFrameError(
        "GUILayout: the drawing pass asked for other controls or groups than the layout pass measured (the GUI "
        "changed between the two passes of a frame); what does not match is not drawn.");
}

}  // namespace

// Collects the options into one value per rule and axis. When the same rule is given twice the
// later one wins, and a negative or non-finite value is logged and skipped without affecting the
// others.
LayoutOptions LayoutOptions::From(GUILayoutOptions options) {
    LayoutOptions result;
    for (const GUILayoutOption& option : options) {
        const float v = option.value;
        if (!std::isfinite(v) || v < 0.0f) {
            LogFrameError(Tamsel::Format("GUILayout: the option value {0} was refused.", v));
            continue;
        }
        using eType = GUILayoutOption::eType;
        switch (option.type) {
            case eType::Width:
                result.fixed[0] = v;
                break;
            case eType::Height:
                result.fixed[1] = v;
                break;
            case eType::MinWidth:
                result.min[0] = v;
                break;
            case eType::MaxWidth:
                result.max[0] = v;
                break;
            case eType::MinHeight:
                result.min[1] = v;
                break;
            case eType::MaxHeight:
                result.max[1] = v;
                break;
            case eType::ExpandWidth:
                result.stretch[0] = v > 0.0f ? 1.0f : 0.0f;
                break;
            case eType::ExpandHeight:
                result.stretch[1] = v > 0.0f ? 1.0f : 0.0f;
                break;
        }
    }
    return result;
}

// The rules are applied in a fixed order, whatever order the caller listed them in: fixed,
// minimum, maximum, stretch. A maximum therefore beats a minimum: MinWidth 100 with MaxWidth 50
// first gives 100 and then lowers both bounds to 50.
void LayoutOptions::Apply(int axis, float& minSize, float& maxSize, float& stretchAmount) const {
    if (fixed[axis]) {
        minSize = maxSize = *fixed[axis];
        // A fixed size stops stretching, but an explicit expand option is applied last and can
        // turn it on again.
        stretchAmount = 0.0f;
    }
    if (min[axis]) {
        minSize = *min[axis];
        maxSize = std::max(maxSize, minSize);
    }
    if (max[axis]) {
        maxSize = *max[axis];
        minSize = std::min(minSize, maxSize);
    }
    if (stretch[axis]) stretchAmount = *stretch[axis];
}

void LayoutEntry::CalcSize(int axis) {
    // Only entries whose height depends on their width need work here. Their size[0] must already
    // be set, which is why Solve places the horizontal axis before it measures the vertical one.
    if (axis != 1 || !heightForWidth) return;
    minSize[1] = maxSize[1] = heightForWidth(size[0]);
    // The height just computed has replaced the bounds set when the entry was recorded, so the
    // height options must be applied again.
    options.Apply(1, minSize[1], maxSize[1], stretch[1]);
}

void LayoutEntry::SetPosition(int axis, float at, float length) {
    position[axis] = at;
    size[axis] = length;
}

// Adds up the children along the group's direction and takes the largest child across it. Margins
// are included, the group's own padding is not.
void LayoutGroup::CalcChildren(int axis, float& minTotal, float& maxTotal, float& stretchTotal) const {
    minTotal = maxTotal = stretchTotal = 0.0f;
    const int main = vertical ? 1 : 0;
    if (axis == main) {
        float after = 0.0f;
        bool first = true;
        for (const auto& child : children) {
            // Neighbouring margins overlap instead of adding up: 4 after one child and 6 before
            // the next leave a gap of 6. The first child's leading margin and the last one's
            // trailing margin count in full.
            const float gap = first ? child->marginBefore[axis] : std::max(after, child->marginBefore[axis]);
            minTotal += gap + child->minSize[axis];
            maxTotal += gap + child->maxSize[axis];
            stretchTotal += child->stretch[axis];
            after = child->marginAfter[axis];
            first = false;
        }
        minTotal += after;
        maxTotal += after;
        return;
    }
    for (const auto& child : children) {
        const float margins = child->marginBefore[axis] + child->marginAfter[axis];
        minTotal = std::max(minTotal, child->minSize[axis] + margins);
        maxTotal = std::max(maxTotal, child->maxSize[axis] + margins);
        stretchTotal = std::max(stretchTotal, child->stretch[axis]);
    }
}

void LayoutGroup::CalcSize(int axis) {
    // Children come first, since the group's size is built from theirs.
    for (auto& child : children) child->CalcSize(axis);
    if (isScroll && !children.empty()) {
        const LayoutEntry& content = *children.front();
        // The bar that takes room on this axis is the one running along the other: the vertical
        // bar's thickness adds to the width.
        const float bar = barThickness[1 - axis];
        minSize[axis] = std::min(content.minSize[axis], kScrollViewMinSize);
        maxSize[axis] = content.maxSize[axis] + bar;
        stretch[axis] = 1.0f;
    } else {
        float minTotal = 0.0f;
        float maxTotal = 0.0f;
        float stretchTotal = 0.0f;
        CalcChildren(axis, minTotal, maxTotal, stretchTotal);
        minSize[axis] = minTotal + PaddingOf(padding, axis);
        maxSize[axis] = std::max(maxTotal, minTotal) + PaddingOf(padding, axis);
        // However many children stretch, the group counts as one share among its own siblings. A
        // flexible space inside thus makes the whole group stretch, unless an option says
        // otherwise.
        stretch[axis] = stretchTotal > 0.0f ? 1.0f : 0.0f;
    }
    options.Apply(axis, minSize[axis], maxSize[axis], stretch[axis]);
}

void LayoutGroup::PlaceChildren(int axis, float start, float inner) {
    const int main = vertical ? 1 : 0;
    // Across the group's direction each child gets the full inner length less its margins. With
    // 200 inside and margins of 4 and 4, a stretching child gets 192 and one with a maximum of 120
    // gets 120. A minimum larger than the room is kept, so the child overflows.
    if (axis != main) {
        for (auto& child : children) {
            float length = inner - child->marginBefore[axis] - child->marginAfter[axis];
            if (child->stretch[axis] > 0.0f)
                length = std::max(length, child->minSize[axis]);
            else
                length = std::clamp(length, child->minSize[axis], std::max(child->minSize[axis], child->maxSize[axis]));
            child->SetPosition(axis, start + child->marginBefore[axis], length);
        }
        return;
    }
    // One gap before each child and one after the last, by the same overlap rule as in
    // CalcChildren; if the two differed, the measured total would not match the placement.
    std::vector<float> gaps(children.size() + 1, 0.0f);
    float after = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        gaps[i] = i == 0 ? children[i]->marginBefore[axis] : std::max(after, children[i]->marginBefore[axis]);
        after = children[i]->marginAfter[axis];
    }
    gaps.back() = after;
    float available = inner;
    for (float gap : gaps) available -= gap;
    float minTotal = 0.0f;
    float maxTotal = 0.0f;
    float stretchTotal = 0.0f;
    for (const auto& child : children) {
        minTotal += child->minSize[axis];
        maxTotal += std::max(child->minSize[axis], child->maxSize[axis]);
        stretchTotal += child->stretch[axis];
    }
    float at = start;
    for (std::size_t i = 0; i < children.size(); ++i) {
        LayoutEntry& child = *children[i];
        const float lo = child.minSize[axis];
        const float hi = std::max(lo, child.maxSize[axis]);
        float length = lo;
        // With too little room every child keeps its minimum and the row overflows. Up to
        // maxTotal, all grow in proportion: bounds 50-100 and 50-50 with 130 available give 80 and
        // 50. Beyond it, each gets its maximum and the rest goes by stretch: with 210 available
        // and only the second stretching, they get 100 and 110.
        if (available > minTotal) {
            if (available <= maxTotal && maxTotal > minTotal)
                length = lo + (hi - lo) * (available - minTotal) / (maxTotal - minTotal);
            else
                length =
                    hi + (stretchTotal > 0.0f ? (available - maxTotal) * child.stretch[axis] / stretchTotal : 0.0f);
        }
        at += gaps[i];
        child.SetPosition(axis, at, length);
        at += length;
    }
}

void LayoutGroup::SetPosition(int axis, float at, float length) {
    position[axis] = at;
    size[axis] = length;
    if (isScroll) {
        if (children.empty()) return;
        LayoutEntry& content = *children.front();
        if (axis == 0) {
            // Each horizontal placement starts without a vertical bar; whether one is needed is
            // known only once the height is placed.
            barsShown[1] = false;
            const float width = std::max(content.minSize[0], length);
            barsShown[0] = content.minSize[0] > length;
            // Content narrower than the view is widened to fill it; wider content keeps its
            // minimum width and is scrolled.
            content.SetPosition(0, 0.0f, width);
            contentSize[0] = width;
            return;
        }
        float view = length - (barsShown[0] ? barThickness[0] : 0.0f);
        if (!barsShown[1] && content.minSize[1] > view) {
            // A vertical bar takes width: the content is laid out again, narrower.
            barsShown[1] = true;
            const float inner = size[0] - barThickness[1];
            const float width = std::max(content.minSize[0], inner);
            // The narrower view can call for a horizontal bar too: content needing 190 fits a view
            // of 200, but not the 185 left beside a bar of 15.
            barsShown[0] = content.minSize[0] > inner;
            content.SetPosition(0, 0.0f, width);
            contentSize[0] = width;
            // Wrapped text may be taller at the new width, so the heights are measured again
            // before the content is placed.
            content.CalcSize(1);
            view = length - (barsShown[0] ? barThickness[0] : 0.0f);
        }
        const float height = std::max(content.minSize[1], view);
        content.SetPosition(1, 0.0f, height);
        contentSize[1] = height;
        return;
    }
    // Roots and scroll contents start their children at zero, as GUI moves the origin for them.
    // Other groups pass their position on, so rectangles are relative to the nearest root or
    // scroll content.
    const float origin = resetCoords ? 0.0f : at;
    PlaceChildren(axis, origin + PaddingBefore(padding, axis), length - PaddingOf(padding, axis));
}

void LayoutGroup::Solve() {
    // The order matters: wrapped heights depend on the widths that the first SetPosition hands
    // out.
    CalcSize(0);
    SetPosition(0, 0.0f, rootSize[0]);
    CalcSize(1);
    SetPosition(1, 0.0f, rootSize[1]);
}

// The measured roots are dropped only when a new layout pass begins, so several later passes can
// replay the same trees. Groups still on the stack are not solved here.
void LayoutCache::BeginPass(ePass pass) {
    m_Pass = pass;
    m_Stack.clear();
    m_Strays.clear();
    m_NextRoot = 0;
    m_Opened = 0;
    if (pass == ePass::Layout) m_Roots.clear();
}

LayoutGroup& LayoutCache::Current() {
    if (m_Stack.empty()) {
        // The first control outside an area opens the screen's top level.
        const PassState& p = Pass();
        const float width = static_cast<float>(Screen::width()) / p.scale.x;
        const float height = static_cast<float>(Screen::height()) / p.scale.y;
        BeginRoot(width, height, RectOffset{});
        // BeginRoot counted this root as opened, but the caller did not open it, so it must not
        // appear in the number CloseAll returns.
        --m_Opened;
        m_Stack.back()->implicitTop = true;
    }
    return *m_Stack.back();
}

void LayoutCache::BeginRoot(float width, float height, const RectOffset& padding) {
    ++m_Opened;
    if (m_Pass == ePass::Layout) {
        auto root = std::make_unique<LayoutGroup>();
        root->isRoot = true;
        root->resetCoords = true;
        root->rootSize[0] = width;
        root->rootSize[1] = height;
        root->padding = padding;
        m_Stack.push_back(root.get());
        m_Roots.push_back(std::move(root));
        return;
    }
    // Later passes take the roots in the order they were opened and ignore the size passed in. The
    // cursor is rewound because an earlier pass may have walked this root already.
    if (m_NextRoot < m_Roots.size()) {
        LayoutGroup* root = m_Roots[m_NextRoot++].get();
        root->cursor = 0;
        m_Stack.push_back(root);
        return;
    }
    ReportLayoutMismatch();
    auto stray = std::make_unique<LayoutGroup>();
    // The stray gives the following calls a parent. Marking it as a mismatch keeps Take from
    // reporting each control inside it again.
    stray->isRoot = stray->mismatch = true;
    m_Stack.push_back(stray.get());
    m_Strays.push_back(std::move(stray));
}

void LayoutCache::Pop() {
    LayoutGroup* top = m_Stack.back();
    m_Stack.pop_back();
    // A root is solved when it closes, the first moment at which all its children are known.
    if (top->isRoot && m_Pass == ePass::Layout) top->Solve();
    if (!top->isRoot) m_LastRect = top->rect();
}

void LayoutCache::EndRoot() {
    const bool hasRoot =
        std::any_of(m_Stack.begin(), m_Stack.end(), [](const LayoutGroup* g) { return g->isRoot && !g->implicitTop; });
    if (!hasRoot) {
        LogFrameError("GUILayout: EndArea without a BeginArea was ignored.");
        return;
    }
    // Pops the groups left open inside the area, up to and including its root. The implicit top
    // level opens only on an empty stack and so lies at the bottom; the first root met here is
    // therefore the one BeginArea opened.
    while (!m_Stack.empty()) {
        const bool root = m_Stack.back()->isRoot;
        Pop();
        --m_Opened;
        if (root) break;
    }
}

// Closes through Pop, so roots still open in the layout pass are solved as well. Returns how many
// groups and areas the caller left open.
int LayoutCache::CloseAll() {
    const int opened = std::max(0, m_Opened);
    while (!m_Stack.empty()) Pop();
    m_Opened = 0;
    return opened;
}

// Records the group in the layout pass. In later passes the new group serves only for comparison,
// and the measured one in the parent's next slot is returned if its kind and direction agree.
LayoutGroup* LayoutCache::TakeGroup(std::unique_ptr<LayoutGroup> measured) {
    LayoutGroup& parent = Current();
    if (m_Pass == ePass::Layout) {
        LayoutGroup* group = measured.get();
        parent.children.push_back(std::move(measured));
        return group;
    }
    if (parent.cursor < parent.children.size()) {
        auto* group = dynamic_cast<LayoutGroup*>(parent.children[parent.cursor].get());
        if (group != nullptr && group->isScroll == measured->isScroll && group->vertical == measured->vertical) {
            ++parent.cursor;
            group->cursor = 0;
            if (group->isScroll && !group->children.empty())
                static_cast<LayoutGroup*>(group->children.front().get())->cursor = 0;
            return group;
        }
    }
    // The parent's cursor stays where it is, so a later call that does fit the slot can still take
    // it. The stray is kept in m_Strays because the stack holds plain pointers.
    ReportLayoutMismatch();
    measured->mismatch = true;
    LayoutGroup* stray = measured.get();
    m_Strays.push_back(std::move(measured));
    return stray;
}

Rect LayoutCache::BeginGroup(bool vertical, const GUIStyle* style, GUILayoutOptions options) {
    auto group = std::make_unique<LayoutGroup>();
    group->vertical = vertical;
    group->options = LayoutOptions::From(options);
    if (style != nullptr) {
        group->padding = style->padding;
        SetMargins(*group, style->margin);
    }
    LayoutGroup* taken = TakeGroup(std::move(group));
    m_Stack.push_back(taken);
    ++m_Opened;
    return taken->rect();
}

void LayoutCache::EndGroup() {
    // The top level and a scroll view's content are not closed here; they belong to EndRoot and
    // EndScroll. The last test recognises the content by the scroll group directly below it.
    if (m_Stack.empty() || m_Stack.back()->isRoot || m_Stack.back()->isScroll ||
        (m_Stack.size() > 1 && m_Stack[m_Stack.size() - 2]->isScroll)) {
        LogFrameError("GUILayout: an EndHorizontal or EndVertical without its Begin was ignored.");
        return;
    }
    Pop();
    --m_Opened;
}

Rect LayoutCache::BeginScroll(GUILayoutOptions options, Vector2& contentSize, float horizontalBar, float verticalBar) {
    auto scroll = std::make_unique<LayoutGroup>();
    scroll->isScroll = true;
    scroll->options = LayoutOptions::From(options);
    scroll->barThickness[0] = horizontalBar;
    scroll->barThickness[1] = verticalBar;
    // A scroll view is two nested groups, the outer one for the visible rectangle and the inner
    // one for the content with its own coordinates. Both go on the stack, so controls land in the
    // content, but they count as one opening.
    auto content = std::make_unique<LayoutGroup>();
    content->resetCoords = true;
    scroll->children.push_back(std::move(content));
    LayoutGroup* taken = TakeGroup(std::move(scroll));
    m_Stack.push_back(taken);
    m_Stack.push_back(static_cast<LayoutGroup*>(taken->children.front().get()));
    ++m_Opened;
    // These sizes come from solving the tree, so they are of use only after the layout pass.
    contentSize = Vector2(taken->contentSize[0], taken->contentSize[1]);
    return taken->rect();
}

void LayoutCache::EndScroll() {
    // A group left open inside the view also fails this test; it must be closed before the view
    // can be.
    if (m_Stack.size() < 2 || !m_Stack[m_Stack.size() - 2]->isScroll) {
        LogFrameError("GUILayout: an EndScrollView without its BeginScrollView was ignored.");
        return;
    }
    // The content goes first and the view second, which leaves the view's visible rectangle as the
    // last one.
    Pop();
    Pop();
    --m_Opened;
}

Rect LayoutCache::Take(std::unique_ptr<LayoutEntry> measured) {
    LayoutGroup& parent = Current();
    if (m_Pass == ePass::Layout) {
        parent.children.push_back(std::move(measured));
        return Rect();
    }
    // A slot holding a group does not match a control. The cursor then stays put, and the caller
    // gets a default rectangle.
    if (parent.cursor < parent.children.size() && !parent.children[parent.cursor]->IsGroup()) {
        m_LastRect = parent.children[parent.cursor++]->rect();
        return m_LastRect;
    }
    if (!parent.mismatch) ReportLayoutMismatch();
    return Rect();
}

Rect LayoutCache::Control(const GUIStyle& style, const GUIContent& content, GUILayoutOptions options) {
    auto entry = std::make_unique<LayoutEntry>();
    // Measuring text is limited to the layout pass; in later passes the empty entry is dropped by
    // Take, which returns the recorded rectangle.
    if (m_Pass == ePass::Layout) {
        const Vector2 measured = style.CalcSize(content);
        entry->minSize[0] = entry->maxSize[0] = measured.x;
        entry->minSize[1] = entry->maxSize[1] = measured.y;
        if (style.wordWrap && style.fixedWidth <= 0.0f) {
            style.CalcMinMaxWidth(content, entry->minSize[0], entry->maxSize[0]);
            // Style and content are copied because the height is asked for when the root is
            // solved, after this call has returned.
            entry->heightForWidth = [copy = std::make_shared<GUIStyle>(style), content](float width) {
                return copy->CalcHeight(content, width);
            };
        }
        entry->stretch[0] = style.stretchWidth && style.fixedWidth <= 0.0f ? 1.0f : 0.0f;
        entry->stretch[1] = style.stretchHeight && style.fixedHeight <= 0.0f ? 1.0f : 0.0f;
        SetMargins(*entry, style.margin);
        entry->options = LayoutOptions::From(options);
        for (int axis = 0; axis < 2; ++axis)
            entry->options.Apply(axis, entry->minSize[axis], entry->maxSize[axis], entry->stretch[axis]);
    }
    return Take(std::move(entry));
}

Rect LayoutCache::Sized(float width, float height, const GUIStyle& style, GUILayoutOptions options) {
    auto entry = std::make_unique<LayoutEntry>();
    if (m_Pass == ePass::Layout) {
        // A negative or non-finite size counts as zero, so that it cannot spoil the totals of the
        // whole group.
        entry->minSize[0] = entry->maxSize[0] = std::isfinite(width) ? std::max(0.0f, width) : 0.0f;
        entry->minSize[1] = entry->maxSize[1] = std::isfinite(height) ? std::max(0.0f, height) : 0.0f;
        entry->stretch[0] = style.stretchWidth ? 1.0f : 0.0f;
        entry->stretch[1] = style.stretchHeight ? 1.0f : 0.0f;
        SetMargins(*entry, style.margin);
        entry->options = LayoutOptions::From(options);
        for (int axis = 0; axis < 2; ++axis)
            entry->options.Apply(axis, entry->minSize[axis], entry->maxSize[axis], entry->stretch[axis]);
    }
    return Take(std::move(entry));
}

void LayoutCache::Space(float pixels, bool flexible) {
    auto entry = std::make_unique<LayoutEntry>();
    if (m_Pass == ePass::Layout) {
        // Space runs along the parent's direction, so the parent must be known before the entry is
        // filled in. Current may open the screen's top level here.
        const int main = Current().vertical ? 1 : 0;
        const float length = std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f;
        entry->minSize[main] = entry->maxSize[main] = flexible ? 0.0f : length;
        // A flexible space has zero as both minimum and maximum and receives only what is left
        // once its siblings have their maximum: beside a 100 wide button without margins in a 300
        // wide row it gets 200.
        entry->stretch[main] = flexible ? 1.0f : 0.0f;
    }
    Take(std::move(entry));
}

}  // namespace Engine::GUIInternal
