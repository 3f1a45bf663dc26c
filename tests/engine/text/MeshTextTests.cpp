/*
 * Exercises MeshText from the outside: how markup becomes links and characters, how the automatic
 * size is chosen, how colour reaches the vertices, and how a style read from JSON survives copying
 * and writing. Each test builds its text on a fresh object and reads results straight after the
 * setters, so layout has to be current whenever it is read. The link test also needs a camera,
 * because links are looked up by screen point: character corners go from local space to world
 * space and then to pixels.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/text/MeshText.h"
#include "tests/engine/text/TextTestUtil.h"

using namespace Engine;
using namespace TextTesting;

namespace {

class MeshTextTest : public EngineTesting::EngineTest {
protected:
    MeshText* MakeMeshText(const std::string& text) {
        auto* go = GameObject::Create("MeshText");
        auto* mesh = go->AddComponent<MeshText>();
        mesh->setRectSize({30, 4});
        mesh->setText(text);
        return mesh;
    }
    // An orthographic size of 5 is half the view's height, so 300 pixels span 10 units, or 30
    // pixels per unit. A text object at (1, -1, 0) therefore has its origin at pixel (230, 120).
    static Camera* MakeCamera() {
        Screen::SetResolution(400, 300);
        auto* go = GameObject::Create("Camera");
        go->transform()->setPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        return camera;
    }
    // Averages two opposite corners in the text's local space, then applies the object's current
    // transform and the camera's projection, so the same character gives a new point once the
    // object has moved.
    static Vector2 ScreenCentre(const Camera& camera, const MeshText& text, const MeshTextCharacterInfo& c) {
        const Vector3 local = (c.bottomLeft + c.topRight) * 0.5f;
        const Vector3 screen = camera.WorldToScreenPoint(text.transform()->TransformPoint(local));
        return {screen.x, screen.y};
    }
};

}  // namespace

TEST_F(MeshTextTest, TheLinkUnderAScreenPointIsFoundForTheCamera) {
    Camera* camera = MakeCamera();
    MeshText* text = MakeMeshText(R"(See <link="terms">terms</link> or <link='privacy'><b>privacy</b></link> now)");
    text->transform()->setPosition({1, -1, 0});
    const auto& info = text->textInfo();
    ASSERT_EQ(info.linkCount(), 2);
    EXPECT_EQ(info.linkInfo[0].GetLinkID(), "terms");
    // "See " fills indices 0 to 3, so the link starts at 4, although its first letter stands at
    // offset 18 of the source string.
    EXPECT_EQ(info.linkInfo[0].linkTextfirstCharacterIndex, 4) << "tags are not characters of the text info";
    EXPECT_EQ(info.linkInfo[0].linkTextLength, 5);
    // The second link quotes its ID with single quotes and wraps its text in bold tags; neither
    // changes the ID or the length of 7.
    EXPECT_EQ(info.linkInfo[1].GetLinkID(), "privacy");
    EXPECT_EQ(info.linkInfo[1].linkTextLength, 7);
    EXPECT_EQ(info.characterCount(), static_cast<int>(std::string("See terms or privacy now").size()));
    EXPECT_EQ(info.characterInfo[4].character, U't');

    // Index 6 is the "r" of "terms". The second link starts at 13, so adding 3 picks the "v" of
    // "privacy", and index 1 is an "e" of "See", outside both links.
    const auto& terms = info.characterInfo[6];
    const auto& privacy =
        info.characterInfo[static_cast<std::size_t>(info.linkInfo[1].linkTextfirstCharacterIndex + 3)];
    const auto& plain = info.characterInfo[1];
    EXPECT_EQ(text->FindIntersectingLink(ScreenCentre(*camera, *text, terms), *camera), 0);
    EXPECT_EQ(text->FindIntersectingLink(ScreenCentre(*camera, *text, privacy), *camera), 1);
    EXPECT_EQ(text->FindIntersectingLink(ScreenCentre(*camera, *text, plain), *camera), -1);
    EXPECT_EQ(text->FindIntersectingLink({399, 299}, *camera), -1) << "above the text";

    // The character info fetched before the move is still usable, since its corners are local;
    // just the transform differs.
    text->transform()->setPosition({4, -1, 0});
    EXPECT_EQ(text->FindIntersectingLink(ScreenCentre(*camera, *text, terms), *camera), 0) << "follows the object";
}

TEST_F(MeshTextTest, AutoSizeWrapsAndShrinksToTheRectangle) {
    MeshText* text = MakeMeshText("Auto sizing picks the largest size that keeps this text inside its box");
    text->setRectSize({12, 3});
    text->setFontSizeMin(4);
    text->setFontSizeMax(90);
    text->setEnableAutoSizing(true);
    const float chosen = text->fontSizeUsed();
    // Strictly between the limits, so the box decided the size and not the configured minimum or
    // maximum.
    EXPECT_GT(chosen, 4.0f);
    EXPECT_LT(chosen, 90.0f);
    EXPECT_LE(text->textBounds().size().y, 3.0f + 1e-3f);
    EXPECT_GT(text->textInfo().lineCount(), 1) << "wrapped";
    // Moving the upper limit must leave the answer alone as long as the limit stays above the size
    // that fits.
    text->setFontSizeMax(chosen + 10);
    EXPECT_EQ(text->fontSizeUsed(), chosen);

    // With automatic sizing off the explicit size counts, which lets the next size up be measured
    // against the same 12 by 3 box.
    text->setEnableAutoSizing(false);
    text->setFontSize(chosen + 1);
    EXPECT_GT(text->preferredHeight(), 3.0f) << "one size larger does not fit";
    EXPECT_GT(text->preferredWidth(), 12.0f) << "on one line it is wider than the box";
}

TEST_F(MeshTextTest, ColourAlphaAndOutlineAreKeptAndTheRendererDrawsTheGlyphs) {
    MeshText* text = MakeMeshText("Hi");
    auto* renderer = text->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial(), text->font()->material());
    // Two glyphs with four vertices each.
    ASSERT_EQ(renderer->DrawMesh()->vertexCount(), 8);
    text->setColor(Color::red);
    text->setAlpha(0.5f);
    EXPECT_EQ(text->color(), Color(1, 0, 0, 0.5f));
    // The mesh is fetched again after the setters; alpha 0.5 becomes 127.5 of 255 and is rounded
    // up to 128.
    EXPECT_EQ(renderer->DrawMesh()->colors32()[0], Color32(255, 0, 0, 128));
    text->setOutlineColor(Color32(1, 2, 3, 4));
    text->setOutlineWidth(0.2f);
    EXPECT_EQ(text->outlineColor(), Color32(1, 2, 3, 4));
    EXPECT_EQ(text->outlineWidth(), 0.2f);
    EXPECT_EQ(text->font()->name(), "DejaVuSans");
    EXPECT_FALSE(text->font()->HasCharacter(U'日'));
}

TEST_F(MeshTextTest, TheStyleOfADocumentLaysTheTextOutAndGoesWithCopiesAndWrites) {
    const auto document = nlohmann::json::parse(R"({"name": "Sign", "components": [{"type": "MeshText", "fields": {
        "m_Text": "Finish line", "m_FontSize": 20, "m_OutlineWidth": 0.25, "m_Alignment": "MiddleCenter"}}]})");
    std::vector<ContentIssue> issues;
    std::unique_ptr<GameObject> root = Content::BuildTemplate(document, "Tests/Sign", &issues);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(issues.empty());
    const auto* read = root->GetComponent<MeshText>();
    EXPECT_FLOAT_EQ(read->fontSizeUsed(), 20.0f) << "laid out with the size it read";
    EXPECT_EQ(read->alignment(), TextAnchor::MiddleCenter);

    // The copy is made from the component, and its own object is written out below, so the values
    // checked there have passed through reading, copying and writing.
    const auto* copy = Instantiate(read);
    EXPECT_FLOAT_EQ(copy->fontSizeUsed(), 20.0f);
    EXPECT_FLOAT_EQ(copy->outlineWidth(), 0.25f);
    EXPECT_EQ(copy->textBounds().size(), read->textBounds().size());

    const nlohmann::json fields = Content::WriteTemplate(*copy->gameObject())["components"][0]["fields"];
    EXPECT_EQ(fields.value("m_FontSize", 0.0f), 20.0f);
    EXPECT_EQ(fields.value("m_Alignment", std::string()), "MiddleCenter");
    EXPECT_FALSE(fields.contains("m_AutoSize")) << "defaults are left out";
}
