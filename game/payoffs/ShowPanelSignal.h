// A keyframed sequence's signal that slides a panel in: the panel shows
// over its own animation duration, silently, with its completion callback.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"

namespace Tamsel::Racing {

class EliteUIPanel;

class ShowPanelSignal : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view SIGNAL = "ShowPanel";  // the marker that shows the panel

    Engine::Ref<EliteUIPanel> m_Panel;  // set in the scene

    void ShowPanel();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<ShowPanelSignal>& f);
};

}  // namespace Tamsel::Racing
