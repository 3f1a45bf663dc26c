// The account-server requests against a real HTTPS server on loopback.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/Debug.h"
#include "framework/content/cloud/CloudRequest.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/content/cloud/CloudTestSupport.h"

namespace {

using Tamsel::Saving::Cloud::CloudRequest;
using Tamsel::Saving::Cloud::CloudRequestError;
using Tamsel::Saving::Cloud::KeyValue;
using Tamsel::Saving::Cloud::TableKey;

/// Python's URL-safe Base64 of the bytes the text decodes to, without padding.
std::string PythonUrlSafeRoundTrip(const std::string& text) {
    // The text is pasted between single quotes in a shell command, so it must hold no single
    // quote; the URL-safe alphabet has none. In Python `-len(s) % 4` is the number of missing
    // padding signs: for 171 characters it is 1, which makes 172, a multiple of four.
    const std::string command =
        "python3 -c \"import base64,sys; s=sys.argv[1]; "
        "print(base64.urlsafe_b64encode(base64.urlsafe_b64decode(s + '=' * (-len(s) % 4)))"
        ".decode().rstrip('='))\" '" +
        text + "'";
    // Stays empty when popen fails, so the comparison with a non-empty text fails instead of
    // passing unnoticed.
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // fgets takes at most 511 characters at a time, and a longer line is joined from several
        // chunks.
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The value is optional because a key without a value differs from one with an empty text. Tests
// that need encryption or forced sending set those members on the returned key.
KeyValue Key(std::string name, std::string type, std::optional<std::string> value, bool wildcard = false) {
    return KeyValue(std::move(name), std::move(type), std::move(value), false, false, true, false, wildcard, true);
}

// Each test passes callbacks that write into an Outcome, ticks frames until one of them has fired
// and then checks what was recorded.
class CloudRequestTest : public CloudTesting::CloudTest {
protected:
    // The callbacks hold a reference to this object, so it must outlive the request it is given
    // to.
    struct Outcome {
        // Set by success and by failure alike, so that a wait ends whichever way the call goes.
        bool done = false;
        std::optional<std::string> text;
        std::optional<TableKey> table;
        std::optional<CloudRequestError> error;
        // Counts both kinds of callback together, so a success followed by an error shows as 2.
        int calls = 0;
    };
    // The table is copied into the outcome, because the reference is only handed to the callback
    // while the tests look at the table later.
    CloudRequest::TableCallback TableTo(Outcome& outcome) {
        return [&outcome](const TableKey& table) {
            outcome.table = table;
            outcome.done = true;
            ++outcome.calls;
        };
    }
    CloudRequest::ErrorCallback ErrorTo(Outcome& outcome) {
        return [&outcome](const CloudRequestError& error) {
            outcome.error = error;
            outcome.done = true;
            ++outcome.calls;
        };
    }
    // The tests assert the result, so a call that never answers fails at the wait and not at a
    // later check of an empty optional.
    bool Wait(Outcome& outcome) {
        return FramesUntil([&] { return outcome.done; });
    }
};

// The encoding is first checked by itself; then one real validate call shows that the server can
// decipher the private id and that query values arrive unsplit.
TEST_F(CloudRequestTest, PrivateIdTravelsEncipheredInUrlSafeBase64AndQueryValuesAreEscaped) {
    const std::string privateId = "5c7a0e8e-1d2f-4b6a-9c3e-7f1a2b3c4d5e";
    bool sawPlusOrSlash = false;
    // A single text may happen to hold neither '-' nor '_', so the flag is gathered over eight of
    // them and checked once after the loop.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string escaped = CloudRequest::EncryptEscapedPrivateId(privateId);
        // 128 bytes are 42 groups of three and two bytes over: 42 * 4 + 3 = 171 characters.
        ASSERT_EQ(escaped.size(), 171u);  // 128 bytes without the padding
        EXPECT_EQ(escaped.find_first_of("+/=\n"), std::string::npos);
        // These two stand in for '+' and '/'. Seeing one shows that the characters were really
        // exchanged and were not just absent by chance.
        sawPlusOrSlash |= escaped.find_first_of("-_") != std::string::npos;
        // An independent decoder and encoder must give back the same text, which also shows that
        // the unused bits of the last character are zero.
        EXPECT_EQ(PythonUrlSafeRoundTrip(escaped), escaped);
    }
    EXPECT_TRUE(sawPlusOrSlash);

    Outcome outcome;
    // Unescaped, this id would split the query into a userId of "id" and a second operation,
    // "read".
    CloudRequest::Validate(
        m_Server.Url(), "id&operation=read", privateId, "Account IDs", true,
        [&](const std::string& text) {
            outcome.text = text;
            outcome.done = true;
        },
        ErrorTo(outcome));
    ASSERT_TRUE(Wait(outcome));
    EXPECT_EQ(outcome.text, "id&operation=read");
    const auto targets = m_Server.Targets("validate");
    // Exactly one request may have been sent; the check also guards the use of targets[0].
    ASSERT_EQ(targets.size(), 1u);
    const auto query = CloudTesting::QueryOf(targets[0]);
    EXPECT_EQ(query.at("userId"), "id&operation=read");
    EXPECT_EQ(query.at("accountTable"), "Account IDs");
    EXPECT_EQ(query.at("canAssignNewId"), "True");
    // The server deciphers what it received, so this fails if the private id was enciphered for
    // another key or damaged by the escaping.
    EXPECT_EQ(m_Server.DecipheredPrivateIds(), std::vector<std::string>{privateId});
}

// With no id to check and no permission to hand out a new one there is nothing to ask the server,
// so the answer is an empty id without any request.
TEST_F(CloudRequestTest, ValidateWithoutIdAndWithoutNewIdsAnswersEmptyAtOnce) {
    std::optional<std::string> answer;
    CloudRequest::Validate(m_Server.Url(), "", "private", "AccountIDs", false,
                           [&](const std::string& text) { answer = text; }, {});
    // No frame has been ticked yet, so the callback must have run inside Validate. The optional
    // tells an empty answer from none.
    EXPECT_EQ(answer, "");
    // A request started by mistake gets a few frames to reach the server before its list is
    // checked.
    Frames(3);
    EXPECT_TRUE(m_Server.Http().Requests().empty());
}

TEST_F(CloudRequestTest, UpdateSendsTheBodyInOrderWithoutWildcardsAndStringsRoundTrip) {
    const auto telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
    TableKey table;
    table.TableName = "Profile";
    // Holds two-byte and three-byte UTF-8 sequences, so a conversion that handles only ASCII would
    // change it.
    const std::string name = "Zo\xC3\xAB \xE2\x9C\x93 \xE3\x83\x88";
    // The second key is a pattern without a value. It must not be sent, so Coins moves from index
    // 2 here to index 1 in the body.
    table.SaveKeys = {Key("Name", "STRING", name), Key("Level_*", "INT", std::nullopt, true), Key("Coins", "INT", "7"),
                      Key("Volume", "FLOAT", "1.5")};
    Outcome updated;
    CloudRequest::Update(m_Server.Url(), "acct-1", "private", "AccountIDs", table, TableTo(updated), ErrorTo(updated));
    ASSERT_TRUE(Wait(updated));
    ASSERT_TRUE(updated.table) << (updated.error ? updated.error->ErrorMessage : "");

    const auto bodies = m_Server.Bodies("update");
    ASSERT_EQ(bodies.size(), 1u);
    // Names are compared as a list, so a changed order fails just as a missing member does.
    std::vector<std::string> members;
    for (const auto& item : bodies[0].items()) members.push_back(item.key());
    EXPECT_EQ(members, (std::vector<std::string>{"operation", "userId", "privateId", "accountTable", "tableName",
                                                 "content", "signature"}));
    EXPECT_TRUE(m_Server.AllSignaturesValid());
    EXPECT_EQ(m_Server.DecipheredPrivateIds(), std::vector<std::string>{"private"});
    // The content member is itself JSON text inside the JSON body and needs a second parse.
    const auto content = CloudTesting::Json::parse(bodies[0]["content"].get<std::string>());
    std::vector<std::string> keyMembers;
    for (const auto& item : content["SaveKeys"][0].items()) keyMembers.push_back(item.key());
    EXPECT_EQ(keyMembers,
              (std::vector<std::string>{"KeyName", "Type", "Value", "IsEncrypted", "ForceSend", "CancelRead",
                                        "Undeclared", "IsWildcard", "CanBeUploaded", "HasICloudPair"}));
    ASSERT_EQ(content["SaveKeys"].size(), 3u);  // the wildcard pattern is left out
    // Strings travel as Base64, while the numbers below go as plain decimal text.
    EXPECT_EQ(content["SaveKeys"][0]["Value"], Tamsel::Security::Base64::Encode(name));
    EXPECT_EQ(content["SaveKeys"][1]["Value"], "7");
    EXPECT_EQ(content["SaveKeys"][2]["Value"], "1.5");
    // The table given to the callback holds the decoded text again, not the Base64 form that was
    // sent.
    EXPECT_EQ(updated.table->GetKeyValue("Name")->Value, name);

    Outcome read;
    TableKey request;
    request.TableName = "Profile";
    // These local values differ from those uploaded above, so the values found after the read can
    // only have come from the server.
    request.SaveKeys = {Key("Name", "STRING", "local"), Key("Coins", "INT", "3"), Key("Volume", "FLOAT", "0.5")};
    CloudRequest::Read(m_Server.Url(), "acct-1", request, TableTo(read), ErrorTo(read));
    ASSERT_TRUE(Wait(read));
    ASSERT_TRUE(read.table);
    EXPECT_EQ(read.table->GetKeyValue("Name")->Value, name);
    EXPECT_EQ(read.table->GetKeyValue("Volume")->Value, "1.5");
    const auto readContent = CloudTesting::Json::parse(m_Server.Bodies("read").at(0)["content"].get<std::string>());
    // A read sends no local text: the STRING value is empty, not "local". Numbers are JSON numbers
    // here, whereas the update sent "7" and "1.5" as text.
    EXPECT_EQ(readContent["SaveKeys"][0]["Value"], "");
    EXPECT_TRUE(readContent["SaveKeys"][1]["Value"].is_number_integer());
    EXPECT_TRUE(readContent["SaveKeys"][2]["Value"].is_number_float());

    const auto events = telemetry->Events();
    // The update and the read each finish with an event. The check also makes events.back() valid;
    // the last event belongs to the read, which ended last.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back().Name, "CompleteCloudSaving");
    EXPECT_EQ(events.back().Parameters.at("operation"), "read");
    EXPECT_EQ(events.back().Parameters.at("success"), "True");
    EXPECT_TRUE(events.back().IsWhitelisted);
}

TEST_F(CloudRequestTest, FailuresReachTheErrorCallbackOnce) {
    TableKey table;
    table.TableName = "Profile";
    table.SaveKeys = {Key("Coins", "INT", "1")};
    // Both statuses give the same Result at this level. Callers that treat 413 differently must
    // look at ResponseCode.
    for (int status : {500, 413}) {
        m_Server.FailNext("update", status);
        Outcome outcome;
        CloudRequest::Update(m_Server.Url(), "acct-1", "p", "AccountIDs", table, TableTo(outcome), ErrorTo(outcome));
        ASSERT_TRUE(Wait(outcome));
        // A second callback gets two more frames to arrive before the calls are counted.
        Frames(2);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.error->Result, Engine::WebRequestResult::ProtocolError);
        EXPECT_EQ(outcome.error->ResponseCode, status);
        // The error carries the table of the failed call, so the caller can tell which keys were
        // not stored.
        ASSERT_TRUE(outcome.error->TableKeyUsed);
        EXPECT_EQ(outcome.error->TableKeyUsed->SaveKeys.at(0).KeyName, "Coins");
    }

