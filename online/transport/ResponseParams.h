#pragma once
// Base of every backend response record, and the token that names a response type and makes
// a fresh record of it.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Framework::Network {

class ResponseParams {
  public:
    virtual ~ResponseParams() = default;
    virtual std::string_view TypeName() const = 0;
    virtual std::string FullTypeName() const { return std::string(TypeName()); }
    // Fills the public fields from the members of the same name; throws std::runtime_error
    // when a member does not fit its field.
    virtual void ReadFields(const nlohmann::ordered_json& data) {}
};

struct ResponseType {
    std::string name;
    std::string fullName;
    std::function<std::shared_ptr<ResponseParams>()> create;

    template <typename T>
    static ResponseType Of() {
        const T probe;
        return {std::string(probe.TypeName()), probe.FullTypeName(),
                [] { return std::make_shared<T>(); }};
    }
};

}  // namespace Framework::Network
