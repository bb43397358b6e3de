/*
 * Turns objects and plain values into XML and back. Writing walks a type's registered fields and
 * gives each one that has an XML form its own child element; reading walks the child elements
 * instead and looks each up by name, so their order does not matter. Both sides share the text
 * forms of XmlConvert, whose parsers answer nullopt on bad text, and the callers here turn that
 * into exceptions. Vectors and rotations go through attributes rather than fields.
 */
#include "framework/XmlHelper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <stdexcept>
#include <vector>

#include "engine/core/Text.h"

namespace GFramework {

namespace {

// NaN and infinities are handled first because to_chars would spell them "nan" and "inf", which
// FloatParse refuses. The exponent is put in upper case, so 100000 comes out as 1E+05.
template <typename F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest round-trip form
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

// Parses the whole trimmed text or answers nullopt. The three special spellings are matched
// exactly, before the character filter that would reject their letters.
template <typename F>
std::optional<F> FloatParse(std::string_view s) {
    s = engine::Text::Trim(s);
    if (s == "INF") return std::numeric_limits<F>::infinity();
    if (s == "-INF") return -std::numeric_limits<F>::infinity();
    if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (s.empty()) return std::nullopt;
    // Only the XML spelling: digits, one sign, a point and an exponent ("inf" and "nan" are not).
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    // from_chars does not accept a leading plus, so it is dropped here.
    if (s.front() == '+') s.remove_prefix(1);
    F v{};
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses text that is a number only at its start: "1.5-2" stops at the second
    // sign. A value out of range, such as 1e999 for a double, fails through the error code.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// These names must match the literals that ReadFields passes to ReadList, or written lists would
// read back empty. WriteFields calls this only for the three list kinds, so the default stands for
// string lists.
const char* ItemName(engine::FieldKind kind) {
    switch (kind) {
        case engine::FieldKind::IntList:
            return "int";
        case engine::FieldKind::FloatList:
            return "float";
        default:
            return "string";
    }
}

template <typename E, typename F>
void WriteList(XmlWriter& writer, const std::vector<E>& items, const char* itemName, F&& text) {
    for (const E& item : items) {
        writer.WriteStartElement(itemName);
        writer.WriteString(text(item));
        writer.WriteEndElement();
    }
}

// Collects the children with the item name and passes over others. One unreadable item throws
// before the caller assigns anything, so the field keeps its old list. An empty item is an error
// for numbers but a valid empty string in a string list.
template <typename E, typename F>
std::vector<E> ReadList(const pugi::xml_node& node, const char* itemName, F&& parse) {
    std::vector<E> items;
    for (const pugi::xml_node& item : node.children(itemName)) {
        const auto v = parse(item.text().get());
        if (!v)
            throw std::invalid_argument(std::string("There is an error in XML document: ") +
                                        node.name());
        items.push_back(static_cast<E>(*v));
    }
    return items;
}

// Narrows ToInt64 to 32 bits: 2147483647 passes, 2147483648 gives nullopt. This is what makes the
// cast to int in ReadList lossless.
std::optional<long long> ParseInt32(std::string_view s) {
    const auto v = XmlConvert::ToInt64(s);
    if (!v || !std::in_range<std::int32_t>(*v)) return std::nullopt;
    return v;
}

}  // namespace

// Formats at float precision, so 0.1f gives 0.1 here, while the same value widened to double gives
// 0.10000000149011612.
std::string XmlConvert::ToString(float v) {
    return FloatText(v);
}
std::string XmlConvert::ToString(double v) {
    return FloatText(v);
}
std::optional<float> XmlConvert::ToSingle(std::string_view s) {
    return FloatParse<float>(s);
}
std::optional<double> XmlConvert::ToDouble(std::string_view s) {
    return FloatParse<double>(s);
}

// Case matters: "True" gives nullopt.
std::optional<bool> XmlConvert::ToBoolean(std::string_view s) {
    s = engine::Text::Trim(s);
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

std::optional<long long> XmlConvert::ToInt64(std::string_view s) {
    s = engine::Text::Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // A lone "+" is empty by now and is refused, as are trailing characters and values beyond 64
    // bits.
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

const engine::TypeInfo& XmlHelper::TypeOf(const std::type_info& type) {
    const engine::TypeInfo* info = engine::Reflection::Find(type);
    if (!info)
        throw std::invalid_argument("XmlHelper: " + engine::ShortTypeName(type.name()) +
                                    " is not registered");
    return *info;
}

void XmlHelper::WriteFields(XmlWriter& writer, const engine::TypeInfo& type, const void* obj) {
    // Const is dropped only to suit the field accessors; nothing here assigns to the object.
    void* self = const_cast<void*>(obj);
    for (const engine::FieldInfo* f : type.AllFields()) {
        using engine::FieldKind;
        // Stays empty for lists, whose items are written after the start element is open.
        std::string text;
        switch (f->kind) {
            case FieldKind::Bool:
                text = XmlConvert::ToString(f->Ref<bool>(self));
                break;
            case FieldKind::Int8:
            case FieldKind::UInt8:
            case FieldKind::Int16:
            case FieldKind::UInt16:
            case FieldKind::Int32:
            case FieldKind::UInt32:
            case FieldKind::Int64:
                text = f->Get(self).AsString();
                break;
            case FieldKind::Float:
                text = XmlConvert::ToString(f->Ref<float>(self));
                break;
            case FieldKind::Double:
                text = XmlConvert::ToString(f->Ref<double>(self));
                break;
            case FieldKind::String:
                text = f->Ref<std::string>(self);
                break;
            case FieldKind::Enum: {
                const long long v = f->Get(self).AsInt();
                text = std::to_string(v);
                // A value without a named entry keeps its decimal text. The loop does not stop at
                // a match, so when two names share a value the last one is written.
                if (f->enumEntries)
                    for (const auto& e : *f->enumEntries)
                        if (e.value == v) text = e.name;
                break;
            }
            case FieldKind::IntList:
            case FieldKind::FloatList:
            case FieldKind::StringList:
                break;
            case FieldKind::Other:
                // Leaves this round of the loop before the start element, so nothing at all is
                // written for the field.
                continue;  // no XML form
        }
        writer.WriteStartElement(f->name);
        if (f->kind == FieldKind::IntList)
            WriteList(writer, f->Ref<std::vector<int>>(self), ItemName(f->kind),
                      [](int v) { return std::to_string(v); });
        else if (f->kind == FieldKind::FloatList)
            WriteList(writer, f->Ref<std::vector<float>>(self), ItemName(f->kind),
                      [](float v) { return XmlConvert::ToString(v); });
        else if (f->kind == FieldKind::StringList)
            WriteList(writer, f->Ref<std::vector<std::string>>(self), ItemName(f->kind),
                      [](const std::string& v) { return v; });
        else if (!text.empty())
            writer.WriteString(text);
        // Empty strings and lists still get their element. ReadFields then overwrites the field
        // with an empty value, where a missing element would leave the default in place.
        writer.WriteEndElement();
    }
}

// Fields without an element keep what obj already holds, and a repeated element overwrites the
// earlier one. When a bad text throws, the fields read before it stay changed.
void XmlHelper::ReadFields(const pugi::xml_node& root, const engine::TypeInfo& type, void* obj) {
    using engine::FieldKind;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        const engine::FieldInfo* f = type.FindField(child.name());
        if (!f) continue;  // unknown elements are ignored
        const std::string text = child.text().get();
        const auto bad = [&] {
            return std::invalid_argument("There is an error in XML document: <" +
                                         std::string(child.name()) + ">");
        };
        switch (f->kind) {
            case FieldKind::Bool: {
                const auto v = XmlConvert::ToBoolean(text);
                if (!v) throw bad();
                f->Ref<bool>(obj) = *v;
                break;
            }
            case FieldKind::Int8:
            case FieldKind::UInt8:
            case FieldKind::Int16:
            case FieldKind::UInt16:
            case FieldKind::Int32:
            case FieldKind::UInt32:
            case FieldKind::Int64: {
                // Int32 is range-checked by ParseInt32. The other widths hand the 64-bit number to
                // Set, whose out_of_range becomes the same document error.
                const auto v =
                    f->kind == FieldKind::Int32 ? ParseInt32(text) : XmlConvert::ToInt64(text);
                if (!v) throw bad();
                try {
                    f->Set(obj, engine::Value(static_cast<std::int64_t>(*v)));
                } catch (const std::out_of_range&) {
                    throw bad();
                }
                break;
            }
            case FieldKind::Float: {
                const auto v = XmlConvert::ToSingle(text);
                if (!v) throw bad();
                f->Ref<float>(obj) = *v;
                break;
            }
            case FieldKind::Double: {
                const auto v = XmlConvert::ToDouble(text);
                if (!v) throw bad();
                f->Ref<double>(obj) = *v;
                break;
            }
            case FieldKind::String:
                // Taken untrimmed, unlike the enum text below, since spaces may belong to the
                // string.
                f->Ref<std::string>(obj) = text;
                break;
            case FieldKind::Enum:
                try {
                    f->Set(obj, engine::Value(std::string(engine::Text::Trim(text))));
                } catch (const std::exception&) {
                    throw bad();
                }
                break;
            case FieldKind::IntList:
                f->Ref<std::vector<int>>(obj) = ReadList<int>(child, "int", ParseInt32);
                break;
            case FieldKind::FloatList:
                f->Ref<std::vector<float>>(obj) =
                    ReadList<float>(child, "float", XmlConvert::ToSingle);
                break;
            case FieldKind::StringList:
                f->Ref<std::vector<std::string>>(obj) = ReadList<std::string>(
                    child, "string", [](const char* s) { return std::optional<std::string>(s); });
                break;
            case FieldKind::Other:
                break;
        }
    }
}

// The returned node points into doc, so doc must outlive it. The text itself is copied by
// load_buffer and may go away.
pugi::xml_node XmlHelper::ParseRoot(pugi::xml_document& doc, std::string_view xml) {
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result)
        throw XmlError(std::string("There is an error in XML document: ") + result.description());
    return doc.document_element();
}

void XmlHelper::CheckRoot(const pugi::xml_node& node, const std::string& rootName) {
    // The type test also catches a null node, which has an empty name.
    if (node.type() != pugi::node_element || rootName != node.name())
        throw XmlError("<" + std::string(node.name()) + "> was not expected; <" + rootName +
                       "> was");
}

void XmlHelper::XmlWriteAttribute(XmlWriter& writer, std::string_view attributeName, float value) {
    // Widening is exact, so reading the longer text back with ToSingle gives the same float.
    writer.WriteAttributeString(attributeName, XmlConvert::ToString(static_cast<double>(value)));
}

// Vectors become an element without text, one attribute per component: (1, 2) is written as x="1"
// y="2".
void XmlHelper::XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  engine::Vector2 v) {
    writer.WriteStartElement(elementName);
    XmlWriteAttribute(writer, "x", v.x);
    XmlWriteAttribute(writer, "y", v.y);
    writer.WriteEndElement();
}

void XmlHelper::XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Vector3& v) {
    writer.WriteStartElement(elementName);
    XmlWriteAttribute(writer, "x", v.x);
    XmlWriteAttribute(writer, "y", v.y);
    XmlWriteAttribute(writer, "z", v.z);
    writer.WriteEndElement();
}

