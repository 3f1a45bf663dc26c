// The user's age record: the birth year the gates accepted (saved under
// "BIRTHYEAR", which the adverts read) and the age from which the user
// counts as an adult. The year is the player's own saved state: it is never
// written to a log, a console or the telemetry.
#pragma once

#include <string_view>

namespace Tamsel::Saving {
class SaveManager;
}

namespace Tamsel::AgeGates {

class UserInfo {
public:
    struct SaveManagerKeys {
        static constexpr std::string_view BirthYear = "BIRTHYEAR";
    };

    /// The age from which the user counts as adult; 0 until a caller sets it.
    int AdulthoodAge = 0;
    /// 0 until a year is saved.
    int BirthYear = 0;

    int Age() const { return GetAgeInYears(BirthYear); }
    /// True while AdulthoodAge or the age is under 1, else age < AdulthoodAge.
    bool IsUnderage() const;

    /// The current local year minus the year when it is earlier, else 0;
    /// ArgumentOutOfRangeException for a negative year.
    static int GetAgeInYears(int birthYear);

    /// ArgumentNullException ("manager") without a save manager.
    void Load(Saving::SaveManager* manager);
    void Save(Saving::SaveManager* manager) const;

    /// Sets the year and saves it (when the save manager exists);
    /// ArgumentNullException ("info") without a record.
    static void SaveBirthYear(UserInfo* info, int year);

    /// The one shared record, loaded from the save manager on first use
    /// (when it exists).
    static UserInfo& Shared();
    /// Forgets the shared record, so the next use loads it again.
    static void ResetShared();
};

}  // namespace Tamsel::AgeGates
