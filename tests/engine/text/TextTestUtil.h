// Pieces the text tests share: 3D texts on fresh objects, their renderer's
// bounds, and the fonts the content ships.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "tests/support/EngineTestFixture.h"

namespace TextTesting {

inline Engine::TextMesh* MakeTextMesh(const std::string& text,
                                      Engine::TextAnchor anchor = Engine::TextAnchor::UpperLeft,
                                      Engine::Transform* parent = nullptr) {
    auto* go = parent ? Engine::GameObject::Create("Text", parent) : Engine::GameObject::Create("Text");
    auto* mesh = go->AddComponent<Engine::TextMesh>();
    mesh->setAnchor(anchor);
    mesh->setText(text);
    return mesh;
}

inline Engine::Bounds BoundsOf(const Engine::TextMesh* text) {
    return text->GetComponent<Engine::MeshRenderer>()->bounds();
}

inline float WidthOf(Engine::TextMesh* text, const std::string& value) {
    text->setText(value);
    return BoundsOf(text).size().x;
}

/// The engine's default font (with the CJK fallback).
inline std::shared_ptr<Engine::Font> DefaultFont() { return Engine::Font::Load(Engine::Font::DEFAULT_FONT); }
/// The mesh text's own font (without it).
inline std::shared_ptr<Engine::Font> MeshTextFont() { return Engine::Font::Load("Fonts/MeshText/DejaVuSans"); }

}  // namespace TextTesting
