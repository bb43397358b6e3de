/*
 * Runs simple web requests on behalf of the one registered client. The static calls build a path
 * with the device id and pass it to that client. Request and RequestPOST check for a connection,
 * then Begin sends and starts a Wait routine, which polls until the request is done and turns the
 * result into a code and an optional document.
 */
#include "online/rest/ZQHttpClient.h"

#include "app/SystemHelper.h"
#include "engine/core/Log.h"
#include "engine/services/Reachability.h"
#include "engine/services/WebRequest.h"
#include "online/rest/ZQResultCode.h"

using engine::Log;
using ZQFramework::HttpClient::ZQResultCode;

namespace {

void Answer(const ZQHttpClient::ResponseCallback& response, int code,
            const nlohmann::json* document) {
    if (response) response(code, document);
}

}  // namespace

void ZQHttpClient::Awake() {
    // The first client to wake stays registered; a later one only refreshes the shared device id.
    if (!instance) instance = this;
    Log::Info("Unique Device ID: Start");
    uniqueDeviceID = SystemHelper::deviceUniqueID();
    Log::Info("Unique Device ID: " + uniqueDeviceID);
}

void ZQHttpClient::OnDestroy() {
    // Only the registered client clears the reference, so destroying a second one does not
    // unregister the first.
    if (instance.get() == this) instance.reset();
}

void ZQHttpClient::Registered(const std::string& api, ResponseCallback response) {
    if (instance) instance->Request(api, std::move(response));
}

// The path uses the id that Awake stored, so it is only meaningful once a client has woken.
void ZQHttpClient::PeakHourlyGold(ResponseCallback response) {
    Registered("naprofile/" + uniqueDeviceID + "/hourlygold/peak", std::move(response));
}

void ZQHttpClient::CollectHourlyGold(ResponseCallback response) {
    Registered("naprofile/" + uniqueDeviceID + "/hourlygold/do", std::move(response));
}

void ZQHttpClient::PeakDailyGift(ResponseCallback response) {
    Registered("naprofile/" + uniqueDeviceID + "/dailygift/peak", std::move(response));
}

void ZQHttpClient::CollectDailyGift(ResponseCallback response) {
    Registered("naprofile/" + uniqueDeviceID + "/dailygift/do", std::move(response));
}

void ZQHttpClient::GetClientUpdate(ResponseCallback response) {
    Registered("client/update", std::move(response));
}

bool ZQHttpClient::isInternetReachable() {
    return engine::Reachability::IsReachable();
}

std::string ZQHttpClient::GetRequestAPI(const std::string& api) const {
    return "http://" + productionServer.host + ":" + productionServer.port + "/" + api;
}

void ZQHttpClient::Request(const std::string& api, ResponseCallback response) {
    // The callback runs before Request returns here, whereas an answer from Wait comes through the
    // routine. Callers must be ready for both.
    if (!isInternetReachable()) return Answer(response, ZQResultCode::NOT_CONNECT, nullptr);
    Begin(api, engine::WebRequest::Get(GetRequestAPI(api)), std::move(response));
}

void ZQHttpClient::RequestPOST(const std::string& api, const Parameters& parameters,
                               ResponseCallback response) {
    if (!isInternetReachable()) return Answer(response, ZQResultCode::NOT_CONNECT, nullptr);
    engine::WebForm form;
    for (const auto& [key, value] : parameters)
        form.AddField(key, value.AsString());
    Begin(api, engine::WebRequest::Post(GetRequestAPI(api), form), std::move(response));
}

void ZQHttpClient::Begin(const std::string& api, std::shared_ptr<engine::WebRequest> request,
                         ResponseCallback response) {
    // Sent before the routine starts, since Wait only polls and never sends.
    request->SendWebRequest(gameObject().world());
    StartRoutine(Wait(api, std::move(request), std::move(response)));
}

// api, request and response are taken by value because the routine outlives the call that started
// it; references would dangle after the first co_await.
engine::Routine ZQHttpClient::Wait(std::string api, std::shared_ptr<engine::WebRequest> request,
                                   ResponseCallback response) {
    while (!request->isDone())
        co_await engine::NextFrame();
    if (request->isError()) {
        Log::Error("Request Error. Url: " + api + ", Error: " + request->error());
        Answer(response, ZQResultCode::HTTP_ERROR, nullptr);
        co_return;
    }
    // The text is copied out before Dispose, as it is still needed for parsing below.
    const std::string text = request->text();
    Log::Info("Request response. Url: " + api + ", Response: " + text);
    request->Dispose();
    // With no callback the reply is logged but not parsed.
    if (!response) co_return;
    // True means the callback has already run, so going on would answer twice.
    if (AnswerDocument(text, response)) co_return;
    // Still one answer: a failure with no document.
    Log::Error("Request response is not JSON. Url: " + api);
    Answer(response, ZQResultCode::HTTP_ERROR, nullptr);
}
