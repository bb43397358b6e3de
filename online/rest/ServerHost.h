#pragma once
#include <string>

namespace ZQFramework::HttpClient {

// A server's host and port, as set on a scene object.
struct ServerHost {
    std::string host;
    std::string port;
};

}  // namespace ZQFramework::HttpClient
