/*
 * Shows the running recorders as labels, shows the mean frame rate and saves snapshots.
 * UpdateVisuals requests a label for each running id that lacks one, AttachLabel fills it in when
 * its instance arrives, and Update then rewrites the values each frame. An id moves from the
 * pending set to the label map, which is what prevents double labels. Recorder data is fetched
 * from Statistics by id, so the labels hold no recorder pointers.
 */
#include "tools/dashboard/StatisticsOverlay.h"

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/logging/Detamsel.h"
#include "tools/dashboard/DashboardInstancing.h"
#include "tools/dashboard/Statistics.h"

namespace Tamsel::Debugging::Dashboard::Statistics::UI {

using Engine::AssetCatalog::Catalogs;

// ---- label ---------------------------------------------------------------------------

void StatisticsDataLabel::SetupUI(std::string_view labelName) {
    // The result overwrites the format, so this works once per instance: "{0}:" becomes "Draw
    // Calls Count:", and a second call would find no placeholder.
    if (Engine::Text* title = _fieldTitle.get()) title->setText(Tamsel::Format(title->text(), labelName));
}

void StatisticsDataLabel::UpdateDataVisuals(const std::string& data) {
    // Called each frame, so the text is set only when it differs.
    if (Engine::Text* field = _dataField.get(); field != nullptr && field->text() != data) field->setText(data);
}

void StatisticsDataLabel::DescribeFields(Engine::FieldTable<StatisticsDataLabel>& f) {
    f.Field("_fieldTitle", &StatisticsDataLabel::_fieldTitle);
    f.Field("_dataField", &StatisticsDataLabel::_dataField);
}

// ---- average frame rate --------------------------------------------------------------

void AverageFpsDisplay::AddFrame(float seconds) {
    // The loop below stops one short of the size: at 3, two rates remain. Frames of 0.02 s and
    // 0.04 s give 50 and 25, shown as 37.5, the mean of the rates rather than frames divided by
    // time. A size of 1 or less empties the queue.
    const int size = Statistics::SamplingSize();
    if (seconds > 0.0f) _fpsValuesOverTime.push_back(1.0f / seconds);
    // A smaller size takes effect at once.
    while (!_fpsValuesOverTime.empty() && static_cast<int>(_fpsValuesOverTime.size()) >= size)
        _fpsValuesOverTime.pop_front();
    Engine::Text* text = _fpsTextDisplay.get();
    if (text == nullptr) return;
    if (_fpsValuesOverTime.empty()) {
        // Clears the old figure, and avoids dividing by zero below.
        text->setText({});
        return;
    }
    double total = 0.0;
    for (float value : _fpsValuesOverTime) total += value;
    text->setText(Statistics::FormatRounded(total / static_cast<double>(_fpsValuesOverTime.size()), 3));
}

// Unscaled time keeps the reading independent of the game's time scale.
void AverageFpsDisplay::Update() { AddFrame(Engine::Time::unscaledDeltaTime()); }

void AverageFpsDisplay::DescribeFields(Engine::FieldTable<AverageFpsDisplay>& f) {
    f.Field("_fpsTextDisplay", &AverageFpsDisplay::_fpsTextDisplay);
}

// ---- overlay -------------------------------------------------------------------------

void StatisticsOverlay::Awake() { UpdateVisuals(); }

// Can be called repeatedly, since labelled and pending ids are skipped.
void StatisticsOverlay::UpdateVisuals() {
    for (const std::string& id : Statistics::GetProfilerIds())
        if (!_dataLabels.contains(id) && !_pendingLabels.contains(id)) RequestLabel(id);
}

void StatisticsOverlay::RequestLabel(const std::string& id) {
    _pendingLabels.insert(id);
    InstanceForOwner(_self, _dataTrackingLabelCatalog, _verticalLayoutGroup.get(),
                     [id](StatisticsOverlay& overlay, Engine::GameObject* instance) {
                         // Erased even when no instance came, so the next UpdateVisuals can
                         // request the label again.
                         overlay._pendingLabels.erase(id);
                         if (instance != nullptr) overlay.AttachLabel(id, instance);
                     });
}

void StatisticsOverlay::AttachLabel(const std::string& id, Engine::GameObject* instance) {
    auto* label = instance->GetComponent<StatisticsDataLabel>();
    // A recorder stopped meanwhile, or one labelled meanwhile, wants no label.
    if (label == nullptr || !Statistics::IsRecorderCurrentlyActive(id) || _dataLabels.contains(id)) {
        Catalogs::ReleaseInstance(instance);
        return;
    }
    label->SetupUI(Statistics::GetLabelNameForId(id));
    // Fills in a value now rather than leaving the template's text until the next Update.
    label->UpdateDataVisuals(Statistics::GetUpdatedDataForId(id));
    _dataLabels[id] = label;
}

void StatisticsOverlay::StopDisplayingProfiler(const std::string& id) {
    auto it = _dataLabels.find(id);
    // No entry is normal while a label is still on its way. Statistics has already dropped the
    // recorder by then, so AttachLabel releases that instance on arrival.
    if (it == _dataLabels.end()) return;
    if (StatisticsDataLabel* label = it->second.get()) Catalogs::ReleaseInstance(label->gameObject());
    _dataLabels.erase(it);
}

void StatisticsOverlay::Update() {
    for (auto& [id, ref] : _dataLabels)
        if (StatisticsDataLabel* label = ref.get()) label->UpdateDataVisuals(Statistics::GetUpdatedDataForId(id));
}

void StatisticsOverlay::OnEnable() {
    if (Engine::Button* button = _grabSnapShotButton.get())
        button->onClick.Add({this, &StatisticsOverlay::GrabSnapShot});
}

void StatisticsOverlay::OnDisable() {
    if (Engine::Button* button = _grabSnapShotButton.get())
        button->onClick.Remove({this, &StatisticsOverlay::GrabSnapShot});
}

namespace {

// Keeps a scene's name to letters, digits, '-' and '_', so that a snapshot's
// name is one plain file in the data folder.
std::string SnapShotSceneName(std::string_view name) {
    std::string safe;
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        // Replaces byte by byte, so a character of two UTF-8 bytes becomes two underscores.
        safe.push_back(plain ? c : '_');
    }
    return safe.empty() ? std::string("Scene") : safe;
}

}  // namespace

