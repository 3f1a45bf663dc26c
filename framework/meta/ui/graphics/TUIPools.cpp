/*
 * Dresses the objects of two pools, one of images and one of texts, as they are created. Each pool
 * hooks its OnCreate to the base pool's create action in Awake and then starts the timed fill;
 * OnDestroy unhooks it before the base cleans up. OnCreate reads the pool's fields at the moment
 * it runs, so changing a setting later affects only objects created after the change.
 */
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/graphics/TUIImagePool.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::UI {

void TUIImagePool::Awake() {
    SceneNodePool::Awake();
    SetContainerName(std::string("TUIImagePool"));
    // Hooked before the fill is started, so that the objects it makes pass through OnCreate.
    ActionOnCreate().Add({this, &TUIImagePool::OnCreate});
    TemporalFill(_fillCount, _fillInterval);
}

void TUIImagePool::OnDestroy() {
    // Names the same object and method pair that Awake added, so the action keeps no call into a
    // destroyed pool.
    ActionOnCreate().Remove({this, &TUIImagePool::OnCreate});
    SceneNodePool::OnDestroy();
}

void TUIImagePool::OnCreate(const Engine::Ref<Engine::GameObject>& instance) {
    Engine::GameObject* object = instance.get();
    if (object == nullptr) return;
    object->setName(_instanceName);
    // Adds only what is absent: an object that already has a rect transform or an image keeps it
    // and just has its settings overwritten.
    if (object->GetComponent<Engine::RectTransform>() == nullptr) object->AddComponent<Engine::RectTransform>();
    auto* image = object->GetComponent<TUIImage>();
    if (image == nullptr) image = object->AddComponent<TUIImage>();
    image->setPreserveAspect(_preserveAspect);
    image->raycastTarget = _raycastTarget;
}

void TUIImagePool::DescribeFields(Engine::FieldTable<TUIImagePool>& f) {
    f.Field("_preserveAspect", &TUIImagePool::_preserveAspect);
    f.Field("_raycastTarget", &TUIImagePool::_raycastTarget);
    f.Field("_fillInterval", &TUIImagePool::_fillInterval);
    f.Field("_fillCount", &TUIImagePool::_fillCount);
    f.Field("_instanceName", &TUIImagePool::_instanceName);
}

void TUITextPool::Awake() {
    SceneNodePool::Awake();
    SetContainerName(std::string("TUITextPool"));
    ActionOnCreate().Add({this, &TUITextPool::OnCreate});
    TemporalFill(_fillCount, _fillInterval);
}

void TUITextPool::OnDestroy() {
    ActionOnCreate().Remove({this, &TUITextPool::OnCreate});
    SceneNodePool::OnDestroy();
}

void TUITextPool::OnCreate(const Engine::Ref<Engine::GameObject>& instance) {
    Engine::GameObject* object = instance.get();
    if (object == nullptr) return;
    object->setName(_instanceName);
    if (object->GetComponent<Engine::RectTransform>() == nullptr) object->AddComponent<Engine::RectTransform>();
    auto* text = object->GetComponent<TUIText>();
    if (text == nullptr) text = object->AddComponent<TUIText>();
    // The font data goes on first, so the pool's own raycast flag and colour have the last word.
    _fontData.ApplyTo(*text);
    text->raycastTarget = _raycastTarget;
    text->setColor(_color);
}

void TUITextPool::DescribeFields(Engine::FieldTable<TUITextPool>& f) {
    f.Field("_fontData", &TUITextPool::_fontData);
    f.Field("_color", &TUITextPool::_color);
    f.Field("_raycastTarget", &TUITextPool::_raycastTarget);
    f.Field("_fillInterval", &TUITextPool::_fillInterval);
    f.Field("_fillCount", &TUITextPool::_fillCount);
    f.Field("_instanceName", &TUITextPool::_instanceName);
}

}  // namespace Tamsel::UI
