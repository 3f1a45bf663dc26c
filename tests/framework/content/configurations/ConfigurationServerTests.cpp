// The configuration-server client against a real HTTP server on loopback:
// the query it sends, the answers it verifies and caches, and every way a
// request can fail. The server answers with payloads signed by a key pair
// the test makes and records each request line.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/configurations/IParameterProvider.h"
#include "framework/content/configurations/UriData.h"
#include "framework/core/json/TamselJson.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "tests/framework/content/configurations/ConfigurationTestSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

using ConfigurationTesting::SigningKey;
using Tamsel::Configurations::DataServerCallbackMode;
using Tamsel::Configurations::DataServerClient;
using Tamsel::Configurations::DataServerRequest;
using Tamsel::Configurations::DataServerRequestError;
namespace Json = Tamsel::Json;

/// What one callback saw.
struct ServerTestAnswerSeen {
    // Holds the request's key exactly as it was asked for, letter case included, so "Shop" and
    // "shop" stay apart in the records.
    std::string key;
    DataServerRequestError error = DataServerRequestError::Ok;
    std::string message;
    std::string data;
};

// Fixture that pairs the client with a loopback server. Queued requests call back into this
// object, and each callback run appends to `seen`. Tests drive the client by ticking frames and
// read the results through Last, so nothing arrives while a test is not ticking, except answers
// the client gives inside the call itself.
class ConfigurationServerTest : public ConfigurationTesting::ConfigurationTest {
protected:
    // The version set here shows up as "v=2.0" in each query and as the "2.0" folder of the cache
    // path. The default route answers the client's own start-up key, so a test that serves nothing
    // itself still gets a valid first answer.
    void SetUp() override {
        ConfigurationTest::SetUp();
        Engine::Application::setVersion("2.0");
        server.ServeBody("/query", Answer({}));
    }

    /// The base URL of the test server ("http://127.0.0.1:PORT/").
    std::string Base() const { return server.Url("/"); }

    /// An answer: the keys it lists under "query"."s" (by default every
    /// member's), each key's member, and the other top-level members. The
    /// client's own key is always answered with an empty document.
    static std::string Answer(std::vector<std::pair<std::string, Json::JsonValue>> members,
                              std::vector<std::string> listed = {}, const std::string& extra = "") {
        // `extra` becomes the base object and the members are set on top of it, so a member of the
        // same name replaces one from `extra`. It must be a JSON object, because it is used as one
        // without a check.
        auto answer = extra.empty() ? Json::MakeObject() : Json::TamselJson::JSONDecode(extra).AsObject();
        auto keys = Json::MakeArray();
        if (listed.empty()) {
            for (const auto& [key, value] : members) listed.push_back(key);
        }
        // The client's own key joins after the default list is taken from the members; added
        // earlier, it would be listed twice. Answer({{"A", x}}) thus lists "A" and
        // "DataServerClient" and carries a member for both. Passing `listed` lets a test list a
        // key without a member, or the reverse.
        members.emplace_back("DataServerClient", Signed("{}"));
        listed.push_back("DataServerClient");
        for (const auto& key : listed) keys->emplace_back(key);
        answer->Set("query", Json::MakeObject({{"s", Json::JsonValue(keys)}}));
        for (const auto& [key, value] : members) answer->Set(key, value);
        return *Json::TamselJson::JSONEncode(*answer);
    }
    // A payload is the JSON text, a NUL and the base64 signature in one string, so a signed
    // document travels as a plain JSON string member.
    static Json::JsonValue Signed(const std::string& json) {
        return Json::JsonValue(SigningKey::Shared().Payload(json));
    }

