#pragma once
// Result codes of the web client: 0 to 102 are the server's, 901 and 902 the client's own.

namespace ZQFramework::HttpClient {

struct ZQResultCode {
    static constexpr int OK = 0;
    static constexpr int FAILED = 1;
    static constexpr int NOT_FOUND = 2;
    static constexpr int PENDING = 3;
    static constexpr int CLOSED = 4;
    static constexpr int TIME_OUT = 5;
    static constexpr int EXPIRED = 6;
    static constexpr int DATABASE_ERROR = 11;
    static constexpr int CANNOT_DO_ACTION = 101;
    static constexpr int REACH_DAILY_LIMIT = 102;
    static constexpr int NOT_CONNECT = 901;
    static constexpr int HTTP_ERROR = 902;
};

}  // namespace ZQFramework::HttpClient
