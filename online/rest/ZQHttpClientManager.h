#pragma once
// Sends the REST family's requests and reads their replies. One manager per process,
// surviving scene changes; made on demand. Replies are handled on the main thread. The
// access token lives in the user-only credential file under "VelmoAPIToken" and is sent in
// the "Authorization" header, never in a URL, a body or a log line.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "online/rest/StatusCode.h"
#include "online/rest/ZQHttpRequestBase.h"

namespace engine {
struct HttpResponse;
}

namespace ZQFramework::HttpClient {

// Declared only: the payload type's header brings the reply reader (and the JSON library) to
// the units that send requests.
class ZQHttpResponseData;
template <typename T>
requires std::derived_from<T, ZQHttpResponseData>
class ZQHttpResponse;

class ZQHttpClientManager : public engine::Behaviour {
  public:
    static constexpr const char* kTokenKey = "VelmoAPIToken";

    float requestTimeOut = 3;  // seconds, whole reply
    float connectTimeOut = 3;  // seconds
    engine::Event<> onRequestError;
    engine::Event<StatusCode, std::string> onResponseError;
    float time = 0;  // nothing reads it

    const std::string& Token() const { return token; }
    const std::string& ServerUrl() const { return serverUrl; }
    void SetServerUrl(std::string url) { serverUrl = std::move(url); }

    // The registered manager; else the first one in the loaded scenes; else a new object,
    // named after the type, kept across scene changes.
    static engine::Ref<ZQHttpClientManager> Instance();

    template <typename T>
    void SendRequest(ZQHttpRequestBase& requestUnit, std::function<void(const T&)> onResp,
                     std::function<void()> err = nullptr, bool loading = true, float timeOut = 0) {
        SendRequest<T>(serverUrl, requestUnit, std::move(onResp), std::move(err), loading, timeOut);
    }
    // `timeOut` above 0 bounds this request's reply instead of `requestTimeOut`; it applies
    // to this request only.
    template <typename T>
    void SendRequest(const std::string& url, ZQHttpRequestBase& requestUnit,
                     std::function<void(const T&)> onResp, std::function<void()> err = nullptr,
                     bool loading = true, float timeOut = 0);

    void OnResponseError(StatusCode code, std::string error);
    void LoadSavedToken();
    void SaveToken(std::string value);
    void ClearToken() { SaveToken(""); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct ReadOutcome {
        std::string error;
        bool hasData = false;
        std::function<void()> success;  // calls onResp with the payload, when both exist
    };
    // What one request's handler needs after the call has returned.
    struct Pending {
        std::string unitType;     // the request's full type name
        std::string payloadType;  // T's name
        bool ignoreRequestError = false;
        std::int64_t startMs = 0;
        // Reads the envelope; throws on a text that is not one.
        std::function<ReadOutcome(const std::string&)> read;
        std::function<void()> err;
    };
    void Send(const std::string& url, ZQHttpRequestBase& unit, float timeOut, Pending pending);
    void HandleResponse(const Pending& pending, const engine::HttpResponse& response);
    void HandleSuccess(const Pending& pending, const std::string& text);
    void HandleFailureStatus(const Pending& pending, int status, const std::string& text);
    // The "error" member of a failure reply ("" when missing or null); throws when the text is
    // not a JSON object.
    static std::string ErrorOfFailureReply(const std::string& text);
    // The "error" member of an error text that is a JSON object; throws when it is not one.
    static std::string ErrorMemberOf(const std::string& error);

    std::string token;
    std::string serverUrl;
    inline static engine::Ref<ZQHttpClientManager> instance;
};

template <typename T>
void ZQHttpClientManager::SendRequest(const std::string& url, ZQHttpRequestBase& requestUnit,
                                      std::function<void(const T&)> onResp,
                                      std::function<void()> err, bool loading, float timeOut) {
    Pending pending;
    pending.payloadType = engine::ShortTypeName(typeid(T).name());
    pending.read = [onResp = std::move(onResp)](const std::string& text) {
        ZQHttpResponse<T> response(text);
        ReadOutcome out{std::move(response.error), response.data.has_value(), nullptr};
        if (response.data && onResp) {
            out.success = [onResp, data = std::move(*response.data)] { onResp(data); };
        }
        return out;
    };
    pending.err = std::move(err);
    Send(url, requestUnit, timeOut, std::move(pending));
}

}  // namespace ZQFramework::HttpClient
