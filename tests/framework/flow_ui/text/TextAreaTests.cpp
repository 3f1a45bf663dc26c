// The word-laid text area: its markup (line breaks, indents, bold words,
// pictures), wrapping, centring, the collider it fits, the clipping shaders,
// a second layout, unsafe picture references, the localised area, and the
// shipped sample scene that uses every markup.
#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/text/LocalizedTextArea.h"
#include "framework/flow_ui/text/TextClippingShaders.h"
#include "tests/framework/flow_ui/text/TextTestSupport.h"

using Engine::GameObject;
using Engine::Vector3;
using Tamsel::UI::Components::Text::LocalizedTextArea;
using Tamsel::UI::Components::Text::TextArea;
using Tamsel::UI::Components::Text::TextClippingShaders;

namespace {

// Wider than a rounding error of one value, because the expected positions are sums of several
// measured word widths and spacings.
constexpr float kAreaNear = 1e-3f;

class TextAreaTest : public TextComponentTesting::TextComponentTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any text object is made. The shaders are registered
        // here so that tests can select them by name.
        TextComponentTest::SetUp();
        TextClippingShaders::Register();
        m_Normal = MakeTemplate("Normal");
        m_Bold = MakeTemplate("Bold");
        m_Bold->GetComponent<Engine::TextMesh>()->setFontStyle(Engine::FontStyle::Bold);
    }

    GameObject* MakeTemplate(const std::string& name) {
        GameObject* word = MakeTextObject(name, "");
        // With a left anchor a word's local x is its left edge, which is why the tests can compare
        // it directly with the sum of the widths and spacings before it.
        word->GetComponent<Engine::TextMesh>()->setAnchor(Engine::TextAnchor::MiddleLeft);
        // Keeps the template well away from the area, which is laid out around the origin.
        word->transform()->setPosition({0, 1000, 0});
        return word;
    }

    /// An area `width` wide with the given text, laid out when it activates.
    template <typename Area = TextArea>
    Area* MakeArea(const std::string& text, float width,
                   std::type_identity_t<std::function<void(Area&)>> configure = nullptr) {
        GameObject* object = GameObject::Create("Area");
        // Activation triggers the first layout, so the object stays inactive until the templates,
        // bounds and text are all set.
        object->SetActive(false);
        object->AddComponent<Engine::BoxCollider>();
        // A child at the area's own position, so its centre moves with the area. Its x size is the
        // width at which lines wrap. The collider on the area itself is a separate one, which the
        // layout resizes to fit the lines.
        GameObject* bounds = GameObject::Create("Bounds", object->transform());
        bounds->AddComponent<Engine::BoxCollider>()->setSize({width, 10, 1});
        auto* area = object->AddComponent<Area>();
        area->DefaultText = text;
        area->LineHeight = 10;
        area->NormalTextTemplate = m_Normal;
        area->BoldTextTemplate = m_Bold;
        area->TextBounds = bounds->GetComponent<Engine::BoxCollider>();
        // Runs after the defaults and before activation, so a test can override any field and the
        // first layout already uses it.
        if (configure) configure(*area);
        object->SetActive(true);
        return area;
    }

    /// A picture `size` wide: a quad drawn by a mesh renderer.
    GameObject* MakePicture(float size) {
        GameObject* picture = GameObject::Create("Picture");
        auto mesh = std::make_shared<Engine::Mesh>();
        // The quad is centred on its own origin, so its left edge lies size / 2 to the left of its
        // position. A picture 8 wide therefore has to be placed 4 beyond the advance.
        mesh->setVertices(
            {{-size / 2, -size / 2, 0}, {size / 2, -size / 2, 0}, {size / 2, size / 2, 0}, {-size / 2, size / 2, 0}});
        mesh->setTriangles({0, 2, 1, 0, 3, 2});
        picture->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        picture->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(
            std::make_shared<Engine::Material>("Unlit/Texture"));
        return picture;
    }

    // at() throws on a bad index, but the tests assert the number of words first so that a wrong
    // count is reported as such.
    static GameObject* Word(TextArea* area, std::size_t index) { return area->TextMeshes().at(index).get(); }
    // Words and placed pictures are children of their line's object. Its name carries the line
    // number counted downwards: Line0, Line-1, Line-2.
    static std::string LineOf(GameObject* object) { return object->transform()->parent()->gameObject()->name(); }
    // Measures with the normal template, so it does not fit bold words. Their width is taken from
    // their renderer's bounds instead.
    float WidthOfWord(const std::string& word) {
        return TextComponentTesting::WorldWidthOf(m_Normal->GetComponent<Engine::TextMesh>(), word);
    }

    GameObject* m_Normal = nullptr;
    GameObject* m_Bold = nullptr;
};

}  // namespace