    /// Queues a request for the key whose callback records into `seen`.
    void Ask(const std::string& key) {
        // The values are copied out of the request while the callback runs. A request that failed
        // and is sent again calls back again, so one Ask can leave several entries.
        DataServerClient::GetJsonFileForKey(key, [this](DataServerRequest& request) {
            seen.push_back({request.Key, request.Error(), request.ErrorMessage, request.Data});
        });
    }
    // Searches from the newest entry, so a repeated answer hides the earlier one. The comparison
    // is exact about letter case. The pointer goes into a vector that later callbacks grow, so
    // call this again after ticking frames instead of keeping the result.
    const ServerTestAnswerSeen* Last(const std::string& key) const {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->key == key) return &*it;
        return nullptr;
    }

    /// Ticks frames (of `seconds` each) until `done` holds; false when a
    /// guard of real time ran out first.
    bool FramesUntil(const std::function<bool()>& done, float seconds = 1.0f / 60.0f) {
        // The guard uses the steady clock and not the engine's time, so it also ends a wait while
        // the time scale is 0 or while each frame counts as a whole second.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame(seconds);
            // Sleeps until the network has something, at most 5 ms, so the loop neither spins nor
            // outruns the server. With frames of 1 second, ten simulated seconds cost about 50 ms
            // of real time at most in these waits.
            if (!done()) Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return true;
    }
    /// Waits for the client's own start-up query to be answered, so that a
    /// route served afterwards answers only the requests the test makes.
    bool StartUpAnswered() {
        // Both halves are needed: before the query is sent nothing is outstanding, and once the
        // server has counted it the client may not have handled the answer yet.
        return FramesUntil([&] {
            return server.RequestCount("/query") >= 1 && DataServerClient::Instance()->OutstandingWebRequests() == 0;
        });
    }
    // An older answer for the same key satisfies this at once, so a test that asks for a key
    // repeatedly clears `seen` first.
    bool AnswerFor(const std::string& key) {
        return FramesUntil([&] { return Last(key) != nullptr; });
    }
    /// The keys of the request's "s" parameter.
    static std::vector<std::string> KeysOf(const EngineTesting::TestHttpServer::SeenRequest& request) {
        // Walks the query one parameter at a time, from `at` to the next '&' or the end. For
        // v=2.0&s=["K"] the first `end` is 5, the next parameter starts at 6, and its value is cut
        // from 8. The last step sets `at` past the size, which ends the loop.
        const std::string prefix = "s=";
        std::string list;
        for (std::size_t at = 0; at <= request.query.size();) {
            const std::size_t end = std::min(request.query.find('&', at), request.query.size());
            if (request.query.compare(at, prefix.size(), prefix) == 0)
                list = request.query.substr(at + 2, end - at - 2);
            at = end + 1;
        }
        std::vector<std::string> keys;
        // The value is decoded as it stands, so `query` has to hold unescaped text, unlike
        // `target`, which keeps the percent signs. A value that is no JSON array gives an empty
        // list.
        const Json::JsonValue decoded = Json::TamselJson::JSONDecode(list);
        if (const Json::JsonArray* array = decoded.TryArray())
            for (const auto& key : *array) keys.push_back(key.AsString());
        return keys;
    }

    EngineTesting::TestHttpServer server;
    // One entry for each callback run, in the order they ran, repeats included.
    std::vector<ServerTestAnswerSeen> seen;
};

// Both texts contain characters that would break a query if sent raw: the '&' would split the name
// into two parameters, and '=' and '+' would change the value. Escaped, the pair reads
// ab%26x=v%3D1%20%2B.
class ServerTestParameterProvider : public Tamsel::Configurations::IParameterProvider {
public:
    std::string Key() const override { return "ab&x"; }
    std::optional<std::string> Value() const override { return "v=1 +"; }
};

TEST_F(ConfigurationServerTest, NothingLeavesBeforeStartUpEndsAndTheQueryEscapesEveryValue) {
    // Letters, digits and "~-._" pass unchanged; other characters become one %XX for each UTF-8
    // byte. So é gives two groups, € three and the emoji four.
    EXPECT_EQ(Tamsel::Configurations::UriData::Escape(R"(["A","B:h1"])"), "%5B%22A%22%2C%22B%3Ah1%22%5D");
    EXPECT_EQ(Tamsel::Configurations::UriData::Escape("~-._ /?#[]@!$&()*+,;=%é€😀"),
              "~-._%20%2F%3F%23%5B%5D%40%21%24%26%28%29%2A%2B%2C%3B%3D%25%C3%A9%E2%82%AC%F0%9F%98%80");

    // A gets a new document, B only a confirmation of its hash, and C is missing altogether, so
    // one answer covers three outcomes.
    server.ServeBody("/query", Answer({{"A", Signed(R"({"Name": "a"})")}, {"B", Json::JsonValue(":hash:same")}}));
    auto settings = Settings(Base());
    settings->SetBrandName("Rallux Toys");
    settings->SetAppName("Builder/ä");
    auto* client = DataServerClient::Instance();
    client->Initialize(*settings, DataServerCallbackMode::Single);
    // Written after the start, whose version check clears a cache of another app version.
    DataServerClient::Cache().Write("B", SigningKey::Shared().Payload(R"({"Name": "cached", ":hash": "h1"})"));
    // The provider has to be added before the dispatch, since its pair is expected at the end of
    // the query below.
    client->Add(std::make_shared<ServerTestParameterProvider>());
    auto a = MakeConfiguration("A");
    auto b = MakeConfiguration("B");
    a->Load();
    b->Load();
    EXPECT_EQ(b->Name, "cached") << "the verified cached copy is adopted at once";

    // Sending has two conditions, the A/B flag and the end of start-up. Each is first met alone,
    // with frames in between, to show that neither is enough.
    DataServerClient::SetABTestingInitialized(true);
    Frames(3);
    EXPECT_EQ(server.Requests().size(), 0u) << "start-up has not ended";
    // The flag has to be lowered before the event fires, or both conditions would hold and the
    // query would leave here.
    DataServerClient::SetABTestingInitialized(false);
    Tamsel::Initialization::AppInitializer::Initialized().Invoke();
    Frames(3);
    EXPECT_EQ(server.Requests().size(), 0u) << "the A/B flag is not set";
    DataServerClient::SetABTestingInitialized(true);
    // Capture starts before the request that triggers the dispatch, so the line that logs the
    // query falls inside it.
    Engine::ScopedLogCapture log;
    Ask("C");  // a new request dispatches
    ASSERT_TRUE(FramesUntil([&] { return a->DidReceiveDataFromServer; }));
    int requestLines = 0;
    for (const auto& entry : log->Entries()) {
        // Looks for the escaped form, because that is how the value would appear if the full URL
        // were logged.
        EXPECT_EQ(entry.message.find("v%3D1"), std::string::npos) << "a parameter value reached the log";
        if (entry.message.find("making request using url: " + server.Url("/query")) != std::string::npos)
            ++requestLines;
    }
    EXPECT_GE(requestLines, 1) << "the request is logged by its address";
    // The "s" value decodes to ["DataServerClient","A","B:h1","C"]: the client's own key first,
    // then the keys in the order they were queued. B carries the hash of its cached copy, A has
    // none to send.
    const auto request = server.LastRequest("/query");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->target,
              "/query?v=2.0&b=Rallux%20Toys&a=Builder%2F%C3%A4&p=GooglePlay"
              "&s=%5B%22DataServerClient%22%2C%22A%22%2C%22B%3Ah1%22%2C%22C%22%5D&ab%26x=v%3D1%20%2B");
    EXPECT_EQ(a->Name, "a");
    EXPECT_EQ(b->Name, "cached");
    EXPECT_EQ(Last("C")->error, DataServerRequestError::Invalid) << "a key the answer leaves out completes";
}

