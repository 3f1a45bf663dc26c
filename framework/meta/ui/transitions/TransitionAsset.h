// The base of the transition data assets: the delay and duration set on the
// asset, the subject set at run time, and the raising of the events. One
// asset animates one subject at a time; an element that needs its own
// copies them. Starting a transition that is still running first kills its
// running animation, so two animations never drive one subject, and a
// completion is reported once.
#pragma once

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"
#include "framework/meta/ui/transitions/ITransition.h"

namespace Tamsel::UI {

class TransitionAsset : public Engine::DataAsset, public ITransition {
public:
    float Delay() const override { return _delay; }
    float Duration() const override { return _duration; }
    void SetDelay(float delay) { _delay = delay; }
    void SetDuration(float duration) { _duration = duration; }
    Engine::Object* Subject() const override { return _subject.get(); }
    void SetSubject(Engine::Object* subject) override { _subject = subject; }

    static void DescribeFields(Engine::FieldTable<TransitionAsset>& f);

protected:
    void OnStarted();
    void OnStopped();
    void OnCompleted();
    void OnUpdated(float ratio);

    /// Ease text as documents store it ("OutQuad"), for the subclasses' tables.
    static std::string EaseToText(Engine::Tweening::Ease ease);
    static Engine::Tweening::Ease EaseFromText(std::string_view text);

    Engine::Ref<Engine::Object> _subject;

private:
    float _delay = 0.0f;
    float _duration = 0.0f;
};

}  // namespace Tamsel::UI