// For the scene "Main Menu" and counter 0 this gives "StatisticsSnapShot_Main_Menu_0.png".
std::string StatisticsOverlay::SnapShotName(std::string_view sceneName) const {
    return Tamsel::Format(SnapShotFormat, SnapShotSceneName(sceneName), _counter);
}

void StatisticsOverlay::GrabSnapShot() {
    const std::string name = SnapShotName(Engine::SceneManager::GetActiveScene().name());
    if (!Engine::ScreenCapture::CaptureScreenshot(name))
        Detamsel::LogError(Statistics::LogTag, "The statistics snapshot " + name + " could not be saved.");
    // Advances after a failed capture too, so this overlay uses each number once.
    ++_counter;
}

// Empties the shared owner pointer first, the one label requests were given, and then releases the
// label instances this overlay holds.
void StatisticsOverlay::OnDestroy() {
    *_self = nullptr;
    for (auto& [id, ref] : _dataLabels)
        if (StatisticsDataLabel* label = ref.get()) Catalogs::ReleaseInstance(label->gameObject());
    _dataLabels.clear();
    _pendingLabels.clear();
}

void StatisticsOverlay::DescribeFields(Engine::FieldTable<StatisticsOverlay>& f) {
    f.Field("_dataTrackingLabelCatalog", &StatisticsOverlay::_dataTrackingLabelCatalog);
    f.Field("_verticalLayoutGroup", &StatisticsOverlay::_verticalLayoutGroup);
    f.Field("_grabSnapShotButton", &StatisticsOverlay::_grabSnapShotButton);
}

}  // namespace Tamsel::Debugging::Dashboard::Statistics::UI
