#pragma once
// The nesting limit of backend text. The JSON parser copes with any depth, but our writers,
// copies and error texts recurse, so a reply nested deeper than any real message (a few
// levels) could overflow the stack of the thread reading it. Such text is refused as
// malformed before anything parses or walks it.
#include <string_view>

namespace Framework::Network {

class JsonDepth {
  public:
    static constexpr int kMaxDepth = 64;
    // True when no array or object of `text` lies deeper than `limit` levels (brackets inside
    // strings do not count). Reads the text once, without recursion.
    static bool Within(std::string_view text, int limit = kMaxDepth);
    // Throws std::runtime_error naming `what` when the text is nested too deep.
    static void Check(std::string_view text, std::string_view what);
};

}  // namespace Framework::Network