TEST_F(ConfigurationServerTest, AnswersAreCachedAndConfirmedByTheirHash) {
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    const std::string document = R"({"Name": "one", ":hash": "h1"})";
    server.ServeBody("/query", Answer({{"K", Signed(document)}}));
    auto configuration = MakeConfiguration("K");
    // Counting is switched on before the load, so the events of this first load are included in
    // the totals checked below.
    configuration->Count();
    configuration->Load();
    ASSERT_TRUE(FramesUntil([&] { return configuration->updated == 1; }));
    EXPECT_EQ(configuration->Name, "one");
    const auto file = DataServerClient::Cache().GetFilePath("K");
    // The file keeps the signature along with the text, which is what lets a cached copy be
    // verified again when it is read.
    EXPECT_EQ(Engine::FileUtil::ReadAll(*file), SigningKey::Shared().Payload(document)) << "cached exactly as received";

    // The next load sends the hash; ":hash:same" re-delivers the cached copy, which changes nothing.
    server.ServeBody("/query", Answer({{"K", Json::JsonValue(":hash:same")}}));
    configuration->Load();
    // Waits on `responses` because `updated` does not move here: a confirmed hash counts as an
    // answer but not as a change.
    ASSERT_TRUE(FramesUntil([&] { return configuration->responses == 2; }));
    // The entry is the key, a colon and the ":hash" member of the cached document, here "K" and
    // "h1".
    EXPECT_EQ(KeysOf(*server.LastRequest("/query")), std::vector<std::string>{"K:h1"});
    EXPECT_EQ(configuration->updated, 1);
    EXPECT_EQ(configuration->errors, 0);

    // Without the cached file the same answer delivers nothing: an error for the configuration.
    Ask("K");
    // Deleted after asking but before another frame runs, so the file is gone by the time the
    // confirmation is handled.
    DataServerClient::DeleteFromCache("K");
    ASSERT_TRUE(AnswerFor("K"));
    EXPECT_EQ(Last("K")->data, "");
    EXPECT_EQ(Last("K")->error, DataServerRequestError::Ok);
    // The request itself ends as Ok with empty data; it is the configuration that turns the
    // missing document into an error.
    configuration->Load();
    ASSERT_TRUE(FramesUntil([&] { return configuration->errors == 1; }));
    EXPECT_EQ(configuration->Name, "one") << "an error keeps the adopted document";
}

TEST_F(ConfigurationServerTest, OnlyTheExactSignedBytesVerify) {
    const SigningKey& key = SigningKey::Shared();
    const std::string text = R"({"Name": "Crème brûlée"})";
    std::string tampered = key.Payload(text);
    // Index 3 is the 'a' of "Name", so the text becomes {"Nnme": ...}. It is still valid JSON of
    // the same length, which leaves the signature as the only thing that can reveal the change.
    tampered[3] = 'n';
    std::string otherLetter = key.Payload(text);
    // The two letters differ in a single UTF-8 byte, A8 against A9. A check that hashed a text
    // reduced to ASCII could not tell them apart.
    otherLetter.replace(otherLetter.find("è"), std::string("è").size(), "é");
    struct Case {
        const char* name;
        std::string payload;
        bool verifies;
    };
    // One payload verifies and six do not. The failures cover changed text, a missing or an extra
    // separator, an unreadable signature and nothing at all.
    const Case cases[] = {
        {"as signed", key.Payload(text), true},
        {"a tampered byte", tampered, false},
        {"another non-ASCII letter", otherLetter, false},
        {"no NUL", "abc", false},
        {"two NULs", key.Payload(text) + std::string(1, '\0'), false},
        {"a signature that is no base64", text + std::string(1, '\0') + "not base64!", false},
        {"an empty payload", "", false},
    };
    int failed = 0;
    DataServerClient::RsaVerificationFailed().Add(Tamsel::Delegate<void()>(&failed, [&failed] { ++failed; }));
    for (const Case& c : cases) EXPECT_EQ(DataServerClient::VerifyData(c.payload), c.verifies) << c.name;
    // The event fires once for each refused payload and not for the valid one. The total is read
    // here because the checks further down may raise it again.
    EXPECT_EQ(failed, 6);
    // The key has a modulus but no exponent, so it cannot be used. A payload that is properly
    // signed must then be refused instead of let through.
    DataServerClient::SetVerificationKey("<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>");
    EXPECT_FALSE(DataServerClient::VerifyData(key.Payload(text))) << "no usable key, no verification";

    // An answer that fails the check reaches its configuration as an error and is not cached.
    DataServerClient::SetVerificationKey(key.XmlPublicKey());
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    server.ServeBody("/query", Answer({{"K", Json::JsonValue(otherLetter)}}));
    Ask("K");
    ASSERT_TRUE(AnswerFor("K"));
    EXPECT_EQ(Last("K")->error, DataServerRequestError::VerificationError);
    EXPECT_EQ(Last("K")->message, "DataServerClient: Could not verify data for Key: K.");
    EXPECT_EQ(DataServerClient::Cache().Read("K"), "");
}

