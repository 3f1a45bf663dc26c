// The base of a button's press feedback: a scene component beside a
// UIButton on the same node that listens to the button's four responses
// while it exists and changes a target node (its own unless set). An effect
// destroyed in the middle of a response walk is skipped, never called.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {

class UIButton;

class UIButtonEffect : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> SceneNodeToEffect;  // the node the effect changes; its own node when unset

    /// The button it listens to (the one on its node when it was created).
    UIButton* Button() const { return _button.get(); }

    /// Subscribes to the button's responses.
    void Awake() override;
    /// Takes the subscriptions back.
    void OnDestroy() override;

    virtual void OnButtonCancel() = 0;
    virtual void OnButtonDown() = 0;
    virtual void OnButtonFire() = 0;
    virtual void OnButtonUp() = 0;

    static void DescribeFields(Engine::FieldTable<UIButtonEffect>& f);

protected:
    /// The target's transform; null once the target is gone.
    Engine::Transform* TargetTransform() const;

private:
    Engine::Ref<UIButton> _button;
};

}  // namespace Tamsel::UI
