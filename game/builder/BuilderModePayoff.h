// The naming payoff of a new track.
// Stand-in: the blimp and jets, their cameras, sequences and sounds, and the title animation.
// The blimp flies in, the map-name popup gives the name, the blimp shows it,
// then the payoff reports that it is done.
// The blimp's arrival ends at once and opens the map-name popup; the title
// shows the name's three words for m_TitleDuration seconds of the payoff's
// frames (or until skipped), then the done callback runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class BuilderModePayoff : public Engine::Behaviour {
public:
    static constexpr std::string_view MAP_NAME_POPUP_ACTION = "GO_TO_MAP_NAME_POPUP";

    /// Keeps the done callback and the anchor the blimp's arrival follows.
    virtual void Initialize(std::function<void()> onPayoffDone, Engine::Transform* blimpTimelineAnchor);
    /// The blimp's arrival; at its end the map-name popup opens.
    virtual void PlayBlimpTransition();
    /// Opens the map-name popup (additive) and lets touches through again.
    virtual void OnBlimpTransitionDone();
    /// The map-name popup closed with that name.
    virtual void OnMapNamePopupDone(const std::string& mapName);
    /// Shows the saved name's three words on the blimp.
    virtual void TriggerMapTitleAnimation();
    /// The title animation jumps to its end.
    virtual void OnMapTitleAnimationSkipped();
    /// Advances the title animation; its end reports the payoff done.
    virtual void UpdatePayoff();
    /// Runs the done callback.
    virtual void OnPayoffDone();
    /// Drops the callback.
    virtual void CleanUp();

    bool IsTitleShowing() const { return m_IsTitleShowing; }
    const std::string& FirstWord() const { return m_FirstWord; }
    const std::string& MiddleWord() const { return m_MiddleWord; }
    const std::string& LastWord() const { return m_LastWord; }

    static void DescribeFields(Engine::FieldTable<BuilderModePayoff>& fields);

protected:
    float m_TitleDuration = 8.0f;  // seconds the title stays before the payoff ends

private:
    std::function<void()> m_OnPayoffDone;
    Engine::Transform* m_BlimpTimelineAnchor = nullptr;  // compared, never dereferenced here
    std::string m_FirstWord;
    std::string m_MiddleWord;
    std::string m_LastWord;
    float m_TitleTime = 0.0f;
    bool m_IsTitleShowing = false;
};

}  // namespace Tamsel::Racing