TEST_F(ConfigurationServerTest, ErrorObjectsAndLeftOutKeysCompleteTheirRequestsOnly) {
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    // With the flag down the four requests collect in the queue. Raising it and asking for E sends
    // all five keys in one query, so a single answer has to settle them all.
    DataServerClient::SetABTestingInitialized(false);
    // A has an error object, B an empty object and C a document. "NotAsked" is listed although no
    // request waits for it and no member exists, and it must not disturb the others. D and E are
    // not mentioned.
    server.ServeBody("/query", Answer({{"A", Json::MakeObject({{"error", "Unknown key A"}})},
                                       {"B", Json::MakeObject()},
                                       {"C", Signed(R"({"Flag": true})")}},
                                      {"A", "B", "C", "NotAsked"}));
    for (const char* key : {"A", "B", "C", "D"}) Ask(key);
    DataServerClient::SetABTestingInitialized(true);
    Ask("E");
    ASSERT_TRUE(FramesUntil([&] { return Last("D") != nullptr; }));
    EXPECT_EQ(Last("A")->error, DataServerRequestError::Invalid);
    EXPECT_EQ(Last("A")->message, "Unknown key A");
    // An empty object is a valid answer without a document, so it ends as Ok with no data and not
    // as an error.
    EXPECT_EQ(Last("B")->error, DataServerRequestError::Ok);
    EXPECT_EQ(Last("B")->data, "");
    EXPECT_EQ(Last("C")->error, DataServerRequestError::Ok);
    EXPECT_EQ(Last("D")->error, DataServerRequestError::Invalid) << "left out of the answer";
    EXPECT_EQ(Last("E")->error, DataServerRequestError::Invalid);
    EXPECT_TRUE(DataServerClient::Instance()->QueuedRequests().empty()) << "nothing stays sent for ever";
}

// A failure of the whole exchange says nothing about a single key, so the request is reported as
// failed but stays queued. Each round checks both halves: the error first, then the recovery once
// the server answers properly.
TEST_F(ConfigurationServerTest, TransportFailuresFailEveryQueuedRequestAndItIsSentAgain) {
    struct Case {
        const char* name;
        std::function<void(EngineTesting::TestHttpServer&)> serve;
        const char* message;
    };
    const Case cases[] = {
        {"status 500", [](auto& s) { s.ServeStatus("/query", 500, "boom"); },
         "DataServerClient: Received error response from Data Server: "},
        {"a dropped connection", [](auto& s) { s.ServeCutOff("/query", std::string(400, 'x'), 10); },
         "DataServerClient: Received error response from Data Server: "},
        {"a body that is no JSON", [](auto& s) { s.ServeBody("/query", "<html>busy</html>"); },
         "DataServerClient: Invalid data received from server."},
    };
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.serve(server);
        Ask("K");
        ASSERT_TRUE(AnswerFor("K"));
        EXPECT_EQ(Last("K")->error, DataServerRequestError::ServerError);
        // rfind with position 0 tests for a prefix, because the text after the colon depends on
        // the failure.
        EXPECT_EQ(Last("K")->message.rfind(c.message, 0), 0u) << Last("K")->message;
        const auto& queue = DataServerClient::Instance()->QueuedRequests();
        const auto kept = std::find_if(queue.begin(), queue.end(), [](const auto& r) { return r->Key == "K"; });
        ASSERT_NE(kept, queue.end()) << "kept to be sent again";
        // IsSent has to be cleared again, since a request still marked as sent would not go into
        // the next query.
        EXPECT_FALSE((*kept)->IsSent);
        // The next dispatch sends it again; its callback runs a second time with that answer.
        server.ServeBody("/query", Answer({{"K", Signed(R"({"Flag": true})")}}));
        // "Other" is only there to cause a dispatch. The answer does not list it, so it completes
        // as well, which is why the queue is empty at the end.
        Ask("Other");
        ASSERT_TRUE(FramesUntil([&] { return Last("K")->error == DataServerRequestError::Ok; }));
        EXPECT_TRUE(DataServerClient::Instance()->QueuedRequests().empty());
    }
}

