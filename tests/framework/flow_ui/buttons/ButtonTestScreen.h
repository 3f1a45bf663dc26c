// The screen the button tests press on (the touch tests' 800 x 600 screen
// and camera): buttons on unit box colliders with a face and an icon from
// the button atlas, the two button sounds, and a log of what each button
// raised (responses as "name:down", notifications as "name:ButtonDown").
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

namespace ButtonTesting {

using Log = std::vector<std::string>;
using Tamsel::UI::UIButton;

/// Logs every notification of the buttons it watches, with the state the
/// button reads while it is told.
class NotificationLog : public Tamsel::Patterns::Observer::IObserver {
public:
    explicit NotificationLog(Log& log) : m_Log(log) {}
    std::function<void(const std::any&)> OnEach;  // runs after each entry is logged

    void OnNotify(Tamsel::Patterns::Observer::ISubject* subject, const std::any& args) override {
        auto* button = dynamic_cast<UIButton*>(subject);
        const auto* state = std::any_cast<Tamsel::Input::ButtonComponentState>(&args);
        std::string entry = (button ? button->gameObject()->name() : std::string("?")) + ":" +
                            (state ? std::string(Engine::EnumToString(*state)) : std::string("other"));
        if (state != nullptr && button != nullptr && button->ButtonComponentState() != *state)
            entry += "(state differs)";
        m_Log.push_back(entry);
        if (OnEach) OnEach(args);
    }

private:
    Log& m_Log;
};

class ButtonScreenTest : public TouchTesting::TouchScreenTest {
protected:
    void SetUp() override {
        TouchScreenTest::SetUp();
        Tamsel::Flow::RegisterFlowUiTypes();
        Engine::Screen::setDpi(132.0f);
        atlas = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/Buttons");
        ASSERT_TRUE(atlas);
        downSound = Engine::Resources::Load<Engine::AudioClip>("Audio/SFX/RXNA_UI_ButtonDown");
        fireSound = Engine::Resources::Load<Engine::AudioClip>("Audio/SFX/RXNA_UI_ButtonFire");
        ASSERT_TRUE(downSound && fireSound);
    }

    /// A button at the world point, made inactive, configured, then woken
    /// (so its creation sees the settings), with its responses logged.
    template <typename T = UIButton>
    T* MakeButton(const std::string& name, Engine::Vector3 at,
                  const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>();
        Sprite(go, "Face", "Button_Up");
        Tamsel::Sprites::TamselSprite* icon = Sprite(go, "Icon", "Icon_Play");
        T* button = go->AddComponent<T>();
        button->ButtonUpSpriteName = "Button_Up";
        button->ButtonDownSpriteName = "Button_Down";
        button->ButtonDisableSpriteName = "Button_Disabled";
        button->IconEnableSpriteName = "Icon_Play";
        button->IconDisableSpriteName = "Icon_Play_Disabled";
        button->IconSprite = icon;
        button->IconObject = icon->transform();
        button->IconObjectDownOffset = {0.0f, -0.25f, 0.0f};
        button->ButtonDownSFX = downSound;
        button->ButtonFireSFX = fireSound;
        button->SetTouchPriority(Tamsel::Input::TouchPriority::Medium);
        if (configure) configure(*button);
        go->SetActive(true);
        auto note = [this, name](const char* what) { return [this, name, what] { log.push_back(name + ":" + what); }; };
        button->ButtonDownResponse.Add(note("down"));
        button->ButtonUpResponse.Add(note("up"));
        button->ButtonFiredResponse.Add(note("fire"));
        button->ButtonCancelResponse.Add(note("cancel"));
        return button;
    }

    /// The image the button's face (or icon) shows.
    static std::string Face(const UIButton* button) {
        return button->Sprite ? button->Sprite->CurrentSprite() : std::string("(no face)");
    }
    static std::string Icon(const UIButton* button) {
        return button->IconSprite ? button->IconSprite->CurrentSprite() : std::string("(no icon)");
    }

    /// The clip names the audio manager played, in order.
    static Log Sounds() {
        Log names;
        if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance())
            for (const auto& sound : audio->PlayedSounds()) names.push_back(sound.Clip ? sound.Clip->name() : "?");
        return names;
    }

    /// A tap: the finger lands, rests a frame and lifts at the pixel.
    void Tap(Engine::Vector2 at) {
        Play({{Finger(0, at)},
              {Finger(0, at, Engine::TouchPhase::Stationary)},
              {Finger(0, at, Engine::TouchPhase::Ended)}});
    }

    Tamsel::Sprites::TamselSprite* Sprite(Engine::GameObject* parent, const std::string& name,
                                          const std::string& image) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent->transform());
        auto* sprite = go->AddComponent<Tamsel::Sprites::TamselSprite>();
        sprite->SetCurrentSprite(image);
        sprite->SetAtlasData(atlas);
        return sprite;
    }

    std::shared_ptr<Tamsel::Sprites::TamselSpriteAtlasData> atlas;
    std::shared_ptr<Engine::AudioClip> downSound;
    std::shared_ptr<Engine::AudioClip> fireSound;
    Log log;
};

}  // namespace ButtonTesting
