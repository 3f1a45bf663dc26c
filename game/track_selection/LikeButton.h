// The like button of a world-track card: hidden for a track the player has
// liked, and hiding itself when tapped (the card adds the like).
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/track_selection/TrackSharingButton.h"

namespace Tamsel::Racing::Grids {
class StageData;
}

namespace Tamsel::Racing {

class LikeButton : public TrackSharingButton {
public:
    /// Hidden when the player liked the track; else it hides itself when tapped.
    void Initialize(const Grids::StageData* stageData) override;
    /// Stops hiding itself on a tap.
    void CleanUp() override;
    void OnButtonFired() { SetVisible(false); }

    void OnDestroy() override { CleanUp(); }
    static void DescribeFields(Engine::FieldTable<LikeButton>& /*f*/) {}

private:
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
