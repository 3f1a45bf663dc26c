/*
 * Reads and writes the layers of scene objects, either down a hierarchy or across a list.
 * GetLayers and SetLayers work as a pair: one saves a list's layers, the other puts them back by
 * index.
 */
#include "game/rendering/SceneNodeUtility.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Racing::Rendering::Highlights {

void SceneNodeUtility::SetLayer(Engine::GameObject* parent, int layer) {
    if (parent == nullptr) return;
    parent->setLayer(layer);
    Engine::Transform* node = parent->transform();
    // The recursion goes as deep as the hierarchy does.
    for (int i = 0; i < node->childCount(); ++i) SetLayer(node->GetChild(i)->gameObject(), layer);
}

void SceneNodeUtility::SetLayer(const std::vector<Engine::Component*>* elements, int layer) {
    if (elements == nullptr) throw Tamsel::ArgumentNullException("elements");
    for (Engine::Component* element : *elements)
        if (element != nullptr) element->gameObject()->setLayer(layer);
}

void SceneNodeUtility::GetLayers(const std::vector<Engine::Component*>* elements, std::vector<int>& layers) {
    if (elements == nullptr) throw Tamsel::ArgumentNullException("elements");
    layers.clear();
    // The 0 holds a missing element's place so indices stay aligned: layers 3, missing, 5 are read
    // as 3, 0, 5.
    for (const Engine::Component* element : *elements)
        layers.push_back(element != nullptr ? element->gameObject()->layer() : 0);
}

void SceneNodeUtility::SetLayers(const std::vector<Engine::Component*>* elements, const std::vector<int>* layers) {
    if (elements == nullptr) throw Tamsel::ArgumentNullException("elements");
    if (layers == nullptr) throw Tamsel::ArgumentNullException("layers");
    // Checked before the loop, so a mismatch leaves every layer untouched.
    if (elements->size() != layers->size()) throw Tamsel::ArgumentOutOfRangeException("layers");
    for (std::size_t i = 0; i < elements->size(); ++i)
        if (Engine::Component* element = (*elements)[i]) element->gameObject()->setLayer((*layers)[i]);
}

}  // namespace Tamsel::Racing::Rendering::Highlights
