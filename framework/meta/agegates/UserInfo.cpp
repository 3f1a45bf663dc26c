/*
 * Holds the birth year in one shared record, created on first use, and works out age and underage
 * status from it on each call. Nothing derived is stored, so a changed year or threshold takes
 * effect at once.
 */
#include "framework/meta/agegates/UserInfo.h"

#include <memory>

#include "framework/core/Exceptions.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/agegates/AgeGateChallenge.h"

namespace Tamsel::AgeGates {

namespace {

std::unique_ptr<UserInfo>& SharedRecord() {
    static std::unique_ptr<UserInfo> record;
    return record;
}

/// The out-of-range error with the record's own message.
class NegativeBirthYear final : public ArgumentOutOfRangeException {
public:
    NegativeBirthYear() : ArgumentOutOfRangeException("birthYear") {}
    const char* what() const noexcept override { return "birthYear cannot be negative."; }
};

}  // namespace

bool UserInfo::IsUnderage() const {
    const int age = Age();
    // With a threshold of 18, age 17 is underage and 18 is not.
    if (AdulthoodAge < 1 || age < 1) return true;
    return age < AdulthoodAge;
}

int UserInfo::GetAgeInYears(int birthYear) {
    if (birthYear < 0) throw NegativeBirthYear();
    const int year = CurrentLocalYear();
    // Only calendar years count, not the birthday: in 2024, a birth year of 2010 gives 14 all
    // year. The current or a future year gives 0, which IsUnderage treats as underage.
    return birthYear < year ? year - birthYear : 0;
}

void UserInfo::Load(Saving::SaveManager* manager) {
    if (manager == nullptr) throw ArgumentNullException("manager");
    BirthYear = manager->Load(SaveManagerKeys::BirthYear, 0);
}

void UserInfo::Save(Saving::SaveManager* manager) const {
    if (manager == nullptr) throw ArgumentNullException("manager");
    manager->Save(SaveManagerKeys::BirthYear, BirthYear, true);
}

void UserInfo::SaveBirthYear(UserInfo* info, int year) {
    if (info == nullptr) throw ArgumentNullException("info");
    info->BirthYear = year;
    if (!Saving::SaveManager::IsInstanceNull()) info->Save(Saving::SaveManager::Instance());
}

UserInfo& UserInfo::Shared() {
    std::unique_ptr<UserInfo>& record = SharedRecord();
    if (!record) {
        record = std::make_unique<UserInfo>();
        // A record created before the save manager exists keeps its defaults; later calls do not
        // load it until ResetShared.
        if (!Saving::SaveManager::IsInstanceNull()) record->Load(Saving::SaveManager::Instance());
    }
    return *record;
}

// References obtained from Shared earlier are invalid after this.
void UserInfo::ResetShared() { SharedRecord().reset(); }

}  // namespace Tamsel::AgeGates
