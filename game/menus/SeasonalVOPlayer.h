// A screen's seasonal voice-over: the line of the active season (the NONE
// entry plays when no season is active), queued once; with once-per-session
// on, a session key plays at most once per run of the app, and is spent even
// when no entry matched.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "game/menus/Seasonal.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing {

class SeasonalVOPlayer : public Engine::Behaviour {
public:
    struct SeasonalVOData {
        RXMainMenu::SeasonalID m_SeasonalID = RXMainMenu::SeasonalID::NONE;
        std::string m_VO;  // the voice-over key
        static void DescribeFields(Engine::FieldTable<SeasonalVOData>& f);
    };

    // Set in the scene.
    std::vector<SeasonalVOData> m_SeasonalVODatas;
    bool m_OncePerSession = true;
    std::string m_SessionKey;

    /// Whether a voice-over was started.
    bool TryPlaySeasonalVO();

    /// The session keys spent in this run of the app.
    static std::vector<std::string>& UsedSessionKeys();

    static void DescribeFields(Engine::FieldTable<SeasonalVOPlayer>& f);
};

}  // namespace Tamsel::Racing
