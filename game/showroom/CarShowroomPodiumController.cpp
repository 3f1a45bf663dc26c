/*
 * Plays the lift and lowering sequences through one shared routine, PlaySequence, which differs
 * only in sound, director, stop handler and done event. The stop handler is added for each play
 * and removes itself when the director stops, then raises the done event. With no director the
 * done event is raised inside the play call itself, so callers must add their handlers before they
 * play.
 */
#include "game/showroom/CarShowroomPodiumController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "framework/core/logging/Detamsel.h"
#include "game/audio/GameAudioEvents.h"

namespace Tamsel::Racing {

namespace {
constexpr const char* kLogTag = "CarShowroomPodiumController";
}

void CarShowroomPodiumController::PlaySequence(Audio::CarShowroomAudioEvents::eEventType sound,
                                               Engine::Director* director, StopHandler onStopped, Tamsel::Event<>& done,
                                               std::string_view missing) {
    // Sent before the director is checked, so the lift is heard even when there is no sequence to
    // see.
    Audio::CarShowroomAudioEvents::TriggerEvent(sound);
    if (director == nullptr) {
        // Nothing to play: the car is where the sequence would leave it at once, so the showroom goes on.
        Debugging::Detamsel::LogWarning(kLogTag, missing);
        done.Invoke();
        return;
    }
    // Added before Play, so a stop can't come before anyone listens.
    director->stopped.Add({this, onStopped});
    director->Play();
}

void CarShowroomPodiumController::PlayShowVehicleSequence() {
    PlaySequence(Audio::CarShowroomAudioEvents::eEventType::CAR_LIFT_UP, m_ShowSequenceDirector.get(),
                 &CarShowroomPodiumController::OnShowDirectorStopped, m_OnShowAnimDoneAction,
                 "The showroom has no show sequence; the car is shown at once.");
}

void CarShowroomPodiumController::PlayHideVehicleSequence() {
    PlaySequence(Audio::CarShowroomAudioEvents::eEventType::CAR_LIFT_DOWN, m_HideSequenceDirector.get(),
                 &CarShowroomPodiumController::OnHideDirectorStopped, m_OnHideAnimDoneAction,
                 "The showroom has no hide sequence; the car is hidden at once.");
}

void CarShowroomPodiumController::OnShowDirectorStopped(Engine::Director* director) {
    // Removed before the done event: a done handler that starts the sequence again adds this
    // handler anew, and removing it afterwards would lose that second stop.
    if (director != nullptr) director->stopped.Remove({this, &CarShowroomPodiumController::OnShowDirectorStopped});
    m_OnShowAnimDoneAction.Invoke();
}

void CarShowroomPodiumController::OnHideDirectorStopped(Engine::Director* director) {
    if (director != nullptr) director->stopped.Remove({this, &CarShowroomPodiumController::OnHideDirectorStopped});
    m_OnHideAnimDoneAction.Invoke();
}

// The directors aren't stopped here. A sequence still running plays on, and its stop then raises
// an event without handlers.
void CarShowroomPodiumController::CleanUp() {
    m_OnShowAnimDoneAction.Clear();
    m_OnHideAnimDoneAction.Clear();
}

// Takes the stop handlers off both directors, since a director that outlives the podium would
// otherwise call into a destroyed object.
void CarShowroomPodiumController::OnDestroy() {
    if (Engine::Director* director = m_ShowSequenceDirector.get())
        director->stopped.Remove({this, &CarShowroomPodiumController::OnShowDirectorStopped});
    if (Engine::Director* director = m_HideSequenceDirector.get())
        director->stopped.Remove({this, &CarShowroomPodiumController::OnHideDirectorStopped});
    CleanUp();
}

void CarShowroomPodiumController::DescribeFields(Engine::FieldTable<CarShowroomPodiumController>& f) {
    f.Field("m_ShowSequenceDirector", &CarShowroomPodiumController::m_ShowSequenceDirector);
    f.Field("m_HideSequenceDirector", &CarShowroomPodiumController::m_HideSequenceDirector);
}

}  // namespace Tamsel::Racing