TEST_F(TextAreaTest, ASlashBreaksTheLineAndIsNotShown) {
    // "a" is on the first line, the lone slash starts the second with "b", and "/whatever" starts
    // the third and disappears, leaving "c" there. That makes three words on three lines.
    TextArea* area = MakeArea("a / b /whatever c", 1000);
    ASSERT_EQ(area->TextMeshes().size(), 3u);
    EXPECT_EQ(LineOf(Word(area, 0)), "Line0");
    EXPECT_EQ(LineOf(Word(area, 1)), "Line-1");
    EXPECT_EQ(LineOf(Word(area, 2)), "Line-2") << "a word that begins with a slash is dropped whole";
    EXPECT_EQ(Word(area, 1)->GetComponent<Engine::TextMesh>()->text(), "b");
    EXPECT_FLOAT_EQ(Word(area, 1)->transform()->localPosition().y, -10.0f);
    EXPECT_FLOAT_EQ(Word(area, 1)->transform()->localPosition().x, 0.0f) << "a new line starts at its left edge";
    EXPECT_EQ(area->LineCount(), 3);
    // LineHeight x (LineCount + 1), here 10 x (3 + 1).
    EXPECT_FLOAT_EQ(area->GetFlowTextHeight(), 40.0f);
}

TEST_F(TextAreaTest, ACaretIndentsItsLineByFourSpacingsAndTheWrapStartsAtZero) {
    // The spacing is found as a difference: the width of "a a" less its two letters leaves the gap
    // that one space makes.
    const float spacing =
        TextComponentTesting::WorldWidthOf(m_Normal->GetComponent<Engine::TextMesh>(), "a a") - 2 * WidthOfWord("a");
    // Room for the indent, the first word, one spacing and only half of the second word, so the
    // second has to wrap whatever the font's real widths are.
    const float width = 4 * spacing + WidthOfWord("first") + spacing + WidthOfWord("second") / 2;
    TextArea* area = MakeArea("^first second", width);
    EXPECT_NEAR(area->WordSpacing(), spacing, kAreaNear);
    ASSERT_EQ(area->TextMeshes().size(), 2u);
    EXPECT_NEAR(Word(area, 0)->transform()->localPosition().x, 4 * spacing, kAreaNear);
    EXPECT_EQ(LineOf(Word(area, 1)), "Line-1") << "the second word wraps";
    EXPECT_FLOAT_EQ(Word(area, 1)->transform()->localPosition().x, 0.0f);
}

TEST_F(TextAreaTest, AnAtSignMakesABoldWordMovedByTheOffset) {
    TextArea* area = MakeArea("plain @bold next", 1000, [](TextArea& a) { a.BoldTextOffset = {3, 2, 0}; });
    ASSERT_EQ(area->TextMeshes().size(), 3u);
    auto* bold = Word(area, 1)->GetComponent<Engine::TextMesh>();
    EXPECT_EQ(bold->text(), "bold");
    EXPECT_EQ(bold->fontStyle(), Engine::FontStyle::Bold) << "made from the bold template";
    const float spacing = area->WordSpacing();
    // The bold word starts after "plain" and one spacing, then moves by the offset: 3 to the right
    // and 2 up. The next word is pushed along by the same 3 but stays at its own height.
    EXPECT_NEAR(Word(area, 1)->transform()->localPosition().x, WidthOfWord("plain") + spacing + 3, kAreaNear);
    EXPECT_FLOAT_EQ(Word(area, 1)->transform()->localPosition().y, 2.0f);
    const float boldWidth = 2.0f * Word(area, 1)->GetComponent<Engine::Renderer>()->bounds().extents.x;
    EXPECT_NEAR(Word(area, 2)->transform()->localPosition().x, WidthOfWord("plain") + 2 * spacing + boldWidth + 3,
                kAreaNear)
        << "the offset's x widens the advance";
}

TEST_F(TextAreaTest, APictureSitsWithItsLeftEdgeAtTheAdvanceAndBadReferencesAreSkipped) {
    GameObject* picture = MakePicture(8);
    // The capture has to be in place before MakeArea, because the warnings are logged during the
    // layout that activation starts.
    Engine::ScopedLogCapture log;
    TextArea* area = MakeArea("go #0 # #x #7 on", 1000, [picture](TextArea& a) { a.TextObjects = {picture}; });
    EXPECT_EQ(LineOf(picture), "Line0");
    const float spacing = area->WordSpacing();
    EXPECT_NEAR(picture->transform()->localPosition().x, WidthOfWord("go") + spacing + 4, kAreaNear);
    ASSERT_EQ(area->TextMeshes().size(), 2u) << "pictures are no word objects";
    // Two spacings and the picture's width of 8 lie between "go" and "on". The three skipped
    // references add nothing to the advance, not even a spacing.
    EXPECT_NEAR(Word(area, 1)->transform()->localPosition().x, WidthOfWord("go") + 2 * spacing + 8, kAreaNear);
    // The first has no number, the second is not a number, and the third is beyond the single
    // entry in TextObjects.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 3u) << "'#', '#x' and '#7' name no picture";
}

