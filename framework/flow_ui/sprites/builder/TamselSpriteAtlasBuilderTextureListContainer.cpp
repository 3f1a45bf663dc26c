/*
 * Keeps the texture entries of an atlas build in a vector, with checked access, searching by
 * predicate or path, and sorting by sprite name. SortByName orders entries through
 * CompareTextureName, which settles unnamed entries itself and hands the rest to NaturalSort.
 * NaturalSort splits both names into runs, rebuilds each as a key with zero-padded numbers, and
 * compares the two keys as text. The helpers for these steps hold no state.
 */
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilderTextureListContainer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Sprites::AtlasBuilder {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The maximal runs of digits and of non-digits, in order.
std::vector<std::string_view> Runs(std::string_view text) {
    // The runs are views into text, so the characters behind it must outlive the result.
    // "frame10b" gives "frame", "10" and "b"; an empty text gives no runs.
    std::vector<std::string_view> runs;
    std::size_t start = 0;
    while (start < text.size()) {
        const bool digits = IsDigit(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && IsDigit(text[end]) == digits) ++end;
        runs.push_back(text.substr(start, end - start));
        start = end;
    }
    return runs;
}

/// The run's value when it is all digits and fits a 32-bit integer.
bool TryParseInt32(std::string_view run, std::int64_t& value) {
    if (run.empty() || !IsDigit(run.front())) return false;
    value = 0;
    for (char c : run) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the run is.
        // 2147483647 still passes and 2147483648 does not.
        if (value > std::numeric_limits<std::int32_t>::max()) return false;
    }
    return true;
}

std::string Key(const std::vector<std::string_view>& runs, std::size_t width) {
    std::string key;
    for (std::string_view run : runs) {
        std::int64_t value = 0;
        // A number is rewritten from its value, which drops its own leading zeros before padding:
        // at width 5 both "2" and "002" become "00002". Text runs, and numbers too large to parse,
        // go in unchanged.
        if (TryParseInt32(run, value)) {
            const std::string digits = std::to_string(value);
            if (digits.size() < width) key.append(width - digits.size(), '0');
            key += digits;
        } else {
            key += run;
        }
    }
    return key;
}

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/// Texts compared ignoring letter case first; of two that differ only in
/// case, the one whose first differing letter is lower case comes first.
int CompareText(std::string_view a, std::string_view b) {
    // The first pass ignores case and compares bytes as unsigned, so bytes above 127 sort after
    // ASCII whether or not char is signed.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(Fold(a[i]));
        const auto cb = static_cast<unsigned char>(Fold(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // One text is a prefix of the other here, apart from case, and the shorter comes first.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only when the texts match apart from case, so a differing pair is one letter in two
    // cases. For "Ab" and "ab" the result is 1, which puts "ab" first.
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        const bool aLower = a[i] >= 'a' && a[i] <= 'z';
        return aLower ? -1 : 1;
    }
    return 0;
}

void CheckIndex(int index, int count) {
    // The index is signed, so a negative one is caught here before the callers convert it to an
    // unsigned position.
    if (index < 0 || index >= count) throw ArgumentOutOfRangeException("index");
}

}  // namespace

TamselSpriteAtlasBuilderTextureInfo& TamselSpriteAtlasBuilderTextureListContainer::operator[](int index) {
    CheckIndex(index, Count());
    return TextureInfos[static_cast<std::size_t>(index)];
}

const TamselSpriteAtlasBuilderTextureInfo& TamselSpriteAtlasBuilderTextureListContainer::operator[](int index) const {
    CheckIndex(index, Count());
    return TextureInfos[static_cast<std::size_t>(index)];
}

void TamselSpriteAtlasBuilderTextureListContainer::RemoveAt(int index) {
    CheckIndex(index, Count());
    TextureInfos.erase(TextureInfos.begin() + index);
}

