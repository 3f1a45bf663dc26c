// Fitting a 3D text into its box: shrinking one line in proportion to the
// overflow, several lines by the step, the minimum, an inactive box, the
// rotation while measuring, a text changed under the component, colours;
// and the measurer behind it (seeds, tags, lines, inactive renderers).
#include <functional>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/DataInfoTextView.h"
#include "framework/flow_ui/text/TextSizeCalculator.h"
#include "tests/framework/flow_ui/text/TextTestSupport.h"

using Engine::Vector3;
using Tamsel::UI::Components::Text::BoundedText;
using Tamsel::UI::Components::Text::TextSizeCalculator;

namespace {

// Slack for sizes and widths that come out of measured bounds, where float rounding rules out an
// exact match.
constexpr float kBoundedNear = 1e-3f;

class BoundedTextTest : public TextComponentTesting::TextComponentTest {
protected:
    /// A fitted text whose box is `widthRatio` of the text's natural width wide.
    BoundedText* MakeFitted(const std::string& text, float widthRatio, float heightOfBox = 100.0f) {
        // A throwaway object with the same text gives the natural width at the authored size. The
        // box is a multiple of it, so the expected size follows from the ratio without knowing the
        // font: a ratio of 0.5 should give size 0.5.
        Engine::GameObject* probe = MakeTextObject("Probe", text);
        const float natural = TextComponentTesting::WorldWidthOf(probe->GetComponent<Engine::TextMesh>(), text);
        Engine::Object::DestroyImmediate(probe);
        Engine::GameObject* object = MakeTextObject("Fitted", text, {natural * widthRatio, heightOfBox, 1});
        // The component is returned before it has fitted anything. Callers set fields such as
        // CharacterSizeMin or TextColor first and then call Initialize() or run a frame.
        return object->AddComponent<BoundedText>();
    }
    static float SizeOf(BoundedText* fitted) { return fitted->TextMesh()->characterSize(); }
};

/// The display as a subclass makes it.
class PlainDataInfoTestView : public Tamsel::UI::Components::Text::DataInfoTextView {};

}  // namespace

TEST_F(BoundedTextTest, SettingTheTextAlreadyShownRaisesNoEvent) {
    BoundedText* fitted = MakeFitted("Score 10", 2.0f);
    fitted->Initialize();
    int refreshed = 0;
    // The handler is added after Initialize(), because the first fitting raises the event too and
    // would be counted.
    fitted->OnTextRefreshed.Add({this, [&refreshed] { ++refreshed; }});
    fitted->UpdateText("Score 10");
    EXPECT_EQ(refreshed, 0);
    fitted->UpdateText("Score 20");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(fitted->CurrentText(), "Score 20");
}

