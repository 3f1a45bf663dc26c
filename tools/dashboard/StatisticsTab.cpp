/*
 * Links a saved choice of recorders to the live overlay. The tab restores saved ids when it loads
 * and joins the layout once its content exists. The layout requests one switch per recorder type,
 * and the switches report their changes with a recorder id, which keeps the layout's watched list
 * current. The apply button sends that list on and the defaults button uses the built-in set; both
 * then show the overlay, save if launch is on, and close the window. Tab and layout have separate
 * lifetimes, so the link between them is cut explicitly.
 */
#include "tools/dashboard/StatisticsTab.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardInstancing.h"
#include "tools/dashboard/Statistics.h"

namespace Tamsel::Debugging::Dashboard::Statistics {

using Engine::AssetCatalog::Catalogs;

RALLUX_CONTENT_NAMES(CatalogKey, StatisticsTab::ContentUri);
RALLUX_CONTENT_FIELD(CatalogKey, "Tamsel.Debugging.Dashboard.Statistics.StatisticsTabLayout", "_buttonPrefabReference");

// ---- the tab -------------------------------------------------------------------------

StatisticsTab::~StatisticsTab() {
    // The layout holds a bare pointer to this tab. Left uncleared, a later change of its launch
    // switch would call into a destroyed object.
    if (StatisticsTabLayout* layout = _layout.get()) layout->ForgetStatisticsTab();
}

std::optional<std::vector<std::string>> StatisticsTab::ParseLaunchValues(std::string_view json) {
    // With exceptions off, malformed text gives a discarded value. That is no array, so it ends as
    // nullopt like any other wrong shape.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    std::vector<std::string> ids;
    // Entries of other types are dropped without failing the list: ["a", 3, "b"] gives a and b. An
    // empty array gives an empty list, which callers can tell from nullopt.
    for (const auto& entry : parsed)
        if (entry.is_string()) ids.push_back(entry.get<std::string>());
    return ids;
}

void StatisticsTab::Load() {
    ContentTab::Load();
    // The prewarm state doubles as the stored launch switch; the saved ids are read only when it
    // is on.
    _isEnabledOnLaunch = GetPrewarmState();
    if (!_isEnabledOnLaunch || Saving::SaveManager::IsInstanceNull()) return;
    const std::string saved = Saving::SaveManager::Instance()->Load(StatisticsTabSaveKey, "");
    if (saved.empty()) return;
    const auto ids = ParseLaunchValues(saved);
    if (!ids) {
        Detamsel::LogError(Statistics::LogTag, "The saved statistics selection is no list of recorders: " + saved);
        return;
    }
    // The recorders are chosen before the overlay is set up, in the same order as in the apply
    // button's handler.
    Statistics::UpdateProfilerList(*ids);
    Statistics::SetupVisualOverlay();
}

// Turns launch on and writes the ids in the form ParseLaunchValues reads back. Without a save
// manager the flag still changes, but no ids are stored.
void StatisticsTab::SetLaunchValues(const std::vector<std::string>& ids) {
    UpdatePrewarmState(true);
    _isEnabledOnLaunch = true;
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager* store = Saving::SaveManager::Instance();
    store->Save(StatisticsTabSaveKey, nlohmann::json(ids).dump(), true);
    store->SaveSoon();
}

void StatisticsTab::ClearLaunchValues() {
    UpdatePrewarmState(false);
    _isEnabledOnLaunch = false;
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager* store = Saving::SaveManager::Instance();
    // Load skips the ids once the flag is off; removing the key also keeps an old selection from
    // lying in the save.
    store->Remove(StatisticsTabSaveKey);
    store->SaveSoon();
}

void StatisticsTab::OnContentInstantiated(Engine::GameObject* content) {
    ContentTab::OnContentInstantiated(content);
    auto* layout = content != nullptr ? content->GetComponent<StatisticsTabLayout>() : nullptr;
    if (layout == nullptr) return;
    _layout = layout;
    // Until this call the layout has no tab, and its launch switch neither saves nor clears
    // anything.
    layout->SetStatisticsTabReference(this);
}

// ---- one switch ----------------------------------------------------------------------

std::string StatisticsTabButton::SplitWords(std::string_view name) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string split;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a step from small letter to capital splits, so runs of capitals stay joined:
        // "GCUsedMemory" becomes "GCUsed Memory", while "FPSCounter" stays whole.
        if (i > 0 && lower(name[i - 1]) && upper(name[i])) split.push_back(' ');
        split.push_back(name[i]);
    }
    return split;
}

// Call this before the switch can change: a toggle event raised earlier would carry an empty id.
void StatisticsTabButton::SetupButton(std::string_view labelName, std::string classFullName) {
    if (Engine::Text* label = _labelText.get()) label->setText(SplitWords(labelName));
    _fullName = std::move(classFullName);
}