TEST_F(TextAreaTest, TwoSpacesGiveAnEmptyWordThatStillAdvances) {
    TextArea* area = MakeArea("a  b", 1000);
    ASSERT_EQ(area->Words(), (std::vector<std::string>{"a", "", "b"}));
    ASSERT_EQ(area->TextMeshes().size(), 3u);
    EXPECT_EQ(Word(area, 1)->GetComponent<Engine::TextMesh>()->text(), "");
    // The empty word has no width of its own but is still followed by a spacing, so "b" starts two
    // spacings after "a".
    EXPECT_NEAR(Word(area, 2)->transform()->localPosition().x, WidthOfWord("a") + 2 * area->WordSpacing(), kAreaNear);
}

TEST_F(TextAreaTest, ASecondLayoutStartsAfreshAndKeepsThePictures) {
    GameObject* picture = MakePicture(4);
    // The picture ends up under the second line's object, which the next layout destroys. It has
    // to be moved out first or it would be destroyed along with that line.
    TextArea* area = MakeArea("one / two #0", 1000, [picture](TextArea& a) { a.TextObjects = {picture}; });
    ASSERT_EQ(area->LineCount(), 2);
    area->SetText("three");
    EXPECT_EQ(area->LineCount(), 1);
    int lines = 0;
    // The area also has the Bounds object and the returned picture as children, so only names that
    // begin with "Line" are counted. The comparison yields 0 or 1, which is added to the sum.
    for (int i = 0; i < area->transform()->childCount(); ++i)
        lines += area->transform()->GetChild(i)->gameObject()->name().rfind("Line", 0) == 0;
    EXPECT_EQ(lines, 1) << "the lines of the first layout are gone";
    // Asserted first, since the next check reads the picture's transform.
    ASSERT_FALSE(picture->IsDestroyed());
    EXPECT_EQ(picture->transform()->parent(), area->transform()) << "the picture went back to the area";
}

TEST_F(TextAreaTest, CentredLinesCentreOnTheBoundsAndTheColliderFitsTheLines) {
    TextArea* area = MakeArea("short / a longer line", 1000, [](TextArea& a) { a.ShouldAlignCenter = true; });
    area->transform()->setPosition({5, 0, 0});
    // MakeArea has already laid the text out at the origin. Setting it again after the move makes
    // the layout work from the new position, so a centre given in the wrong space would be 5 off.
    area->SetText("short / a longer line");
    Engine::Physics::SyncTransforms();
    // The words are "short" on the first line and "a" on the second, so their parents are the two
    // line objects.
    for (GameObject* line :
         {Word(area, 0)->transform()->parent()->gameObject(), Word(area, 1)->transform()->parent()->gameObject()}) {
        SCOPED_TRACE(line->name());
        // The limits start reversed, so the first word found sets both. A line without words would
        // keep them and fail the check.
        float left = 1e9f, right = -1e9f;
        for (const auto& word : area->TextMeshes()) {
            if (word->transform()->parent() != line->transform()) continue;
            const auto b = word->GetComponent<Engine::Renderer>()->bounds();
            left = std::min(left, b.min().x);
            right = std::max(right, b.max().x);
        }
        EXPECT_NEAR((left + right) / 2, 5.0f, kAreaNear) << "on the centre of the text bounds";
    }
    auto* collider = area->GetComponent<Engine::BoxCollider>();
    EXPECT_NEAR(collider->size().x, 1000.0f, kAreaNear);
    EXPECT_NEAR(collider->size().y, 30.0f, kAreaNear) << "LineHeight x (LineCount + 1)";
    // The box's top edge is one LineHeight above the origin: it is 30 high and centred at 10 - 15
    // = -5, so it reaches from 10 down to -20.
    EXPECT_NEAR(collider->center().y, 10.0f - 15.0f, kAreaNear);
}

