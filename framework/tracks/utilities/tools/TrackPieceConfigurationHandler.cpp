/*
 * Ties each button to a path through the list of links. Awake copies the paths' active states to
 * the buttons and installs the tap callbacks; a tap comes back through OnTrackButtonPressed, which
 * looks up the sender in the same list, flips the path and updates the material. Links set after
 * Awake get no callback from here.
 */
#include "framework/tracks/utilities/tools/TrackPieceConfigurationHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

void TrackHandlerLinker::DescribeFields(Engine::FieldTable<TrackHandlerLinker>& f) {
    f.Field("Button", &TrackHandlerLinker::Button);
    f.Field("Path", &TrackHandlerLinker::Path);
}

void TrackPieceConfigurationHandler::DescribeFields(Engine::FieldTable<TrackPieceConfigurationHandler>& f) {
    f.Field("Links", &TrackPieceConfigurationHandler::m_Links);
}

void TrackPieceConfigurationHandler::Awake() {
    for (const TrackHandlerLinker& link : m_Links) {
        TrackHandlerButton* button = link.Button.get();
        if (button == nullptr) continue;
        // A link without a path leaves its button's material alone, yet the button still gets the
        // callback.
        if (const Track::TrackPath* path = link.Path.get()) button->SetButtonState(path->IsPathActive());
        Engine::Ref<TrackPieceConfigurationHandler> self(this);
        // Assignment replaces any callback the button had. The lambda holds a Ref and tests it at
        // each tap, rather than relying on a raw pointer to this handler.
        button->OnButtonTaped = [self](TrackHandlerButton* sender) {
            if (self) self->OnTrackButtonPressed(sender);
        };
    }
}

void TrackPieceConfigurationHandler::OnTrackButtonPressed(TrackHandlerButton* sender) {
    for (const TrackHandlerLinker& link : m_Links) {
        if (link.Button.get() != sender || sender == nullptr) continue;
        if (Track::TrackPath* path = link.Path.get()) {
            path->SetIsPathActive(!path->IsPathActive());
            // Reads the state back from the path, so the button shows what the path actually
            // holds.
            sender->SetButtonState(path->IsPathActive());
        }
        return;
    }
}

void TrackPieceConfigurationHandler::SetVisible(bool isVisible) {
    for (const TrackHandlerLinker& link : m_Links)
        if (TrackHandlerButton* button = link.Button.get()) button->gameObject()->SetActive(isVisible);
}

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
