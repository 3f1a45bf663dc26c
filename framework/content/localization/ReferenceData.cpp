/*
 * Turns the table texts into vectors of records and fills the shared instance with them on demand.
 * ReferenceDataTable loads a text and hands it to one of the Parse functions, which runs it
 * through ReferenceDataItems: the streaming reader gathers each entry's members, then a lambda
 * builds one record from each entry. Complete first has its own kind of table read if that is
 * still wanted, then looks the record up there. Codes that cannot be resolved become None on the
 * way instead of failing the table.
 */
#include "framework/content/localization/ReferenceData.h"

#include <unordered_map>

#include "engine/JsonBounds.h"
#include "engine/Resources.h"
#include "framework/content/localization/ContentProviders.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization::Locales {

namespace {

constexpr std::string_view kReferenceDataLogTag = "Localization";

/// One entry of a table: its members that hold a string or an integer, in
/// the order read (a later member of the same name holds, as in a parsed
/// document); a member of any other kind is kept as holding neither.
struct ReferenceDataEntry {
    // At most one of text and integer is set. With neither, the member still counts as found, but
    // gives no name and no code.
    struct Member {
        std::string name;
        std::optional<std::string> text;
        std::optional<long long> integer;
    };
    std::vector<Member> members;

    // The result points into members, so it holds only while the entry is neither changed nor
    // destroyed.
    const Member* Find(std::string_view name) const {
        for (auto it = members.rbegin(); it != members.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

/// Reads the entries of {"Items": [{...}, ...]} as the text streams by,
/// without building the document: the objects of the last "Items" member
/// of the top object; what else the text holds is checked as JSON and passed over.
class ReferenceDataReader {
public:
    using number_integer_t = long long;
    using number_unsigned_t = unsigned long long;
    using number_float_t = double;
    using string_t = std::string;

    std::vector<ReferenceDataEntry> entries;
    bool topIsObject = false;
    bool itemsIsArray = false;

    bool null() { return Scalar(std::nullopt, std::nullopt); }
    bool boolean(bool) { return Scalar(std::nullopt, std::nullopt); }
    bool number_integer(number_integer_t value) { return Scalar(std::nullopt, value); }
    // A value beyond the signed range turns negative here, and ReferenceDataCode then refuses it
    // as an ordinal.
    bool number_unsigned(number_unsigned_t value) { return Scalar(std::nullopt, static_cast<long long>(value)); }
    bool number_float() { return Scalar(std::nullopt, std::nullopt); }
    bool string(string_t& value) { return Scalar(std::move(value), std::nullopt); }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // Keys at other depths are dropped: in {"Items": [{"Name": "x", "More": {"Name": "y"}}]} the
    // inner "Name" arrives at depth 4 and leaves the entry's own name alone.
    bool key(string_t& name) {
        if (_depth == 1)
            _topKey = std::move(name);
        else if (_depth == 3 && _inEntry)
            _memberKey = std::move(name);
        return true;
    }

private:
    // A value begins with `_depth` containers open around it.
    void Begin() {
        if (_depth == 0) return;
        // A repeated "Items" discards what the earlier one gave, whatever its own kind: {"Items":
        // [{}], "Items": 5} ends with no entries and itemsIsArray false.
        if (_depth == 1 && topIsObject && _topKey == "Items") {
            entries.clear();
            itemsIsArray = false;
        }
    }
    bool Scalar(std::optional<std::string> text, std::optional<long long> integer) {
        Begin();
        // _inEntry is set only after an entry was appended, so entries.back() exists here.
        if (_depth == 3 && _inEntry) entries.back().members.push_back({_memberKey, std::move(text), integer});
        return true;
    }
    bool Open(bool object) {
        // Has to come before the branches below, since it resets itemsIsArray, which the "Items"
        // branch then sets.
        Begin();
        if (_depth == 0) {
            topIsObject = object;
        } else if (_depth == 1 && topIsObject && _topKey == "Items" && !object) {
            itemsIsArray = true;
            _inItems = true;
        } else if (_depth == 2 && _inItems && object) {
            // Room for the few members an entry has (a name and its codes).
            entries.emplace_back().members.reserve(kEntryMembers);
            _inEntry = true;
        } else if (_depth == 3 && _inEntry) {
            // A nested object or array is kept as a member without a value, so it also hides an
            // earlier member of the same name.
            entries.back().members.push_back({_memberKey, std::nullopt, std::nullopt});
        }
        ++_depth;
        return true;
    }
    // The depth drops first: closing an entry leaves 2 and closing the "Items" array leaves 1,
    // while a container nested directly in an entry returns to 3 and clears neither flag.
    bool Close() {
        --_depth;
        if (_depth == 2) _inEntry = false;
        if (_depth == 1) _inItems = false;
        return true;
    }

    static constexpr std::size_t kEntryMembers = 4;

    // Containers open at this point: 1 within the top object, 2 within the "Items" array, 3 within
    // one of its entries.
    std::size_t _depth = 0;
    bool _inItems = false;  // within the "Items" array
    bool _inEntry = false;  // within one of its objects
    std::string _topKey;
    std::string _memberKey;
};

/// The code named `name`, letters compared without case, as ParseCode
/// finds it; None when no code has that name. A table names a code in each
/// of its hundreds of entries, so the names are looked up in an index made once.
template <typename Code>
Code ReferenceDataCodeNamed(std::string_view name) {
    // The keys are views of the names CodeNames hands out, not copies, so those names must live as
    // long as this index.
    static const std::unordered_map<std::string_view, Code> index = [] {
        std::unordered_map<std::string_view, Code> names;
        const auto all = CodeNames<Code>::Names();
        // Starts at 1, so the name at ordinal 0 is never indexed. When two codes share a name,
        // emplace keeps the lower ordinal.
        for (std::size_t i = 1; i < all.size(); ++i) names.emplace(all[i], static_cast<Code>(i));
        return names;
    }();
    // Only ASCII letters are raised, so "en" is looked up as "EN". The index is compared exactly,
    // so a name holding small letters could not be found this way.
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto found = index.find(upper);
    return found != index.end() ? found->second : Code::None;
}

/// A code member: its enumeration name (case ignored) or its ordinal; None otherwise.
template <typename Code>
Code ReferenceDataCode(const ReferenceDataEntry& entry, std::string_view member) {
    const ReferenceDataEntry::Member* found = entry.Find(member);
    if (found == nullptr) return Code::None;
    // A member with text is settled by its name alone; digits written as text are not tried as an
    // ordinal.
    if (found->text) return ReferenceDataCodeNamed<Code>(*found->text);
    if (found->integer) {
        const long long ordinal = *found->integer;
        // The range is checked before the cast, so 0, negative numbers and anything above Count
        // become None instead of a value outside the enumeration.
        if (ordinal > 0 && ordinal <= CodeNames<Code>::Count) return static_cast<Code>(ordinal);
    }
    return Code::None;
}

// A missing "Name", or one that is not text, gives an empty name, and the entry still becomes a
// record.
std::string ReferenceDataName(const ReferenceDataEntry& entry) {
    const ReferenceDataEntry::Member* found = entry.Find("Name");
    return found != nullptr && found->text ? *found->text : std::string();
}

// Scans the whole text first and builds the records afterwards, so a text that breaks off halfway
// yields no partial table.
template <typename T, typename Read>
std::optional<std::vector<T>> ReferenceDataItems(std::string_view text, std::string_view name, Read read) {
    ReferenceDataReader reader;
    const bool parsed = IO::LocalizationFileBounds().ScanWithin(text, reader);
    // A failed scan is checked against the bounds: a text outside them ends here, while one within
    // them goes on to the message below.
    if (!parsed && !IO::WithinJsonBounds(text, name, kReferenceDataLogTag)) return std::nullopt;
    if (!parsed || !reader.topIsObject || !reader.itemsIsArray) {
        Detamsel::LogErrorFormat(kReferenceDataLogTag, "The reference table \"{0}\" is not a list of \"Items\".", name);
        return std::nullopt;
    }
    std::vector<T> values;
    values.reserve(reader.entries.size());
    for (const ReferenceDataEntry& entry : reader.entries) values.push_back(read(entry));
    // A well-formed but empty "Items" counts as no table, and nothing is logged for it here.
    if (values.empty()) return std::nullopt;
    return values;
}

// A missing text, a refused one and an empty list all come back as an empty vector, which is what
// the Ensure methods take for "not loaded".
template <typename T>
std::vector<T> ReferenceDataTable(std::string_view path,
                                  std::optional<std::vector<T>> (*parse)(std::string_view, std::string_view)) {
    const auto text = IO::LoadBoundedText(path, kReferenceDataLogTag);
    if (!text) {
        Detamsel::LogErrorFormat(kReferenceDataLogTag, "The reference table \"{0}\" is missing or refused.", path);
        return {};
    }
    return parse(*text, path).value_or(std::vector<T>());
}

}  // namespace

// Built on the first call and shared from then on, so tables read for one locale serve the others.
ReferenceData& ReferenceData::Instance() {
    static ReferenceData data;
    return data;
}

void ReferenceData::EnsureLoaded() {
    EnsureLanguagesLoaded();
    EnsureRegionsLoaded();
    EnsureScriptsLoaded();
}

namespace {
// Whether a table is to be read: it is empty and was not tried from the current root.
bool ReferenceTableWanted(bool empty, std::optional<std::string>& triedRoot) {
    // An empty table is tried once from root A, not again while the root stays A, and once more
    // after a change to root B. A filled table is not read again, even when the root changes.
    std::string root = Engine::Resources::Root().string();
    if (!empty || triedRoot == root) return false;
    // Recorded before the caller loads, so a failed load counts as tried and is not repeated and
    // logged for each record.
    triedRoot = std::move(root);
    return true;
}
}  // namespace

void ReferenceData::EnsureLanguagesLoaded() {
    if (ReferenceTableWanted(Languages.empty(), _languagesRoot)) LoadLanguages();
}
void ReferenceData::EnsureRegionsLoaded() {
    if (ReferenceTableWanted(Regions.empty(), _regionsRoot)) LoadRegions();
}
void ReferenceData::EnsureScriptsLoaded() {
    if (ReferenceTableWanted(Scripts.empty(), _scriptsRoot)) LoadScripts();
}

// A match returns the table's whole entry, so a name already set on the given record gives way to
// the table's. The same holds for regions and scripts.
Language ReferenceData::Complete(const Language& language) {
    if (!language.HasCode()) return language;
    EnsureLanguagesLoaded();
    return GetLanguage(language);
}
Region ReferenceData::Complete(const Region& region) {
    if (!region.HasCode()) return region;
    EnsureRegionsLoaded();
    return GetRegion(region);
}
Script ReferenceData::Complete(const Script& script) {
    if (!script.HasCode()) return script;
    EnsureScriptsLoaded();
    return GetScript(script);
}

// Reads without checking or recording the roots, so a table that stays empty here can still be
// tried by a later Ensure call.
void ReferenceData::Load() {
    LoadLanguages();
    LoadRegions();
    LoadScripts();
}

// The assignment replaces the old table even when the read fails, which leaves it empty.
void ReferenceData::LoadLanguages() { Languages = ReferenceDataTable<Language>(LanguagesPath, &ParseLanguages); }

void ReferenceData::LoadScripts() { Scripts = ReferenceDataTable<Script>(ScriptsPath, &ParseScripts); }

void ReferenceData::LoadRegions() {
    Regions = ReferenceDataTable<Region>(RegionsPath, &ParseRegions);
    // Taken before anything is appended, so an area is compared with the countries only and not
    // with areas added before it.
    const std::size_t countries = Regions.size();
    for (const Region& area : ReferenceDataTable<Region>(UnRegionsPath, &ParseRegions)) {
        bool known = false;
        // One shared code is enough for a match. The tests for None matter: without them an area
        // lacking an Alpha2 would match any country that lacks one too, and would be left out.
        for (std::size_t i = 0; i < countries && !known; ++i)
            known = (area.Numeric != RegionCodes::Unm49::Numeric::None && area.Numeric == Regions[i].Numeric) ||
                    (area.Alpha2 != RegionCodes::ISO31662::Alpha2::None && area.Alpha2 == Regions[i].Alpha2) ||
                    (area.Alpha3 != RegionCodes::ISO31662::Alpha3::None && area.Alpha3 == Regions[i].Alpha3);
        if (!known) Regions.push_back(area);
    }
}

std::optional<std::vector<Language>> ReferenceData::ParseLanguages(std::string_view text, std::string_view name) {
    // A code that is missing or unknown stays None, and an entry without any code is still kept as
    // a record.
    return ReferenceDataItems<Language>(text, name, [](const ReferenceDataEntry& entry) {
        Language language;
        language.Name = ReferenceDataName(entry);
        language.Alpha2 = ReferenceDataCode<LanguageCodes::ISO6391::Alpha2>(entry, "Alpha2");
        language.Alpha3B = ReferenceDataCode<LanguageCodes::ISO6392::Alpha3B>(entry, "Alpha3B");
        language.Alpha3T = ReferenceDataCode<LanguageCodes::ISO6392::Alpha3T>(entry, "Alpha3T");
        return language;
    });
}

std::optional<std::vector<Region>> ReferenceData::ParseRegions(std::string_view text, std::string_view name) {
    return ReferenceDataItems<Region>(text, name, [](const ReferenceDataEntry& entry) {
        return Region(ReferenceDataCode<RegionCodes::ISO31662::Alpha2>(entry, "Alpha2"),
                      ReferenceDataCode<RegionCodes::ISO31662::Alpha3>(entry, "Alpha3"),
                      ReferenceDataCode<RegionCodes::Unm49::Numeric>(entry, "Numeric"), ReferenceDataName(entry));
    });
}

std::optional<std::vector<Script>> ReferenceData::ParseScripts(std::string_view text, std::string_view name) {
    return ReferenceDataItems<Script>(text, name, [](const ReferenceDataEntry& entry) {
        return Script(ReferenceDataCode<ScriptCodes::ISO15924::Alpha4>(entry, "Alpha4"), ReferenceDataName(entry));
    });
}

}  // namespace Tamsel::Localization::Locales
