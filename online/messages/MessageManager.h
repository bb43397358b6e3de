#pragma once
// The backend message facade. A request becomes the JSON envelope
//   {"serviceName":"TavimorGame","methodName":M,"parameters":[P1,P2]}
// (plain: "execute", the type name and the request object; encrypted: "execute_encrypt" and
// both parameters as Base64 cipher texts), is queued on the processor and posted one at a
// time; the reply's "data" is read into a new record of the asked type and handed to the
// callback on the main thread, or none on any failure.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "online/messages/MessageUnit.h"
#include "online/transport/RequestParams.h"
#include "online/transport/ResponseParams.h"

class NetworkConfigComp;
class MessageProcess;

class MessageManager {
  public:
    static engine::Ref<NetworkConfigComp> networkConfig;
    static engine::Ref<MessageProcess> messageProcess;

    static constexpr int kDefaultTimeout = 10000;

    // Main thread; returns at once. Throws std::logic_error when the settings component or
    // the processor has not registered (nothing is queued), and std::invalid_argument when
    // encryption is on and the key or IV does not fit.
    static void SendMessageAsync(const Framework::Network::RequestParams& request, int timeout,
                                 const Framework::Network::ResponseType& resultType,
                                 MessageCallback messageCallback);
    static void SendMessageAsync(const Framework::Network::RequestParams& request,
                                 const Framework::Network::ResponseType& resultType,
                                 MessageCallback messageCallback);
    // Typed form: the callback gets the record of type T, or null.
    template <typename T>
    static void SendMessageAsync(const Framework::Network::RequestParams& request, int timeout,
                                 std::function<void(std::shared_ptr<T>)> callback) {
        SendMessageAsync(request, timeout, Framework::Network::ResponseType::Of<T>(),
                         [callback = std::move(callback)](
                             std::shared_ptr<Framework::Network::ResponseParams> r) {
                             if (callback) callback(std::dynamic_pointer_cast<T>(r));
                         });
    }

    static std::string Encode(const Framework::Network::RequestParams& data, bool encrypt,
                              const std::string& key, const std::string& iv);
    // The record read from the reply's "data", or null (a non-zero "error", null data, data
    // that does not fit the type). A reply that is not a JSON object, or has no "data" member,
    // throws.
    static std::shared_ptr<Framework::Network::ResponseParams> Decode(
        const std::string& result, const Framework::Network::ResponseType& type);

    // What the log shows of a request and its envelope: the value of an "access_token"
    // member is left out (and, when encrypted, the request's cipher text with it).
    static std::string RequestForLog(const Framework::Network::RequestParams& request);
    static std::string EnvelopeForLog(const Framework::Network::RequestParams& request,
                                      bool encrypt, const std::string& envelope);

  private:
    // A reply as read, before anything is logged: its non-zero error code; else the "data"
    // member's text and the record read from it (none for null data, or with the reason the
    // data did not fit). Throws as Decode does.
    struct Reply {
        std::optional<std::string> errorCode;
        std::string dataText;
        std::shared_ptr<Framework::Network::ResponseParams> record;
        std::optional<std::string> readProblem;
    };
    static Reply ReadReply(const std::string& result, const Framework::Network::ResponseType& type);
    static std::string Envelope(std::string_view method, const std::string& p1,
                                const std::string& p2);
};
