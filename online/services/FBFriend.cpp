/*
 * Turns a platform record into a friend, refusing it with an exception that names the first member
 * that is absent or not a string.
 */
#include "online/services/FBFriend.h"

#include <stdexcept>

namespace {

std::string TextMember(const std::map<std::string, engine::Value>& dict, const char* key) {
    const auto it = dict.find(key);
    if (it == dict.end() || !it->second.IsString())
        throw std::invalid_argument(std::string("friend record without a text \"") + key + "\"");
    return it->second.AsString();
}

}  // namespace

FBFriend::FBFriend(const std::map<std::string, engine::Value>& dict)
    : id(TextMember(dict, "id")), name(TextMember(dict, "name")) {}
