#pragma once
// A web form: text fields and binary (file) fields, in the order added.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebFormField {
    std::string name;
    std::string value;  // text, or the file's bytes
    bool binary = false;
    std::string fileName;
    std::string mimeType;
};

class WebForm {
  public:
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName,
                       std::string mimeType = "application/octet-stream");
    const std::vector<WebFormField>& fields() const { return fields_; }
    // The first field of that name, or nothing.
    const WebFormField* Find(std::string_view name) const;
    // "application/x-www-form-urlencoded" text of the text fields (binary fields are left
    // out: they need a multipart body).
    std::string UrlEncoded() const;
    // Percent-encoding of one name or value (RFC 3986 unreserved characters stay).
    static std::string Escape(std::string_view text);

  private:
    std::vector<WebFormField> fields_;
};

}  // namespace engine
