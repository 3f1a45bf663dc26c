/*
 * Turns a map's file name into chapter, challenge and edge. Read() splits the name at the
 * underscores, asks the virtual format check whether the number of parts fits, and only then lets
 * the virtual GetDataFromFullname() fill the fields. A name with the wrong number of parts keeps
 * both numbers at -1, which IsValidData() reports as invalid.
 */
#include "game/challenges/ChallengeFileData.h"

#include <charconv>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/extensions/StringExtensions.h"

namespace Tamsel::Racing {

namespace {

// Empty parts are kept, so they count in the format check: "CHAPTER1__2" gives three parts, and an
// empty name gives one empty part.
std::vector<std::string> SplitName(std::string_view name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('_', start);
        parts.emplace_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string RemoveAll(std::string text, std::string_view what) {
    // The search goes on from the place of the cut. `what` must not be empty, as an empty text is
    // found everywhere and the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Virtual calls inside a base constructor stay with the base, so this reads two parts whatever the
// derived class. The derived constructors therefore start from the default base and call Read()
// themselves.
BaseChallengeFileData::BaseChallengeFileData(std::string fullName) { Read(std::move(fullName)); }

int BaseChallengeFileData::ParseNamePart(std::string_view part) {
    while (!part.empty() && IsSpace(part.front())) part.remove_prefix(1);
    while (!part.empty() && IsSpace(part.back())) part.remove_suffix(1);
    // from_chars takes a minus sign but no plus sign.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number that fits an int: "12a" and "99999999999" both give 0.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return 0;
    return value;
}

void BaseChallengeFileData::Read(std::string fullName) {
    FullName = std::move(fullName);
    // Reset before the format check, so a rejected name does not keep the numbers of an earlier
    // one.
    ChapterNumber = -1;
    ChallengeNumber = -1;
    const auto parts = SplitName(FullName);
    if (!IsFilenameFormatCorrect(parts)) return;
    GetDataFromFullname(parts);
}

bool BaseChallengeFileData::IsFilenameFormatCorrect(const std::vector<std::string>& nameSplit) const {
    return nameSplit.size() == 2;
}

void BaseChallengeFileData::GetDataFromFullname(const std::vector<std::string>& nameSplit) {
    ChapterName = nameSplit[0];
    // "CHAPTER03" becomes "03" and then 3; a first part such as "INTRO" gives 0, which still
    // counts as valid.
    ChapterNumber = ParseNamePart(RemoveAll(nameSplit[0], CHAPTER_PREFIX));
    ChallengeNumber = ParseNamePart(nameSplit[1]);
}

bool RaceChallengeFileData::IsFilenameFormatCorrect(const std::vector<std::string>& nameSplit) const {
    return nameSplit.size() == 3;
}

void RaceChallengeFileData::GetDataFromFullname(const std::vector<std::string>& nameSplit) {
    BaseChallengeFileData::GetDataFromFullname(nameSplit);
    const std::string constant = Extensions::StringExtensions::ToConstantCaseInvariant(nameSplit[2]);
    // An unknown edge becomes NONE but leaves the numbers as read, so IsValidData() does not
    // reveal it.
    EdgeType = Engine::EnumTryParse<Vehicles::eVehicleEdgeType>(constant).value_or(Vehicles::eVehicleEdgeType::NONE);
}

void BaseChallengeFileData::DescribeFields(Engine::FieldTable<BaseChallengeFileData>& f) {
    f.Field("FullName", &BaseChallengeFileData::FullName);
    f.Field("ChapterName", &BaseChallengeFileData::ChapterName);
    f.Field("ChapterNumber", &BaseChallengeFileData::ChapterNumber);
    f.Field("ChallengeNumber", &BaseChallengeFileData::ChallengeNumber);
}

void PuzzleFileData::DescribeFields(Engine::FieldTable<PuzzleFileData>& f) { f.Inherit<BaseChallengeFileData>(); }

void RaceChallengeFileData::DescribeFields(Engine::FieldTable<RaceChallengeFileData>& f) {
    f.Inherit<BaseChallengeFileData>();
    f.Field("EdgeType", &RaceChallengeFileData::EdgeType);
}

}  // namespace Tamsel::Racing