// The limit is ten seconds of unscaled time. Frames of one second reach it in 10 to 12 ticks
// although the time scale is 0; a timer on scaled time would never run out.
TEST_F(ConfigurationServerTest, ASilentServerTimesOutOnRealTimeWhileTheGameIsPaused) {
    server.ServeSilence("/query");
    StartClient(Base());
    Engine::Time::setTimeScale(0.0f);
    // The second key's request also sends the first again, which stayed queued after its timeout.
    for (const char* key : {"K", "L"}) {
        SCOPED_TRACE(key);
        // Cleared for each key, so in the second round the entry found for K must come from its
        // repeated request.
        seen.clear();
        Ask(key);
        const int start = Engine::Time::frameCount();
        ASSERT_TRUE(FramesUntil([&] { return Last(key) != nullptr; }, 1.0f));
        const int frames = Engine::Time::frameCount() - start;
        // A timeout is reported as Unknown, not as ServerError, because no answer arrived that
        // could be judged.
        EXPECT_EQ(Last(key)->error, DataServerRequestError::Unknown);
        EXPECT_EQ(Last(key)->message, "DataServerClient: Request timeout:10");
        EXPECT_EQ(Last("K")->error, DataServerRequestError::Unknown);
        EXPECT_GE(frames, 10);
        EXPECT_LE(frames, 12);
        // The request that timed out no longer counts as outstanding, while its key stays in the
        // queue.
        EXPECT_EQ(DataServerClient::Instance()->OutstandingWebRequests(), 0u);
    }
}

// These payloads carry valid signatures, so verification lets them pass and only the reading of
// the document can refuse them. That has to happen before the cache is written, or the good copy
// would be lost.
TEST_F(ConfigurationServerTest, ASignedPayloadThatIsNoDocumentNeverReplacesTheCachedCopy) {
    WriteResource("Configs/K.json", R"({"Name": "built-in"})");
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    const std::string good = SigningKey::Shared().Payload(R"({"Name": "cached", ":hash": "h1"})");
    server.ServeBody("/query", Answer({{"K", Json::JsonValue(good)}}));
    auto configuration = MakeConfiguration("K");
    configuration->Count();
    configuration->Load();
    // Without a cached copy the load adopts the built-in document at once; the server's document
    // replaces it some frames later.
    EXPECT_EQ(configuration->Name, "built-in");
    ASSERT_TRUE(FramesUntil([&] { return configuration->Name == "cached"; }));
    const auto file = *DataServerClient::Cache().GetFilePath("K");
    ASSERT_EQ(Engine::FileUtil::ReadAll(file), good);

    struct Case {
        const char* name;
        std::string json;
    };
    // The text is unusable in different ways: the wrong top-level type, no JSON at all, nesting
    // too deep to accept, or a string that is cut off. The deep member sits inside a proper
    // object, so looking at the outer type alone would not catch it.
    const Case cases[] = {
        {"a JSON list", R"([{"Name": "list"}])"},
        {"plain text", "Service temporarily unavailable"},
        {"a number", "42"},
        {"a document nested 5,000 deep", std::string(5000, '[') + std::string(5000, ']')},
        {"an object with a member nested 5,000 deep",
         R"({"Name": )" + std::string(5000, '[') + std::string(5000, ']') + "}"},
        {"a cut document", R"({"Name": "cu)"},
    };
    // The log names the address without its query string, so the expected text ends right after
    // the path.
    const std::string logged = "(Invalid; " + server.Url("/query") + ")";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        server.ServeBody("/query", Answer({{"K", Signed(c.json)}}));
        // The counter runs on through all the cases, so each one waits for exactly one more error
        // than it started with.
        const int errors = configuration->errors;
        configuration->Load();
        ASSERT_TRUE(FramesUntil([&] { return configuration->errors == errors + 1; }));
        EXPECT_EQ(configuration->Name, "cached") << "the adopted document stays";
        EXPECT_EQ(Engine::FileUtil::ReadAll(file), good) << "the cached copy stays, byte for byte";
        int lines = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.find("DataServerClient: The payload for Key: K holds no document") != std::string::npos &&
                entry.message.find(logged) != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, 1) << "logged once, with its kind and address";
        // The next launch starts from the cached copy.
        const auto local = DataServerClient::ReadLocalDocument("K");
        // A built-in document exists too, so this also shows that the cached copy takes precedence
        // over it.
        EXPECT_TRUE(local.FromCache);
        EXPECT_EQ(local.Document->GetStringValue("Name"), "cached");
    }
}

