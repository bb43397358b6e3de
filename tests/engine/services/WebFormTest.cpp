/*
 * Checks percent-encoding, which works byte by byte (é is C3 A9 and becomes %C3%A9), and the
 * URL-encoded body built from a form.
 */
#include "engine/services/WebForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebFormTest, UrlEncodingEscapesEverythingButUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc-_.~09", "abc-_.~09"},   {"a b", "a%20b"},       {"a&b=c", "a%26b%3Dc"},
        {"?#/+%", "%3F%23%2F%2B%25"}, {"\xC3\xA9", "%C3%A9"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WebForm::Escape(in), out) << in;
    WebForm form;
    form.AddField("name", "A&B");
    form.AddBinaryData("image", "\x89PNG", "a.png", "image/png");
    form.AddField("n", "1");
    // Fields keep the order they were added in, and the binary part is left out.
    EXPECT_EQ(form.UrlEncoded(), "name=A%26B&n=1");
}

}  // namespace
}  // namespace engine
