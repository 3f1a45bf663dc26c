// What the world-space text tests share: a fresh engine with the shipped
// resources (fonts included), objects with a 3D text built in code, widths
// read the way the components read them, and a table localisation service
// registered in CoreServices.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "tests/support/EngineTestFixture.h"

namespace TextComponentTesting {

/// The world width of a 3D text showing `text` (the text shown is kept).
inline float WorldWidthOf(Engine::TextMesh* mesh, const std::string& text) {
    const std::string kept = mesh->text();
    mesh->setText(text);
    const float width = 2.0f * mesh->GetComponent<Engine::Renderer>()->bounds().extents.x;
    mesh->setText(kept);
    return width;
}

class TextComponentTest : public EngineTesting::EngineTest {
protected:
    /// An active object with a 3D text (character size 1) and, when `boxSize`
    /// is not zero, a box collider of that size.
    Engine::GameObject* MakeTextObject(const std::string& name, const std::string& text,
                                       Engine::Vector3 boxSize = Engine::Vector3::zero,
                                       Engine::Transform* parent = nullptr) {
        Engine::GameObject* object =
            parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
        auto* mesh = object->AddComponent<Engine::TextMesh>();
        mesh->setText(text);
        mesh->setAnchor(Engine::TextAnchor::MiddleCenter);
        if (boxSize != Engine::Vector3::zero) object->AddComponent<Engine::BoxCollider>()->setSize(boxSize);
        return object;
    }

    /// Registers a table service in the locale with the given texts.
    std::shared_ptr<Tamsel::Localization::TableLocalizationService> UseLocalization(
        const std::string& locale, std::map<std::string, std::string, std::less<>> texts = {}) {
        auto service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        service->CurrentLocale = Tamsel::Localization::Locale::Parse(locale);
        service->Texts = std::move(texts);
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
        return service;
    }
};

}  // namespace TextComponentTesting
