#pragma once
// Reading values off JSON document nodes with defaults. A node may be absent (nullptr).
// Documents read with Parse keep each string value as written in the message, escapes and
// all, so that GetStr decides which escapes to replace.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

class MyExtensions {
  public:
    using Node = const nlohmann::ordered_json*;

    // A message text as a document whose string values hold their text between the quotes
    // untouched (the message's "a\nb" holds a, a backslash, n and b); member names are read as
    // usual. Throws on text that is not JSON or is nested too deep.
    static nlohmann::ordered_json Parse(std::string_view text);

    // No node, a null node, or a list with no elements (an empty object is not empty).
    static bool IsNullOrEmpty(Node node);
    // The whole number the node's text holds; 0 when that text is not a whole number.
    static int GetInt(Node node, int defaultVal);
    // Texts with their "\uXXXX" and "\UXXXX" escapes replaced and every other escape kept as
    // written; bools as "True"/"False"; numbers in general form; the default for lists and
    // objects.
    static std::string GetStr(Node node, const std::string& defaultVal);
    static bool GetBool(Node node, bool defaultVal);
    // The elements of a list, the member values of an object, nothing for a plain value.
    static std::vector<Node> GetList(Node node);
};
