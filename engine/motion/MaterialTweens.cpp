/*
 * Builds tweens that animate a material's colours, floats, vectors and texture offsets by property
 * name. Each maker checks the material, wraps it in a Ref, and hands Tweens a getter and a setter
 * that look the material up again on every call. The finished tween gets the material as its
 * target, the same object DOKill passes on to stop tweens.
 */
#include "engine/motion/MaterialTweens.h"

#include <string>

#include "engine/Debug.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"

namespace Engine::Tweening {

namespace {

constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

// On failure the makers return an empty Tween, so a caller gets a logged error and a Tween value
// rather than an exception.
bool Check(const Material* material, const char* what) {
    if (IsAlive(material)) return true;
    Debug::LogError(std::string("Tweens: ") + what + " needs a live material; no tween was made.");
    return false;
}

Tween Targeted(Tween tween, Material* material) { return tween.SetTarget(static_cast<const Object*>(material)); }

// The closure outlives this call, so it holds the Ref instead of the raw pointer and owns its copy
// of the name; a caller's string_view could dangle by then. If the material is gone, a default
// Color is returned.
Getter<Color> ColorGetter(Ref<Material> ref, std::string name) {
    return [ref, name = std::move(name)]() -> Color {
        Material* m = ref.get();
        return m ? m->GetColor(name) : Color();
    };
}

Setter<Color> ColorSetter(Ref<Material> ref, std::string name) {
    return [ref, name = std::move(name)](Color c) {
        // With the material gone the write is skipped, so a tween still running does no harm to
        // it.
        if (Material* m = ref.get()) m->SetColor(name, c);
    };
}

}  // namespace

Tween DOColor(Material* material, Color endValue, float duration) {
    // Passing the property name selects the four-argument overload below, so this does not call
    // itself.
    return DOColor(material, endValue, kMainColor, duration);
}

Tween DOColor(Material* material, Color endValue, std::string_view property, float duration) {
    if (!Check(material, "DOColor")) return {};
    Ref<Material> ref(material);
    return Targeted(Tweens::To<Color>(ColorGetter(ref, std::string(property)), ColorSetter(ref, std::string(property)),
                                      endValue, duration),
                    material);
}

Tween DOFade(Material* material, float endAlpha, float duration) {
    return DOFade(material, endAlpha, kMainColor, duration);
}

Tween DOFade(Material* material, float endAlpha, std::string_view property, float duration) {
    if (!Check(material, "DOFade")) return {};
    Ref<Material> ref(material);
    // Only the end alpha is given, but the accessors carry the whole colour, so a fade and a
    // DOColor on the same property both write through SetColor.
    return Targeted(Tweens::ToAlpha(ColorGetter(ref, std::string(property)), ColorSetter(ref, std::string(property)),
                                    endAlpha, duration),
                    material);
}

Tween DOFloat(Material* material, float endValue, std::string_view property, float duration) {
    if (!Check(material, "DOFloat")) return {};
    Ref<Material> ref(material);
    std::string name(property);
    // Both lambdas capture by value because ref and name are locals that end with this function.
    auto get = [ref, name]() -> float {
        Material* m = ref.get();
        return m ? m->GetFloat(name) : 0.0f;
    };
    auto set = [ref, name](float v) {
        if (Material* m = ref.get()) m->SetFloat(name, v);
    };
    return Targeted(Tweens::To<float>(get, set, endValue, duration), material);
}

Tween DOVector(Material* material, Vector4 endValue, std::string_view property, float duration) {
    if (!Check(material, "DOVector")) return {};
    Ref<Material> ref(material);
    std::string name(property);
    auto get = [ref, name]() -> Vector4 {
        Material* m = ref.get();
        return m ? m->GetVector(name) : Vector4();
    };
    auto set = [ref, name](Vector4 v) {
        if (Material* m = ref.get()) m->SetVector(name, v);
    };
    return Targeted(Tweens::To<Vector4>(get, set, endValue, duration), material);
}

Tween DOOffset(Material* material, Vector2 endValue, float duration) {
    return DOOffset(material, endValue, kMainTexture, duration);
}

Tween DOOffset(Material* material, Vector2 endValue, std::string_view property, float duration) {
    if (!Check(material, "DOOffset")) return {};
    Ref<Material> ref(material);
    std::string name(property);
    // The property names a texture here, and its offset is what moves.
    auto get = [ref, name]() -> Vector2 {
        Material* m = ref.get();
        return m ? m->GetTextureOffset(name) : Vector2();
    };
    auto set = [ref, name](Vector2 v) {
        if (Material* m = ref.get()) m->SetTextureOffset(name, v);
    };
    return Targeted(Tweens::To<Vector2>(get, set, endValue, duration), material);
}

// No Check and no property name: the pointer goes straight to Tweens::Kill, whose result is
// returned, and the call cannot be narrowed to one property.
int DOKill(Material* material, bool complete) { return Tweens::Kill(material, complete); }

}  // namespace Engine::Tweening
