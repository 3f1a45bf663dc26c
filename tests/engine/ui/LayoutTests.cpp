/*
 * Checks where layout groups and fitters put and size their rectangles on a 1000 x 1000 canvas. A
 * test builds a small hierarchy, lets the layout run through a frame, an immediate rebuild or a
 * direct update, and compares the resulting rectangles with hand-worked numbers. Positions are
 * expressed in the parent's space, whose origin is the parent's pivot, so with a centred pivot a
 * column 400 high runs from -200 to 200.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::LayoutElement;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class LayoutTest : public UITesting::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas(1000, 1000);
    }

    /// A child with a layout element of the given preferred height (and flexibility).
    RectTransform* AddItem(RectTransform* parent, const char* name, float preferredHeight,
                           float flexibleHeight = -1.0f) {
        RectTransform* rect = UITesting::AddRect(parent->transform(), name);
        auto* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->setPreferredHeight(preferredHeight);
        // A negative flexible height means unset: header and footer leave it at -1 and the
        // column's total is still 1, from the body.
        element->setFlexibleHeight(flexibleHeight);
        return rect;
    }

    /// The rectangle's lower-left and upper-right corners in its parent's space.
    static Rect InParent(const RectTransform& rect) {
        // Corners run from lower left through upper left and upper right to lower right, so 0 and
        // 2 are opposite. The rectangle has to have a parent, because the corners are converted
        // into its space.
        const auto corners = rect.GetWorldCorners();
        const Engine::Transform* parent = rect.transform()->parent();
        const Vector3 a = parent->InverseTransformPoint(corners[0]);
        const Vector3 b = parent->InverseTransformPoint(corners[2]);
        return Rect::MinMaxRect(a.x, a.y, b.x, b.y);
    }

    static void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
        EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
    }

    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupSharesTheRoomBeyondThePreferredHeightsByFlexibility) {
    RectTransform* column = UITesting::AddRect(canvas->transform(), "Column", {300.0f, 400.0f});
    auto* group = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // Left, right, top, bottom: the children get 300 - 10 - 10 = 280 in width, and 40 of the
    // height goes to padding.
    group->padding = {10, 10, 20, 20};
    group->setSpacing(5.0f);
    group->childForceExpandHeight = false;
    RectTransform* header = AddItem(column, "Header", 50.0f);
    RectTransform* body = AddItem(column, "Body", 100.0f, 1.0f);
    RectTransform* footer = AddItem(column, "Footer", 50.0f);
    Frame();

    // Room: 400 - 40 padding - 10 spacing = 350; preferred 200; the body takes the other 150.
    ExpectRect(InParent(*header), Rect(-140.0f, 130.0f, 280.0f, 50.0f), "header at the top");
    // Counting down from 200 - 20 = 180, the header takes 130..180, the body -125..125 and the
    // footer -180..-130, with 5 between them, ending 20 above the column's lower edge.
    ExpectRect(InParent(*body), Rect(-140.0f, -125.0f, 280.0f, 250.0f), "the flexible body grows");
    ExpectRect(InParent(*footer), Rect(-140.0f, -180.0f, 280.0f, 50.0f), "footer at the bottom");
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(column), 40.0f + 200.0f + 10.0f);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetFlexibleHeight(column), 1.0f);

    // Too little room: every child shrinks from its preferred towards its minimum height.
    column->sizeDelta = {300.0f, 150.0f};
    Frame();
    // The room is now 150 - 40 - 10 = 100 against 200 preferred. With no minimum set, each height
    // is halfway from 0 to its preferred one, so the body gets 50.
    EXPECT_NEAR(header->rect().height, 25.0f, 1e-3f) << "halfway between 0 and 50 when half the room is there";
    EXPECT_NEAR(body->rect().height, 50.0f, 1e-3f);

    // A child switched off leaves the layout.
    column->sizeDelta = {300.0f, 400.0f};
    body->gameObject()->SetActive(false);
    Frame();
    // Header 130..180, one gap of 5, then the footer 75..125. Nothing flexible is left, so the
    // spare room stays empty below it.
    ExpectRect(InParent(*footer), Rect(-140.0f, 75.0f, 280.0f, 50.0f), "the footer moves up");
}

TEST_F(LayoutTest, AGridOfThreeColumnsPlacesSevenCellsFromTheUpperLeft) {
    RectTransform* area = UITesting::AddRect(canvas->transform(), "Grid", {400.0f, 400.0f});
    auto* grid = area->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->setCellSize({100.0f, 50.0f});
    grid->setSpacing({10.0f, 20.0f});
    grid->setConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(UITesting::AddRect(area->transform(), "Cell"));
    Frame();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // A step is cell plus spacing: 110 across and 70 down. Cell 5 is in column 2 of row 1, so
        // x = -200 + 220 = 20 and top = 200 - 70 = 130.
        const float x = -200.0f + static_cast<float>(i % 3) * 110.0f;
        const float top = 200.0f - static_cast<float>(i / 3) * 70.0f;
        ExpectRect(InParent(*cells[static_cast<std::size_t>(i)]), Rect(x, top - 50.0f, 100.0f, 50.0f), "cell");
    }
    EXPECT_FLOAT_EQ(grid->minHeight(), 3 * 50.0f + 2 * 20.0f) << "three rows";
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 3 * 100.0f + 2 * 10.0f);

    // From the lower right, filling columns first.
    grid->setStartCorner(Engine::GridLayoutGroup::Corner::LowerRight);
    grid->setStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
    grid->setConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(2);
    Frame();
    // 2 rows, 4 columns: cell 0 sits in the last column's lower row.
    const Rect first = InParent(*cells[0]);
    // Seven cells in two rows need four columns, 430 wide. The block starts at the area's left
    // edge and so runs 30 past its right edge, to x = 230; cell 0's lower edge is at 200 - 120 =
    // 80.
    EXPECT_NEAR(first.xMax(), -200.0f + 4 * 100.0f + 3 * 10.0f, 1e-3f);
    EXPECT_NEAR(first.yMin(), 200.0f - 2 * 50.0f - 20.0f, 1e-3f);
}

TEST_F(LayoutTest, AContentSizeFitterFollowsItsElementsPreferredHeight) {
    RectTransform* panel = UITesting::AddRect(canvas->transform(), "Panel", {300.0f, 10.0f});
    auto* fitter = panel->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* element = panel->gameObject()->AddComponent<LayoutElement>();
    element->setPreferredHeight(120.0f);
    Frame();
    EXPECT_FLOAT_EQ(panel->rect().height, 120.0f);
    EXPECT_FLOAT_EQ(panel->rect().width, 300.0f) << "the unconstrained axis is left alone";
    element->setPreferredHeight(260.0f);
    Frame();
    EXPECT_FLOAT_EQ(panel->rect().height, 260.0f) << "a new preferred height is followed at the next frame";

    // A list that grows with its children, read right after an immediate rebuild.
    RectTransform* list = UITesting::AddRect(canvas->transform(), "List", {200.0f, 0.0f});
    auto* group = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->setSpacing(10.0f);
    group->childForceExpandHeight = false;
    list->gameObject()->AddComponent<Engine::ContentSizeFitter>()->setVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) AddItem(list, "Row", 30.0f);
    // The list starts at height 0 and no frame runs here, so the rebuild alone has to measure the
    // rows and resize the list to 120 + 30 = 150.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list->rect().height, 4 * 30.0f + 3 * 10.0f);
}

TEST_F(LayoutTest, HorizontalGroupsAlignChildrenTheyDoNotSize) {
    RectTransform* row = UITesting::AddRect(canvas->transform(), "Row", {500.0f, 100.0f});
    auto* group = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = Engine::TextAnchor::LowerRight;
    group->setSpacing(10.0f);
    RectTransform* a = UITesting::AddRect(row->transform(), "A", {100.0f, 40.0f});
    RectTransform* b = UITesting::AddRect(row->transform(), "B", {50.0f, 80.0f});
    Frame();
    // The children and the gap take 100 + 10 + 50 = 160, so the block begins at 250 - 160 = 90 and
    // the second child at 200. Both rest on the lower edge at -50, whatever their height.
    ExpectRect(InParent(*a), Rect(250.0f - 160.0f, -50.0f, 100.0f, 40.0f), "sizes kept, pushed to the lower right");
    ExpectRect(InParent(*b), Rect(250.0f - 50.0f, -50.0f, 50.0f, 80.0f), "sizes kept, pushed to the lower right");

    group->reverseArrangement = true;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_LT(InParent(*b).x, InParent(*a).x) << "reversed";
}

TEST_F(LayoutTest, LayoutPropertiesComeFromTheHighestPriorityElement) {
    RectTransform* rect = UITesting::AddRect(canvas->transform(), "Icon");
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    auto texture = std::make_shared<Engine::Texture2D>(64, 32);
    image->setSprite(Engine::Sprite::Create(texture, Rect(0.0f, 0.0f, 64.0f, 32.0f), {0.5f, 0.5f}, 100.0f));
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(rect), 64.0f) << "the image's sprite size";
    auto* element = rect->gameObject()->AddComponent<LayoutElement>();
    element->setPreferredWidth(10.0f);
    element->setMinWidth(20.0f);
    // The element's 10 replaces the image's 64 and is then raised to its minimum of 20.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(rect), 20.0f)
        << "priority 1 wins; never below the minimum";
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(rect), 32.0f) << "an unset value leaves the image's";
    // An ignored element drops out of the choice, so the image's width counts again.
    element->setIgnoreLayout(true);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(rect), 64.0f);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(nullptr), 0.0f);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    RectTransform* parent = UITesting::AddRect(canvas->transform(), "Frame", {400.0f, 200.0f});
    RectTransform* rect = UITesting::AddRect(parent->transform(), "Picture", {100.0f, 100.0f});
    auto* fitter = rect->gameObject()->AddComponent<Engine::AspectRatioFitter>();
    struct Case {
        Engine::AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 size;
    };
    using Mode = Engine::AspectRatioFitter::AspectMode;
    // In a 400 x 200 parent the largest square that fits is 200 and the smallest that covers it is
    // 400. With the width leading, 100 / 2 = 50; with the height leading, 100 * 2 = 200.
    const Case cases[] = {
        {Mode::WidthControlsHeight, 2.0f, {100.0f, 50.0f}},
        {Mode::HeightControlsWidth, 2.0f, {200.0f, 100.0f}},
        {Mode::FitInParent, 1.0f, {200.0f, 200.0f}},
        {Mode::EnvelopeParent, 1.0f, {400.0f, 400.0f}},
        {Mode::WidthControlsHeight, 0.0f, {100.0f, 0.0f}},  // a zero aspect: no height, not infinite
        {Mode::FitInParent, 0.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The rectangle is shared by the cases, so anchors and size start over each time.
        // Otherwise the second case would begin at height 50 and reach a width of 100, not 200.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = {100.0f, 100.0f};
        fitter->setAspectMode(c.mode);
        fitter->setAspectRatio(c.ratio);
        fitter->UpdateRect();
        EXPECT_NEAR(rect->rect().width, c.size.x, 1e-3f);
        EXPECT_NEAR(rect->rect().height, c.size.y, 1e-3f);
    }
}

}  // namespace
