// The JSON side of the message facade: reading replies and the logged forms of requests;
// apart from MessageManager.cpp so that the unit which logs does not compile the JSON library.
#include "online/messages/MessageManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/Text.h"
#include "online/transport/JsonDepth.h"
#include "online/transport/JsonWriter.h"
#include "online/transport/RecordJson.h"

using Framework::Network::JsonWriter;
using Framework::Network::RecordJson;
using Framework::Network::RequestParams;
using Framework::Network::ResponseParams;
using Framework::Network::ResponseType;
using Json = nlohmann::ordered_json;

namespace {

// Goes into logged text in place of an access token or an encrypted payload.
constexpr std::string_view kHidden = "***";

// Reads an optionally signed decimal within the 32-bit range. The magnitude is checked after each
// digit, so a very long number cannot overflow value; 2147483648 itself passes the loop because
// its negative is in range, and the last line turns down the positive one. On a false return value
// may hold a partial result.
bool ParseDecimal(std::string_view text, long long& value) {
    text = engine::Text::Trim(text);
    if (text.empty()) return false;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return false;
    value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) return false;
    }
    if (text[0] == '-') value = -value;
    return value >= -2147483648LL && value <= 2147483647LL;
}

// The reply's error code as text, or nothing for success. A missing member, null, an empty
// list and zero mean success; any other value, whole number or not, is a failure.
std::optional<std::string> ErrorCode(const Json& reply) {
    const auto it = reply.find("error");
    if (it == reply.end() || it->is_null() || (it->is_array() && it->empty())) return std::nullopt;
    if (it->is_number()) {
        // A number without a whole value falls through and uses its JSON text as the code.
        if (const auto n = RecordJson::WholeNumber(*it)) {
            if (*n == 0) return std::nullopt;
            return std::to_string(*n);
        }
        return JsonWriter::Compact(*it);
    }
    if (it->is_string()) {
        long long n = 0;
        const std::string& text = it->get_ref<const std::string&>();
        // Text is judged by its value: "0", " 0 " and "-0" mean success and "007" gives the code
        // "7". Text that is not a decimal, the empty string included, is a failure and is returned
        // unchanged.
        if (ParseDecimal(text, n) && n == 0) return std::nullopt;
        return ParseDecimal(text, n) ? std::to_string(n) : text;
    }
    // Booleans, objects and lists with elements end here, so even false counts as a failure.
    return JsonWriter::Compact(*it);
}

}  // namespace

MessageManager::Reply MessageManager::ReadReply(const std::string& result,
                                                const ResponseType& type) {
    Framework::Network::JsonDepth::Check(result, "reply");
    const Json reply = Json::parse(engine::Text::Trim(result));
    if (!reply.is_object()) throw std::runtime_error("reply is not a JSON object");
    Reply out;
    // The assignment is intended: an error code ends the reading, and data is not looked at.
    if ((out.errorCode = ErrorCode(reply))) return out;
    const auto data = reply.find("data");
    if (data == reply.end()) throw std::runtime_error("reply has no data member");
    // Taken before the record is read, so the text is there even when readProblem is set.
    out.dataText = JsonWriter::Compact(*data);
    if (data->is_null()) return out;
    try {
        if (!data->is_object()) throw std::runtime_error("data is not an object");
        auto record = type.create();
        record->ReadFields(*data);
        // Handed over only once ReadFields has returned, so a half-filled record never reaches the
        // caller.
        out.record = std::move(record);
    } catch (const std::exception& e) {
        // A data member that does not fit the type is reported in the Reply, whereas a broken
        // reply around it throws.
        out.readProblem = e.what();
    }
    return out;
}

std::string MessageManager::RequestForLog(const RequestParams& request) {
    Json object = request.ConvertToJSON();
    // Only this local copy is changed; the request keeps its real token.
    if (object.contains("access_token")) object["access_token"] = kHidden;
    return JsonWriter::Compact(object);
}

std::string MessageManager::EnvelopeForLog(const RequestParams& request, bool encrypt,
                                           const std::string& envelope) {
    if (!request.ConvertToJSON().contains("access_token")) return envelope;
    if (!encrypt)
        return Envelope("execute", JsonWriter::Quote(std::string(request.TypeName())),
                        RequestForLog(request));
    // The name is taken back out of the envelope, so the log shows the first parameter as it was
    // sent while the payload is masked.
    const Json sent = Json::parse(envelope);
    return Envelope("execute_encrypt", JsonWriter::Quote(sent["parameters"][0].get<std::string>()),
                    JsonWriter::Quote(std::string(kHidden)));
}
