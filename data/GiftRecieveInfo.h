#pragma once
// A gift received from a friend on the social platform.
#include <string>

struct GiftRecieveInfo {
    std::string id;
    std::string senderId;
    std::string senderName;

    GiftRecieveInfo(std::string _id, std::string _sendId, std::string _sendName)
        : id(std::move(_id)), senderId(std::move(_sendId)), senderName(std::move(_sendName)) {}
};
