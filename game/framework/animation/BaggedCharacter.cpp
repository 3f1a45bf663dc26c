/*
 * Draws a cast character from one shared bag and puts its image on a group of sprites. A swapper
 * draws once in Awake, then hands the character down through its entries to their links, and the
 * matching links switch the sprite. The bag is built at the first draw and lives in a
 * function-local static until ResetBag drops it.
 */
#include "game/framework/animation/BaggedCharacter.h"

#include <memory>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/collections/ShuffleBag.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace RXN::BaggedCharacter {

namespace {

using CastCharacterBag = Tamsel::Collections::ShuffleBag<EskyvaneCharacters>;

std::unique_ptr<CastCharacterBag>& CastCharacterBagStatics() {
    static std::unique_ptr<CastCharacterBag> s_Bag;
    return s_Bag;
}

}  // namespace

void CharacterSpriteLink::DoSwap(EskyvaneCharacters character, Tamsel::Sprites::TamselSprite* sprite) const {
    // Every link is offered the character, so if two links of an entry match, the later one
    // decides the final image.
    if (sprite != nullptr && character == _character) sprite->SwitchSprite(_sprite);
}

void CharacterSpriteLink::DescribeFields(Engine::FieldTable<CharacterSpriteLink>& f) {
    f.Field("_character", &CharacterSpriteLink::_character);
    f.Field("_sprite", &CharacterSpriteLink::_sprite);
}

void BaggedCharacterToSprites::SwapCharacter(EskyvaneCharacters character) const {
    for (const CharacterSpriteLink& link : _characterSpriteLinks) link.DoSwap(character, _tamselSprite.get());
}

void BaggedCharacterToSprites::DescribeFields(Engine::FieldTable<BaggedCharacterToSprites>& f) {
    f.Field("_characterSpriteLinks", &BaggedCharacterToSprites::_characterSpriteLinks);
    f.Field("_tamselSprite", &BaggedCharacterToSprites::_tamselSprite);
}

EskyvaneCharacters BaggedCharacterData::GetNextElement() {
    // The reference matters: assigning to `bag` below fills the shared static.
    std::unique_ptr<CastCharacterBag>& bag = CastCharacterBagStatics();
    if (!bag) {
        std::vector<EskyvaneCharacters> all;
        // The bag gets one of each enum value, so a character added to the enum joins the draw
        // without a change here.
        for (EskyvaneCharacters character : Engine::EnumValues<EskyvaneCharacters>()) all.push_back(character);
        bag = std::make_unique<CastCharacterBag>(std::move(all));
    }
    return bag->GetNext();
}

// An empty pointer means "build at the next draw"; swappers already awake keep their character.
void BaggedCharacterData::ResetBag() { CastCharacterBagStatics().reset(); }

void BaggedCharacterSwapper::Awake() {
    // One draw serves all entries, so every sprite of this swapper shows the same character.
    m_Character = BaggedCharacterData::GetNextElement();
    for (const BaggedCharacterToSprites& entry : _baggedCharacterToSprites) entry.SwapCharacter(m_Character);
}

void BaggedCharacterSwapper::DescribeFields(Engine::FieldTable<BaggedCharacterSwapper>& f) {
    f.Field("_baggedCharacterToSprites", &BaggedCharacterSwapper::_baggedCharacterToSprites);
}

}  // namespace RXN::BaggedCharacter
