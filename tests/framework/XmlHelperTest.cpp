/*
 * Checks the XML layer from single attributes up to whole reflected objects, and the UTF-8
 * conversion beside it. Writers append to a pugixml document, which the tests print as raw text or
 * read back through a reader. A reader is a moving cursor, so the order of reads matters: some
 * calls step past an element and others leave it in place. Whole objects take their element names
 * from the reflection data that Register sets up.
 */
#include "framework/XmlHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Enum.h"
#include "framework/StringHelper.h"

using engine::Vector3;
using GFramework::XmlError;
using GFramework::XmlHelper;
using GFramework::XmlReader;
using GFramework::XmlSerializer;
using GFramework::XmlWriter;

namespace {

// The gap between 0 and 3 keeps an entry's number apart from its position. The XML carries the
// name, as in "Angry".
ENGINE_ENUM(Mood, int, Calm = 0, Angry = 3)

struct Kennel {
    int dogs = 0;
    float size = 0;
    std::string name;
    Mood mood = Mood::Calm;
    std::vector<int> ids;
    bool open = false;
};
struct Tagged {
    // Takes the place of the registered name as the root element, so RootNameOf gives "shed"
    // although the type is registered as "Tagged".
    static constexpr const char* XmlRootName = "shed";
    int tools = 0;
};

void Register() {
    // The fields are registered in the order in which the round-trip test expects their elements.
    engine::Reflect<Kennel>("Kennel", "Tests.Kennel")
        .Field("dogs", &Kennel::dogs)
        .Field("size", &Kennel::size)
        .Field("name", &Kennel::name)
        .Field("mood", &Kennel::mood)
        .Field("ids", &Kennel::ids)
        .Field("open", &Kennel::open);
    engine::Reflect<Tagged>("Tagged").Field("tools", &Tagged::tools);
}

std::string Print(const pugi::xml_node& node) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the expected text can be compared as one
    // string.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace

TEST(XmlHelper, VectorsAsAttributesInOrder) {
    pugi::xml_document doc;
    XmlWriter writer(doc);
    XmlHelper::XmlSerializeValue(writer, "pos", Vector3(1.5f, -2, 0.25f));
    XmlHelper::XmlSerializeValue(writer, "rot", engine::Quaternion{0, 0, 0, 1});
    EXPECT_EQ(Print(doc),
              "<pos x=\"1.5\" y=\"-2\" z=\"0.25\"/><rot x=\"0\" y=\"0\" z=\"0\" w=\"1\"/>");
    EXPECT_EQ(XmlHelper::ToVector3(doc.child("pos")), Vector3(1.5f, -2, 0.25f));
    EXPECT_EQ(XmlHelper::ToQuaternion(doc.child("rot")), engine::Quaternion::identity());
}

TEST(XmlHelper, FloatsWidenAndReadBackExactly) {
    pugi::xml_document doc;
    XmlWriter writer(doc);
    writer.WriteStartElement("v");
    // Without an explicit type the float is widened to double, and the text shows the digits of
    // that double. The typed call further down prints the shorter "0.1".
    XmlHelper::XmlWriteAttribute(writer, "x", 0.1f);
    XmlHelper::XmlWriteAttribute(writer, "y", std::numeric_limits<float>::infinity());
    XmlHelper::XmlWriteAttribute(writer, "z", -std::numeric_limits<float>::infinity());
    XmlHelper::XmlWriteAttribute(writer, "w", std::nanf(""));
    XmlHelper::XmlWriteAttribute<float>(writer, "f", 0.1f);  // typed: the float's own text
    pugi::xml_node v = doc.child("v");
    EXPECT_STREQ(v.attribute("x").value(), "0.10000000149011612");
    EXPECT_STREQ(v.attribute("y").value(), "INF");
    EXPECT_STREQ(v.attribute("z").value(), "-INF");
    EXPECT_STREQ(v.attribute("w").value(), "NaN");
    EXPECT_STREQ(v.attribute("f").value(), "0.1");
    // Reads x, y and z only, so the NaN in w and the extra f play no part.
    const Vector3 back = XmlHelper::ToVector3(v);
    // Compared exactly, since the long text must narrow back to the very same float.
    EXPECT_EQ(back.x, 0.1f);
    EXPECT_TRUE(std::isinf(back.y) && std::isinf(back.z));

    v.attribute("x").set_value("inf");  // not an XML number
    EXPECT_THROW(XmlHelper::ToVector3(v), XmlError);
    // A missing attribute is an error as well and does not count as zero.
    v.remove_attribute("x");
    EXPECT_THROW(XmlHelper::ToVector3(v), XmlError);
}

TEST(XmlHelper, WholeObjectsRoundTrip) {
    // Has to come before the first use of Kennel or Tagged as a whole object, because the element
    // names are registered here.
    Register();
    Kennel k;
    k.dogs = 3;
    k.size = 2.5f;
    k.name = "North";
    k.mood = Mood::Angry;
    k.ids = {4, 5};
    k.open = true;

    pugi::xml_document doc;
    XmlWriter writer(doc);
    // The given name wraps the object's own root element, so Kennel sits inside item. List entries
    // are named after their type, here int.
    XmlHelper::XmlSerializeElement(writer, "item", k);
    EXPECT_EQ(Print(doc),
              "<item><Kennel><dogs>3</dogs><size>2.5</size><name>North</name><mood>Angry</mood>"
              "<ids><int>4</int><int>5</int></ids><open>true</open></Kennel></item>");

    // The reader starts on the item element itself, which is the name the next call asks for.
    XmlReader reader(doc.first_child());
    const Kennel back = XmlHelper::XmlDeserializeElement<Kennel>(reader, "item");
    EXPECT_EQ(back.dogs, 3);
    EXPECT_EQ(back.size, 2.5f);
    EXPECT_EQ(back.name, "North");
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.ids, (std::vector<int>{4, 5}));
    EXPECT_TRUE(back.open);

