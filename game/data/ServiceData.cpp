/*
 * Turns the text of a service reply into a ServiceData, or into nothing plus a message saying what
 * was wrong. FromJson parses the body, insists on a root object holding a "response" object, then
 * copies the response's members through one Reader. The Reader writes its first mismatch into the
 * caller's error string, and that string doubles as the failure flag, so the reads run one after
 * another and are checked once at the end. Absent or null members are no mismatch.
 */
#include "game/data/ServiceData.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

namespace Kelvaran::Core {

namespace {

using Json = nlohmann::json;

// Reads the members of one reply object; the first mismatch is kept in `error`.
class Reader {
public:
    explicit Reader(std::string& error) : _error(error) {}
    bool Failed() const { return !_error.empty(); }

    // An absent or null member returns without touching `out`, so the caller's value stands; Bool,
    // Integer and List do the same.
    void Text(const Json& object, const char* key, std::string& out, std::string_view where) {
        const Json* member = Find(object, key);
        if (!member) return;
        if (!member->is_string()) return Fail(where, key, "a text");
        out = member->get<std::string>();
    }
    void Bool(const Json& object, const char* key, bool& out, std::string_view where) {
        const Json* member = Find(object, key);
        if (!member) return;
        if (!member->is_boolean()) return Fail(where, key, "true or false");
        out = member->get<bool>();
    }
    template <class Int>
    void Integer(const Json& object, const char* key, Int& out, std::string_view where) {
        const Json* member = Find(object, key);
        if (!member) return;
        if (member->is_number_integer()) {
            // The parser stores non-negative whole numbers as unsigned and negative ones as
            // signed, so each kind is compared in its own 64-bit type before narrowing. For a
            // 32-bit signed target 2147483647 fits, while 2147483648 falls through to Fail. A
            // number written as 3.0 is a float and fails too.
            if (member->is_number_unsigned()) {
                const auto value = member->get<uint64_t>();
                if (value <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
                    out = static_cast<Int>(value);
                    return;
                }
            } else {
                const auto value = member->get<int64_t>();
                if (value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max()) {
                    out = static_cast<Int>(value);
                    return;
                }
            }
        }
        Fail(where, key, "a whole number in range");
    }
    // An object member; nullptr (and no error) when absent, nullptr with an error when not an object.
    const Json* Object(const Json& object, const char* key, std::string_view where) {
        const Json* member = Find(object, key);
        if (member && !member->is_object()) {
            Fail(where, key, "an object");
            return nullptr;
        }
        // The pointer refers into the parsed document and must not outlive it.
        return member;
    }
    template <class T, class ReadOne>
    void List(const Json& object, const char* key, std::vector<T>& out, std::string_view where, ReadOne readOne) {
        const Json* member = Find(object, key);
        if (!member) return;
        if (!member->is_array()) return Fail(where, key, "a list");
        // Failed() also sees mismatches from earlier members, so once anything has gone wrong no
        // further list is filled.
        for (size_t i = 0; i < member->size() && !Failed(); ++i) {
            const Json& entry = (*member)[i];
            // The path grows with the nesting: a bad "idx" in the third server is reported as
            // "response.server[2].idx".
            const std::string entryWhere = fmt::format("{}.{}[{}]", where, key, i);
            if (!entry.is_object()) return Fail(where, key, "a list of objects");
            T item;
            readOne(entry, item, entryWhere);
            // An entry whose read failed is still appended; FromJson drops the whole result in
            // that case.
            out.push_back(std::move(item));
        }
    }

private:
    static const Json* Find(const Json& object, const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Fail(std::string_view where, std::string_view key, std::string_view expected) {
        // Later mismatches leave the message alone, so it names the first one in reading order.
        if (_error.empty()) _error = fmt::format("\"{}.{}\" is not {}", where, key, expected);
    }
    std::string& _error;
};

}  // namespace

std::optional<ServiceData> ServiceData::FromJson(std::string_view body, std::string& error) {
    // Must come before the Reader is used: text left over from an earlier call would count as a
    // failure and reject a good reply.
    error.clear();
    Platform::JsonReadFailure failure;
    const auto parsed = Platform::BoundedJson::Parse(body, failure);
    if (!parsed) {
        error = "the reply is not JSON: " + failure.Describe();
        return std::nullopt;
    }
    const Json& root = *parsed;
    if (!root.is_object()) {
        error = "the reply is not a JSON object";
        return std::nullopt;
    }
    auto responseIt = root.find("response");
    // "response" is the one required member; a null or non-object value is refused like a missing
    // one.
    if (responseIt == root.end() || !responseIt->is_object()) {
        error = "the reply has no \"response\" object";
        return std::nullopt;
    }
    const Json& response = *responseIt;
    ServiceData data;
    ResponseData& out = data.response;
    Reader read(error);
    read.Bool(response, "is_master", out.is_master, "response");
    read.List(response, "value", out.value, "response", [&](const Json& entry, ValueItem& item, const std::string& where) {
        read.Text(entry, "key", item.key, where);
        read.Text(entry, "value", item.value, where);
    });
    read.List(response, "server", out.server, "response", [&](const Json& entry, Server& item, const std::string& where) {
        read.Integer(entry, "idx", item.idx, where);
        read.Text(entry, "code", item.code, where);
        read.Integer(entry, "state", item.state, where);
        read.Text(entry, "game_url", item.game_url, where);
    });
    // Without a provider object, `out.provider` stays as ServiceData created it; the message block
    // below works alike.
    if (const Json* provider = read.Object(response, "provider", "response")) {
        read.Text(*provider, "provider", out.provider.provider, "response.provider");
        read.Text(*provider, "update_url", out.provider.update_url, "response.provider");
        read.Text(*provider, "limit_version", out.provider.limit_version, "response.provider");
        read.Text(*provider, "recom_version", out.provider.recom_version, "response.provider");
    }
    if (const Json* message = read.Object(response, "message", "response")) {
        const char* where = "response.message";
        read.Text(*message, "stop_title", out.message.stop_title, where);
        read.Text(*message, "stop_message", out.message.stop_message, where);
        read.Text(*message, "notice_title", out.message.notice_title, where);
        read.Text(*message, "notice_message", out.message.notice_message, where);
        read.Text(*message, "stop_link", out.message.stop_link, where);
    }
    read.List(response, "locale", out.locale, "response", [&](const Json& entry, Locale& item, const std::string& where) {
        read.Text(entry, "locale", item.locale, where);
        read.Integer(entry, "checksum", item.checksum, where);
    });
    // One mismatch anywhere rejects the whole reply, so a caller never gets a partly filled
    // ServiceData.
    if (read.Failed()) return std::nullopt;
    return data;
}

}  // namespace Kelvaran::Core