TEST_F(BoundedTextTest, OneLineShrinksInProportionToTheOverflowButNotBelowTheMinimum) {
    // The expected size is the authored size 1 times the ratio, at most 1 and at least the
    // minimum. In the last case 1 x 0.25 = 0.25 lies under the minimum 0.4, so 0.4 is used.
    struct Case {
        const char* what;
        float widthRatio;
        float minimum;
        float size;
    } cases[] = {
        {"fits: keeps its size", 1.5f, 0.02f, 1.0f},
        {"twice too wide: half the size", 0.5f, 0.02f, 0.5f},
        {"a quarter: a quarter of the size", 0.25f, 0.02f, 0.25f},
        {"the minimum holds", 0.25f, 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoundedText* fitted = MakeFitted("Pelmaro Gildmark", c.widthRatio);
        fitted->CharacterSizeMin = c.minimum;
        fitted->Initialize();
        EXPECT_NEAR(SizeOf(fitted), c.size, kBoundedNear);
        EXPECT_EQ(fitted->CurrentText(), "Pelmaro Gildmark");
        // The default size still reports the authored 1 after the text has shrunk; later fittings
        // start from it.
        EXPECT_FLOAT_EQ(fitted->DefaultCharacterSize(), 1.0f);
        Engine::Object::DestroyImmediate(fitted->gameObject());
    }
}

TEST_F(BoundedTextTest, EveryNewTextIsFittedFromTheAuthoredSize) {
    BoundedText* fitted = MakeFitted("A long name for a car", 0.5f);
    fitted->Initialize();
    EXPECT_NEAR(SizeOf(fitted), 0.5f, kBoundedNear);
    // Fitting from the shrunken 0.5 could not bring the size back to 1, so this fails if the
    // authored size is not restored first.
    fitted->UpdateText("Car");
    EXPECT_FLOAT_EQ(SizeOf(fitted), 1.0f) << "a short text fits at the default size again";
}

TEST_F(BoundedTextTest, AMultiLineTextDropsByTheStepAndStopsAtTheMinimum) {
    Engine::GameObject* object = MakeTextObject("Caption", "");
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    mesh->setCharacterSize(2.0f);
    // Extents are half sizes, so they are doubled to get the height. The size of 2 is set
    // beforehand because the height is meant for that size.
    const float lineHeight = 2.0f * mesh->GetComponent<Engine::Renderer>()->bounds().extents.y;
    const std::string text = "one two three four five six seven eight nine ten";
    const float width = TextComponentTesting::WorldWidthOf(mesh, "one two three");
    // The box is three words wide but only half a line high. Even at the minimum of 1.2 a single
    // line takes 1.2 / 2 = 0.6 of the original line height, more than the 0.5 available, so the
    // fitting must end at the minimum.
    object->AddComponent<Engine::BoxCollider>()->setSize({width, lineHeight * 0.5f, 1});
    mesh->setText(text);
    auto* fitted = object->AddComponent<BoundedText>();
    fitted->IsMultiline = true;
    fitted->CharacterSizeMin = 1.2f;
    fitted->Initialize();
    // The step is 0.5, and a second full step from 1.5 would give 1.0, which is below the minimum,
    // so the size is held at 1.2.
    EXPECT_FLOAT_EQ(mesh->characterSize(), 1.2f) << "2 -> 1.5 -> 1.2 (the minimum), and it still does not fit";
    EXPECT_NE(mesh->text().find('\n'), std::string::npos) << "wrapped into lines";
    // The recorded text is the wrapped one with its line breaks, not the text that was set.
    EXPECT_EQ(fitted->CurrentText(), mesh->text());
}

TEST_F(BoundedTextTest, AnInactiveBoxTakesItsSizeFromTheWorldScale) {
    Engine::GameObject* parent = Engine::GameObject::Create("Panel");
    parent->transform()->setLocalScale({2, 2, 2});
    Engine::GameObject* probe = MakeTextObject("Probe", "Trophy");
    // The probe has no parent, so this width is measured at scale 1, while the label below sits
    // under a parent scaled by 2.
    const float natural = TextComponentTesting::WorldWidthOf(probe->GetComponent<Engine::TextMesh>(), "Trophy");
    Engine::Object::DestroyImmediate(probe);
    Engine::GameObject* object = MakeTextObject("Label", "Trophy", {natural / 2.0f, 100, 1}, parent->transform());
    // The panel is switched off before the component is added, so the whole fitting runs on an
    // inactive object and has to work the box size out from the scale.
    parent->SetActive(false);

    auto* fitted = object->AddComponent<BoundedText>();
    fitted->Initialize();
    // Box: 2 x natural/2 = natural wide; text measured detached at scale 2: 2 x natural.
    EXPECT_NEAR(fitted->TextMesh()->characterSize(), 0.5f, kBoundedNear);
    // Detaching changes the hierarchy for a moment, so the parent must be the same again
    // afterwards.
    EXPECT_EQ(object->transform()->parent(), parent->transform()) << "measured detached, then put back";
}

TEST_F(BoundedTextTest, TheTextIsMeasuredUnturnedAndKeepsItsRotation) {
    Engine::GameObject* probe = MakeTextObject("Probe", "Race");
    const float natural = TextComponentTesting::WorldWidthOf(probe->GetComponent<Engine::TextMesh>(), "Race");
    Engine::Object::DestroyImmediate(probe);
    // The box is square, so a quarter turn leaves its limits alike and only the way the text is
    // measured can change the result.
    Engine::GameObject* object = MakeTextObject("Turned", "Race", {natural / 2.0f, natural / 2.0f, 1});
    const Engine::Quaternion turned = Engine::Quaternion::Euler({0, 0, 90});
    // Turned by 90 degrees, the text's world bounds are as wide as a line is high. Measuring them
    // as they stand would give a wrong width, so the rotation has to be taken off for the
    // measurement and put back afterwards.
    object->transform()->setRotation(turned);
    auto* fitted = object->AddComponent<BoundedText>();
    fitted->Initialize();
    EXPECT_NEAR(fitted->TextMesh()->characterSize(), 0.5f, kBoundedNear)
        << "the width of the text, not of its turned box";
    EXPECT_NEAR(Engine::Quaternion::Angle(object->transform()->rotation(), turned), 0.0f, 0.01f);
}

TEST_F(BoundedTextTest, ATextChangedOnTheTextItselfIsRefittedAfterTheUpdates) {
    BoundedText* fitted = MakeFitted("Go", 1.5f);
    // The first fitting happens in this frame, before the handler is added, so the count starts
    // with the change made below.
    Frame();  // starts and fits
    int refreshed = 0;
    fitted->OnTextRefreshed.Add({this, [&refreshed] { ++refreshed; }});
    // The text is set on the mesh directly, past UpdateText, so the component has to notice the
    // difference by itself during the frame.
    fitted->TextMesh()->setText("Go Go Go Go Go Go");
    Frame();
    EXPECT_EQ(refreshed, 1);
    EXPECT_LT(fitted->TextMesh()->characterSize(), 1.0f);
    EXPECT_EQ(fitted->CurrentText(), "Go Go Go Go Go Go");
    // A further frame shows that the component does not take the result of its own fitting for
    // another change.
    Frame();
    EXPECT_EQ(refreshed, 1) << "nothing changed since";
}

TEST_F(BoundedTextTest, WithoutABoxTheTextIsRecordedAndTheEventRaised) {
    Engine::GameObject* object = MakeTextObject("Free", "Anything at all, however long it is");
    auto* fitted = object->AddComponent<BoundedText>();
    int refreshed = 0;
    // Here the handler is added before Initialize(), because the event raised by the first pass is
    // the one being counted.
    fitted->OnTextRefreshed.Add({this, [&refreshed] { ++refreshed; }});
    fitted->Initialize();
    EXPECT_EQ(refreshed, 1);
    EXPECT_FLOAT_EQ(fitted->TextMesh()->characterSize(), 1.0f);
    EXPECT_EQ(fitted->CurrentText(), "Anything at all, however long it is");
}

TEST_F(BoundedTextTest, TheColourGoesToTheTextOrToItsOwnMaterial) {
    BoundedText* fitted = MakeFitted("Hi", 2.0f);
    // The colour is set before Initialize(), which is the call that applies it.
    fitted->TextColor = {1, 0, 0, 1};
    fitted->Initialize();
    auto* renderer = fitted->GetComponent<Engine::Renderer>();
    ASSERT_TRUE(renderer->HasInstanceMaterial()) << "initialisation colours the text's own material";
    EXPECT_EQ(renderer->material()->color(), (Engine::Color{1, 0, 0, 1}));

    // With false as the second argument the colour goes to the text mesh instead of the material.
    // TextColor records it in either case checked here.
    fitted->SetTextColor({0, 1, 0, 1}, false);
    EXPECT_EQ(fitted->TextMesh()->color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(renderer->material()->color(), (Engine::Color{1, 0, 0, 1})) << "the material keeps its colour";
    EXPECT_EQ(fitted->TextColor, (Engine::Color{0, 1, 0, 1}));
}

TEST_F(BoundedTextTest, TheMeasurerSeedsTheSpaceAndSumsCharactersLineByLine) {
    Engine::GameObject* object = MakeTextObject("Measured", "kept");
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    TextSizeCalculator measurer(mesh);
    const float a = TextComponentTesting::WorldWidthOf(mesh, "a");
    // The width of a space is found by difference: the width of "a a" less two widths of "a". Both
    // entries are read before any text has been measured, so the constructor must have put them
    // there; at() would throw otherwise.
    EXPECT_NEAR(measurer.CharacterWidths().at(U' '), TextComponentTesting::WorldWidthOf(mesh, "a a") - 2 * a,
                kBoundedNear);
    EXPECT_NEAR(measurer.CharacterWidths().at(U'a'), a, kBoundedNear);

    // The lines have 2, 4 and 1 characters. The result is the width of the widest, "abcd", and not
    // the sum of all seven.
    const float widest = measurer.GetTextWidth("ab\nabcd\nc");
    EXPECT_NEAR(widest, TextComponentTesting::WorldWidthOf(mesh, "abcd"), kBoundedNear);
    EXPECT_EQ(mesh->text(), "kept") << "the text shown is put back";
    // Width() measures the text the mesh shows now, so it also depends on that text having been
    // put back.
    EXPECT_NEAR(measurer.Width(), TextComponentTesting::WorldWidthOf(mesh, "kept"), kBoundedNear);
}

TEST_F(BoundedTextTest, TagsAddNoWidthAndAnUnclosedTagDoesNotHideTheNextText) {
    Engine::GameObject* object = MakeTextObject("Tagged", "");
    auto* mesh = object->GetComponent<Engine::TextMesh>();
    TextSizeCalculator measurer(mesh);
    // The plain width is measured first and serves as the yardstick for the tagged texts that
    // follow.
    const float xy = measurer.GetTextWidth("xy");
    EXPECT_NEAR(measurer.GetTextWidth("<b>xy</b>"), xy, kBoundedNear)
        << "unmeasured characters inside tags add nothing";
    // The result is not needed. The call is made for the state it could leave behind: if the open
    // tag carried over, the next text would count as part of it and measure 0.
    measurer.GetTextWidth("x <color=red");  // left open
    EXPECT_NEAR(measurer.GetTextWidth("xy"), xy, kBoundedNear) << "each measurement starts outside a tag";
    // With rich text off, the same string counts as nine characters instead of two, so it must
    // come out wider.
    mesh->setRichText(false);
    EXPECT_GT(measurer.GetTextWidth("<b>xy</b>"), xy) << "without rich text the brackets are characters";
}

TEST_F(BoundedTextTest, AnInactiveRendererIsMeasuredAsZeroWithAWarning) {
    Engine::GameObject* object = MakeTextObject("Hidden", "");
    object->SetActive(false);
    // The capture starts before the measurer is made, because the constructor already measures
    // characters and may be the one to write the warning.
    Engine::ScopedLogCapture log;
    TextSizeCalculator measurer(object->GetComponent<Engine::TextMesh>());
    EXPECT_FLOAT_EQ(measurer.GetTextWidth("xyz"), 0.0f);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning,
                              "The renderer: Hidden is deactivated so bounds were unable to be calculated for text "
                              "width calculations."));
}

TEST_F(BoundedTextTest, ADataViewWritesNumbersInTheirInvariantDecimalForm) {
    Engine::GameObject* object = MakeTextObject("Counter", "");
    auto* view = object->AddComponent<PlainDataInfoTestView>();
    view->TextMesh = object->GetComponent<Engine::TextMesh>();
    // Each update is wrapped in a function so that one table can hold calls to UpdateView with an
    // int, a float and a string. The overload is chosen inside each lambda, by the type of its
    // argument.
    struct Case {
        std::function<void()> update;
        const char* shown;
    } cases[] = {{[view] { view->UpdateView(42); }, "42"},
                 {[view] { view->UpdateView(-7); }, "-7"},
                 {[view] { view->UpdateView(0.5f); }, "0.5"},
                 {[view] { view->UpdateView(12.0f); }, "12"},
                 {[view] { view->UpdateView(std::string("3 laps")); }, "3 laps"}};
    // The cases run on the same view, so each one must replace the text left by the one before. A
    // whole float such as 12.0 is written as "12", without a decimal part.
    for (const auto& c : cases) {
        c.update();
        EXPECT_EQ(view->TextMesh->text(), c.shown);
    }
}