    // The inner form takes the content without a root element. The unknown extra element is passed
    // over.
    EXPECT_EQ(XmlHelper::XmlDeserializeInner<Kennel>("<dogs>7</dogs><extra>1</extra>").dogs, 7);
    EXPECT_EQ(XmlHelper::XmlDeserializeInner<Tagged>("<tools>2</tools>").tools, 2);
    // Read by a given serialiser.
    const XmlSerializer<Kennel> serializer;
    EXPECT_EQ(XmlHelper::XmlDeserializeInner("<dogs>3</dogs>", serializer).dogs, 3);
    EXPECT_EQ(XmlHelper::RootNameOf<Tagged>(), "shed");

    // A wrong root and cut-off text both raise XmlError, while a number that cannot be parsed
    // raises std::invalid_argument, so callers have to expect both types.
    EXPECT_THROW(XmlHelper::XmlDeserialize<Kennel>("<Other/>"), XmlError);
    EXPECT_THROW(XmlHelper::XmlDeserialize<Kennel>("<Kennel><dogs>many</dogs></Kennel>"),
                 std::invalid_argument);
    EXPECT_THROW(XmlHelper::XmlDeserialize<Kennel>("<Kennel><dogs>"), XmlError);
}

TEST(XmlHelper, ValuesAndAttributesFallBackToTheDefault) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<r><a n=\"abc\" m=\"12\">5</a><b>x</b><c>true</c></r>"));
    XmlReader reader(doc.document_element());
    // Steps inside r so that the reader stands on a, whose attributes are read next.
    reader.ReadStartElement("r");

    // Attribute reads do not move the reader, so several can follow one another on the same
    // element.
    EXPECT_EQ(XmlHelper::XmlReadAttribute<int>(reader, "n", -1), -1);  // not a number
    EXPECT_EQ(XmlHelper::XmlReadAttribute<int>(reader, "gone", -2), -2);
    EXPECT_EQ(XmlHelper::XmlReadAttribute<int>(reader, "m", 0), 12);
    EXPECT_TRUE(reader.IsStartElement("a"));  // still on the element

    // With another name the default comes back and the reader stays put, which is why the next
    // line can still read a.
    EXPECT_EQ(XmlHelper::XmlDeserializeValue<int>(reader, "other", 9), 9);  // another name
    EXPECT_EQ(XmlHelper::XmlDeserializeValue<int>(reader, "a", 9), 5);
    EXPECT_EQ(XmlHelper::XmlDeserializeValue<int>(reader, "b", 9), 9);  // unreadable content
    EXPECT_TRUE(reader.IsStartElement("b"));
    // The failed read left the reader on b, so it has to be skipped by hand before c can be read.
    reader.Skip();
    EXPECT_TRUE(XmlHelper::XmlDeserializeValue<bool>(reader, "c", false));
    reader.ReadEndElement();
}

TEST(StringHelper, Utf8BytesBothWays) {
    // Six characters in nine bytes: the accented letter takes two and the euro sign three.
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC";
    const auto bytes = GFramework::StringHelper::StringToUtf8ByteArray(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(GFramework::StringHelper::Utf8ByteArrayToString(bytes), text);

    struct Case {
        std::vector<std::uint8_t> in;
        std::string out;
    };
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. A valid start that is cut
    // short gives one replacement, while the surrogate and overlong forms give one for each byte.
    // The first literal is split before "b" because b is a hex digit and would otherwise extend
    // the escape.
    const Case cases[] = {
        {{'a', 0xFF, 'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {{0xE2, 0x82}, "\xEF\xBF\xBD"},  // a cut sequence is one replacement
        {{0xED, 0xA0, 0x80}, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // no surrogates
        {{0xC0, 0xAF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},                    // no overlong forms
    };
    for (const auto& c : cases)
        EXPECT_EQ(GFramework::StringHelper::Utf8ByteArrayToString(c.in), c.out);
}
