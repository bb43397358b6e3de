#pragma once
// The message cipher: AES-CBC with PKCS7 padding under a fixed key and IV, every call starting
// from the IV, so equal texts give equal cipher texts. Texts go out as Base64.
#include <optional>
#include <string>
#include <vector>

namespace Framework::Network {

class XAes {
  public:
    // The key's byte length picks AES-128/192/256 (16, 24 or 32); the IV must be 16 bytes.
    // Anything else throws std::invalid_argument.
    XAes(const std::string& key, const std::string& iv);

    // No text counts as "". Failures throw std::invalid_argument.
    std::string Encrypt(const std::optional<std::string>& text) const;
    std::string Decrypt(const std::optional<std::string>& text) const;

    static std::vector<unsigned char> str2bytes(const std::string& text);
    static std::string str2Hex(const std::string& text);
    // Pairs of hex digits; an odd last digit is ignored.
    static std::vector<unsigned char> hex2Byte(const std::string& hex);
    static std::string byte2Hex(const std::vector<unsigned char>* bytes);

  private:
    std::vector<unsigned char> key_;
    std::vector<unsigned char> iv_;
};

}  // namespace Framework::Network
