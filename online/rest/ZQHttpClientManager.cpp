/*
 * Sends REST requests for the whole game and sorts each result into success or failure. Send
 * prepares the request and hands it to the engine's HTTP client; the reply returns through
 * HandleResponse, which separates requests that never completed, 2xx replies and other statuses.
 * Failures raise a shared event, unless the request asks for its connection errors to be ignored,
 * and then run the caller's err callback. The Pending record carries the callbacks, the reader and
 * the start time from one step to the next.
 */
#include "online/rest/ZQHttpClientManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/CredentialStore.h"
#include "engine/time/Time.h"
#include "online/rest/ZQNetworkSetting.h"

using engine::Log;

namespace ZQFramework::HttpClient {
namespace {

constexpr const char* kTypeName = "ZQHttpClientManager";

// Truncates to whole milliseconds: 2.5 seconds gives 2500.
int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000.0f);
}

// The request's state when it did not finish, named as the request states are.
std::string StateName(const engine::HttpResponse& r) {
    if (r.timedOut) return "TimedOut";
    if (r.cancelled) return "Aborted";
    return "Error";
}

// A caller's callback that throws is logged; it must not turn a handled reply into a second
// answer.
void CallGuarded(const std::function<void()>& f) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("{}: callback failed: {}", kTypeName, e.what());
    }
}

}  // namespace

// Tries the registered manager, then one already in the world, and only then creates an object, so
// that a second manager is not made beside an existing one.
engine::Ref<ZQHttpClientManager> ZQHttpClientManager::Instance() {
    if (instance) return instance;
    if (auto* found = engine::FindObjectOfType<ZQHttpClientManager>()) return found;
    auto& go = engine::World::Current().CreateGameObject(kTypeName);
    return &go.AddComponent<ZQHttpClientManager>();
}

void ZQHttpClientManager::Awake() {
    // The latest manager to wake takes over the registration; OnDestroy clears it only if it still
    // points to the one being destroyed.
    instance = this;
    gameObject().SetName(kTypeName);
    engine::DontDestroyOnLoad(gameObject());
    LoadSavedToken();
    serverUrl = ZQNetworkSetting::ApiServer();
}

void ZQHttpClientManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ZQHttpClientManager::LoadSavedToken() {
    token = engine::CredentialStore::Get(kTokenKey).value_or("");
}

void ZQHttpClientManager::SaveToken(std::string value) {
    token = std::move(value);
    // Stores the member, because value has been moved from by now.
    engine::CredentialStore::Set(kTokenKey, token);
}

void ZQHttpClientManager::Send(const std::string& url, ZQHttpRequestBase& unit, float timeOut,
                               Pending pending) {
    // Must come before Path, JsonData and the headers are read below, so that they reflect the
    // prepared request.
    unit.PrepareData();
    pending.unitType = unit.FullTypeName();
    pending.ignoreRequestError = unit.ignoreRequestError;
    pending.startMs = engine::Time::TickMilliseconds();

    engine::HttpRequest request;
    request.method = engine::EnumName(unit.HttpMethod);
    request.url = url + unit.Path();
    request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    // The header uses the request's own accessToken; the manager's token is not consulted here.
    if (!unit.accessToken.empty())
        request.headers.emplace_back("Authorization", "Bearer " + unit.accessToken);
    if (unit.HttpMethod == ZQHttpMethod::POST) request.body = unit.JsonData();
    request.connectTimeoutMs = Milliseconds(connectTimeOut);
    // A timeOut of zero or less means the manager's default requestTimeOut.
    request.responseTimeoutMs = Milliseconds(timeOut > 0 ? timeOut : requestTimeOut);

    Log::Info("Request::" + url + ":" + unit.ToString());
    try {
        // The callback holds a reference and checks it on arrival: if the manager is gone by then,
        // the reply is dropped and neither callback runs.
        engine::Ref<ZQHttpClientManager> self(this);
        engine::World::Current().Service<engine::HttpClient>().SendToMainThread(
            std::move(request), [self, pending](const engine::HttpResponse& response) {
                if (self) self->HandleResponse(pending, response);
            });
    } catch (const std::exception& e) {  // a URL that is not http or https
        engine::HttpResponse failed;
        failed.error = e.what();
        Log::Error(std::string("Request error:") + e.what());
        // pending was copied into the callback above, not moved, so it is still intact for
        // reporting the failure here.
        HandleResponse(pending, failed);
    }
}

