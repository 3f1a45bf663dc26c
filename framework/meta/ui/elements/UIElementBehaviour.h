// A UI element that shows and hides itself through transitions: the show
// and hide templates set on it are copied when the component is created
// (each copy animating the element's own transform) and destroyed with it.
// A completed show copy raises Shown, a completed hide copy Hidden, while
// the component is enabled. A show or hide asked for before the copies
// exist runs as soon as they are made; without a template it is only
// remembered.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/components/IUIElement.h"

namespace Tamsel::UI {

class ITransition;
class TransitionAsset;

class UIElementBehaviour : public Engine::Behaviour, public IUIElement {
public:
    UIElementBehaviour();
    ~UIElementBehaviour() override;

    std::string ID() const override { return _id; }
    void SetID(std::string id) { _id = std::move(id); }

    void Show() override;
    void Hide() override;

    Tamsel::Event<> ShowTransitionStarted;
    Tamsel::Event<> HideTransitionStarted;

    /// The element's own copies; null before creation or without a template.
    const std::shared_ptr<TransitionAsset>& ShowTransitionInstance() const { return _showTransitionInstance; }
    const std::shared_ptr<TransitionAsset>& HideTransitionInstance() const { return _hideTransitionInstance; }
    void SetTransitions(std::shared_ptr<TransitionAsset> showTransition,
                        std::shared_ptr<TransitionAsset> hideTransition);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<UIElementBehaviour>& f);

private:
    void OnShowCompleted(ITransition* transition);
    void OnHideCompleted(ITransition* transition);
    void Listen(bool listen);

    std::string _id;
    std::shared_ptr<TransitionAsset> _showTransition;
    std::shared_ptr<TransitionAsset> _hideTransition;
    std::shared_ptr<TransitionAsset> _showTransitionInstance;
    std::shared_ptr<TransitionAsset> _hideTransitionInstance;
    bool _isShowRequested = false;
    bool _isHideRequested = false;
};

/// An element that decides itself whether it shows.
class ConditionalElementBehaviour : public UIElementBehaviour {
public:
    virtual bool ShouldShow() = 0;
    /// Shows when ShouldShow, else hides.
    void Refresh();
};

}  // namespace Tamsel::UI