TEST_F(ConfigurationServerTest, EveryFailureIsLoggedOnceWithItsKindAndTheAddressAndIsSentAgain) {
    // The short transport timeouts are installed before the client starts, so its first request
    // already runs with them.
    auto network = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
    network->m_DefaultTimeout = 0.5f;
    network->m_ConnectTimeout = 0.5f;
    Engine::NetworkSettings::SetCurrent(network);
    // The raw peer answers every route, the hostile ones too, at one address.
    auto settings = Settings(server.PeerUrl("/"));
    // The limit is far below the oversized answers, 512 MiB and a stream of 1 MiB, but the
    // ordinary signed answers of this test have to fit into it too.
    settings->SetMaxAnswerBytes(4096);
    // Started by hand because the test needs its own settings. The flag and the event below then
    // meet the two conditions for sending.
    DataServerClient::Instance()->Initialize(*settings, DataServerCallbackMode::Single);
    DataServerClient::SetABTestingInitialized(true);
    Tamsel::Initialization::AppInitializer::Initialized().Invoke();
    ASSERT_TRUE(StartUpAnswered());
    struct Case {
        const char* name;
        std::function<void(EngineTesting::TestHttpServer&)> serve;
        DataServerRequestError kind;
        const char* message;
    };
    // Failures of the exchange or of the whole body are ServerError, and running out of time is
    // Unknown. From the payload check onwards the body is readable and the fault lies with one
    // key, so the kind depends on what the answer holds for K.
    const Case cases[] = {
        {"status 500", [](auto& s) { s.ServeStatus("/query", 500, "boom"); }, DataServerRequestError::ServerError,
         "DataServerClient: Received error response from Data Server: HTTP/1.1 500"},
        {"a head cut inside a field", [](auto& s) { s.ServeCutHead("/query", 40); },
         DataServerRequestError::ServerError,
         "DataServerClient: Received error response from Data Server: The connection closed inside the answer's head"},
        {"an answer of 512 MiB", [](auto& s) { s.ServeOversized("/query", std::uint64_t{512} << 20); },
         DataServerRequestError::ServerError,
         "DataServerClient: Received error response from Data Server: The answer is larger than the limit of 4096"},
        {"a long answer without a length", [](auto& s) { s.ServeOversized("/query", std::nullopt, 1 << 20); },
         DataServerRequestError::ServerError,
         "DataServerClient: Received error response from Data Server: The answer is larger than the limit of 4096"},
        {"a server that never answers", [](auto& s) { s.ServeSilence("/query"); }, DataServerRequestError::Unknown,
         "DataServerClient: Request timeout:10"},
        {"an answer dripped a byte at a time",
         [](auto& s) { s.ServeDrip("/query", "{}", std::chrono::milliseconds(200)); }, DataServerRequestError::Unknown,
         "DataServerClient: Request timeout:10"},
        {"an HTML page", [](auto& s) { s.ServeBody("/query", "<html>busy</html>", "text/html"); },
         DataServerRequestError::ServerError, "DataServerClient: Invalid data received from server."},
        {"a JSON list", [](auto& s) { s.ServeBody("/query", "[]", "application/json"); },
         DataServerRequestError::ServerError, "DataServerClient: Invalid data received from server."},
        {"a payload that fails its check",
         [](auto& s) {
             s.ServeBody("/query", Answer({{"K", Json::JsonValue("{}\0bad")}}));
         },
         DataServerRequestError::VerificationError, "DataServerClient: Could not verify data for Key: K."},
        {"the server's error",
         [](auto& s) {
             s.ServeBody("/query", Answer({{"K", Json::MakeObject({{"error", "Unknown key K"}})}}));
         },
         DataServerRequestError::Invalid, "DataServerClient: The server answered an error for Key: K: Unknown key K"},
        {"a member that is a number",
         [](auto& s) {
             // A member has to be a string with a payload or an object; a number is neither, and
             // it must fail its key instead of being converted.
             s.ServeBody("/query", Answer({{"K", Json::JsonValue(7)}}));
         },
         DataServerRequestError::Invalid, "DataServerClient: The answer's member for Key: K is neither"},
        {"a listed key without a member", [](auto& s) { s.ServeBody("/query", Answer({}, {"K"})); },
         DataServerRequestError::Invalid, "DataServerClient: The answer has no member for Key: K."},
        {"a key left out", [](auto& s) { s.ServeBody("/query", Answer({})); }, DataServerRequestError::Invalid,
         "DataServerClient: The answer holds nothing for Key: K."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.serve(server);
        const std::string address = server.PeerUrl("/query");
        Engine::ScopedLogCapture log;
        Ask("K");
        ASSERT_TRUE(FramesUntil([&] { return Last("K") != nullptr; }, 1.0f)) << "the request hung";
        EXPECT_EQ(Last("K")->error, c.kind);
        // Compared with the end of the message, so nothing may follow the address, not even the
        // query string.
        const std::string line = " (" + Engine::EnumToString(c.kind) + "; " + address + ")";
        int lines = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.find(c.message) != std::string::npos && entry.message.ends_with(line)) ++lines;
        EXPECT_EQ(lines, 1) << "looked for: " << c.message << "..." << line;
        // Nothing stays sent for ever: the next answer reaches it.
        ASSERT_TRUE(FramesUntil([] { return Engine::WebRequest::ActiveCount() == 0; }));
        server.ServeBody("/query", Answer({{"K", Signed(R"({"Flag": true})")}}));
        // Only a request that is still queued can be sent again. If the failure already completed
        // K, no second answer will come, and waiting for one would run into the ten-second guard.
        if (!DataServerClient::Instance()->QueuedRequests().empty()) Ask("Other");
        if (!DataServerClient::Instance()->QueuedRequests().empty()) {
            ASSERT_TRUE(FramesUntil([&] { return Last("K")->error == DataServerRequestError::Ok; }, 1.0f));
        }
        // The queue has to be empty before the next case, because in Single mode a K left in it
        // would make the next Ask a duplicate.
        ASSERT_TRUE(FramesUntil([] { return DataServerClient::Instance()->QueuedRequests().empty(); }));
    }
}

