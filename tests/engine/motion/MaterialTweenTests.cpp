/*
 * Runs tweens on a material's colour, alpha, float and texture offset by hand, then checks what
 * happens when the material is killed off, destroyed or null. The tweens are linear and manual, so
 * half the duration gives half the change.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Material.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {
class MaterialTweenTest : public MotionTesting::MotionTest {
protected:
    static Tween Manual(Tween t) { return t.SetEase(Ease::Linear).SetUpdate(UpdateType::Manual); }
};
}  // namespace

TEST_F(MaterialTweenTest, ColoursAlphasFloatsAndOffsetsOfAMaterial) {
    auto material = std::make_shared<Material>(std::shared_ptr<Shader>());
    material->SetColor("_Color", Color(1.0f, 0.5f, 0.25f, 0.0f));
    material->SetColor("_BloomIntensity", Color(0, 0, 0, 1));
    material->SetFloat("_Cutoff", 1.0f);

    // With no property named, the fade works on the main colour: alpha 0 to 0.75, so 0.375 at half
    // time.
    Manual(DOFade(material.get(), 0.75f, 1.0f));
    Manual(DOColor(material.get(), Color(0.255f, 0.255f, 0.255f, 1.0f), "_BloomIntensity", 1.0f));
    Manual(DOFloat(material.get(), 0.0f, "_Cutoff", 1.0f));
    Manual(DOOffset(material.get(), Vector2(1.0f, 0.0f), 1.0f));
    Advance(0.5f);
    EXPECT_NEAR(material->color().a, 0.375f, 1e-5f);
    EXPECT_FLOAT_EQ(material->color().g, 0.5f) << "a fade keeps the colour";
    EXPECT_NEAR(material->GetColor("_BloomIntensity").r, 0.1275f, 1e-5f);
    EXPECT_NEAR(material->GetFloat("_Cutoff"), 0.5f, 1e-5f);
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f, 1e-5f);

    // Tweens on named properties count under the material too, hence four.
    EXPECT_EQ(DOKill(material.get()), 4);
    Tween late = Manual(DOFloat(material.get(), 5.0f, "_Cutoff", 1.0f));
    // This was the only owner, so the next update must end the tween without touching the
    // material.
    material.reset();  // the material goes away while its tween runs
    Advance(0.5f);
    EXPECT_FALSE(late.IsActive());

    ScopedLogCapture capture;
    EXPECT_FALSE(DOColor(nullptr, Color::red, 1.0f).IsActive());
    EXPECT_TRUE(capture->Contains(LogType::Error, "live material"));
}
