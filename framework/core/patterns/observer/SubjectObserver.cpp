/*
 * Joins a component to the subjects in its list on Start and takes it out of them when it is
 * destroyed. Both classes share two helpers: RegisterWith records each subject it joined in
 * m_Registered, and Leave works from that record, so changing SubjectsList in between does not
 * leave a registration behind.
 */
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Tamsel::Patterns::Observer {

namespace {
void RegisterWith(IObserver* self, const std::vector<Engine::Ref<Subject>>& subjects,
                  std::vector<Engine::Ref<Subject>>& registered) {
    for (const auto& subject : subjects) {
        // Dead or empty references are passed over and not recorded.
        if (!subject) continue;
        subject->RegisterObserver(self);
        registered.push_back(subject);
    }
}

void Leave(IObserver* self, std::vector<Engine::Ref<Subject>>& registered) {
    for (const auto& subject : registered)
        if (subject) subject->UnregisterObserver(self);
    registered.clear();
}
}  // namespace

void SubjectObserver::OnNotify(ISubject*, const std::any&) {}
void SubjectObserver::Start() { RegisterSubjectsList(); }
void SubjectObserver::RegisterSubjectsList() { RegisterWith(this, SubjectsList, m_Registered); }

void SubjectObserver::OnDestroy() {
    Leave(this, m_Registered);
    Subject::OnDestroy();
    SubjectsList.clear();
}

void Observer::Start() { RegisterSubjectsList(); }
void Observer::OnNotify(ISubject*, const std::any&) {}
void Observer::RegisterSubjectsList() { RegisterWith(this, SubjectsList, m_Registered); }

void Observer::OnDestroy() {
    Leave(this, m_Registered);
    SubjectsList.clear();
}

}  // namespace Tamsel::Patterns::Observer
