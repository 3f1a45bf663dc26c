/*
 * Registers the truck's name and its five colours with the field table, pairing each text name
 * with a member pointer; renaming a member does not change the text, so the two have to be kept in
 * step.
 */
#include "game/stadium/sandbox/characters/CharacterDefinition.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Characters {

void CharacterDefinition::DescribeFields(Engine::FieldTable<CharacterDefinition>& fields) {
    fields.Field("m_CharacterName", &CharacterDefinition::m_CharacterName);
    fields.Field("m_MarkerColor", &CharacterDefinition::m_MarkerColor);
    fields.Field("m_MudColour", &CharacterDefinition::m_MudColour);
    fields.Field("m_TarColour", &CharacterDefinition::m_TarColour);
    fields.Field("m_GoldColour", &CharacterDefinition::m_GoldColour);
    fields.Field("m_BloomIntensityColor", &CharacterDefinition::m_BloomIntensityColor);
}

}  // namespace KOVA::Characters