TEST_F(ConfigurationServerTest, AQueryCarriesAtMostTwoHundredKeys) {
    // The second argument keeps the client from sending, so all 250 keys are queued before the
    // first query is built.
    StartClient(Base(), false);
    std::vector<std::string> asked;
    for (int i = 0; i < 250; ++i) asked.push_back("Key" + std::to_string(i));
    for (const auto& key : asked) Ask(key);
    server.ServeBody("/query", Answer({}));
    DataServerClient::SetABTestingInitialized(true);
    Tamsel::Initialization::AppInitializer::Initialized().Invoke();
    // Key198 is the last key of the first query: the client's own key takes one of the 200 places,
    // which leaves 199 for Key0 to Key198.
    ASSERT_TRUE(FramesUntil([&] { return Last("Key198") != nullptr; }));
    // These extra frames give the client the chance to send the remaining keys by itself, which it
    // must not do.
    Frames(3);
    ASSERT_EQ(server.RequestCount("/query"), 1u) << "the rest wait for the next dispatch, not for the answer";
    const auto first = KeysOf(server.Requests()[0]);
    ASSERT_EQ(first.size(), 200u);
    EXPECT_EQ(first[0], "DataServerClient");
    EXPECT_EQ(first[199], "Key198");
    Ask("Late");
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount("/query") == 2; }));
    const auto second = KeysOf(server.Requests()[1]);
    // Of 251 queued keys 200 have gone; the remaining 51, Key199 to Key249, and "Late" make 52.
    ASSERT_EQ(second.size(), 52u);
    EXPECT_EQ(second.front(), "Key199");
    EXPECT_EQ(second.back(), "Late");
}

TEST_F(ConfigurationServerTest, AQueuedKeyTakesNoSecondRequestIgnoringLetterCase) {
    StartClient(Base(), false);
    Ask("Shop");
    Ask("shop");
    // No frame has run since the call, so the duplicate was refused inside Ask itself. "Shop"
    // stays unanswered because sending has not been opened yet.
    ASSERT_NE(Last("shop"), nullptr) << "answered at once";
    EXPECT_EQ(Last("shop")->error, DataServerRequestError::Duplicate);
    EXPECT_EQ(Last("shop")->message, "DataServerClient: Duplicate Request Already in Queue: shop");
    EXPECT_EQ(Last("Shop"), nullptr);
    EXPECT_EQ(DataServerClient::Instance()->QueuedRequests().size(), 2u) << "DataServerClient and Shop";

    // Two configurations of one key in Single mode: both adopt the local document; the second gets an error.
    WriteResource("Configs/Garage.json", R"({"Name": "built-in"})");
    auto first = MakeConfiguration("Garage");
    auto second = MakeConfiguration("Garage");
    second->Count();
    first->Load();
    second->Load();
    EXPECT_EQ(first->Name, "built-in");
    EXPECT_EQ(second->Name, "built-in");
    // The second configuration's request is refused as a duplicate during Load, so the error is
    // there without ticking a frame, and the document it adopted stays.
    EXPECT_EQ(second->errors, 1);
}

// In Additive mode a second request for a queued key is accepted instead of refused. Both
// callbacks get the same data, and the server sees one query, which also carries the client's own
// key.
TEST_F(ConfigurationServerTest, AdditiveRequestsShareOneAnswer) {
    server.ServeBody("/query", Answer({{"Shop", Signed(R"({"Flag": true})")}}));
    StartClient(Base(), false, DataServerCallbackMode::Additive);
    Ask("Shop");
    Ask("SHOP");
    DataServerClient::SetABTestingInitialized(true);
    Tamsel::Initialization::AppInitializer::Initialized().Invoke();
    ASSERT_TRUE(FramesUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[0].error, DataServerRequestError::Ok);
    EXPECT_EQ(seen[1].error, DataServerRequestError::Ok);
    EXPECT_EQ(seen[0].data, seen[1].data);
    EXPECT_EQ(server.RequestCount("/query"), 1u);
}

