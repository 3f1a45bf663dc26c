// The spun-out truck: it takes no orders, its body is held and its engine
// falls silent until the spin-out is over.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/characters/CharacterState.h"

namespace KOVA::Characters {

class CharacterNotMovableState : public CharacterState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void OnCancel() override;

    static void DescribeFields(Engine::FieldTable<CharacterNotMovableState>&) {}
};

}  // namespace KOVA::Characters
