// The base of the dashboard's console tabs: a list of entries from some
// source, oldest first, kept to a limit (200 by default), shown as one line
// each while the console's content is open, with a clear button, an
// editable limit and a receive-on-launch toggle (the tab's prewarm state,
// so that the next launch collects before the dashboard is opened). The
// state is one set per concrete console type and outlives the tab objects
// and the content: entries stay until cleared, trimmed or the app quits.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/extensions/AnyNumberText.h"
#include "framework/debugging/ContentTab.h"
#include "tools/dashboard/ConsoleTabEvent.h"
#include "tools/dashboard/ConsoleTabLayout.h"

namespace Tamsel::Debugging::Dashboard {

template <typename TEvent, typename TLayout>
class ConsoleTab : public ContentTab {
    static_assert(std::is_base_of_v<ConsoleTabEvent, TEvent>);
    static_assert(std::is_base_of_v<ConsoleTabLayout, TLayout>);

public:
    static constexpr int DefaultConsoleLimit = 200;
    using EventList = std::deque<std::shared_ptr<TEvent>>;

    ~ConsoleTab() override { DeactivateConsoleListening(); }

    /// The catalog key of one line's template.
    virtual std::string TextPrefabUri() const = 0;

    virtual void ActivateConsoleListening() { s_isListening = true; }
    virtual void DeactivateConsoleListening() { s_isListening = false; }

    void Load() override {
        ContentTab::Load();
        _isToggled = GetPrewarmState();
        if (TLayout* layout = ConsoleLayout())
            if (Engine::Toggle* toggle = layout->ReceivesInputOnLaunchToggle())
                toggle->SetIsOnWithoutNotify(_isToggled);
        if (_isToggled)
            ActivateConsoleListening();
        else
            DeactivateConsoleListening();
    }

    void OnContentInstantiated(Engine::GameObject* content) override {
        ContentTab::OnContentInstantiated(content);
        ConsoleSetup(content);
    }

    void UnloadElements() override {
        ContentTab::UnloadElements();
        for (const auto& handle : s_handles)
            if (handle.IsValid()) Engine::AssetCatalog::Catalogs::Release(handle);
        s_handles.clear();
        for (const auto& entry : s_events) entry->SetText(nullptr);
        s_layout = nullptr;
    }

    // ---- the shared state ------------------------------------------------------------
    static TLayout* ConsoleLayout() { return s_layout.get(); }
    static const EventList& ConsoleEvents() { return s_events; }
    static int CurrentConsoleLimit() { return s_currentConsoleLimit; }
    static bool ConsoleIsListening() { return s_isListening; }
    /// Forgets the entries, the lines and the limit (engine reset).
    static void ResetConsoleState() {
        s_layout = nullptr;
        s_events.clear();
        s_currentConsoleLimit = DefaultConsoleLimit;
        s_handles.clear();
        s_isListening = false;
    }

    // ---- controls ----------------------------------------------------------------------
    void OnClearConsoleButtonFired() {
        DestroyAllTextUI();
        s_events.clear();
    }
    /// An integer in any number style becomes the limit (a negative one counts
    /// as 0) and the entries are trimmed at once; other text changes nothing.
    void OnConsoleContentLimitEndEdit(std::string text) {
        int limit = 0;
        if (!Extensions::AnyNumberText::TryParseInt(text, limit)) return;
        s_currentConsoleLimit = std::max(0, limit);
        DestroyExtraEvents();
    }
    void OnReceiveInputOnLaunchToggle(bool state) {
        _isToggled = state;
        UpdatePrewarmState(state);
    }
    bool IsToggled() const { return _isToggled; }

protected:
    virtual void ConsoleSetup(Engine::GameObject* content) {
        s_layout = content != nullptr ? content->GetComponent<TLayout>() : nullptr;
        if (TLayout* layout = s_layout.get()) {
            if (Engine::Toggle* toggle = layout->ReceivesInputOnLaunchToggle()) {
                toggle->SetIsOnWithoutNotify(_isToggled);
                toggle->onValueChanged.Add({this, &ConsoleTab::OnReceiveInputOnLaunchToggle});
            }
            if (Engine::Button* clear = layout->ClearButton())
                clear->onClick.Add({this, &ConsoleTab::OnClearConsoleButtonFired});
            if (Engine::InputField* field = layout->ConsoleContentLimit()) {
                field->setText(std::to_string(s_currentConsoleLimit));
                field->onEndEdit.Add({this, &ConsoleTab::OnConsoleContentLimitEndEdit});
            }
        }
        DestroyAllTextUI();
        const std::string key = TextPrefabUri();
        for (const auto& entry : s_events)
            if (entry->Text() == nullptr) CreateNewTextEntry(key);
        if (!s_isListening) ActivateConsoleListening();
    }

    /// Appends an entry, asks for its line and trims to the limit.
    static void AddEvent(std::shared_ptr<TEvent> entry, const std::string& lineKey) {
        s_events.push_back(std::move(entry));
        CreateNewTextEntry(lineKey);
        DestroyExtraEvents();
    }

    /// Asks for one line while the content is shown; it goes to the oldest
    /// entry without a line when it arrives.
    static void CreateNewTextEntry(const std::string& key) {
        TLayout* layout = s_layout.get();
        if (layout == nullptr) return;
        using Handle = Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>;
        Handle handle = Engine::AssetCatalog::Catalogs::InstantiateAsync(key, layout->TextParent(), false);
        s_handles.push_back(handle);
        handle.Completed() += Tamsel::Delegate<void(Handle)>([](Handle done) {
            Engine::GameObject* line =
                done.Status() == Engine::AssetCatalog::AsyncOperationStatus::Succeeded ? done.Result() : nullptr;
            if (line == nullptr) return;
            line->SetActive(true);
            Engine::Text* text = line->GetComponent<Engine::Text>();
            if (text == nullptr) return;  // stays idle until the content unloads
            for (const auto& entry : s_events) {
                if (entry->IsDestroyed || entry->Text() != nullptr) continue;
                entry->SetText(text);
                return;
            }
            Engine::AssetCatalog::Catalogs::ReleaseInstance(line);
        });
    }

    /// Drops the oldest entries beyond the limit.
    static void DestroyExtraEvents() {
        const std::size_t limit = static_cast<std::size_t>(std::max(0, s_currentConsoleLimit));
        while (s_events.size() > limit) {
            const std::shared_ptr<TEvent>& oldest = s_events.front();
            oldest->IsDestroyed = true;
            ReleaseLine(*oldest);
            s_events.pop_front();
        }
    }

    /// Releases every entry's line.
    static void DestroyAllTextUI() {
        for (const auto& entry : s_events) ReleaseLine(*entry);
    }

    static EventList& MutableEvents() { return s_events; }

private:
    static void ReleaseLine(TEvent& entry) {
        if (Engine::Text* text = entry.Text()) {
            entry.SetText(nullptr);
            Engine::AssetCatalog::Catalogs::ReleaseInstance(text->gameObject());
        }
    }

    bool _isToggled = false;

    static inline Engine::Ref<TLayout> s_layout;
    static inline EventList s_events;
    static inline int s_currentConsoleLimit = DefaultConsoleLimit;
    static inline std::vector<Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>> s_handles;
    static inline bool s_isListening = false;
};

}  // namespace Tamsel::Debugging::Dashboard
