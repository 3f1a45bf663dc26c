// What the cloud-saving tests share: an account server of the test's own
// over HTTPS on loopback (a certificate for localhost made at run time and
// trusted through the network settings' CA file). It hands out account ids,
// keeps tables, deciphers the private id and the signature with its RSA
// private key, checks that the signature is the SHA-256 of the content, and
// can fail chosen operations with a status.
#pragma once

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "framework/content/cloud/CloudRequest.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Digest.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"

namespace CloudTesting {

using Json = nlohmann::ordered_json;

/// Query parameters of a request target, percent-decoded.
inline std::map<std::string, std::string> QueryOf(const std::string& target) {
    std::map<std::string, std::string> params;
    const auto start = target.find('?');
    // A target without '?' has no parameters, so the map comes back empty and a later lookup
    // through operator[] gives an empty string.
    if (start == std::string::npos) return params;
    auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The bound asks for two characters after the '%', so a cut-off escape at the end is
            // copied as it stands. In "a%2Fb" the '%' sits at 1, 1 + 2 < 5 holds, "2F" becomes
            // '/', and the index skips to 3 so that the loop goes on with 'b'. A '+' stays a '+',
            // which Base64 values depend on.
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::string_view query = std::string_view(target).substr(start + 1);
    while (!query.empty()) {
        const auto end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        const auto equals = pair.find('=');
        // Names and values are decoded only after the split, so an encoded '&' or '=' stays part
        // of its text. A name without '=' maps to an empty value, and a repeated name keeps its
        // last value.
        params[decode(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : decode(pair.substr(equals + 1));
        // The last pair must leave here: npos + 1 wraps to 0, so remove_prefix would drop nothing
        // and the loop would never end.
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return params;
}

// Keeps its account state under one mutex, shared by the request handler and the methods a test
// calls, so a test can prime answers or read tables while requests are being served. The lists of
// bodies and targets come from the HTTP server's own record instead.
class AccountServer {
public:
    static constexpr const char* Path = "/live/login";

    AccountServer() : m_Certificates({"127.0.0.1"}, {"localhost"}), m_Http(&m_Certificates) {
        // The key exists before the handler is registered, so no request can reach Decipher
        // without one. With 1024 bits a block is 128 bytes, and PKCS #1 padding leaves room for
        // 117, enough for the 32 bytes of a SHA-256 digest.
        m_Key = EVP_RSA_gen(1024);
        m_Http.ServeHandler(
            Path, [this](const EngineTesting::TestHttpServer::SeenRequest& request) { return Answer(request); });
    }
    ~AccountServer() { EVP_PKEY_free(m_Key); }

    /// The host as the cloud settings name it.
    std::string Host() const { return "https://localhost:" + std::to_string(m_Http.port()); }
    std::string Url() const { return Host() + Path; }
    EngineTesting::TestHttpServer& Http() { return m_Http; }
    const EngineTesting::TestCertificates& Certificates() const { return m_Certificates; }

    /// The public key in the XML key form the client takes.
    std::string XmlPublicKey() const {
        auto part = [this](const char* name) {
            // Starting from null makes OpenSSL allocate the number, which is then ours to free.
            // The bytes come out big-endian without leading zeros, as the XML form wants them: the
            // usual exponent 65537 is 01 00 01, or "AQAB".
            BIGNUM* number = nullptr;
            EVP_PKEY_get_bn_param(m_Key, name, &number);
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
            BN_bn2bin(number, bytes.data());
            BN_free(number);
            return Tamsel::Security::Base64::Encode(bytes.data(), bytes.size());
        };
        return "<RSAKeyValue><Modulus>" + part(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
               part(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
    }

    /// Standard Base64 (padded or not, either alphabet) deciphered with the private key.
    std::string Decipher(std::string text) const {
        // Maps the URL-safe alphabet back to the standard one and restores stripped padding. A
        // 128-byte block encodes to 172 characters with one '='; without it 171 % 4 is 3, so one
        // is added back.
        for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
        while (text.size() % 4 != 0) text += '=';
        const auto bytes = Tamsel::Security::Base64::Decode(text);
        // Failures come back as marker texts instead of exceptions, so they show up in a test's
        // comparison and count as a wrong signature in Answer.
        if (!bytes) return "<not base64>";
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(m_Key, nullptr);
        std::string out(512, '\0');
        // Goes in as the buffer's capacity and comes out as the length of the plain text, which
        // the final substr uses. The result may hold zero bytes, since a signature deciphers to a
        // raw digest.
        std::size_t size = out.size();
        const bool ok = context && EVP_PKEY_decrypt_init(context) > 0 &&
                        EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) > 0 &&
                        EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(out.data()), &size, bytes->data(),
                                         bytes->size()) > 0;
        EVP_PKEY_CTX_free(context);
        return ok ? out.substr(0, size) : "<not deciphered>";
    }

    /// The next `times` requests of the operation answer `status`.
    void FailNext(const std::string& operation, int status, int times = 1) {
        // Takes no lock of its own, because AnswerNext locks the same mutex and std::mutex cannot
        // be locked twice by one thread.
        AnswerNext(operation, {status, "failed"}, times);
    }
    /// The next `times` requests of the operation get this answer instead.
    void AnswerNext(const std::string& operation, EngineTesting::TestHttpServer::Reply reply, int times = 1) {
        std::lock_guard lock(m_Mutex);
        // Replaces what was primed for the operation before, including its remaining count;
        // answers do not queue up.
        m_Failures[operation] = {std::move(reply), times};
    }
    /// A known account: its private id and its tables (keys as the server keeps them).
    void AddAccount(const std::string& id, const std::string& privateId) {
        std::lock_guard lock(m_Mutex);
        m_Ids[privateId] = id;
    }
    void SetKey(const std::string& id, const std::string& table, Json key) {
        std::lock_guard lock(m_Mutex);
        // Account and table come into being on first use: operator[] leaves a null value, which
        // Put turns into an array.
        Put(m_Tables[id][table], std::move(key));
    }
    /// The stored key, null when absent.
    Json Key(const std::string& id, const std::string& table, const std::string& name) const {
        // Looks up with find so that asking never creates an account or table, and returns a copy
        // that stays valid once the lock is gone.
        std::lock_guard lock(m_Mutex);
        const auto account = m_Tables.find(id);
        if (account == m_Tables.end()) return nullptr;
        const auto found = account->second.find(table);
        if (found == account->second.end()) return nullptr;
        for (const Json& key : found->second)
            if (key["KeyName"] == name) return key;
        return nullptr;
    }
    /// Every PUT body of the operation, in order.
    std::vector<Json> Bodies(const std::string& operation) const {
        std::vector<Json> bodies;
        for (const auto& request : m_Http.Requests()) {
            if (request.method != "PUT") continue;
            // Parsing without exceptions gives a discarded value for malformed text; that is no
            // object, so such a body is skipped.
            Json body = Json::parse(request.body, nullptr, false);
            if (body.is_object() && body.value("operation", "") == operation) bodies.push_back(body);
        }
        return bodies;
    }
    /// Every GET target of the operation, in order.
    std::vector<std::string> Targets(const std::string& operation) const {
        // The targets stay percent-encoded, as they were sent; use QueryOf to read their
        // parameters.
        std::vector<std::string> targets;
        for (const auto& request : m_Http.Requests())
            if (request.method == "GET" && QueryOf(request.target)["operation"] == operation)
                targets.push_back(request.target);
        return targets;
    }
    bool AllSignaturesValid() const {
        std::lock_guard lock(m_Mutex);
        // Also true when no signed request has arrived, so a test should make sure that one was
        // sent.
        return m_BadSignatures == 0;
    }
    std::vector<std::string> DecipheredPrivateIds() const {
        std::lock_guard lock(m_Mutex);
        // Holds one entry for each validate and update that was really handled, in order of
        // arrival; requests that got a primed answer add none.
        return m_PrivateIds;
    }

private:
    // Replaces the key of the same name in place, so the order of the table is kept, or appends a
    // new one. It does not lock: callers hold the mutex.
    static void Put(Json& table, Json key) {
        if (!table.is_array()) table = Json::array();
        for (Json& existing : table)
            if (existing["KeyName"] == key["KeyName"]) {
                existing = std::move(key);
                // Must return at once, as the key has been moved from and would otherwise be
                // appended empty.
                return;
            }
        table.push_back(std::move(key));
    }

    EngineTesting::TestHttpServer::Reply Answer(const EngineTesting::TestHttpServer::SeenRequest& request) {
        std::lock_guard lock(m_Mutex);
        std::map<std::string, std::string> params;
        Json body;
        std::string operation;
        if (request.method == "GET") {
            params = QueryOf(request.target);
            operation = params["operation"];
        } else {
            body = Json::parse(request.body, nullptr, false);
            if (!body.is_object()) return {400, "bad body"};
            operation = body.value("operation", "");
        }
        // Primed answers come before any handling, so a failed request changes no account, table
        // or counter. With a count of 2 two requests get the answer and the third is handled
        // normally.
        auto failure = m_Failures.find(operation);
        if (failure != m_Failures.end() && failure->second.second > 0) {
            --failure->second.second;
            return failure->second.first;
        }
        if (operation == "validate") {
            const std::string privateId = Decipher(params["privateId"]);
            m_PrivateIds.push_back(privateId);
            const std::string& userId = params["userId"];
            // A user id sent along is confirmed as it is, without a look at the known accounts.
            if (!userId.empty()) return {200, userId};
            const auto known = m_Ids.find(privateId);
            if (known != m_Ids.end()) return {200, known->second};
            // An unknown private id without leave to assign gets a success with an empty id, not
            // an error status.
            if (params["canAssignNewId"] != "True") return {200, ""};
            const std::string id = "acct-" + std::to_string(++m_NextId);
            // Remembered, so the same private id gets the same account next time; the first one
            // assigned is "acct-1".
            m_Ids[privateId] = id;
            return {200, id};
        }
        if (operation == "doesidexist") {
            // The map is keyed by private id, so an account id has to be searched among the
            // values.
            for (const auto& [privateId, id] : m_Ids)
                if (id == params["userId"]) return {200, "True"};
            // The id "garbage" draws an answer that is neither True nor False, which lets a test
            // see how the client takes an unexpected text.
            return {200, params["userId"] == "garbage" ? "maybe" : "False"};
        }
        const std::string content = body.value("content", "");
        // Hashes the content string exactly as received; parsing and dumping it again could change
        // bytes and break the match.
        const auto digest = Tamsel::Security::Digest::Sha256(content);
        // A mismatch is only counted and the request still goes through; tests learn of it from
        // AllSignaturesValid.
        if (Decipher(body.value("signature", "")) != std::string(digest.begin(), digest.end())) ++m_BadSignatures;
        const Json table = Json::parse(content, nullptr, false);
        const std::string id = body.value("userId", "");
        const std::string name = body.value("tableName", "");
        if (operation == "update") {
            m_PrivateIds.push_back(Decipher(body.value("privateId", "")));
            // Merges key by key: stored keys that the update does not name stay. The reply echoes
            // the sent content, not the merged table.
            for (const Json& key : table["SaveKeys"]) Put(m_Tables[id][name], key);
            return {200, content, "application/json"};
        }
        Json answer = Json::object();
        answer["TableName"] = name;
        // A table never written is null here and goes out as an empty array, so SaveKeys is an
        // array in every reply.
        answer["SaveKeys"] = m_Tables[id][name].is_array() ? m_Tables[id][name] : Json::array();
        return {200, answer.dump(), "application/json"};
    }

    // Declared before the HTTP server, which holds a pointer to it: members are built in this
    // order and destroyed in reverse.
    EngineTesting::TestCertificates m_Certificates;
    EngineTesting::TestHttpServer m_Http;
    EVP_PKEY* m_Key = nullptr;
    mutable std::mutex m_Mutex;
    // Operation to the reply and how many more times it is given.
    std::map<std::string, std::pair<EngineTesting::TestHttpServer::Reply, int>> m_Failures;
    std::map<std::string, std::string> m_Ids;  // private id -> account id
    // Account id to table name to the array of keys.
    std::map<std::string, std::map<std::string, Json>> m_Tables;
    std::vector<std::string> m_PrivateIds;
    int m_NextId = 0;
    int m_BadSignatures = 0;
};

/// A fresh engine trusting the account server's certificate authority.
class CloudTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseNetworkLimits(Engine::NetworkSettings::kDefaultTimeoutSeconds,
                         Engine::NetworkSettings::kDefaultConnectTimeoutSeconds);
        // Each test has a server with a key of its own, so the client must be given the new public
        // key every time.
        Tamsel::Saving::Cloud::CloudRequest::SetPublicKey(m_Server.XmlPublicKey());
    }
    /// Network settings that trust the account server, with these time-outs.
    void UseNetworkLimits(float timeout, float connectTimeout) {
        auto settings = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
        // The authority file lives in the fixture's temporary folder, so it lasts as long as the
        // settings that name it.
        settings->m_CaFile = m_Server.Certificates().WriteAuthority(m_Folder.path()).string();
        settings->m_DefaultTimeout = timeout;
        settings->m_ConnectTimeout = connectTimeout;
        Engine::NetworkSettings::SetCurrent(settings);
    }
    void TearDown() override {
        // Key and settings are static and would outlast the test, so they are reset before the
        // base class takes the engine down.
        Tamsel::Saving::Cloud::CloudRequest::SetPublicKey("");
        Engine::NetworkSettings::SetCurrent(nullptr);
        EngineTest::TearDown();
    }

    /// Ticks frames of `seconds` until `done` holds; false when a guard of
    /// real time ran out first.
    static bool FramesUntil(const std::function<bool()>& done, float seconds = 1.0f / 60.0f) {
        // The guard measures real time while `seconds` is only the step handed to each frame, so a
        // large step passes long game delays quickly. The condition is tested before the first
        // frame and up to twice a round, so it should have no side effects.
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frame(seconds);
            if (!done()) Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        return true;
    }
    /// Ticks frames until no request is in flight.
    static bool Settle() {
        // With nothing in flight this returns at once without a frame, so a request that only a
        // later frame would start is not waited for.
        return FramesUntil([] { return Engine::WebRequest::ActiveCount() == 0; });
    }

    EngineTesting::TempDir m_Folder;
    AccountServer m_Server;
};

}  // namespace CloudTesting
