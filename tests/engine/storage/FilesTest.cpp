/*
 * Covers the file helpers: decoding text by its byte order mark, writing UTF-16, replacing files
 * atomically, and storing strings behind a variable-length size. Most tests write known bytes or
 * text into a temporary folder and read them back, comparing exact bytes where the format matters.
 * Missing and malformed input is expected to give an empty optional rather than an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "engine/storage/Files.h"

using namespace engine;
using namespace std::string_literals;

namespace {

TEST(Files, TextReadsHonourTheByteOrderMark) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // The mark picks the decoder and is dropped from the text. D83D DE00 is a surrogate pair:
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes in UTF-8. Half a pair becomes U+FFFD
    // and reading goes on with the x. Literals with zero bytes need the s suffix, or they would
    // end at the first zero.
    const Case cases[] = {
        {"no mark", "id\tname\n1\tMèo", "id\tname\n1\tMèo"},
        {"UTF-8 mark", "\xEF\xBB\xBFid\n", "id\n"},
        {"UTF-16 LE", "\xFF\xFEi\0\xE9\0\x3D\xD8\x00\xDE\n\0"s, "i\xC3\xA9\xF0\x9F\x98\x80\n"},
        {"UTF-16 BE", "\xFE\xFF\0i\0\xE9\xD8\x3D\xDE\x00\0\n"s, "i\xC3\xA9\xF0\x9F\x98\x80\n"},
        {"UTF-16 LE lone surrogate", "\xFF\xFE\x3D\xD8x\0"s, "\xEF\xBF\xBDx"},
        {"empty", "", ""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Files::WriteAllBytesAtomic(dir / "t.csv", c.bytes));
        EXPECT_EQ(Files::ReadAllText(dir / "t.csv"), c.text);
    }
    EXPECT_FALSE(Files::ReadAllText(dir / "missing.csv"));
}

TEST(Files, Utf16WriteHasTheLittleEndianMarkAndReadsBack) {
    TempDir dir;
    const std::string text = "id\tname\n1\tMèo 😀\n";
    ASSERT_TRUE(Files::WriteAllTextUtf16Atomic(dir / "ConfigLevel.csv", text));
    const auto bytes = Files::ReadAllBytes(dir / "ConfigLevel.csv");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 6), "\xFF\xFEi\0d\0"s);
    // Mark, units and pair add up to 2 + 30 + 4 = 36 bytes.
    EXPECT_EQ(bytes->size(), 2 + 2 * 15 + 4u);  // 15 units in the BMP, one surrogate pair
    EXPECT_EQ(Files::ReadAllText(dir / "ConfigLevel.csv"), text);
    EXPECT_EQ(Files::EncodeUtf16LE("a\xFF"), "a\0\xFD\xFF"s);  // malformed byte replaced
}

TEST(Files, AtomicWritesLeaveNoTemporaryFileBehind) {
    TempDir dir;
    // Longer than the next text, so leftovers of the old content would show.
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "a.txt", "first, and longer"));
    ASSERT_TRUE(Files::WriteAllTextAtomic(dir / "a.txt", "second"));
    EXPECT_EQ(Files::ReadAllText(dir / "a.txt"), "second");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.txt"});

    // A target that cannot be replaced: the write fails and cleans up.
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::remove(dir / "a.txt");
    std::filesystem::create_directory(dir / "sub" / "inner");
    // The target is a folder with something in it, which a file cannot replace. The listing below
    // shows that the temporary file is gone too.
    EXPECT_FALSE(Files::WriteAllTextAtomic(dir / "sub", "x"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"sub"});
}

TEST(Files, LengthPrefixedStringsRoundTripWithTheirSevenBitLength) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // Seven bits go into each byte, lowest first, and the high bit says that more follow. 300 is 2
    // * 128 + 44, so it gives 44 + 0x80 = 0xAC and then 0x02. 127 is the last length that fits in
    // one byte.
    const Case cases[] = {
        {0, "\x00"s},      {1, "\x01"},       {127, "\x7F"},
        {128, "\x80\x01"}, {300, "\xAC\x02"}, {16384, "\x80\x80\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'z');
        const std::string encoded = Files::EncodeLengthPrefixed(text);
        EXPECT_EQ(encoded.substr(0, c.prefix.size()), c.prefix);
        EXPECT_EQ(encoded.size(), c.prefix.size() + c.length);
        // The length decides where the string ends, so bytes after it are ignored.
        EXPECT_EQ(Files::DecodeLengthPrefixed(encoded + "tail"), text);
    }
}

TEST(Files, MalformedLengthPrefixedStringsReadAsNothing) {
    // Five groups carry 35 bits, so a five-byte length can still exceed 32 bits and needs its own
    // check besides the limit on groups.
    const std::string bad[] = {
        "",  // no length
        "\x05"
        "abc",                       // cut short
        "\x80",                      // length cut short
        "\xFF\xFF\xFF\xFF\x7F",      // above the largest 32-bit length
        "\x80\x80\x80\x80\x80\x01",  // six groups
    };
    for (const auto& b : bad)
        EXPECT_FALSE(Files::DecodeLengthPrefixed(b)) << b.size();
}

TEST(Files, BinaryWritesDoNotTruncateAndReadTheFirstString) {
    TempDir dir;
    const std::string longer(200, 'L');  // over 127 bytes: a two-byte length
    ASSERT_TRUE(Files::WriteLengthPrefixedString(dir / "save.data", longer));
    EXPECT_EQ(Files::ReadLengthPrefixedString(dir / "save.data"), longer);

    ASSERT_TRUE(Files::WriteLengthPrefixedString(dir / "save.data", "short ✓"));
    // The shorter string overwrites only the start, so the file keeps its 2 + 200 = 202 bytes.
    // Reading stops at the new length and does not see the old tail.
    EXPECT_EQ(std::filesystem::file_size(dir / "save.data"), 2 + longer.size());
    EXPECT_EQ(Files::ReadLengthPrefixedString(dir / "save.data"), "short ✓");

    EXPECT_FALSE(Files::ReadLengthPrefixedString(dir / "missing.data"));
    EXPECT_TRUE(Files::Exists(dir / "save.data"));
    EXPECT_FALSE(Files::Exists(dir / "missing.data"));
    EXPECT_FALSE(Files::Exists(dir.path()));  // a folder is not a file
}

}  // namespace
