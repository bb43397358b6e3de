#include "online/messages/MessageManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/transport/JsonDepth.h"
#include "online/transport/JsonWriter.h"
#include "online/transport/RecordJson.h"
#include "online/transport/XAes.h"

using Framework::Network::JsonWriter;
using Framework::Network::RecordJson;
using Framework::Network::RequestParams;
using Framework::Network::ResponseParams;
using Framework::Network::ResponseType;
using Json = nlohmann::ordered_json;

engine::Ref<NetworkConfigComp> MessageManager::networkConfig;
engine::Ref<MessageProcess> MessageManager::messageProcess;

namespace {

constexpr std::string_view kHidden = "***";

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
        if (const auto n = RecordJson::WholeNumber(*it)) {
            if (*n == 0) return std::nullopt;
            return std::to_string(*n);
        }
        return JsonWriter::Compact(*it);
    }
    if (it->is_string()) {
        long long n = 0;
        const std::string& text = it->get_ref<const std::string&>();
        if (ParseDecimal(text, n) && n == 0) return std::nullopt;
        return ParseDecimal(text, n) ? std::to_string(n) : text;
    }
    return JsonWriter::Compact(*it);
}

}  // namespace

void MessageManager::SendMessageAsync(const RequestParams& request, int timeout,
                                      const ResponseType& resultType,
                                      MessageCallback messageCallback) {
    NetworkConfigComp* config = networkConfig.get();
    MessageProcess* process = messageProcess.get();
    if (!config)
        throw std::logic_error("MessageManager: no backend settings component has registered");
    if (!process) throw std::logic_error("MessageManager: no message processor has registered");
    // Routine traffic: info, with the access token hidden.
    engine::Log::Info("SendMessageAsync:" + request.FullTypeName() + "," + RequestForLog(request));
    const std::string envelope =
        Encode(request, config->UseEncryptMessage, config->EncryptKey, config->EncryptIV);
    const std::string logged = EnvelopeForLog(request, config->UseEncryptMessage, envelope);
    engine::Log::Info("SendMessageAsync:" + logged);
    process->CreateMessageUnit(envelope, timeout, resultType, std::move(messageCallback), logged);
}

void MessageManager::SendMessageAsync(const RequestParams& request, const ResponseType& resultType,
                                      MessageCallback messageCallback) {
    SendMessageAsync(request, kDefaultTimeout, resultType, std::move(messageCallback));
}

std::string MessageManager::Envelope(std::string_view method, const std::string& p1,
                                     const std::string& p2) {
    constexpr std::string_view head = R"({"serviceName":"TavimorGame","methodName":")";
    constexpr std::string_view middle = R"(","parameters":[)";
    std::string out;
    out.reserve(head.size() + method.size() + middle.size() + p1.size() + p2.size() + 3);
    out.append(head).append(method).append(middle).append(p1).append(",").append(p2).append("]}");
    return out;
}

std::string MessageManager::Encode(const RequestParams& data, bool encrypt, const std::string& key,
                                   const std::string& iv) {
    const std::string typeName(data.TypeName());
    const std::string object = data.ToJsonText();
    if (!encrypt) return Envelope("execute", JsonWriter::Quote(typeName), object);
    const Framework::Network::XAes aes(key, iv);
    // Base64 needs no escaping inside a JSON string.
    const auto quoted = [](std::string text) { return "\"" + std::move(text) + "\""; };
    return Envelope("execute_encrypt", quoted(aes.Encrypt(typeName)), quoted(aes.Encrypt(object)));
}

std::shared_ptr<ResponseParams> MessageManager::Decode(const std::string& result,
                                                       const ResponseType& type) {
    Framework::Network::JsonDepth::Check(result, "reply");
    const Json reply = Json::parse(engine::Text::Trim(result));
    if (!reply.is_object()) throw std::runtime_error("reply is not a JSON object");
    if (const auto code = ErrorCode(reply)) {
        engine::Log::Warning("Co error roi ne : error code = " + *code);
        return nullptr;
    }
    const auto data = reply.find("data");
    if (data == reply.end()) throw std::runtime_error("reply has no data member");
    engine::Log::Info("111111111111= " + JsonWriter::Compact(*data));
    engine::Log::Info("C22222222222= " + type.fullName);
    if (data->is_null()) return nullptr;
    try {
        if (!data->is_object()) throw std::runtime_error("data is not an object");
        auto record = type.create();
        record->ReadFields(*data);
        return record;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Exception khi decode roi ne ") + e.what());
        return nullptr;
    }
}

std::string MessageManager::RequestForLog(const RequestParams& request) {
    Json object = request.ConvertToJSON();
    if (object.contains("access_token")) object["access_token"] = kHidden;
    return JsonWriter::Compact(object);
}

std::string MessageManager::EnvelopeForLog(const RequestParams& request, bool encrypt,
                                           const std::string& envelope) {
    if (!request.ConvertToJSON().contains("access_token")) return envelope;
    if (!encrypt)
        return Envelope("execute", JsonWriter::Quote(std::string(request.TypeName())),
                        RequestForLog(request));
    const Json sent = Json::parse(envelope);
    return Envelope("execute_encrypt", JsonWriter::Quote(sent["parameters"][0].get<std::string>()),
                    JsonWriter::Quote(std::string(kHidden)));
}
