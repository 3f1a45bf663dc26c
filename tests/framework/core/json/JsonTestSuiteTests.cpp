// The public JSON parsing test suite run through the framework's reader:
// every text that a reader must accept reads as the values a strict reader
// gives, no text of the suite breaks the reader, and the texts a strict
// reader must reject but this lenient one accepts are exactly the known set.
#include "framework/core/json/TamselJson.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using namespace Tamsel::Json;
namespace fs = std::filesystem;

struct SuiteFile {
    std::string name;
    std::string text;
};

// The suite's texts live outside the tree (see TestDataDir).
fs::path SuiteFolder() { return EngineTesting::TestDataDir() / "json-test-suite" / "test_parsing"; }

std::vector<SuiteFile> ReadSuite(char prefix) {
    const fs::path folder = SuiteFolder();
    std::vector<SuiteFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name[0] != prefix) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.name < b.name; });
    return files;
}

// Why the two readings of one text differ, or "" when they agree.
std::string Difference(const JsonValue& ours, const nlohmann::json& strict, const std::string& path = "$") {
    switch (strict.type()) {
        case nlohmann::json::value_t::null:
            return ours.IsNull() ? "" : path + ": expected null";
        case nlohmann::json::value_t::boolean:
            return ours.IsBool() && ours.AsBool() == strict.get<bool>() ? "" : path + ": expected a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return ours.IsNumber() && ours.AsNumber() == strict.get<double>() ? ""
                                                                              : path + ": expected " + strict.dump();
        case nlohmann::json::value_t::string:
            return ours.IsString() && ours.AsString() == strict.get_ref<const std::string&>()
                       ? ""
                       : path + ": expected " + strict.dump();
        case nlohmann::json::value_t::array: {
            const JsonArray* array = ours.TryArray();
            if (array == nullptr || array->size() != strict.size()) {
                return path + ": expected an array of " + std::to_string(strict.size());
            }
            for (std::size_t i = 0; i < array->size(); ++i) {
                std::string inner = Difference((*array)[i], strict[i], path + "[" + std::to_string(i) + "]");
                if (!inner.empty()) {
                    return inner;
                }
            }
            return "";
        }
        case nlohmann::json::value_t::object: {
            const JsonObject* object = ours.TryObject();
            if (object == nullptr || object->Count() != strict.size()) {
                return path + ": expected an object of " + std::to_string(strict.size());
            }
            for (const auto& [key, value] : strict.items()) {
                const JsonValue* member = object->Find(key);
                if (member == nullptr) {
                    return path + ": missing member " + key;
                }
                std::string inner = Difference(*member, value, path + "." + key);
                if (!inner.empty()) {
                    return inner;
                }
            }
            return "";
        }
        default:
            return path + ": unexpected kind";
    }
}

// A checkout without the suite beside it skips these tests, saying where it looked.
class JsonTestSuite : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        if (!fs::is_directory(SuiteFolder(), ec))
            GTEST_SKIP() << "the JSON test suite is not at " << SuiteFolder().string()
                         << ", so its tests skip (RALLUX_TESTDATA_DIR names the folder that holds "
                            "json-test-suite/; the README says how to get it)";
    }
};

TEST_F(JsonTestSuite, AcceptedTextsReadAsAStrictReaderReadsThem) {
    const std::vector<SuiteFile> files = ReadSuite('y');
    ASSERT_EQ(files.size(), 95u);
    for (const SuiteFile& file : files) {
        const JsonValue ours = TamselJson::JSONDecode(file.text);
        EXPECT_TRUE(TamselJson::LastDecodeSuccessful()) << file.name;
        const nlohmann::json strict = nlohmann::json::parse(file.text);
        EXPECT_EQ(Difference(ours, strict), "") << file.name;
    }
}

