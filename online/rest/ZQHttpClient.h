#pragma once
// A small client of the profile-gold, daily-gift and client-update endpoints: plain GETs, or
// POSTs of form fields, polled once a frame, each answered with a result code and the reply
// read as JSON. Offline, a request is answered NOT_CONNECT at once; a failed one HTTP_ERROR.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "online/rest/ServerHost.h"

namespace engine {
class WebRequest;
}

class ZQHttpClient : public engine::Behaviour {
  public:
    // The result code, and the reply as a document (none on failure).
    using ResponseCallback = std::function<void(int code, const nlohmann::json* document)>;
    using Parameters = std::vector<std::pair<std::string, engine::Value>>;

    inline static engine::Ref<ZQHttpClient> instance;
    ZQFramework::HttpClient::ServerHost productionServer;
    ZQFramework::HttpClient::ServerHost developmentServer;  // nothing reads it
    inline static std::string uniqueDeviceID;

    // Each does nothing, and never calls back, when no client is registered.
    static void PeakHourlyGold(ResponseCallback response);
    static void CollectHourlyGold(ResponseCallback response);
    static void PeakDailyGift(ResponseCallback response);
    static void CollectDailyGift(ResponseCallback response);
    static void GetClientUpdate(ResponseCallback response);
    static bool isInternetReachable();

    std::string GetRequestAPI(const std::string& api) const;
    void Request(const std::string& api, ResponseCallback response);
    // One form field per parameter, in order, holding the value's text.
    void RequestPOST(const std::string& api, const Parameters& parameters,
                     ResponseCallback response);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Answers with the reply's "code" and the reply as a document; false, without answering,
    // when the text is not JSON (or is nested too deep to read).
    static bool AnswerDocument(const std::string& text, const ResponseCallback& response);
    static void Registered(const std::string& api, ResponseCallback response);
    void Begin(const std::string& api, std::shared_ptr<engine::WebRequest> request,
               ResponseCallback response);
    engine::Routine Wait(std::string api, std::shared_ptr<engine::WebRequest> request,
                         ResponseCallback response);
};
