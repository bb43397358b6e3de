#pragma once
// Reading values off JSON document nodes with defaults. A node may be absent (nullptr).
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class MyExtensions {
  public:
    using Node = const nlohmann::ordered_json*;

    // No node, a null node, or a list with no elements (an empty object is not empty).
    static bool IsNullOrEmpty(Node node);
    // The whole number the node's text holds; 0 when that text is not a whole number.
    static int GetInt(Node node, int defaultVal);
    // Texts with "\uXXXX" escapes decoded; bools as "True"/"False"; numbers in general form;
    // the default for lists and objects.
    static std::string GetStr(Node node, const std::string& defaultVal);
    static bool GetBool(Node node, bool defaultVal);
    // The elements of a list, the member values of an object, nothing for a plain value.
    static std::vector<Node> GetList(Node node);
};
