// What a challenge map's file name says of it. A built-in puzzle or race
// challenge is known by its file name, and the name alone carries its place
// in the authored list: CHAPTER<n>_<m> for a puzzle, CHAPTER<n>_<m>_<Edge>
// for a race challenge (the edge a star car must have, in Pascal case). The
// numbers are read leniently: text that is no integer reads as 0, so only a
// missing part or a negative number makes a name invalid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class BaseChallengeFileData {
public:
    static constexpr std::string_view CHAPTER_PREFIX = "CHAPTER";

    BaseChallengeFileData() = default;
    /// Stores the name and reads it by the base form (two parts).
    explicit BaseChallengeFileData(std::string fullName);
    virtual ~BaseChallengeFileData() = default;
    BaseChallengeFileData(const BaseChallengeFileData&) = default;
    BaseChallengeFileData& operator=(const BaseChallengeFileData&) = default;

    std::string FullName;      // the file name without extension: the stage id and challenge id
    std::string ChapterName;   // the first part of the name as it stands (CHAPTER03)
    int ChapterNumber = -1;    // -1 until read
    int ChallengeNumber = -1;  // -1 until read

    /// Both numbers were read and neither is negative.
    virtual bool IsValidData() const { return ChapterNumber >= 0 && ChallengeNumber >= 0; }

    /// A part of a name read as a signed decimal integer; 0 when it is none.
    static int ParseNamePart(std::string_view part);

    static void DescribeFields(Engine::FieldTable<BaseChallengeFileData>& f);

protected:
    /// Stores the name and reads it with this object's own form.
    void Read(std::string fullName);
    virtual void GetDataFromFullname(const std::vector<std::string>& nameSplit);
    virtual bool IsFilenameFormatCorrect(const std::vector<std::string>& nameSplit) const;
};

/// A puzzle map's name: the base form.
class PuzzleFileData : public BaseChallengeFileData {
public:
    PuzzleFileData() = default;
    explicit PuzzleFileData(std::string fullName) { Read(std::move(fullName)); }

    static void DescribeFields(Engine::FieldTable<PuzzleFileData>& f);
};

/// A race-challenge map's name: three parts, the third naming the edge.
class RaceChallengeFileData : public BaseChallengeFileData {
public:
    RaceChallengeFileData() = default;
    explicit RaceChallengeFileData(std::string fullName) { Read(std::move(fullName)); }

    Vehicles::eVehicleEdgeType EdgeType = Vehicles::eVehicleEdgeType::NONE;  // NONE when the part names no edge

    static void DescribeFields(Engine::FieldTable<RaceChallengeFileData>& f);

protected:
    void GetDataFromFullname(const std::vector<std::string>& nameSplit) override;
    bool IsFilenameFormatCorrect(const std::vector<std::string>& nameSplit) const override;
};

}  // namespace Tamsel::Racing
