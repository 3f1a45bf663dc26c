/*
 * Forwards each subject call to a BaseSubject built on demand, with the component itself as the
 * sender observers receive.
 */
#include "framework/core/patterns/observer/Subject.h"

namespace Tamsel::Patterns::Observer {

BaseSubject& Subject::GetBaseSubject() {
    if (!_baseSubject) _baseSubject = std::make_unique<BaseSubject>(this);
    return *_baseSubject;
}

void Subject::RegisterObserver(IObserver* observer) { GetBaseSubject().RegisterObserver(observer); }
void Subject::UnregisterObserver(IObserver* observer) { GetBaseSubject().UnregisterObserver(observer); }
void Subject::NotifyObservers(const std::any& args) { GetBaseSubject().NotifyObservers(args); }

// A later call that goes through GetBaseSubject builds a fresh, empty list.
void Subject::OnDestroy() { _baseSubject.reset(); }

}  // namespace Tamsel::Patterns::Observer
