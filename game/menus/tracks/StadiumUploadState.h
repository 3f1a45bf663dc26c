// The stadium state a card's share button switches to (UPLOAD).
// Stand-in: the two-screen share sequence of the world-track stadium; until it lands the state goes on to its next state at once.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/menus/tracks/StadiumState.h"

namespace Tamsel::Racing {

class StadiumUploadState : public StadiumState {
public:
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<StadiumUploadState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