TEST_F(TextAreaTest, WordsAndPicturesDrawWithTheClippingShadersAndTheirLimits) {
    GameObject* top = GameObject::Create("Top");
    top->transform()->setPosition({0, 40, 0});
    GameObject* bottom = GameObject::Create("Bottom");
    bottom->transform()->setPosition({0, -60, 0});
    GameObject* picture = MakePicture(4);
    TextArea* area = MakeArea("word #0", 1000, [&](TextArea& a) {
        a.TextObjects = {picture};
        a.LetterColor = {0.2f, 0.4f, 0.6f, 1};
        a.ClippingTextMeshShader = std::string(TextClippingShaders::TEXT_SHADER);
        a.ClippingImageShader = std::string(TextClippingShaders::IMAGE_SHADER);
        a.ClippingShaderTop = top->transform();
        a.ClippingShaderBottom = bottom->transform();
    });
    auto word = Word(area, 0)->GetComponent<Engine::Renderer>()->material();
    EXPECT_EQ(word->shader()->name(), TextClippingShaders::TEXT_SHADER);
    EXPECT_EQ(word->color(), (Engine::Color{0.2f, 0.4f, 0.6f, 1})) << "the letter colour is kept";
    EXPECT_FLOAT_EQ(word->GetFloat("_PositionTop"), 40.0f);
    EXPECT_FLOAT_EQ(word->GetFloat("_PositionBottom"), -60.0f);
    auto image = picture->GetComponent<Engine::Renderer>()->material();
    EXPECT_EQ(image->shader()->name(), TextClippingShaders::IMAGE_SHADER);
    EXPECT_FLOAT_EQ(image->GetFloat("_PositionTop"), 40.0f);

    // The shader hides what lies outside the limits.
    Engine::FragmentInput inside{word.get(), {}, {}, {1, 1, 1, 1}, {0, 0, 0}, {}};
    // y 41 is just past the top limit of 40, while the other input at y 0 lies between the limits.
    // Running the fragment function directly shows the effect as alpha 1 or 0, without drawing a
    // picture.
    Engine::FragmentInput above{word.get(), {}, {}, {1, 1, 1, 1}, {0, 41, 0}, {}};
    const auto& program = word->shader()->program();
    EXPECT_FLOAT_EQ(program.fragment(inside).a, 1.0f);
    EXPECT_FLOAT_EQ(program.fragment(above).a, 0.0f);
}

TEST_F(TextAreaTest, ALocalizedAreaShowsTheKeyWithoutTextAndTheDefaultForAnEmptyKey) {
    UseLocalization("en", {{"HELP", "Drag a piece"}});
    EXPECT_EQ(
        MakeArea<LocalizedTextArea>("fallback", 1000, [](LocalizedTextArea& a) { a.LocalizedKey = "HELP"; })->Text(),
        "Drag a piece");
    // A key without text shows the key itself here, whereas LocalizedText shows its default text.
    // The default appears in the area only when the key is empty.
    EXPECT_EQ(
        MakeArea<LocalizedTextArea>("fallback", 1000, [](LocalizedTextArea& a) { a.LocalizedKey = "NO_TEXT"; })->Text(),
        "NO_TEXT");
    Engine::ScopedLogCapture log;
    // No configure function is passed, so LocalizedKey stays empty. The "Area" in the expected
    // message is the object name given by MakeArea.
    EXPECT_EQ(MakeArea<LocalizedTextArea>("fallback", 1000)->Text(), "fallback");
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "LocalizedTextArea, LoadDefaultText: \"Area\", invalid key \"\", using default text "
                              "string: \"fallback\""));
}

TEST_F(TextAreaTest, TheSampleSceneLaysOutEveryMarkupOfItsLocalisedText) {
    // The scene's components are created by type name, so their types must be registered before it
    // is loaded.
    Tamsel::Flow::RegisterFlowUiTypes();
    auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
    service->ReadsTables = true;
    // The locale is set and the service installed before the scene loads, so the area finds its
    // text as soon as it starts.
    service->SetLocale(*Tamsel::Localization::Locale::Parse("fr"));
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    Engine::SceneManager::LoadScene("TextAreaSample");
    Frame();
    GameObject* object = GameObject::Find("TextArea");
    ASSERT_NE(object, nullptr);
    auto* area = object->GetComponent<LocalizedTextArea>();
    ASSERT_NE(area, nullptr);
    // The expected text is asked from the same service, so a change in the table's wording does
    // not break the test as long as the markup stays.
    EXPECT_EQ(area->Text(), service->GetText("TEXT_AREA_SAMPLE", ""));
    EXPECT_GE(area->LineCount(), 2) << "the slash breaks the line";
    GameObject* picture = GameObject::Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(LineOf(picture), "Line0") << "#0 places the picture";
    bool bold = false;
    // One bold word anywhere is enough, as the markup is checked by its effect and not by the
    // position of a particular word.
    for (const auto& word : area->TextMeshes())
        bold |= word->GetComponent<Engine::TextMesh>()->fontStyle() == Engine::FontStyle::Bold;
    EXPECT_TRUE(bold) << "@ makes bold words";
    EXPECT_GT(area->TextMeshes().front()->transform()->localPosition().x, 0.0f) << "^ indents the first line";
}
