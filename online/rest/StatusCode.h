#pragma once
// Result codes of the REST family: the HTTP statuses it names and the server's own.
#include "engine/core/Enum.h"

namespace ZQFramework::HttpClient {

ENGINE_ENUM(StatusCode, int, FATAL = -1, HTTP_OK = 200, HTTP_INVALID_REQUEST = 400,
            HTTP_INVALID_TOKEN = 401, HTTP_INTERNAL_ERROR = 500, HTTP_BAD_GATEWAY = 502,
            HTTP_SERVICE_UNAVAIBLE = 503, SERVER_MAINTAIN = 530, SERVER_UPDATE = 531,
            HTTP_NOT_IMPLEMENTED = 501, PASS_DAY = 600)

}  // namespace ZQFramework::HttpClient