void TamselSpriteAtlasBuilderTextureListContainer::RemoveRange(int index, int count) {
    if (index < 0) throw ArgumentOutOfRangeException("index");
    if (count < 0) throw ArgumentOutOfRangeException("count");
    // Subtracting avoids the overflow that index + count could run into. An index beyond the end
    // makes the left side negative and throws too, while index == Count() with a count of 0 is
    // accepted and removes nothing.
    if (Count() - index < count) throw ArgumentException("index and count do not denote a range of the list");
    TextureInfos.erase(TextureInfos.begin() + index, TextureInfos.begin() + index + count);
}

int TamselSpriteAtlasBuilderTextureListContainer::FindIndex(const Match& match) const {
    // An empty function is refused up front, even for an empty list, instead of failing at the
    // first call.
    if (!match) throw ArgumentNullException("match");
    for (int i = 0; i < Count(); ++i)
        if (match(TextureInfos[static_cast<std::size_t>(i)])) return i;
    return -1;
}

bool TamselSpriteAtlasBuilderTextureListContainer::Contains(std::string_view path) const {
    // The path is compared character by character, so the same file written with other separators
    // or letter case does not match.
    return std::any_of(
        TextureInfos.begin(), TextureInfos.end(),
        [path](const TamselSpriteAtlasBuilderTextureInfo& info) { return info.GetTexturePath() == path; });
}

// Builds the entry in place from the path, which also sets its name. Duplicates are not checked
// for; Contains can be asked first.
void TamselSpriteAtlasBuilderTextureListContainer::Add(std::string path) { TextureInfos.emplace_back(std::move(path)); }

void TamselSpriteAtlasBuilderTextureListContainer::AddTextureInfo(TamselSpriteAtlasBuilderTextureInfo texture) {
    TextureInfos.push_back(std::move(texture));
}

void TamselSpriteAtlasBuilderTextureListContainer::Remove(const Match& match) {
    // FindIndex also rejects an empty match, so this throws in that case as well.
    const int index = FindIndex(match);
    if (index >= 0) TextureInfos.erase(TextureInfos.begin() + index);
}

void TamselSpriteAtlasBuilderTextureListContainer::SetOverlapForAll(bool overlap) {
    for (auto& info : TextureInfos) info.SetOverlapVertices(overlap);
}

void TamselSpriteAtlasBuilderTextureListContainer::SortByName() {
    // A stable sort is what keeps entries with equal names, and the unnamed ones at the front, in
    // their earlier order.
    std::stable_sort(TextureInfos.begin(), TextureInfos.end(),
                     [](const TamselSpriteAtlasBuilderTextureInfo& a, const TamselSpriteAtlasBuilderTextureInfo& b) {
                         return CompareTextureName(&a, &b) < 0;
                     });
}

int TamselSpriteAtlasBuilderTextureListContainer::CompareTextureName(
    const TamselSpriteAtlasBuilderTextureInfo* texture1, const TamselSpriteAtlasBuilderTextureInfo* texture2) {
    const bool unnamed1 = texture1 == nullptr || texture1->Name().empty();
    const bool unnamed2 = texture2 == nullptr || texture2->Name().empty();
    // Two unnamed entries give 0, and a single unnamed one comes before the named one.
    if (unnamed1 || unnamed2) return unnamed1 == unnamed2 ? 0 : (unnamed1 ? -1 : 1);
    return NaturalSort(texture1->Name(), texture2->Name());
}

int TamselSpriteAtlasBuilderTextureListContainer::NaturalSort(std::string_view string1, std::string_view string2) {
    const auto runs1 = Runs(string1);
    const auto runs2 = Runs(string2);
    // Both keys must use one width for their digits to line up. The longest run counts even when
    // it is text: "frame2" and "frame10" give width 5, hence "frame00002" and "frame00010", and
    // the first sorts lower.
    std::size_t width = 0;
    for (const auto* runs : {&runs1, &runs2})
        for (std::string_view run : *runs) width = std::max(width, run.size());
    return CompareText(Key(runs1, width), Key(runs2, width));
}

void TamselSpriteAtlasBuilderTextureListContainer::DescribeFields(
    Engine::FieldTable<TamselSpriteAtlasBuilderTextureListContainer>& f) {
    f.Field("TextureInfos", &TamselSpriteAtlasBuilderTextureListContainer::TextureInfos);
}

}  // namespace Tamsel::Sprites::AtlasBuilder