    Engine::ScopedLogCapture log;
    Outcome insecure;
    // Host and port are those of the running server and only the scheme differs, so the refusal
    // must come from "http". There is no wait: the error has to be there when Read returns.
    CloudRequest::Read("http://127.0.0.1:" + std::to_string(m_Server.Http().port()) + "/live/login", "acct-1", table,
                       TableTo(insecure), ErrorTo(insecure));
    ASSERT_TRUE(insecure.error);
    // Zero stands for no HTTP answer at all, as the request was never sent.
    EXPECT_EQ(insecure.error->ResponseCode, 0);
    EXPECT_TRUE(log->Contains("https"));

    Outcome garbage;
    // The success callback sets done as well, so an answer wrongly accepted ends the wait and
    // fails on the missing error.
    CloudRequest::DoesIdExist(
        m_Server.Url(), "garbage", "AccountIDs", [&](bool) { garbage.done = true; }, ErrorTo(garbage));
    ASSERT_TRUE(Wait(garbage));
    ASSERT_TRUE(garbage.error);
    EXPECT_EQ(garbage.error->Result, Engine::WebRequestResult::DataProcessingError);

    Outcome missing;
    CloudRequest::DoesIdExist(
        m_Server.Url(), "", "AccountIDs", [](bool) {}, ErrorTo(missing));
    // An empty id is refused inside the call, before any frame is ticked.
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->ErrorMessage,
              "Invalid userId used when performing the CloudRequest.DoesIdExist operation.");
}

