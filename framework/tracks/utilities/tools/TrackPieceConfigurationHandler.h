// A track test scene's handler that switches the paths of a piece on and
// off from touchable buttons, one button per path.
#pragma once

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/utilities/tools/TrackHandlerButton.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

/// One button and the path it switches.
struct TrackHandlerLinker {
    Engine::Ref<TrackHandlerButton> Button;
    Engine::Ref<Track::TrackPath> Path;

    static void DescribeFields(Engine::FieldTable<TrackHandlerLinker>& f);
};

class TrackPieceConfigurationHandler : public Engine::Behaviour {
public:
    const std::vector<TrackHandlerLinker>& Links() const { return m_Links; }
    void SetLinks(std::vector<TrackHandlerLinker> links) { m_Links = std::move(links); }

    /// Shows each button's path state and listens to its taps.
    void Awake() override;
    /// The first link of the sender switches its path; an inactive path is
    /// skipped by the next-path search.
    virtual void OnTrackButtonPressed(TrackHandlerButton* sender);
    /// Shows or hides every link's button.
    void SetVisible(bool isVisible);

    static void DescribeFields(Engine::FieldTable<TrackPieceConfigurationHandler>& f);

protected:
    std::vector<TrackHandlerLinker> m_Links;
};

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
