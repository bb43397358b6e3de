/*
 * Turns a request into envelope text and queues it, and turns reply text back into a record.
 * Sending reads the registered settings, encodes the request plain or encrypted, and hands the
 * envelope, its log form and the callback to the message processor. Decoding leaves the parsing to
 * ReadReply and adds the logging and the choice between a record and null. Both components must
 * have registered before the first send.
 */
#include "online/messages/MessageManager.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/transport/JsonWriter.h"
#include "online/transport/XAes.h"

using Framework::Network::JsonWriter;
using Framework::Network::RequestParams;
using Framework::Network::ResponseParams;
using Framework::Network::ResponseType;

engine::Ref<NetworkConfigComp> MessageManager::networkConfig;
engine::Ref<MessageProcess> MessageManager::messageProcess;

void MessageManager::SendMessageAsync(const RequestParams& request, int timeout,
                                      const ResponseType& resultType,
                                      MessageCallback messageCallback) {
    NetworkConfigComp* config = networkConfig.get();
    MessageProcess* process = messageProcess.get();
    // Both checks come before any encoding, so a missing component throws and the callback is
    // never called.
    if (!config)
        throw std::logic_error("MessageManager: no backend settings component has registered");
    if (!process) throw std::logic_error("MessageManager: no message processor has registered");
    // Routine traffic: info, with the access token hidden.
    engine::Log::Info("SendMessageAsync:" + request.FullTypeName() + "," + RequestForLog(request));
    // Settings are read for each message, so a change applies from the next send. A key that does
    // not fit throws here, before the queue is touched.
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

// The pieces are joined as they are, so p1 and p2 must already be JSON text and method must need
// no escaping.
std::string MessageManager::Envelope(std::string_view method, const std::string& p1,
                                     const std::string& p2) {
    constexpr std::string_view head = R"({"serviceName":"TavimorGame","methodName":")";
    constexpr std::string_view middle = R"(","parameters":[)";
    std::string out;
    // The extra 3 is for the comma and the closing "]}".
    out.reserve(head.size() + method.size() + middle.size() + p1.size() + p2.size() + 3);
    out.append(head).append(method).append(middle).append(p1).append(",").append(p2).append("]}");
    return out;
}

std::string MessageManager::Encode(const RequestParams& data, bool encrypt, const std::string& key,
                                   const std::string& iv) {
    const std::string typeName(data.TypeName());
    const std::string object = data.ToJsonText();
    // For a LoginRequest the parameters become "LoginRequest",{...}: the name still needs quoting,
    // while the object is already JSON.
    if (!encrypt) return Envelope("execute", JsonWriter::Quote(typeName), object);
    const Framework::Network::XAes aes(key, iv);
    // Base64 needs no escaping inside a JSON string.
    const auto quoted = [](std::string text) { return "\"" + std::move(text) + "\""; };
    // Name and object are encrypted separately, keeping the two parameters in the same order as
    // the plain form.
    return Envelope("execute_encrypt", quoted(aes.Encrypt(typeName)), quoted(aes.Encrypt(object)));
}

std::shared_ptr<ResponseParams> MessageManager::Decode(const std::string& result,
                                                       const ResponseType& type) {
    const Reply reply = ReadReply(result, type);
    if (reply.errorCode) {
        engine::Log::Warning("Co error roi ne : error code = " + *reply.errorCode);
        return nullptr;
    }
    engine::Log::Info("111111111111= " + reply.dataText);
    engine::Log::Info("C22222222222= " + type.fullName);
    if (reply.readProblem) {
        engine::Log::Warning("Exception khi decode roi ne " + *reply.readProblem);
        return nullptr;
    }
    // A null record at this point means the reply's data was null, which is not logged as a
    // problem.
    return reply.record;
}
