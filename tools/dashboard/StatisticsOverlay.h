// The statistics over the game: one label a running recorder under a
// vertical group, refreshed every frame, a snapshot button that saves the
// screen as "StatisticsSnapShot_<scene>_<n>.png" in the data folder, and the
// average frame rate over the sampling size.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard::Statistics::UI {

class StatisticsDataLabel : public Engine::Behaviour {
public:
    /// The title's own text is a format whose {0} becomes `labelName`.
    void SetupUI(std::string_view labelName);
    void UpdateDataVisuals(const std::string& data);
    Engine::Text* FieldTitle() const { return _fieldTitle.get(); }
    Engine::Text* DataField() const { return _dataField.get(); }

    static void DescribeFields(Engine::FieldTable<StatisticsDataLabel>& f);

private:
    Engine::Ref<Engine::Text> _fieldTitle;
    Engine::Ref<Engine::Text> _dataField;
};

class AverageFpsDisplay : public Engine::Behaviour {
public:
    /// Takes one frame of `seconds`: the mean rate of the last sampling
    /// size − 1 frames, to three decimals; nothing at a sampling size of 0 or
    /// below. A frame of no length adds no rate.
    void AddFrame(float seconds);
    std::size_t QueuedCount() const { return _fpsValuesOverTime.size(); }
    Engine::Text* FpsTextDisplay() const { return _fpsTextDisplay.get(); }

    void Update() override;

    static void DescribeFields(Engine::FieldTable<AverageFpsDisplay>& f);

private:
    Engine::Ref<Engine::Text> _fpsTextDisplay;
    std::deque<float> _fpsValuesOverTime;
};

class StatisticsOverlay : public Engine::Behaviour {
public:
    static constexpr std::string_view SnapShotFormat = "StatisticsSnapShot_{0}_{1}.png";

    /// Asks for a label for every running recorder that has none.
    void UpdateVisuals();
    /// Takes the recorder's label away.
    void StopDisplayingProfiler(const std::string& id);
    /// Queues a capture of the screen under the next snapshot name.
    void GrabSnapShot();
    /// The name the next snapshot of a scene so named gets.
    std::string SnapShotName(std::string_view sceneName) const;
    const std::map<std::string, Engine::Ref<StatisticsDataLabel>>& DataLabels() const { return _dataLabels; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<StatisticsOverlay>& f);

private:
    void RequestLabel(const std::string& id);
    void AttachLabel(const std::string& id, Engine::GameObject* instance);

    std::string _dataTrackingLabelCatalog;  // catalog key of the label template
    Engine::Ref<Engine::Transform> _verticalLayoutGroup;
    Engine::Ref<Engine::Button> _grabSnapShotButton;
    std::map<std::string, Engine::Ref<StatisticsDataLabel>> _dataLabels;
    std::set<std::string> _pendingLabels;
    int _counter = 0;
    std::shared_ptr<StatisticsOverlay*> _self = std::make_shared<StatisticsOverlay*>(this);
};

}  // namespace Tamsel::Debugging::Dashboard::Statistics::UI
