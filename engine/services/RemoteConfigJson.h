#pragma once
// Reads the remote configuration file's JSON; kept apart from RemoteConfig so that the units
// which log do not compile the JSON library.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using RemoteConfigTexts = std::map<std::string, std::string, std::less<>>;

// Each member as text: a string as it is, null as "", anything else as its JSON text.
// Nothing when the text is not a JSON object.
std::optional<RemoteConfigTexts> ReadRemoteConfigTexts(std::string_view text);

}  // namespace engine