void ZQHttpClientManager::HandleResponse(const Pending& pending,
                                         const engine::HttpResponse& response) {
    Log::Info("Resp Time for " + pending.unitType + ": " +
              std::to_string(engine::Time::TickMilliseconds() - pending.startMs));
    // There is no status to report in this case, so onRequestError is raised in place of
    // onResponseError. ignoreRequestError silences only that event; err still runs.
    if (!response.completed) {
        Log::Error("Request error:" + StateName(response));
        if (!pending.ignoreRequestError) onRequestError.Invoke();
        CallGuarded(pending.err);
        return;
    }
    Log::Info("Response::" + pending.payloadType + ": " + response.body);
    if (response.status >= 200 && response.status <= 299) {
        HandleSuccess(pending, response.body);
    } else {
        HandleFailureStatus(pending, response.status, response.body);
    }
}

// Ends in exactly one of the success or err callbacks on every path. A 204 with no body counts as
// a failure here, because the caller expects a payload.
void ZQHttpClientManager::HandleSuccess(const Pending& pending, const std::string& text) {
    if (text.empty()) {
        OnResponseError(StatusCode::HTTP_INTERNAL_ERROR, "Empty Response");
        CallGuarded(pending.err);
        return;
    }
    ReadOutcome outcome;
    try {
        // Only the reading is inside the try. The success callback runs later, so an exception
        // from it is not mistaken for a bad reply.
        outcome = pending.read(text);
    } catch (const std::exception& e) {
        Log::Error("Error at " + pending.payloadType + ":" + e.what() + "," + text);
        Log::Error(e.what());
        OnResponseError(StatusCode::FATAL, e.what());
        CallGuarded(pending.err);
        return;
    }
    // An error reported in the reply is checked first, so it wins even if data came with it.
    if (!outcome.error.empty()) {
        OnResponseError(StatusCode::HTTP_INTERNAL_ERROR, outcome.error);
        CallGuarded(pending.err);
    } else if (!outcome.hasData) {
        // A success without a payload would leave the caller waiting for ever.
        OnResponseError(StatusCode::HTTP_INTERNAL_ERROR, "Empty Data");
        CallGuarded(pending.err);
    } else {
        CallGuarded(outcome.success);
    }
}

void ZQHttpClientManager::HandleFailureStatus(const Pending& pending, int status,
                                              const std::string& text) {
    // The raw text stands if the reply cannot be parsed, since a throw leaves error unassigned.
    std::string error = text;
    try {
        error = ErrorOfFailureReply(text);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Wrogn error format ") + e.what());
    }
    // A status the enum does not name, such as 404, keeps its number through the cast.
    OnResponseError(static_cast<StatusCode>(status), error);
    CallGuarded(pending.err);
}

void ZQHttpClientManager::OnResponseError(StatusCode code, std::string error) {
    if (code == StatusCode::HTTP_OK) {
        Log::Error("WTF???");
        return;
    }
    // Text that looks like a JSON object is reduced to its error member; if that fails, the full
    // text is passed on.
    if (!error.empty() && error.front() == '{') {
        try {
            error = ErrorMemberOf(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Failed to parse error: ") + e.what());
        }
    }
    Log::Error("Response error:" + engine::EnumName(code) + " " + error);
    // Runs before the event, so listeners are told of an invalid token only after ClearToken has
    // been called.
    if (code == StatusCode::HTTP_INVALID_TOKEN) ClearToken();
    onResponseError.Invoke(code, error);
}

}  // namespace ZQFramework::HttpClient