void StatisticsTabButton::RestoreButtonToActive() {
    if (Engine::Toggle* toggle = _toggle.get()) toggle->setIsOn(true);
}

void StatisticsTabButton::OnToggleChanged(bool isOn) { Toggled.Invoke(isOn, _fullName); }

void StatisticsTabButton::OnEnable() {
    // OnDisable removes this same object and method pair, so enabling again does not stack a
    // second handler and report each change twice.
    if (Engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.Add({this, &StatisticsTabButton::OnToggleChanged});
}

void StatisticsTabButton::OnDisable() {
    if (Engine::Toggle* toggle = _toggle.get())
        toggle->onValueChanged.Remove({this, &StatisticsTabButton::OnToggleChanged});
}

void StatisticsTabButton::OnDestroy() { Toggled.Clear(); }

// The recorder id is left out because SetupButton supplies it at run time.
void StatisticsTabButton::DescribeFields(Engine::FieldTable<StatisticsTabButton>& f) {
    f.Field("_labelText", &StatisticsTabButton::_labelText);
    f.Field("_toggle", &StatisticsTabButton::_toggle);
}

// ---- the layout ----------------------------------------------------------------------

std::optional<int> StatisticsTabLayout::ParseSamplingSize(std::string_view text) {
    double value = 0.0;
    if (!NumberText::ParseDouble(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), value)) return std::nullopt;
    // The range is tested while the value is still a double, since casting one outside int's range
    // is undefined. 64.0 gives 64, 2.5 fails the floor test and 3e9 is above the maximum. Zero and
    // negative whole numbers pass.
    if (!std::isfinite(value) || value != std::floor(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

void StatisticsTabLayout::Awake() {
    _dashboard = Dashboard::Instance();
    InitializeLayout();
}

// Each Add here needs its matching Remove in OnDisable; a handler added to one list only would
// pile up or outlive the enabled state.
void StatisticsTabLayout::OnEnable() {
    if (Engine::Toggle* toggle = _showStatsOnLaunch.get())
        toggle->onValueChanged.Add({this, &StatisticsTabLayout::OnEnableOnLaunchValueChanged});
    if (Engine::Button* button = _enableStatisticsUIButton.get())
        button->onClick.Add({this, &StatisticsTabLayout::OnStatisticUIButtonHit});
    if (Engine::Button* button = _setDefaultProfilersButton.get())
        button->onClick.Add({this, &StatisticsTabLayout::OnSetDefaultProfilersButtonHit});
}

void StatisticsTabLayout::OnDisable() {
    if (Engine::Toggle* toggle = _showStatsOnLaunch.get())
        toggle->onValueChanged.Remove({this, &StatisticsTabLayout::OnEnableOnLaunchValueChanged});
    if (Engine::Button* button = _enableStatisticsUIButton.get())
        button->onClick.Remove({this, &StatisticsTabLayout::OnStatisticUIButtonHit});
    if (Engine::Button* button = _setDefaultProfilersButton.get())
        button->onClick.Remove({this, &StatisticsTabLayout::OnSetDefaultProfilersButtonHit});
}

void StatisticsTabLayout::SetStatisticsTabReference(StatisticsTab* tab) {
    // Stored before the switch is set, so a change event raised by setting it already finds the
    // tab. While no recorder is watched, such an event saves nothing.
    _statisticsTabReference = tab;
    if (Engine::Toggle* toggle = _showStatsOnLaunch.get(); toggle != nullptr && tab != nullptr)
        toggle->setIsOn(tab->IsEnabledOnLaunch());
}

void StatisticsTabLayout::InitializeLayout() {
    // A second run would request every switch again and fill the list with doubles.
    if (_isInitialized) return;
    _isInitialized = true;
    Engine::Transform* parent = _bottomViewContent.get() ? _bottomViewContent->transform() : nullptr;
    // The name and id are captured by value, so the callback does not depend on the loop's
    // variables. _self is the shared cell that OnDestroy sets to null.
    for (const RecorderType& type : RecorderTypes())
        InstanceForOwner(
            _self, _buttonPrefabReference, parent,
            [className = type.className, id = type.id](StatisticsTabLayout& layout, Engine::GameObject* instance) {
                // A failed instance costs only its own recorder's switch; the others still arrive.
                if (instance != nullptr) layout.OnButtonArrived(className, id, instance);
            });
}

void StatisticsTabLayout::OnButtonArrived(const std::string& className, const std::string& id,
                                          Engine::GameObject* instance) {
    // Recorded before the component check, so that OnDestroy also releases an instance without a
    // StatisticsTabButton.
    _prefabInstances.emplace_back(instance);
    instance->setName(className);  // one name a switch, for taps by name
    if (auto* button = instance->GetComponent<StatisticsTabButton>()) {
        // The order matters: id first, then listener, then state. A change raised by
        // RestoreButtonToActive then carries the right id and reaches OnButtonToggled, which puts
        // the running recorder on the watched list.
        button->SetupButton(className, id);
        button->Toggled.Add({this, &StatisticsTabLayout::OnButtonToggled});
        if (Statistics::IsRecorderCurrentlyActive(id)) button->RestoreButtonToActive();
    }
    // Repeated at each arrival, so the position ends at 1 whichever instance comes last.
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->setVerticalNormalizedPosition(1.0f);
    if (Engine::Scrollbar* scrollbar = _scrollbar.get()) scrollbar->setValue(1.0f);
}

// Keeps the ids in the order they were switched on: A on, B on, A off leaves B. Adding does not
// look for duplicates and removal takes the first match, so the list relies on a switch's on and
// off events alternating. Switching off an unknown id changes nothing.
void StatisticsTabLayout::OnButtonToggled(bool isToggled, std::string id) {
    if (isToggled) {
        _watchedProfilers.push_back(std::move(id));
        return;
    }
    auto it = std::find(_watchedProfilers.begin(), _watchedProfilers.end(), id);
    if (it != _watchedProfilers.end()) _watchedProfilers.erase(it);
}

void StatisticsTabLayout::OnEnableOnLaunchValueChanged(bool flag) {
    if (_statisticsTabReference == nullptr) return;
    if (flag)
        SaveLaunchSelection();
    else
        _statisticsTabReference->ClearLaunchValues();
}

void StatisticsTabLayout::SaveLaunchSelection() {
    // An empty selection is not written; the launch flag and any earlier saved list then stay as
    // they are.
    if (_statisticsTabReference != nullptr && !_watchedProfilers.empty())
        _statisticsTabReference->SetLaunchValues(_watchedProfilers);
}

void StatisticsTabLayout::CloseDashboard() {
    if (Dashboard* window = _dashboard.get()) window->Deactivate();
}

// Gives nullopt for a missing field as well as for unusable text; both button handlers then leave
// the sampling size alone.
std::optional<int> StatisticsTabLayout::TypedSamplingSize() const {
    const Engine::InputField* field = _setSamplingSize.get();
    return field != nullptr ? ParseSamplingSize(field->text()) : std::nullopt;
}

// Recorder switches do not save by themselves, so a selection changed after launch was turned on
// is stored here.
void StatisticsTabLayout::SaveWhenShownOnLaunch() {
    if (const Engine::Toggle* toggle = _showStatsOnLaunch.get(); toggle != nullptr && toggle->isOn())
        SaveLaunchSelection();
}

void StatisticsTabLayout::OnStatisticUIButtonHit() {
    // The size goes in before the list is updated, the reverse of the defaults handler, where the
    // recorders come first.
    if (const auto size = TypedSamplingSize()) Statistics::SetSamplingSize(*size);
    Statistics::UpdateProfilerList(_watchedProfilers);
    Statistics::SetupVisualOverlay();
    SaveWhenShownOnLaunch();
    CloseDashboard();
}

void StatisticsTabLayout::OnSetDefaultProfilersButtonHit() {
    const auto size = TypedSamplingSize();
    Statistics::EnableDefaultOptions();  // made with the size as it was
    if (size) Statistics::SetSamplingSize(*size);
    Statistics::SetupVisualOverlay();
    SaveWhenShownOnLaunch();  // the switches' selection, not the defaults
    CloseDashboard();
}

void StatisticsTabLayout::OnDestroy() {
    *_self = nullptr;
    // The layout owns these instances and hands them back through the catalog they came from;
    // empty references are skipped.
    for (const auto& ref : _prefabInstances)
        if (Engine::GameObject* instance = ref.get()) Catalogs::ReleaseInstance(instance);
    _prefabInstances.clear();
}

// Only the references to content are listed. Watched ids, instances and the tab link are run-time
// state.
void StatisticsTabLayout::DescribeFields(Engine::FieldTable<StatisticsTabLayout>& f) {
    f.Field("_buttonPrefabReference", &StatisticsTabLayout::_buttonPrefabReference);
    f.Field("_bottomViewContent", &StatisticsTabLayout::_bottomViewContent);
    f.Field("_scrollRect", &StatisticsTabLayout::_scrollRect);
    f.Field("_scrollbar", &StatisticsTabLayout::_scrollbar);
    f.Field("_enableStatisticsUIButton", &StatisticsTabLayout::_enableStatisticsUIButton);
    f.Field("_setDefaultProfilersButton", &StatisticsTabLayout::_setDefaultProfilersButton);
    f.Field("_setSamplingSize", &StatisticsTabLayout::_setSamplingSize);
    f.Field("_showStatsOnLaunch", &StatisticsTabLayout::_showStatsOnLaunch);
}

}  // namespace Tamsel::Debugging::Dashboard::Statistics