void XmlHelper::XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Vector4& v) {
    writer.WriteStartElement(elementName);
    XmlWriteAttribute(writer, "x", v.x);
    XmlWriteAttribute(writer, "y", v.y);
    XmlWriteAttribute(writer, "z", v.z);
    XmlWriteAttribute(writer, "w", v.w);
    writer.WriteEndElement();
}

void XmlHelper::XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Quaternion& q) {
    // Shares the four-component form, in the x, y, z, w order that ToQuaternion reads by name.
    XmlSerializeValue(writer, elementName, engine::Vector4{q.x, q.y, q.z, q.w});
}

// Tells a missing attribute from an unreadable one in the message. An empty value counts as
// unreadable, while INF and NaN are accepted.
float XmlHelper::FloatAttribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) throw XmlError(std::string("Attribute '") + name + "' is missing");
    const auto v = XmlConvert::ToSingle(a.value());
    if (!v) throw XmlError(std::string("Attribute '") + name + "' is not a number: " + a.value());
    return *v;
}

engine::Vector3 XmlHelper::ToVector3(const pugi::xml_node& node) {
    // Braces evaluate left to right, so with x and z both missing the error names x.
    return {FloatAttribute(node, "x"), FloatAttribute(node, "y"), FloatAttribute(node, "z")};
}

engine::Quaternion XmlHelper::ToQuaternion(const pugi::xml_node& node) {
    return {FloatAttribute(node, "x"), FloatAttribute(node, "y"), FloatAttribute(node, "z"),
            FloatAttribute(node, "w")};
}

}  // namespace GFramework
