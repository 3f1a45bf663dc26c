// Making the pooled pieces of the builder's hints (tile highlights, jump
// arrows) from their templates: a copy under the parent, or none when the
// template is missing or lacks the component (then no copy is left behind).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"

namespace Tamsel::Racing::HintTemplates {

template <typename T>
T* InstantiateFromTemplate(const std::string& templatePath, Engine::Transform* parent) {
    const Engine::GameObject* original = templatePath.empty() ? nullptr : Engine::Content::LoadTemplate(templatePath);
    if (original == nullptr) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(original, parent);
    T* component = made != nullptr ? made->GetComponent<T>() : nullptr;
    if (component == nullptr && made != nullptr) Engine::Object::Destroy(made);
    return component;
}

}  // namespace Tamsel::Racing::HintTemplates