// Every case is put to both validate and read. Each call must end with exactly one error of the
// expected kind and one log line free of ids.
TEST_F(CloudRequestTest, HostileAnswersFailValidateAndReadOnceWithinTheirLimits) {
    UseNetworkLimits(0.4f, 0.4f);
    // This is 65536 bytes, the number in the expected message. The oversized answer of 512 MiB is
    // 8192 times as large.
    CloudRequest::SetMaxAnswerBytes(64 * 1024);
    using Engine::WebRequestResult;
    // The common start of the read errors; the cases append the reason in parentheses.
    const std::string notTable = "Server received table key data is unable to be deserialized";
    const std::string notId = "The account server's answer is no account id";
    struct Case {
        const char* name;
        std::function<void(EngineTesting::TestHttpServer&)> serve;
        WebRequestResult result;
        std::string readError;
        std::string validateError;
    };
    // The first four cases fail before a whole answer is in hand, so both operations report the
    // same text. The others arrive complete with status 200 and are judged by what each operation
    // expects. The dripping server keeps sending, yet the call must still time out. The nested
    // document has only 10,000 bytes, so the depth limit stops it and not the size limit.
    const Case cases[] = {
        {"a server that never answers", [](auto& s) { s.ServeSilence("/hostile"); }, WebRequestResult::ConnectionError,
         "Request timeout", "Request timeout"},
        {"an answer dripped a byte at a time",
         [](auto& s) { s.ServeDrip("/hostile", "acct-1", std::chrono::milliseconds(50)); },
         WebRequestResult::ConnectionError, "Request timeout", "Request timeout"},
        {"a head cut inside a field", [](auto& s) { s.ServeCutHead("/hostile", 40); },
         WebRequestResult::ConnectionError, "The connection closed inside the answer's head",
         "The connection closed inside the answer's head"},
        {"an answer of 512 MiB", [](auto& s) { s.ServeOversized("/hostile", std::uint64_t{512} << 20); },
         WebRequestResult::DataProcessingError, "The answer is larger than the limit of 65536 bytes",
         "The answer is larger than the limit of 65536 bytes"},
        {"an HTML page", [](auto& s) { s.ServeStatus("/hostile", 200, "<html><body>busy</body></html>"); },
         WebRequestResult::DataProcessingError, notTable + " (not JSON)", notId},
        {"a JSON list", [](auto& s) { s.ServeStatus("/hostile", 200, "[1,2]"); }, WebRequestResult::DataProcessingError,
         notTable + " (not an object)", notId},
        {"another table", [](auto& s) { s.ServeStatus("/hostile", 200, R"({"TableName":"Other","SaveKeys":[]})"); },
         WebRequestResult::DataProcessingError, notTable + " (the answer is the table 'Other'", notId},
        {"keys that are no list",
         [](auto& s) { s.ServeStatus("/hostile", 200, R"({"TableName":"Profile","SaveKeys":{"a":1}})"); },
         WebRequestResult::DataProcessingError, notTable + " (SaveKeys is not a list)", notId},
        {"a key name that is a number",
         [](auto& s) { s.ServeStatus("/hostile", 200, R"({"TableName":"Profile","SaveKeys":[{"KeyName":4}]})"); },
         WebRequestResult::DataProcessingError, notTable + " (a member has the wrong type)", notId},
        {"a document nested 5,000 deep",
         [](auto& s) { s.ServeStatus("/hostile", 200, std::string(5000, '[') + std::string(5000, ']')); },
         WebRequestResult::DataProcessingError, notTable + " (nested deeper than 16)", notId},
        {"an id of 200 characters", [](auto& s) { s.ServeStatus("/hostile", 200, std::string(200, 'a')); },
         WebRequestResult::DataProcessingError, notTable + " (not JSON)", notId},
    };
    const std::string privateId = "5c7a0e8e-1d2f-4b6a-9c3e-7f1a2b3c4d5e";
    // The name matters: answers named "Profile" pass the name check and are refused for their
    // keys, while "Other" is refused for its name.
    TableKey table;
    table.TableName = "Profile";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve(m_Server.Http());
        const std::string url = m_Server.Http().Url("/hostile", "localhost");
        for (const bool validate : {true, false}) {
            SCOPED_TRACE(validate ? "validate" : "read");
            Engine::ScopedLogCapture log;
            Outcome outcome;
            // The id is empty, but new ids are allowed, so this call does go to the server, unlike
            // one that answers at once.
            if (validate)
                CloudRequest::Validate(
                    url, "", privateId, "AccountIDs", true,
                    [&](const std::string& text) {
                        outcome.text = text;
                        outcome.done = true;
                        ++outcome.calls;
                    },
                    ErrorTo(outcome));
            else
                CloudRequest::Read(url, "acct-1", table, TableTo(outcome), ErrorTo(outcome));
            ASSERT_TRUE(Wait(outcome)) << "the call hung";
            // The calls are counted only after settling, so that a late second callback would be
            // seen.
            ASSERT_TRUE(Settle());
            EXPECT_EQ(outcome.calls, 1);
            ASSERT_TRUE(outcome.error) << (outcome.text ? "answered: " + *outcome.text : "a table came");
            EXPECT_EQ(outcome.error->Result, c.result);
            const std::string& expected = validate ? c.validateError : c.readError;
            // rfind with position 0 can match only at the start, so this is a "starts with" test.
            // It lets a message go on after the expected part.
            EXPECT_EQ(outcome.error->ErrorMessage.rfind(expected, 0), 0u) << outcome.error->ErrorMessage;
            // Logged once, with the kind and the address without its query; no id.
            const std::string line = "-CloudSaving- The operation '" + std::string(validate ? "validate" : "read") +
                                     "' at " + url + " failed (" + std::string(Engine::EnumName(c.result));
            // Every entry is searched for ids, but only those with the full expected line are
            // counted.
            int logged = 0;
            for (const auto& entry : log->Entries()) {
                if (entry.message.find(line) != std::string::npos) ++logged;
                EXPECT_EQ(entry.message.find(privateId), std::string::npos) << entry.message;
                // Looks for the query parameter too, since the enciphered id would not match the
                // plain one searched for above.
                EXPECT_EQ(entry.message.find("privateId="), std::string::npos) << entry.message;
            }
            EXPECT_EQ(logged, 1) << "looked for: " << line;
        }
    }
}