// Rejected and undecided texts must not crash, hang or read out of bounds
// (the sanitizers watch that); whatever is accepted writes back as JSON that
// a strict reader accepts.
TEST_F(JsonTestSuite, NoTextBreaksTheReader) {
    for (const char prefix : {'n', 'i'}) {
        for (const SuiteFile& file : ReadSuite(prefix)) {
            const JsonValue value = TamselJson::JSONDecode(file.text);
            if (!TamselJson::LastDecodeSuccessful()) {
                EXPECT_TRUE(value.IsNull()) << file.name;
                EXPECT_LE(TamselJson::GetLastErrorSnippet().size(), 21u + 6u) << file.name;
                continue;
            }
            const std::optional<std::string> written = TamselJson::JSONEncode(value);
            ASSERT_TRUE(written.has_value()) << file.name;
            EXPECT_TRUE(nlohmann::json::accept(*written)) << file.name << ": " << *written;
        }
    }
}

// The lenient reader skips missing and extra commas, ignores what follows
// the first value, keeps raw control characters and drops unknown escapes.
TEST_F(JsonTestSuite, RejectedTextsTheLenientReaderAccepts) {
    const std::set<std::string> expected = {
        // Commas missing, doubled, leading or trailing.
        "n_array_1_true_without_comma.json",
        "n_array_comma_and_number.json",
        "n_array_double_comma.json",
        "n_array_double_extra_comma.json",
        "n_array_extra_comma.json",
        "n_array_inner_array_no_comma.json",
        "n_array_just_comma.json",
        "n_array_missing_value.json",
        "n_array_number_and_comma.json",
        "n_array_number_and_several_commas.json",
        "n_number_1_000.json",
        "n_object_lone_continuation_byte_in_key_and_trailing_comma.json",
        "n_object_several_trailing_commas.json",
        "n_object_trailing_comma.json",
        "n_object_two_commas_in_a_row.json",
        // Number texts the invariant number parser reads.
        "n_number_-01.json",
        "n_number_-2..json",
        "n_number_0.e1.json",
        "n_number_2.e+3.json",
        "n_number_2.e-3.json",
        "n_number_2.e3.json",
        "n_number_neg_int_starting_with_zero.json",
        "n_number_neg_real_without_int_part.json",
        "n_number_real_without_fractional_part.json",
        "n_number_with_leading_zero.json",
        // Text after the first complete value.
        "n_array_comma_after_close.json",
        "n_array_extra_close.json",
        "n_multidigit_number_then_00.json",
        "n_object_trailing_comment.json",
        "n_object_trailing_comment_open.json",
        "n_object_trailing_comment_slash_open.json",
        "n_object_trailing_comment_slash_open_incomplete.json",
        "n_object_with_trailing_garbage.json",
        "n_string_with_trailing_garbage.json",
        "n_structure_array_trailing_garbage.json",
        "n_structure_array_with_extra_array_close.json",
        "n_structure_close_unopened_array.json",
        "n_structure_double_array.json",
        "n_structure_number_with_trailing_garbage.json",
        "n_structure_object_followed_by_closing_object.json",
        "n_structure_object_with_trailing_garbage.json",
        "n_structure_trailing_#.json",
        // Unknown escapes dropped, raw control characters kept, bad bytes replaced.
        "n_string_backslash_00.json",
        "n_string_escape_x.json",
        "n_string_escaped_ctrl_char_tab.json",
        "n_string_escaped_emoji.json",
        "n_string_incomplete_surrogate_escape_invalid.json",
        "n_string_invalid_backslash_esc.json",
        "n_string_invalid_utf8_after_escape.json",
        "n_string_unescaped_ctrl_char.json",
        "n_string_unescaped_newline.json",
        "n_string_unescaped_tab.json",
        "n_string_unicode_CapitalU.json",
    };
    std::set<std::string> accepted;
    for (const SuiteFile& file : ReadSuite('n')) {
        TamselJson::JSONDecode(file.text);
        if (TamselJson::LastDecodeSuccessful()) {
            accepted.insert(file.name);
        }
    }
    std::ostringstream unexpected;
    for (const std::string& name : accepted) {
        if (!expected.contains(name)) {
            unexpected << " +" << name;
        }
    }
    for (const std::string& name : expected) {
        if (!accepted.contains(name)) {
            unexpected << " -" << name;
        }
    }
    EXPECT_EQ(unexpected.str(), "");
}

}  // namespace
