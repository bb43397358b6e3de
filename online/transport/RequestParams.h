#pragma once
// Base of every backend request record. Its JSON form is an object of the record's public
// fields: the record's own fields in declaration order first, then each base's in turn (so
// `userid` of BaseRequest comes last). Each record writes its own fields in WriteFields and
// then calls its base's.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Framework::Network {

class RequestParams {
  public:
    virtual ~RequestParams() = default;

    // The type's short name ("UpdateUserInfoRequest") and its full name.
    virtual std::string_view TypeName() const = 0;
    virtual std::string FullTypeName() const { return std::string(TypeName()); }

    nlohmann::ordered_json ConvertToJSON() const;
    // The compact, pure-ASCII text of ConvertToJSON.
    std::string ToJsonText() const;
    // SHA-256 of key + each field's text, 64 upper-case hex digits per field. Throws
    // std::invalid_argument when a field has no value.
    std::string HashParams(const std::string& key) const;

  protected:
    virtual void WriteFields(nlohmann::ordered_json& out) const {}
};

}  // namespace Framework::Network
