/*
 * Builds interface trees from JSON documents and checks how they load, lay out and draw. A
 * document becomes a template tree, a copy of it is put under a canvas, and frames are run so that
 * layout and meshes are up to date before anything is measured. One table of faulty documents
 * shows which value stands in for each bad one, and a shared walk over the tree looks for numbers
 * that are not finite. Two further tests use stored templates: one measures a grid's cells, the
 * other writes trees out and reads them in again.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using nlohmann::json;

class UIContentTest : public UITesting::UITest {
protected:
    /// Every rectangle and position below the root is a finite number.
    static ::testing::AssertionResult AllFinite(const GameObject& root) {
        // Collects the names of all offending objects, so one failure message lists them together
        // instead of stopping at the first.
        std::string bad;
        root.VisitHierarchy(true, [&](const GameObject& go) {
            const Engine::Vector3 p = go.transform()->position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) bad += go.name() + " position; ";
            // An object without a RectTransform has only its position checked.
            if (const RectTransform* rect = go.GetComponent<RectTransform>()) {
                const Engine::Rect r = rect->rect();
                if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height))
                    bad += go.name() + " rectangle; ";
            }
            // A renderer may have no mesh yet, which is not a failure here.
            if (const auto* renderer = go.GetComponent<Engine::CanvasRenderer>(); renderer && renderer->mesh())
                for (const auto& v : renderer->mesh()->vertices())
                    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
                        // One bad vertex is enough to report the object, and leaving the loop
                        // keeps it from being listed once per vertex.
                        bad += go.name() + " geometry; ";
                        break;
                    }
            return true;
        });
        if (bad.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << bad;
    }
};

TEST_F(UIContentTest, BadInputIsLoggedAndLaidOutWithSafeValues) {
    struct Case {
        const char* name;
        const char* document;
        const char* logged;  // a part of the error logged, or "" when nothing is wrong enough to log
        // A plain function pointer, so the lambdas in the table cannot capture anything and must
        // reach all they check through the root.
        void (*check)(GameObject& root);
    };
    // Numbers that are not finite are written as strings such as "NaN", because JSON has no number
    // for them.
    const Case cases[] = {
        {"a missing sprite draws the image white",
         R"({"name": "Icon", "components": [{"type": "RectTransform"},
             {"type": "Image", "fields": {"sprite": {"resource": "UI/Textures/NoSuchTexture"}}}]})",
         "NoSuchTexture",
         [](GameObject& root) {
             // The missing sprite stays null, and the image must still produce geometry without
             // it.
             auto* image = root.GetComponent<Engine::Image>();
             EXPECT_EQ(image->sprite(), nullptr);
             EXPECT_GT(image->canvasRenderer()->mesh()->vertexCount(), 0) << "still drawn, as a white rectangle";
         }},
        {"negative sizes draw nothing and count as unset",
         R"({"name": "Shrunk", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [-50, -20]}},
             {"type": "Image"}, {"type": "LayoutElement", "fields": {"preferredHeight": -5}},
             {"type": "GridLayoutGroup", "fields": {"cellSize": [-10, -10]}}],
           "children": [{"name": "Cell", "components": [{"type": "RectTransform"}]}]})",
         "",
         [](GameObject& root) {
             EXPECT_EQ(root.GetComponent<Engine::CanvasRenderer>()->mesh()->vertexCount(), 0);
             // The preferred height of -5 is ignored, and the grid on the same object adds nothing
             // either, since its one cell is taken as 0 high.
             EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(root.GetComponent<RectTransform>()), 0.0f);
             const RectTransform* cell = root.transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
             EXPECT_EQ(cell->rect().size(), Vector2(0.0f, 0.0f)) << "negative cells are taken as 0";
         }},
        {"a fitter and a group on one object, nested in the same again, settle in one frame",
         R"({"name": "Outer", "components": [{"type": "RectTransform"},
             {"type": "VerticalLayoutGroup", "fields": {"spacing": 4}},
             {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}}],
           "children": [{"name": "Inner", "components": [{"type": "RectTransform"},
             {"type": "HorizontalLayoutGroup"},
             {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize"}}],
             "children": [{"name": "Leaf", "components": [{"type": "RectTransform"},
               {"type": "LayoutElement", "fields": {"preferredWidth": 30, "preferredHeight": 20}}]}]}]})",
         "",
         [](GameObject& root) {
             // The leaf asks for 30 by 20, the inner fitter takes that size, and the outer one
             // takes it from the inner. The spacing of 4 adds nothing, because it goes between
             // children and the outer group has just one.
             EXPECT_EQ(root.GetComponent<RectTransform>()->rect().size(), Vector2(30.0f, 20.0f));
             EXPECT_EQ(Engine::CanvasUpdateRegistry::PendingLayoutCount(), 0u) << "nothing left dirty";
         }},
        {"NaN fields are refused",
         R"({"name": "Broken", "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": ["NaN", 10], "anchoredPosition": ["Infinity", 0]}},
             {"type": "Image", "fields": {"color": [1, "NaN", 1, 1], "fillAmount": "NaN", "type": "Filled"}},
             {"type": "CanvasGroup", "fields": {"alpha": "NaN"}},
             {"type": "LayoutElement", "fields": {"preferredWidth": "NaN"}}],
           "children": [
             {"name": "Caption", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
               {"type": "Text", "fields": {"text": "Hello", "lineSpacing": "NaN", "fontSize": "NaN"}}]},
             {"name": "Terms", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [200, 40]}},
               {"type": "CanvasMeshText", "fields": {"m_Text": "<link=\"a\">Terms</link>", "m_FontSize": "NaN",
                 "m_FontSizeMax": "Infinity", "m_AutoSize": true}}]}]})",
         "not a finite number",
         [](GameObject& root) {
             auto* image = root.GetComponent<Engine::Image>();
             // Refused values leave the defaults in place: white, a full fill, an alpha of 1 and a
             // position of zero. The preferred width of -1 is the layout element's way of saying
             // unset.
             EXPECT_EQ(image->color(), Engine::Color::white);
             EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
             EXPECT_FLOAT_EQ(root.GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
             EXPECT_FLOAT_EQ(root.GetComponent<Engine::LayoutElement>()->preferredWidth(), -1.0f);
             EXPECT_EQ(root.GetComponent<RectTransform>()->anchoredPosition(), Vector2(0.0f, 0.0f));
             const auto* caption = root.transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>();
             EXPECT_FLOAT_EQ(caption->lineSpacing(), 1.0f);
             // Gives the same default of 14 as a font size of 0 does in the next case.
             EXPECT_EQ(caption->fontSize(), 14);
             EXPECT_EQ(caption->cachedTextGenerator().lineCount(), 1) << "laid out with safe values";
             const auto* terms = root.transform()->GetChild(1)->gameObject()->GetComponent<Engine::CanvasMeshText>();
             // Automatic sizing may pick the size here, so the check asks for finite values and
             // not for exact ones.
             EXPECT_TRUE(std::isfinite(terms->fontSize()) && std::isfinite(terms->fontSizeMax()));
             // Finding the link shows that the markup was still parsed in spite of the refused
             // sizes.
             EXPECT_EQ(terms->textInfo().linkCount(), 1);
         }},
        {"a text with a missing font and a size of 0 draws with the default font at the default size",
         R"({"name": "Label", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 60]}},
             {"type": "Text", "fields": {"text": "Safe", "font": {"resource": "Fonts/NoSuchFont"}, "fontSize": 0,
               "resizeTextMinSize": -5, "resizeTextMaxSize": 100000}}]})",
         "NoSuchFont",
         [](GameObject& root) {
             auto* text = root.GetComponent<Engine::Text>();
             // The font property stays null, and the default font is used only for drawing, so a
             // caller can still tell that none was loaded.
             EXPECT_EQ(text->font(), nullptr);
             EXPECT_EQ(text->shownFont(), Engine::Font::GetDefault());
             EXPECT_EQ(text->fontSize(), 14);
             // The limits for resizing are brought into range at both ends: -5 becomes 1, and
             // 100000 becomes the largest pixel size the font class allows.
             EXPECT_EQ(text->resizeTextMinSize(), 1);
             EXPECT_EQ(text->resizeTextMaxSize(), Engine::Font::kMaxPixelSize);
             // Each glyph is a quad of four vertices, so the four letters of "Safe" give 16.
             EXPECT_EQ(text->canvasRenderer()->mesh()->vertexCount(), 16) << "four glyphs drawn";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the document is built, so it catches errors from loading as well as from
        // the frames, and closed with each case so that entries do not carry over.
        Engine::ScopedLogCapture log;
        auto canvas = MakeCanvas(800, 600, "Canvas");
        std::vector<Engine::ContentIssue> issues;
        // The returned pointer owns the template tree, which serves only as the model. Everything
        // measured below belongs to the copy that Instantiate places under the canvas.
        auto tree = Engine::Content::BuildTemplate(json::parse(c.document), "Bad", &issues);
        ASSERT_NE(tree, nullptr);
        GameObject* root = Engine::Instantiate(tree.get(), canvas->transform());
        // The checks see the state after a second frame, so a value that goes wrong only when
        // layout runs again is caught as well.
        Frame();
        Frame();
        // The log is searched only when the case names a text; otherwise nothing is asserted about
        // it.
        if (*c.logged) {
            EXPECT_TRUE(log->Contains(c.logged)) << "logged";
        }
        // Runs for each case before its own check, so even a case about sprites or fonts must
        // leave no broken number anywhere in the tree.
        EXPECT_TRUE(AllFinite(*root));
        c.check(*root);
        // Takes the copied tree along with the canvas, so the next case starts without leftovers.
        Engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(UIContentTest, TheGridTemplatePlacesItsFourCellsTwoByTwo) {
    auto* canvas = MakeCanvas(1024, 768);
    GameObject* grid =
        Engine::Instantiate(Engine::Content::LoadTemplate("Templates/UI/Canvas/Grid"), canvas->transform());
    ASSERT_NE(grid, nullptr);
    Frame();
    // Upper left corners, row by row, measured from the grid's own origin. Neighbours are 220
    // apart, which is a cell of 200 and a gap of 20. The block therefore runs from -210 to 210
    // both ways and is centred on the origin.
    const Vector2 expected[4] = {{-210.0f, 210.0f}, {10.0f, 210.0f}, {-210.0f, -10.0f}, {10.0f, -10.0f}};
    for (int i = 0; i < 4; ++i) {
        const RectTransform* cell = grid->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        const auto corners = cell->GetWorldCorners();
        // Corner 1 is the upper left one. Taking it into the grid's space removes the canvas's
        // position and scale from the comparison.
        const Engine::Vector3 upperLeft = grid->transform()->InverseTransformPoint(corners[1]);
        EXPECT_NEAR(upperLeft.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(upperLeft.y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(cell->rect().size(), Vector2(200.0f, 200.0f));
    }
}

TEST_F(UIContentTest, CanvasScreensWriteBackAsTheDocumentsTheyWereReadFrom) {
    for (const char* path :
         {"Templates/UI/Canvas/Dialog", "Templates/UI/Canvas/VerticalList", "Templates/UI/Canvas/Grid"}) {
        SCOPED_TRACE(path);
        GameObject* loaded = Engine::Content::LoadTemplate(path);
        ASSERT_NE(loaded, nullptr);
        // The comparison is between two writings: the loaded tree is written, that document is
        // built into a new tree, and the new tree is written again. A value that the reader drops
        // or alters on the way shows up as a difference.
        const json written = Engine::Content::WriteTemplate(*loaded);
        std::vector<Engine::ContentIssue> issues;
        auto rebuilt = Engine::Content::BuildTemplate(written, "Rewritten", &issues);
        // The reader must accept everything the writer puts out without raising an issue.
        EXPECT_TRUE(issues.empty());
        EXPECT_EQ(Engine::Content::WriteTemplate(*rebuilt), written);
    }
}

}  // namespace