TEST(CloudAnswers, AnAccountIdIsShortAndPlain) {
    // An empty id is a valid answer and comes back as an empty text; a refused one comes back as
    // no value.
    EXPECT_EQ(CloudRequest::ReadAccountId(""), "");
    EXPECT_EQ(CloudRequest::ReadAccountId("acct-1"), "acct-1");
    EXPECT_EQ(CloudRequest::ReadAccountId("us-east-1:5c7a0e8e-1d2f"), "us-east-1:5c7a0e8e-1d2f");
    // 128 characters is the longest id accepted; the list below starts with 129, the first length
    // refused.
    EXPECT_EQ(CloudRequest::ReadAccountId(std::string(128, 'a')), std::string(128, 'a'));
    // The last entry needs its explicit length of 3, because a C string would end at the NUL and
    // leave the harmless "a".
    for (const std::string& hostile : {std::string(129, 'a'), std::string("acct 1"), std::string("acct-1\n"),
                                       std::string("<html>"), std::string("{\"id\":1}"), std::string("a\0b", 3)})
        EXPECT_FALSE(CloudRequest::ReadAccountId(hostile)) << hostile;
}

TEST(CloudRecords, WildcardPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool accepted;
    };
    // A star at an end may stand for nothing, and the fixed part must sit at the other end of the
    // name. In the middle it adds no characters: "Tr*ack" takes "Track" but not "Trxack". A
    // pattern without a star accepts nothing, not even itself.
    const Case cases[] = {
        {"Track_*", "Track_12", true},   {"Track_*", "Track_", true}, {"Track_*", "MyTrack_1", false},
        {"*_Stars", "Gold_Stars", true}, {"*_Stars", "_Stars", true}, {"*_Stars", "Gold_Stars2", false},
        {"Tr*ack", "Track", true},       {"Tr*ack", "Trxack", false}, {"Track", "Track", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableKey::IsKeyWildcardValid(c.pattern, c.name), c.accepted) << c.pattern << " / " << c.name;

    KeyValue declared = Key("Name", "STRING", "a");
    EXPECT_FALSE(declared.IsDifferent(std::string("a")));
    EXPECT_TRUE(declared.IsDifferent(std::string("b")));
    // Having no value differs from having one, so a removed value counts as a change.
    EXPECT_TRUE(declared.IsDifferent(std::nullopt));
    // With this flag even an equal value counts as different, which is how an unchanged key can be
    // sent again.
    declared.ForceSend = true;
    EXPECT_TRUE(declared.IsDifferent(std::string("a")));
    KeyValue empty = Key("Empty", "INT", std::nullopt);
    EXPECT_FALSE(empty.IsDifferent(std::nullopt));
    // A missing value is printed as empty quotes, so in this text it looks the same as an empty
    // one.
    EXPECT_EQ(empty.ToString(), "\"Empty\", \"INT\", \"\", \"IsEncrypted\": \"False\"");
    KeyValue secret = Key("Coins", "INT", "42");
    secret.IsEncrypted = true;
    TableKey table;
    table.TableName = "Profile";
    table.SaveKeys = {secret};
    // The text form of a table must leave out the value of an encrypted key, so that it can be
    // logged.
    EXPECT_EQ(table.ToString().find("42"), std::string::npos);
}

}  // namespace
