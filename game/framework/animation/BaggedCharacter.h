// Signs that show one of the six cast characters: every swapper created
// draws a character from one bag shared by the whole app, so swappers of a
// scene show different characters until all six have been drawn, and a new
// cycle never starts with the character drawn last.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites {
class TamselSprite;
}  // namespace Tamsel::Sprites

namespace RXN::BaggedCharacter {

/// The six cast characters (the swapper's EskyvaneCharacters).
#define RXN_ESKYVANE_CHARACTERS(X) X(Dorvo, 0) X(Wembi, 1) X(Ozzo, 2) X(Pellow, 3) X(Rindo, 4) X(Jantz, 5)
ENGINE_ENUM(EskyvaneCharacters, int, RXN_ESKYVANE_CHARACTERS)

/// One sprite name of the atlas for one character.
class CharacterSpriteLink {
public:
    EskyvaneCharacters _character = EskyvaneCharacters::Dorvo;
    std::string _sprite;

    /// Switches `sprite` to this link's sprite when the link is for `character`.
    void DoSwap(EskyvaneCharacters character, Tamsel::Sprites::TamselSprite* sprite) const;
    static void DescribeFields(Engine::FieldTable<CharacterSpriteLink>& f);
};

/// One sprite and its links: the sprite shows the drawn character's image.
class BaggedCharacterToSprites {
public:
    std::vector<CharacterSpriteLink> _characterSpriteLinks;
    Engine::Ref<Tamsel::Sprites::TamselSprite> _tamselSprite;

    /// The sprite switches to the image of each link for the character; no
    /// link leaves it unchanged.
    void SwapCharacter(EskyvaneCharacters character) const;
    static void DescribeFields(Engine::FieldTable<BaggedCharacterToSprites>& f);
};

/// The app-wide bag of cast characters.
class BaggedCharacterData {
public:
    BaggedCharacterData() = delete;
    static EskyvaneCharacters GetNextElement();
    /// Starts a new bag (tests start from a full cycle).
    static void ResetBag();
};

class BaggedCharacterSwapper : public Engine::Behaviour {
public:
    using EskyvaneCharacters = BaggedCharacter::EskyvaneCharacters;

    void Awake() override;

    /// The character drawn at creation.
    EskyvaneCharacters Character() const { return m_Character; }
    std::vector<BaggedCharacterToSprites>& Sprites() { return _baggedCharacterToSprites; }
    static void DescribeFields(Engine::FieldTable<BaggedCharacterSwapper>& f);

private:
    std::vector<BaggedCharacterToSprites> _baggedCharacterToSprites;
    EskyvaneCharacters m_Character = EskyvaneCharacters::Dorvo;  // run time
};

}  // namespace RXN::BaggedCharacter
