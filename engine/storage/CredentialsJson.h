#pragma once
// The JSON form of the credentials file: one object of text members. Kept apart from the
// store so that the units which log do not compile the JSON library. Nothing here keeps or
// reports a value; a problem names a position or a member only.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct CredentialsReading {
    enum class Problem {
        None,
        NotJson,     // bad syntax, at `byte`
        OutOfRange,  // valid syntax the reader cannot hold, such as a number beyond double
        NotObject,
    };
    Problem problem = Problem::None;
    std::size_t byte = 0;
    // The text members, in the file's order; then the names of the members that are not texts.
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> notTexts;
};

CredentialsReading ReadCredentials(std::string_view text);
// Indented by two; invalid UTF-8 is replaced rather than refused.
std::string CredentialsText(const std::map<std::string, std::string, std::less<>>& values);

}  // namespace engine
