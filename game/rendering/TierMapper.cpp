/*
 * Turns a fixed table of device rows into lookups by model and into lists ranked by score. Tables
 * copies the rows into two parallel lists with one shared index, and FindScores and FindName both
 * go through that index. Derived builds on top of it, keeping one entry per marketing name and
 * sorting those names by 3D mark and by memory mark. Both sets are built on first use and are
 * constant afterwards, so the references and pointers handed out stay valid until static
 * destruction. Derived depends on Tables, so Tables must never call back into Derived.
 */
#include "game/rendering/TierMapper.h"

#include <algorithm>
#include <unordered_map>

namespace Tamsel::Racing::Tiers {

namespace {

// One device in a form that can be a compile-time constant, hence the plain character pointers;
// Tables makes the strings. The order of the rows matters, because it settles which model stands
// for a shared name and how equal scores are ranked.
struct DeviceRow {
    // The lookup key, matched character for character against the model string a caller passes in.
    const char* Model;
    TierMapper::sDeviceScores Scores;
    // Need not be unique: "iPhone10,6" and "iPhone10,3" are both "Apple iPhone X".
    const char* Name;
};

// Rows whose scores were never measured carry placeholders that keep every
// measured row's rank (the highest and lowest marks are measured rows).
constexpr DeviceRow kDeviceRows[] = {
    {"iPhone11,8", {10269, 470213, 123650, 30850412, 17127, 1736}, "Apple iPhone XR"},
    {"iPhone11,6", {8208, 396402, 99550, 24712943, 11932, 1684}, "Apple iPhone XS Max"},
    {"iPhone11,2", {8116, 391804, 98401, 24425587, 11794, 1668}, "Apple iPhone XS"},
    {"iPhone10,6", {8837, 436492, 97635, 25843521, 8922, 1611}, "Apple iPhone X"},
    {"iPhone10,5", {7932, 382609, 96102, 23850874, 11518, 1637}, "Apple iPhone 8 Plus"},
    {"iPhone10,4", {7840, 378011, 94952, 23563518, 11380, 1622}, "Apple iPhone 8"},
    {"iPhone10,3", {8837, 436492, 97635, 25843521, 8922, 1611}, "Apple iPhone X"},
    {"iPhone10,2", {7656, 368816, 92654, 22988805, 11104, 1591}, "Apple iPhone 8 Plus"},
    {"iPhone9,4", {7564, 364218, 91504, 22701449, 10966, 1575}, "Apple iPhone 7 Plus"},
    {"iPhone9,3", {7472, 359620, 90355, 22414093, 10828, 1560}, "Apple iPhone 7"},
    {"iPhone9,2", {7380, 355022, 89205, 22126736, 10690, 1544}, "Apple iPhone 7 Plus"},
    {"iPhone9,1", {7288, 350425, 88056, 21839380, 10552, 1529}, "Apple iPhone 7"},
    {"iPhone8,4", {8503, 119689, 43199, 12037882, 5862, 1939}, "Apple iPhone SE"},
    {"iPhone8,2", {7104, 341229, 85757, 21264667, 10276, 1498}, "Apple iPhone 6S Plus"},
    {"iPhone8,1", {7012, 336632, 84608, 20977311, 10138, 1482}, "Apple iPhone 6S"},
    {"iPhone7,2", {6920, 332034, 83458, 20689955, 10001, 1467}, "Apple iPhone 6"},
    {"iPhone7,1", {6828, 327436, 82309, 20402598, 9863, 1451}, "Apple iPhone 6 Plus"},
    {"iPhone6,2", {6736, 322839, 81159, 20115242, 9725, 1436}, "Apple iPhone 5S (Global)"},
    {"iPhone6,1", {6644, 318241, 80010, 19827886, 9587, 1420}, "Apple iPhone 5S (GSM)"},
    {"iPhone5,4", {6552, 313643, 78860, 19540529, 9449, 1405}, "Apple iPhone 5C (Global)"},
    {"iPhone5,3", {6460, 309045, 77711, 19253173, 9311, 1389}, "Apple iPhone 5C (GSM)"},
    {"iPhone5,2", {6368, 304448, 76562, 18965817, 9173, 1374}, "Apple iPhone 5 (CDMA)"},
    {"iPhone5,1", {6277, 299850, 75412, 18678460, 9035, 1358}, "Apple iPhone 5 (GSM)"},
    {"iPhone4,1", {6185, 295252, 74263, 18391104, 8897, 1343}, "Apple iPhone 4S"},
    {"iPhone3,3", {6093, 290655, 73113, 18103748, 8759, 1327}, "Apple iPhone 4 (CDMA)"},
    {"iPhone3,2", {6001, 286057, 71964, 17816391, 8621, 1312}, "Apple iPhone 4 (GSM Rev A)"},
    {"iPhone3,1", {5909, 281459, 70814, 17529035, 8483, 1296}, "Apple iPhone 4 (GSM)"},
    {"iPhone2,1", {5817, 276862, 69665, 17241679, 8345, 1281}, "Apple iPhone 3GS"},
    {"iPhone1,2", {213, 674, 609, 217, 61, 301}, "Apple iPhone 3G"},
    {"iPad 8,12", {5633, 267666, 67366, 16666966, 8070, 1250}, "Apple iPad Pro 12.9 4th Gen (Cellular, 6GB RAM)"},
    {"iPad 8,11", {5541, 263068, 66217, 16379610, 7932, 1234}, "Apple iPad Pro 12.9 4th Gen (Cellular)"},
    {"iPad 8,10", {5449, 258471, 65067, 16092254, 7794, 1218}, "Apple iPad Pro 11.0 2nd Gen (Cellular, 6GB RAM)"},
    {"iPad 8,9", {5357, 253873, 63918, 15804897, 7656, 1203}, "Apple iPad Pro 11.0 2nd Gen (Cellular)"},
    {"iPad 8,8", {5265, 249275, 62768, 15517541, 7518, 1187}, "Apple iPad Pro 12.9 3nd Gen (Cellular, 6GB RAM)"},
    {"iPad 8,7", {5173, 244678, 61619, 15230185, 7380, 1172}, "Apple iPad Pro 12.9 3nd Gen (Cellular)"},
    {"iPad 8,6", {5292, 753411, 195576, 31997431, 14016, 1900}, "Apple iPad Pro 12.9 3nd Gen (WiFi, 6GB RAM)"},
    {"iPad 8,5", {4989, 235482, 59320, 14655472, 7104, 1141}, "Apple iPad Pro 12.9 3nd Gen (WiFi)"},
    {"iPad 8,4", {4897, 230885, 58171, 14368116, 6966, 1125}, "Apple iPad Pro 11.0 (Cellular, 6GB RAM)"},
    {"iPad 8,3", {4805, 226287, 57021, 14080759, 6828, 1110}, "Apple iPad Pro 11.0 (Cellular)"},
    {"iPad 8,2", {4713, 221689, 55872, 13793403, 6690, 1094}, "Apple iPad Pro 11.0 (WiFi, 6GB RAM)"},
    {"iPad 8,1", {4621, 217091, 54722, 13506047, 6552, 1079}, "Apple iPad Pro 11.0 (WiFi)"},
    {"iPad 7,12", {4529, 212494, 53573, 13218690, 6414, 1063}, "Apple iPad 7 (Cellular)"},
    {"iPad 7,11", {4437, 207896, 52424, 12931334, 6276, 1048}, "Apple iPad 7 (WiFi)"},
    {"iPad 7,6", {4345, 203298, 51274, 12643978, 6138, 1032}, "Apple iPad 6 (Cellular)"},
    {"iPad 7,5", {4254, 198701, 50125, 12356621, 6001, 1017}, "Apple iPad 6 (WiFi)"},
    {"iPad 7,4", {4162, 194103, 48975, 12069265, 5863, 1001}, "Apple iPad Pro 10.5 (Cellular)"},
    {"iPad 7,3", {4070, 189505, 47826, 11781909, 5725, 986}, "Apple iPad Pro 10.5 (WiFi)"},
    {"iPad 7,2", {3978, 184908, 46677, 11494552, 5587, 970}, "Apple iPad Pro 12.9 2nd Gen (Cellular)"},
    {"iPad 7,1", {3886, 180310, 45527, 11207196, 5449, 955}, "Apple iPad Pro 12.9 2nd Gen (WiFi)"},
    {"iPad 6,12", {3794, 175712, 44378, 10919840, 5311, 939}, "Apple iPad 5 (Cellular)"},
    {"iPad 6,11", {3702, 171114, 43228, 10632483, 5173, 924}, "Apple iPad 5 (WiFi)"},
    {"iPad 6,8", {3610, 166517, 42079, 10345127, 5035, 908}, "Apple iPad Pro 12.9 (Cellular)"},
    {"iPad 6,7", {3518, 161919, 40929, 10057771, 4897, 893}, "Apple iPad Pro 12.9 (WiFi)"},
    {"iPad 6,4", {3426, 157321, 39780, 9770414, 4759, 877}, "Apple iPad Pro 9.7 (Cellular)"},
    {"iPad 6,3", {3334, 152724, 38631, 9483058, 4621, 862}, "Apple iPad Pro 9.7 (WiFi)"},
    {"iPad 5,4", {3242, 148126, 37481, 9195702, 4483, 846}, "Apple iPad Air 2 (Cellular)"},
    {"iPad 5,3", {3150, 143528, 36332, 8908345, 4345, 831}, "Apple iPad Air 2 (WiFi)"},
    {"iPad 5,2", {3058, 138931, 35182, 8620989, 4207, 815}, "Apple iPad Mini 4 (Cellular)"},
    {"iPad 5,1", {2966, 134333, 34033, 8333633, 4070, 800}, "Apple iPad Mini 4 (WiFi)"},
    {"iPad 4,9", {2874, 129735, 32883, 8046277, 3932, 784}, "Apple iPad Mini 3 (Cellular)"},
    {"iPad 4,8", {2782, 125137, 31734, 7758920, 3794, 768}, "Apple iPad Mini 3 (Cellular)"},
    {"iPad 4,7", {2690, 120540, 30585, 7471564, 3656, 753}, "Apple iPad Mini 3 (WiFi)"},
    {"iPad 4,6", {2598, 115942, 29435, 7184208, 3518, 737}, "Apple iPad Mini G2 (Cellular)"},
    {"iPad 4,5", {2506, 111344, 28286, 6896851, 3380, 722}, "Apple iPad Mini G2 (Cellular)"},
    {"iPad 4,4", {2414, 106747, 27136, 6609495, 3242, 706}, "Apple iPad Mini G2 (WiFi)"},
    {"iPad 4,3", {2322, 102149, 25987, 6322139, 3104, 691}, "Apple iPad Air (Cellular)"},
    {"iPad 4,2", {2231, 97551, 24837, 6034782, 2966, 675}, "Apple iPad Air (Cellular)"},
    {"iPad 4,1", {2139, 92954, 23688, 5747426, 2828, 660}, "Apple iPad Air (WiFi)"},
    {"iPad3,6", {2047, 88356, 22539, 5460070, 2690, 644}, "Apple iPad 4 (Cellular - MM)"},
    {"iPad3,5", {1955, 83758, 21389, 5172713, 2552, 629}, "Apple iPad 4 (Cellular)"},
    {"iPad3,4", {1863, 79160, 20240, 4885357, 2414, 613}, "Apple iPad 4 (WiFi)"},
    {"iPad3,3", {1771, 74563, 19090, 4598001, 2276, 598}, "Apple iPad 3 (Cellular)"},
    {"iPad3,2", {1679, 69965, 17941, 4310644, 2138, 582}, "Apple Verizon iPad 3 (LTE)"},
    {"iPad3,1", {974, 11080, 6742, 123733, 254, 583}, "Apple iPad 3 (WiFi)"},
    {"iPad 2,7", {1495, 60770, 15642, 3735932, 1863, 551}, "Apple iPad Mini (CDMA)"},
    {"iPad 2,6", {1403, 56172, 14493, 3448575, 1725, 536}, "Apple iPad Mini (GSM)"},
    {"iPad 2,5", {1311, 51574, 13343, 3161219, 1587, 520}, "Apple iPad Mini (WiFi)"},
    {"iPad2,4", {1219, 46977, 12194, 2873863, 1449, 505}, "Apple iPad 2 (CDMAS)"},
    {"iPad2,3", {1127, 42379, 11044, 2586506, 1311, 489}, "Apple iPad 2 (CDMA)"},
    {"iPad2,2", {1035, 37781, 9895, 2299150, 1173, 474}, "Apple iPad 2 (GSM)"},
    {"iPad2,1", {943, 33183, 8745, 2011794, 1035, 458}, "Apple iPad 2 (WiFi)"},
    {"iPad1,1", {851, 28586, 7596, 1724437, 897, 443}, "iPad (1st Generation)"},
    {"iPod7,1", {759, 23988, 6447, 1437081, 759, 427}, "Apple iPod Touch G6"},
    {"iPod5,1", {667, 19390, 5297, 1149725, 621, 412}, "Apple iPod Touch G5"},
    {"iPod Touch G4", {575, 14793, 4148, 862368, 483, 396}, "Apple iPod Touch G4"},
    {"iPod Touch G3", {483, 10195, 2998, 575012, 345, 381}, "Apple iPod Touch G3"},
    {"iPod Touch G2", {364, 845, 1406, 385, 117, 480}, "Apple iPod Touch G2"},
};

// Position i in both lists describes the same row, so one index serves both. Do not copy this
// struct: the keys of a copied index would still point into the strings of the original.
struct DeviceTables {
    std::vector<std::pair<std::string, TierMapper::sDeviceScores>> scores;
    std::vector<std::pair<std::string, std::string>> names;
    // The keys are views that own no text; they point at the model strings held in `scores`, which
    // must therefore not be changed or resized once the index is filled.
    std::unordered_map<std::string_view, std::size_t> index;  // model -> row
};

// Built on the first call; the language makes that initialisation safe when several threads arrive
// at once.
const DeviceTables& Tables() {
    static const DeviceTables s_Tables = [] {
        DeviceTables tables;
        // Both lists grow in the same pass, which keeps their positions in step. Adding to one
        // without the other would pair a model with another device's name.
        for (const DeviceRow& row : kDeviceRows) {
            tables.scores.emplace_back(row.Model, row.Scores);
            tables.names.emplace_back(row.Model, row.Name);
        }
        // Must wait until `scores` is complete. A growing vector moves its strings, and short ones
        // keep their characters inside the object, so views taken earlier would dangle. If a model
        // were listed twice, emplace would keep the first row.
        for (std::size_t i = 0; i < tables.scores.size(); ++i) tables.index.emplace(tables.scores[i].first, i);
        // Returning by move or in place is harmless to the index, because the vector keeps its
        // storage and the strings stay where they are.
        return tables;
    }();
    return s_Tables;
}

// Keyed by marketing name where Tables is keyed by model. The two sorted lists hold the same names
// in different orders.
struct DerivedLists {
    std::map<std::string, std::string> nameToId;
    std::vector<std::string> sorted3D;
    std::vector<std::string> sortedMem;
};

// The first call also builds Tables if nothing has done so yet.
const DerivedLists& Derived() {
    static const DerivedLists s_Lists = [] {
        DerivedLists lists;
        // Needed only while sorting; it lets the comparisons get from a name to the scores of the
        // model that represents it.
        std::map<std::string, TierMapper::sDeviceScores> scoresByName;
        for (const auto& [model, name] : Tables().names) {
            // The first row with a name claims it and later ones are dropped, scores included.
            // "Apple iPhone 8 Plus" appears for "iPhone10,5" and then for "iPhone10,2", so the
            // name leads to "iPhone10,5" and is ranked by that row's scores. Without the skip the
            // name would be listed twice.
            if (!lists.nameToId.emplace(name, model).second) continue;
            // The dereference cannot meet null, since the model comes from the same rows the index
            // was built from.
            scoresByName.emplace(name, *TierMapper::FindScores(model));
            lists.sorted3D.push_back(name);
            lists.sortedMem.push_back(name);
        }
        // Highest mark first. The comparison must stay strict, because a sort needs equal elements
        // to compare false both ways. Equal marks keep their table order thanks to the stable
        // sort. The lookup with `at` cannot throw, as each listed name was given its scores in the
        // loop above.
        std::stable_sort(lists.sorted3D.begin(), lists.sorted3D.end(), [&](const auto& a, const auto& b) {
            return scoresByName.at(a).G3DMark > scoresByName.at(b).G3DMark;
        });
        // Ranked apart from the 3D list, so a name's position in one list says nothing about its
        // position in the other.
        std::stable_sort(lists.sortedMem.begin(), lists.sortedMem.end(), [&](const auto& a, const auto& b) {
            return scoresByName.at(a).MemMark > scoresByName.at(b).MemMark;
        });
        return lists;
    }();
    return s_Lists;
}

}  // namespace

// In table order, not ranked, and with a row for each model even where names repeat. The ranked
// lists can therefore be shorter.
const std::vector<std::pair<std::string, TierMapper::sDeviceScores>>& TierMapper::DEVICE_SCORES() {
    return Tables().scores;
}

const std::vector<std::pair<std::string, std::string>>& TierMapper::DEVICE_NAMES() { return Tables().names; }

// Null means the model is not in the table, and callers must test for it.
// TierManager::SetCurrentTier logs an error in that case. The pointer refers to the shared table,
// so the caller must not free it.
const TierMapper::sDeviceScores* TierMapper::FindScores(std::string_view model) {
    const auto found = Tables().index.find(model);
    return found != Tables().index.end() ? &Tables().scores[found->second].second : nullptr;
}

// Takes the position found through the scores' index and reads the names list there, so it
// succeeds for exactly the models for which FindScores does.
const std::string* TierMapper::FindName(std::string_view model) {
    const auto found = Tables().index.find(model);
    return found != Tables().index.end() ? &Tables().names[found->second].second : nullptr;
}

// Gives one model per name, the first in the table, so going from model to name and back may not
// return the same model: "iPhone9,2" becomes "Apple iPhone 7 Plus", which leads to "iPhone9,4".
const std::map<std::string, std::string>& TierMapper::DeviceNameToID() { return Derived().nameToId; }
// Holds marketing names, not models. To reach the scores of an entry, pass it through
// DeviceNameToID and give the result to FindScores.
const std::vector<std::string>& TierMapper::SortedDevices3D() { return Derived().sorted3D; }
const std::vector<std::string>& TierMapper::SortedDevicesMem() { return Derived().sortedMem; }

}  // namespace Tamsel::Racing::Tiers
