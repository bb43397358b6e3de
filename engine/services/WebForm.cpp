/*
 * Collects fields in one ordered list, so a repeated name is kept and encoded each time, while
 * Find returns its first entry.
 */
#include "engine/services/WebForm.h"

#include <cctype>
#include <utility>

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value), false, "", ""});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                            std::string mimeType) {
    fields_.push_back(
        {std::move(name), std::move(bytes), true, std::move(fileName), std::move(mimeType)});
}

const WebFormField* WebForm::Find(std::string_view name) const {
    // The pointer goes into the vector, so adding another field may invalidate it.
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::string WebForm::UrlEncoded() const {
    std::string out;
    for (const auto& f : fields_) {
        if (f.binary) continue;
        // Empty output means no field written yet: even a field with an empty name adds '='.
        if (!out.empty()) out += '&';
        out += Escape(f.name);
        out += '=';
        out += Escape(f.value);
    }
    return out;
}

std::string WebForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The range test keeps locale-specific letters out, so the UTF-8 bytes C3 A9 become
        // "%C3%A9". A space becomes "%20", not '+'.
        if (std::isalnum(c) && c < 0x80) {
            out += ch;
        } else if (c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace engine