TEST_F(ConfigurationServerTest, TheAnswerSetsTheCountryAndRegion) {
    struct Case {
        const char* extra;
        const char* country;
        const char* region;
    };
    // The location object wins over ClientCountryCode, as CA over FR shows. "XX" is the region
    // when the answer names none; the last case follows Quebec, so the old region must not survive
    // a change of country.
    const Case cases[] = {
        {R"({"ClientCountryCode": "FR"})", "FR", "XX"},
        {R"({"IPLocationInfo": {"country_iso_code": "CA", "subdivision_1_name": "Quebec"}, "ClientCountryCode": "FR"})",
         "CA", "Quebec"},
        {R"({"IPLocationInfo": {"country_iso_code": "DE"}})", "DE", "XX"},
    };
    StartClient(Base());
    ASSERT_TRUE(StartUpAnswered());
    int updates = 0;
    DataServerClient::LocaleUpdated().Add(Tamsel::Delegate<void(Tamsel::Configurations::DataServerClientLocale*)>(
        &updates, [&updates](Tamsel::Configurations::DataServerClientLocale*) { ++updates; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        seen.clear();
        server.ServeBody("/query", Answer({{"K", Signed(R"({"Flag": true})")}}, {}, c.extra));
        Ask("K");
        // Answers are matched by key: wait for every query of the case, so none answers the next one.
        ASSERT_TRUE(FramesUntil(
            [&] { return Last("K") != nullptr && DataServerClient::Instance()->OutstandingWebRequests() == 0; }));
        EXPECT_EQ(DataServerClient::ClientCountryCode(), c.country);
        EXPECT_EQ(DataServerClient::ClientRegionCode(), c.region);
        // The path holds version, key, country and region, for example 2.0/K/CA/Quebec/K.json. The
        // file is found under the new country, so the locale has to be taken from an answer before
        // its payloads are stored.
        EXPECT_TRUE(
            std::filesystem::exists(DataServerClient::CachePath() / "2.0" / "K" / c.country / c.region / "K.json"));
    }
    EXPECT_GE(updates, 3) << "once for every answer that carries a country";
    // Relies on the last case having left the country at DE.
    EXPECT_TRUE(DataServerClient::IsGdprComplianceRequired("K")) << "DE is a GDPR country";
    DataServerClient::Locale().SetCountryCode("CH");
    EXPECT_FALSE(DataServerClient::IsGdprComplianceRequired("K"));
    DataServerClient::Locale().SetCountryCode("");
    EXPECT_TRUE(DataServerClient::IsGdprComplianceRequired("K")) << "an unknown country counts as one";
}

TEST_F(ConfigurationServerTest, AnotherAppVersionPurgesTheCache) {
    // The stored version differs from the running "2.0", and that difference is what triggers the
    // purge.
    Engine::PlayerPrefs::SetString(DataServerClient::ConfigVersionKey, "1.0");
    DataServerClient::Cache().Write("K", "old version's copy");
    // The path is built from the running version, so this copy already lies in the "2.0" folder.
    // The stored version decides about the purge, not the folder name, and the same path stays
    // valid for the read at the end.
    const auto file = DataServerClient::Cache().GetFilePath("K");
    StartClient(Base(), false);
    EXPECT_FALSE(std::filesystem::exists(DataServerClient::CachePath()));
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DataServerClient::ConfigVersionKey, ""), "2.0");
    DataServerClient::Cache().Write("K", "this version's copy");
    // A second start finds "2.0" stored and must leave the cache alone.
    DataServerClient::Instance()->Initialize(*Settings(Base()), DataServerCallbackMode::Single);
    EXPECT_EQ(Engine::FileUtil::ReadAll(*file), "this version's copy") << "the same version keeps it";
}

TEST_F(ConfigurationServerTest, WithoutInternetRequestsFailUntilItComesBack) {
    // The reachability object is created before the client starts, because its event is what tells
    // the client about changes.
    Tamsel::Networking::TamselInternetReachability::PrewarmInstance();
    StartClient(Base());
    // The start-up query has to be finished first; otherwise it could add to the request count
    // compared at the end.
    ASSERT_TRUE(FramesUntil([] { return DataServerClient::Instance()->QueuedRequests().empty(); }));
    // The client learns of the change from the reachability's event.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    // The override alone changes nothing for the client; it takes a frame for the change to be
    // noticed and passed on.
    Frame();
    Ask("K");
    ASSERT_NE(Last("K"), nullptr);
    EXPECT_EQ(Last("K")->error, DataServerRequestError::NoInternet);
    EXPECT_EQ(Last("K")->message, "DataServerClient: No Internet");
    server.ServeBody("/query", Answer({{"K", Signed(R"({"Flag": true})")}}));
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Taken before any frame runs with the network back, so the query caused by the change is not
    // yet counted. K is not asked for again: it stayed queued after its NoInternet error.
    const std::size_t before = server.RequestCount("/query");
    ASSERT_TRUE(FramesUntil([&] { return Last("K")->error == DataServerRequestError::Ok; }));
    EXPECT_EQ(server.RequestCount("/query"), before + 1) << "regained reachability dispatches";
}

TEST_F(ConfigurationServerTest, OfflineNothingIsQueuedAndTheBuiltInDocumentIsTheAnswer) {
    WriteResource("Configs/K.json", R"({"Name": "built-in"})");
    // Set before the start, so that not even the client's own key is queued.
    DataServerClient::SetIsOffline(true);
    StartClient(Base());
    // The second argument makes a configuration without a cache, which can only fall back on the
    // built-in document.
    auto configuration = MakeConfiguration("K", false);
    configuration->Count();
    configuration->Load();
    EXPECT_EQ(configuration->Name, "built-in") << "a configuration without cache takes it as the server's answer";
    EXPECT_TRUE(configuration->DidReceiveDataFromServer);
    EXPECT_TRUE(DataServerClient::Instance()->QueuedRequests().empty());
    // Sending is otherwise open after this start, so these frames show that being offline alone
    // holds the queries back.
    Frames(3);
    EXPECT_EQ(server.Requests().size(), 0u);
}

}  // namespace
