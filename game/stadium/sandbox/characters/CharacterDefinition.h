// Which truck a character is and the colours the sandbox tints it with.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/stadium/sandbox/characters/eCharacterName.h"

namespace KOVA::Characters {

// A plain data holder: the getters return copies, so changing a returned colour leaves the asset
// as it was. The fields themselves are public and can be written directly, with no check on the
// values.
class CharacterDefinition : public Engine::DataAsset {
public:
    eCharacterName CharacterName() const { return m_CharacterName; }
    Engine::Color MarkerColor() const { return m_MarkerColor; }
    Engine::Color MudColour() const { return m_MudColour; }
    Engine::Color TarColour() const { return m_TarColour; }
    Engine::Color GoldColour() const { return m_GoldColour; }
    Engine::Color BloomIntensityColor() const { return m_BloomIntensityColor; }

    // NONE marks a definition that has not been given a truck yet.
    eCharacterName m_CharacterName = eCharacterName::NONE;
    Engine::Color m_MarkerColor{1.0f, 0.4f, 0.0f, 1.0f};
    Engine::Color m_MudColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Engine::Color m_TarColour{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color m_GoldColour{1.0f, 0.89412f, 0.2549f, 1.0f};
    Engine::Color m_BloomIntensityColor{0.0f, 1.0f, 1.0f, 1.0f};

    // A new field has to be added there as well to be registered.
    static void DescribeFields(Engine::FieldTable<CharacterDefinition>& fields);
};

}  // namespace KOVA::Characters
