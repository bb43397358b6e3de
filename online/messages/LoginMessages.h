/*
 * Declares two login exchanges, one made with an access token and one with an sns id. The first
 * reply brings back a full account record, the second a single flag. Both requests inherit userid,
 * filled at construction.
 */
#pragma once
// Account login records (no sender in the game).
#include <optional>
#include <string>

#include "online/messages/BaseRequest.h"
#include "online/messages/BaseResponse.h"

class LoginRequest : public BaseRequest {
  public:
    // Sets an empty token rather than an absent one, because a default-constructed optional would
    // hold no value.
    LoginRequest() : access_token(std::string()) {}
    LoginRequest(int sns_type, std::optional<std::string> access_token)
        : access_token(std::move(access_token)), sns_type(sns_type) {}

    std::optional<std::string> access_token;
    int sns_type = 0;

    std::string_view TypeName() const override { return "LoginRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

// Code that needs a number must convert it: sns_type is text here but an int in LoginRequest.
class LoginResponse : public BaseResponse {
  public:
    std::string id;
    std::string sns_type;
    std::string sns_userid;
    std::string username;
    std::string gold;
    std::string stage;
    std::string stage_number;
    std::string achievement;
    std::string inventory;
    std::string last_time;

    std::string_view TypeName() const override { return "LoginResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};

class LoginFacebookRequest : public BaseRequest {
  public:
    LoginFacebookRequest() = default;
    LoginFacebookRequest(int type, std::optional<std::string> id)
        : sns_type(type), sns_id(std::move(id)) {}

    int sns_type = 0;
    std::optional<std::string> sns_id;

    std::string_view TypeName() const override { return "LoginFacebookRequest"; }

  protected:
    void WriteFields(nlohmann::ordered_json& out) const override;
};

class LoginFacebookResponse : public BaseResponse {
  public:
    // A failed exchange gives the callback a null record, so check for null before reading this
    // flag; false is not how a transport failure shows.
    bool result = false;

    std::string_view TypeName() const override { return "LoginFacebookResponse"; }
    void ReadFields(const nlohmann::ordered_json& data) override;
};
