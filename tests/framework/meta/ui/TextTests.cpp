/*
 * Checks what a text shows and how it is laid out once locale, key, font and width have had their
 * say. The fixture makes a canvas, AddText wakes texts on it, and UseLocale registers one shared
 * localization service whose locale changes reach the enabled texts. New values are adapted to the
 * locale at once, but lines are re-broken only in a later frame, so tests call Frame() before they
 * read the final layout through Lines(). Further tests call the line-break formatter directly,
 * measure curved text, and build mixed content from lines of text and image tags with pooled
 * children.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/graphics/TUIImagePool.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/texts/TUICurvedText.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"
#include "framework/meta/ui/texts/TextLineBreakFormatter.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Tamsel::Localization::ILocalizationService;
using Tamsel::Localization::Locale;
using Tamsel::Localization::TableLocalizationService;
using Tamsel::UI::TextLineBreakFormatter;
using Tamsel::UI::TUIText;

constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";
// A code point and not UTF-8 bytes, because it is compared with the decoded lines that Lines()
// gives.
constexpr char32_t kIdeographicFullStop = U'\u3002';

class TUITextTest : public TUITesting::TUITest {
protected:
    void SetUp() override {
        TUITest::SetUp();
        // A fixed screen size keeps the layout independent of the machine the tests run on.
        Engine::Screen::SetResolution(1280, 720);
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        m_Canvas = root->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // The service is registered globally, so it is removed here; a later test that expects no
        // service would otherwise still find this one.
        Tamsel::Core::CoreServices::Remove<ILocalizationService>();
        TUITest::TearDown();
    }

    // The first call creates and registers the service; later calls only change its locale. Texts
    // that already listen to it are thus told of the change, which a new service would not do. The
    // id must parse, as the result is used unchecked.
    std::shared_ptr<TableLocalizationService> UseLocale(const char* id) {
        if (!m_Service) {
            m_Service = std::make_shared<TableLocalizationService>();
            Tamsel::Core::CoreServices::Set<ILocalizationService>(m_Service);
        }
        m_Service->SetLocale(*Locale::Parse(id));
        return m_Service;
    }

    /// A text under the canvas that wakes with `authored` as its string and style.
    template <typename T = TUIText>
    T* AddText(const std::string& authored, Vector2 size = {600.0f, 200.0f}, const std::string& key = {},
               Engine::FontStyle style = Engine::FontStyle::Normal) {
        GameObject* object = GameObject::Create("Text", m_Canvas->transform());
        // The object stays inactive while it is set up, so the component wakes with its string,
        // style and size in place and takes those as the authored ones.
        object->SetActive(false);
        object->AddComponent<RectTransform>()->sizeDelta = size;
        T* text = object->AddComponent<T>();
        text->setText(authored);
        text->setFontStyle(style);
        text->setFontSize(32);
        object->SetActive(true);
        // The key comes after waking, so the authored string is already known as the fall-back
        // when the service has no text for the key.
        if (!key.empty()) text->SetLocalizationKey(key);
        return text;
    }

    // Lays the text out again with its own settings and size and cuts it where the generator
    // starts each line. The start indexes count characters, so the UTF-8 text is decoded first.
    // With starts 0 and 5 in eight characters, the lines are [0, 5) and [5, 8).
    static std::vector<std::u32string> Lines(Engine::Text& text) {
        Engine::TextGenerator generator;
        generator.Populate(text.text(), text.GetGenerationSettings(text.rectTransform()->rect().size()));
        std::u32string all;
        for (const auto& point : Engine::Utf8::Decode(text.text())) all.push_back(point.code);
        std::vector<std::u32string> lines;
        const auto& info = generator.lines();
        for (std::size_t i = 0; i < info.size(); ++i) {
            const auto start = static_cast<std::size_t>(info[i].startCharIdx);
            // The last line has no successor to end it, so it runs to the end of the text.
            const auto end = i + 1 < info.size() ? static_cast<std::size_t>(info[i + 1].startCharIdx) : all.size();
            std::u32string line = all.substr(start, end - start);
            while (!line.empty() && line.back() == U'\n') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    /// The advance of one ideograph of the CJK face at the text's size.
    static float IdeographAdvance(Engine::Text& text) {
        // Measures in a box wide enough that nothing wraps. The result depends on the font set at
        // that moment, so callers set the font first; it is 0 when no character is produced.
        Engine::TextGenerator generator;
        generator.Populate("\xE4\xB8\x80", text.GetGenerationSettings({1000.0f, 1000.0f}));
        return generator.characters().empty() ? 0.0f : generator.characters()[0].charWidth;
    }

    Engine::Canvas* m_Canvas = nullptr;
    std::shared_ptr<TableLocalizationService> m_Service;
};

TEST_F(TUITextTest, ZeroWidthSpacesBecomeSpacesOrVanishByLocale) {
    const std::string value = std::string("A") + kZeroWidthSpace + "B";
    {
        // Has to come before the first UseLocale, since the service then stays registered until
        // TearDown.
        TUIText* text = AddText("");
        text->SetValue(value);
        EXPECT_EQ(text->Value(), "A B") << "no service: an ordinary space";
        EXPECT_FALSE(text->RequiresReformating());
    }
    UseLocale("ja");
    TUIText* japanese = AddText("");
    japanese->SetValue(value);
    EXPECT_EQ(japanese->Value(), "A B");
    EXPECT_FALSE(japanese->RequiresReformating());

    UseLocale("zh-Hant");
    TUIText* chinese = AddText("");
    chinese->SetValue(value);
    EXPECT_EQ(chinese->Value(), "AB");
    EXPECT_TRUE(chinese->RequiresReformating()) << "re-broken at the next late update";
    // The late update of this frame re-breaks the text and clears the flag.
    Frame();
    EXPECT_FALSE(chinese->RequiresReformating());

    UseLocale("zh-Hans");
    // The added "C" makes the expected text differ from the earlier "AB", so a value left over
    // from Traditional Chinese cannot pass.
    chinese->SetValue(value + "C");
    EXPECT_EQ(chinese->Value(), "ABC") << "Simplified Chinese writes without spaces too";
}

TEST_F(TUITextTest, KeysFollowTheLocaleAndAnEchoedKeyShowsTheAuthoredText) {
    auto service = UseLocale("en");
    // "ECHOED" has its own key as its text, which counts as not translated; "MISSING" has no entry
    // at all. Both end in the authored string.
    service->Texts = {{"GREETING", "Hello"}, {"ECHOED", "ECHOED"}};
    TUIText* greeting = AddText("Authored", {600.0f, 200.0f}, "GREETING");
    TUIText* echoed = AddText("Authored", {600.0f, 200.0f}, "ECHOED");
    TUIText* missing = AddText("Authored", {600.0f, 200.0f}, "MISSING");
    EXPECT_TRUE(greeting->IsLocalized());
    EXPECT_EQ(greeting->Value(), "Hello");
    EXPECT_EQ(echoed->Value(), "Authored");
    EXPECT_EQ(missing->Value(), "Authored") << "no text leaves the text unchanged";

    // The table is edited first and the locale changed after, because the change is what makes the
    // texts read the table again.
    service->Texts["GREETING"] = "Bonjour";
    UseLocale("fr");
    EXPECT_EQ(greeting->Value(), "Bonjour") << "a locale change updates the text";

    greeting->gameObject()->SetActive(false);
    service->Texts["GREETING"] = "Hallo";
    UseLocale("de");
    EXPECT_EQ(greeting->Value(), "Bonjour") << "a disabled text does not listen";
    // Enabling reads the key afresh, so the change missed while the text was off is not lost.
    greeting->gameObject()->SetActive(true);
    EXPECT_EQ(greeting->Value(), "Hallo") << "enabling catches up";
}

TEST_F(TUITextTest, CjkLocalesDrawInTheNormalStyleAndTheirFontAndGiveBothBack) {
    const auto cjk = Engine::Font::Load("Fonts/DroidSansFallback");
    ASSERT_TRUE(cjk);
    auto service = UseLocale("en");
    Tamsel::Localization::LocalizedFont record;
    record.Font = cjk;
    // The font is tied to Japanese alone, so English has no record and must bring back the text's
    // own font.
    record.Locales = {*Locale::Parse("ja")};
    service->Fonts.push_back(record);
    service->Texts = {{"TITLE", "Title"}};

    TUIText* text = AddText("", {600.0f, 200.0f}, "TITLE", Engine::FontStyle::Bold);
    // Remembered before the first switch, to compare with the font after the return to English.
    const auto authoredFont = text->font();
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Bold);

    UseLocale("ja");
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Normal);
    EXPECT_EQ(text->font(), cjk);

    UseLocale("en");
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Bold) << "bold comes back in English";
    EXPECT_EQ(text->font(), authoredFont) << "the authored (default) font comes back";

    UseLocale("ja");
    // In Japanese a new style replaces the remembered one and not the drawn one, so the return to
    // English shows Italic and no longer Bold.
    text->SetStyle(Engine::FontStyle::Italic);
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Normal) << "a style set in Japanese waits";
    UseLocale("en");
    EXPECT_EQ(text->fontStyle(), Engine::FontStyle::Italic);
}

TEST_F(TUITextTest, UpperCasesByInvariantRules) {
    TUIText* text = AddText("");
    // The flag is set before the value, so the value is upper-cased as it comes in.
    text->SetIsUppercase(true);
    // The accented letters take two bytes each, so casing by single bytes would miss them. The "i"
    // must become a plain "I", whereas Turkish rules would give a dotted capital.
    text->SetValue("race \xC3\xA9t\xC3\xA9 istanbul");
    EXPECT_EQ(text->Value(), "RACE \xC3\x89T\xC3\x89 ISTANBUL");
}

TEST_F(TUITextTest, AZhHantLineNeverStartsWithAFullStop) {
    UseLocale("zh-Hant");
    TUIText* text = AddText("");
    // The font is set before measuring, because the advance and so the box width depend on it.
    text->setFont(Engine::Font::Load("Fonts/DroidSansFallback"));
    const float advance = IdeographAdvance(*text);
    ASSERT_GT(advance, 0.0f);
    // Five and a half advances hold five characters but not six; the spare half keeps rounding
    // from changing the break.
    text->rectTransform()->sizeDelta = {advance * 5.5f, 400.0f};
    // Five ideographs fill the first line; the full stop would start the second.
    const std::string value =
        "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE3\x80\x82"
        "\xE5\x85\xAD\xE4\xB8\x83";
    text->SetValue(value);
    // These two checks prove that the plain layout has the problem, five characters and then three
    // starting with the full stop. Otherwise the result below could be right without the breaker
    // doing anything.
    ASSERT_EQ(Lines(*text).size(), 2u);
    ASSERT_EQ(Lines(*text)[1].front(), kIdeographicFullStop) << "the layout before the breaker";
    // The breaker puts a line break before the fifth ideograph, which turns lines of five and
    // three characters into four and four.
    Frame();
    const auto lines = Lines(*text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], U"\u4E00\u4E8C\u4E09\u56DB");
    EXPECT_EQ(lines[1], U"\u4E94\u3002\u516D\u4E03") << "the last ideograph goes with the full stop";
    EXPECT_EQ(Problems(), 0u) << LogText();
}

TEST_F(TUITextTest, TheFormatterStopsOnTextsThatCannotSettle) {
    struct Case {
        const char* name;
        float charactersWide;
        std::string value;
    };
    const std::vector<Case> cases{
        // Every character before the offending start may not begin a line.
        {"all forbidden", 3.5f, "\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82"},
        // One character a line: a break would only leave empty lines.
        {"too narrow", 1.5f, "\xE4\xB8\x80\xE3\x80\x82\xE4\xBA\x8C\xE3\x80\x82"},
        {"runs of marks", 3.5f,
         "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82"
         "\xE3\x80\x82\xE3\x80\x82\xE3\x80\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUIText* text = AddText("");
        text->setFont(Engine::Font::Load("Fonts/DroidSansFallback"));
        // The box is very tall, so height never limits the number of lines and only the width
        // decides the breaks.
        text->rectTransform()->sizeDelta = {IdeographAdvance(*text) * c.charactersWide, 2000.0f};
        // The string is set directly and no service is registered in this test, so only the
        // explicit call below re-breaks it.
        text->setText(c.value);
        // Counted before formatting, since inserted breaks can add lines and the limit is taken
        // from the original layout.
        const int lineCount = static_cast<int>(Lines(*text).size());
        const int passes = TextLineBreakFormatter::FormatText(text);
        EXPECT_GE(passes, 1);
        // The work is bounded by the text: a layout of three lines allows at most four passes,
        // even when no arrangement satisfies the rule.
        EXPECT_LE(passes, lineCount + 1);
        // A text may settle or be given up on; giving up is reported once and not once for each
        // pass.
        EXPECT_LE(ProblemsWith("did not settle"), 1u);
        m_Log->Clear();
    }
}

TEST_F(TUITextTest, TheFormatterWithoutATextSaysSo) {
    // A null text is accepted: no pass is made, and the log says why.
    EXPECT_EQ(TextLineBreakFormatter::FormatText(nullptr), 0);
    EXPECT_EQ(ProblemsWith("Cannot find text to reformat."), 1u);
}

TEST_F(TUITextTest, APassMovesTheLastMovableRunBeforeEachOffendingStart) {
    // Lines as a generator would give them: "ABC" | "。D" | "E".
    std::u32string content = U"ABC\u3002DE";
    // The first number is the index where a line starts, so the second line begins at the full
    // stop (index 3) and the third at "E" (index 5).
    const std::vector<Engine::TextLineInfo> lines{{0, 0, 0}, {3, 0, 0}, {5, 0, 0}};
    // The full stop may not start a line, so the break moves back to "C" at index 2 and the result
    // is "AB", then "C" with the full stop. The start at "E" is allowed and stays. True means the
    // content was changed.
    EXPECT_TRUE(TextLineBreakFormatter::GenerateText(lines, content));
    EXPECT_EQ(content, U"AB\nC\u3002DE");
    // Index 3 is now "C", which may begin a line, so nothing changes and the pass returns false.
    // That is how the formatter can tell that a text has settled.
    EXPECT_FALSE(TextLineBreakFormatter::GenerateText({{0, 0, 0}, {3, 0, 0}}, content = U"AB\nC\u3002"));
    // The search walks back from index 3 over the marks at 2 and 1 to the "A" at 0.
    EXPECT_EQ(TextLineBreakFormatter::FindNextMostValidIndex(3, U"A\u3002\u3002\u3002"), 0);
    // With only marks before it there is no valid place, and the given index comes back unchanged.
    EXPECT_EQ(TextLineBreakFormatter::FindNextMostValidIndex(2, U"\u3002\u3002\u3002"), 2);
}

TEST_F(TUITextTest, CurvedTextSpansItsShareOfTheCircle) {
    auto* text = AddText<Tamsel::UI::TUICurvedText>("Curve");
    text->radius = 0.5f;
    text->scaleFactor = 100.0f;
    text->wrapAngle = 180.0f;
    Frame();
    // The full circle is 2 * pi * 0.5 * 100 = 314.16, and a wrap angle of 180 degrees takes half
    // of it, 157.08.
    EXPECT_NEAR(text->rectTransform()->rect().width, 157.08f, 0.01f);
    text->scaleFactor = 200.0f;
    Frame();
    // The circumference is the whole circle, 2 * pi * 0.5 * 200 = 628.32, whatever the wrap angle
    // is.
    EXPECT_NEAR(text->Circumference(), 628.32f, 0.01f) << "the cache follows its inputs";
    text->radius = 0.0f;
    Frame();
    EXPECT_EQ(text->rectTransform()->rect().width, 0.0f);
}

class TUITextContentTest : public TUITextTest {
protected:
    Tamsel::UI::TUITextContent* MakeContent() {
        // The pools live beside the content object and not below it, so items waiting in them are
        // not counted among its children.
        auto* pools = GameObject::Create("Pools", m_Canvas->transform());
        auto* images = GameObject::Create("Images", pools->transform())->AddComponent<Tamsel::UI::TUIImagePool>();
        auto* texts = GameObject::Create("Texts", pools->transform())->AddComponent<Tamsel::UI::TUITextPool>();
        GameObject* object = GameObject::Create("Content", m_Canvas->transform());
        object->SetActive(false);
        object->AddComponent<RectTransform>();
        auto* content = object->AddComponent<Tamsel::UI::TUITextContent>();
        content->SetPools(images, texts);
        // Activated only after SetPools, so the content already has its pools when it wakes.
        object->SetActive(true);
        return content;
    }

    // Describes the children in sibling order, so a wrong order fails as well as a wrong item. An
    // image without a sprite is marked "(none)", and a child that is neither text nor image is
    // left out.
    static std::vector<std::string> Children(const Tamsel::UI::TUITextContent& content) {
        std::vector<std::string> out;
        for (int i = 0; i < content.transform()->childCount(); ++i) {
            GameObject* child = content.transform()->GetChild(i)->gameObject();
            if (auto* text = child->GetComponent<TUIText>())
                out.push_back("text:" + text->Value());
            else if (auto* image = child->GetComponent<Tamsel::UI::TUIImage>())
                out.push_back("image:" + child->name() + (image->sprite() ? "" : " (none)"));
        }
        return out;
    }
};

TEST_F(TUITextContentTest, LinesBuildTextsAndImagesInOrder) {
    auto* content = MakeContent();
    content->SetContent("Start\n<img src='Textures/TestPicture/Picture.png'/>\nFinish");
    // The image is named after its file, without the folder and the extension.
    EXPECT_EQ(Children(*content), (std::vector<std::string>{"text:Start", "image:Picture", "text:Finish"}));

    // A line with a tag is an image line as a whole, so the words around the tag are not shown. As
    // this image does not load, the line gives no child at all.
    content->SetContent("A line <IMG SRC=\"Textures/TestPicture/Missing.png\" /> dropped\n\nEnd");
    EXPECT_EQ(Children(*content), (std::vector<std::string>{"text:", "text:End"}))
        << "an image that does not load is skipped, an empty line kept, the old children given back";

    content->SetContent("");
    // Empty content gives no children, unlike an empty line between others, which gives an empty
    // text.
    EXPECT_TRUE(Children(*content).empty());
}

// A plain TEST, since matching the pattern needs no engine, canvas or service.
TEST(TUITextContentPattern, MatchesTheImageTagAnywhereInALine) {
    const auto& img = Tamsel::UI::TUITextContent::Expressions::Img();
    std::smatch match;
    // The tag and attribute match in either case and with either quote, and spaces may stand
    // before the slash. An empty source still matches and gives an empty path.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<img src='a/b.png'/>", "a/b.png"},
        {"before <IMG Src=\"x.jpg\"   /> after", "x.jpg"},
        {"<img src=''/>", ""},
    };
    for (const auto& [line, src] : cases) {
        ASSERT_TRUE(std::regex_search(line, match, img)) << line;
        // The first group holds the path between the quotes, without the quotes themselves.
        EXPECT_EQ(match[1].str(), src);
    }
    // Named strings and not literals in the calls, because a match result points into the searched
    // string and std::regex_search refuses a temporary one.
    const std::string open = "<img src='a.png'>";
    const std::string alt = "<img alt='a.png'/>";
    EXPECT_FALSE(std::regex_search(open, match, img)) << "not self-closing";
    EXPECT_FALSE(std::regex_search(alt, match, img));
}

}  // namespace
