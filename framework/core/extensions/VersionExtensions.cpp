/*
 * Produces stepped copies of a version and leaves the one passed in unchanged. Steps are checked
 * for sign where required, added with a range check, and the result is built with the constructor
 * for the right number of components. A negative build or revision means that the component is
 * absent.
 */
#include "framework/core/extensions/VersionExtensions.h"

#include <cstdint>
#include <limits>

#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

using Platform::Version;

namespace {

void CheckStep(int step, const char* name) {
    if (step < 0) {
        throw ArgumentOutOfRangeException(name);
    }
}

// A component plus its step; a sum beyond the int range is an argument error.
int Add(int component, int step, const char* name) {
    // Widened before adding, since int overflow is undefined. The lower bound matters for
    // WithStep, where an absent component of -1 plus the smallest int falls below the range.
    const std::int64_t sum = static_cast<std::int64_t>(component) + step;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
        throw ArgumentOutOfRangeException(name);
    }
    return static_cast<int>(sum);
}

Version WithComponents(int major, int minor, int build, int revision, int count) {
    // The count decides which arguments are used, so 1.2 stepped to the next major becomes 2.0 and
    // not 2.0.0.0.
    switch (count) {
        case 2:
            return Version(major, minor);
        case 3:
            return Version(major, minor, build);
        default:
            return Version(major, minor, build, revision);
    }
}

}  // namespace

Version VersionExtensions::NextMajor(const Version& self, int step) {
    CheckStep(step, "step");
    return WithComponents(Add(self.Major(), step, "step"), 0, 0, 0, self.ComponentCount());
}

Version VersionExtensions::NextMinor(const Version& self, int step) {
    CheckStep(step, "step");
    return WithComponents(self.Major(), Add(self.Minor(), step, "step"), 0, 0, self.ComponentCount());
}

Version VersionExtensions::NextBuild(const Version& self, int step) {
    CheckStep(step, "step");
    const int build = Add(self.Build() < 0 ? 0 : self.Build(), step, "step");
    if (self.Revision() < 0) {
        return Version(self.Major(), self.Minor(), build);
    }
    return Version(self.Major(), self.Minor(), build, 0);
}

Version VersionExtensions::NextRevision(const Version& self, int step) {
    CheckStep(step, "step");
    const int build = self.Build() < 0 ? 0 : self.Build();
    const int revision = Add(self.Revision() < 0 ? 0 : self.Revision(), step, "step");
    return Version(self.Major(), self.Minor(), build, revision);
}

Version VersionExtensions::WithStep(const Version& self, int major, int minor, int build, int revision) {
    CheckStep(major, "major");
    CheckStep(minor, "minor");
    const int newMajor = Add(self.Major(), major, "major");
    const int newMinor = Add(self.Minor(), minor, "minor");
    const int newBuild = Add(self.Build(), build, "build");
    const int newRevision = Add(self.Revision(), revision, "revision");
    if (newRevision >= 0) {
        return Version(newMajor, newMinor, newBuild, newRevision);  // a negative build throws here
    }
    if (newBuild < 0) {
        return Version(newMajor, newMinor);
    }
    return Version(newMajor, newMinor, newBuild);
}

}  // namespace Tamsel::Extensions
