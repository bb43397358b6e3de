#pragma once
// Typed XML on pugixml: whole objects through the reflection registry (a root element named
// after the type, one child element per registered field), single values in named elements,
// attributes, and the x/y/z/w attribute form of vectors and rotations.
//
// A type names its root element with `static constexpr const char* XmlRootName = "...";`;
// otherwise the root is its registered short name.
#include <pugixml.hpp>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "framework/XmlCursor.h"

namespace GFramework {

template <typename T>
concept HasXmlRootName = requires {
    { T::XmlRootName } -> std::convertible_to<std::string_view>;
};

// XML schema texts of plain values: true/false, decimal integers, the shortest round-trip form
// of floats and doubles with INF, -INF and NaN.
class XmlConvert {
  public:
    XmlConvert() = delete;
    static std::string ToString(bool v) { return v ? "true" : "false"; }
    static std::string ToString(int v) { return std::to_string(v); }
    static std::string ToString(long long v) { return std::to_string(v); }
    static std::string ToString(long v) { return std::to_string(v); }
    static std::string ToString(float v);
    static std::string ToString(double v);
    static std::string ToString(const std::string& v) { return v; }
    static std::string ToString(const char* v) { return v; }

    static std::optional<bool> ToBoolean(std::string_view s);
    static std::optional<long long> ToInt64(std::string_view s);
    static std::optional<float> ToSingle(std::string_view s);
    static std::optional<double> ToDouble(std::string_view s);

    template <typename T>
    static std::string Text(const T& v);
    template <typename T>
    static std::optional<T> Parse(std::string_view s);
};

template <typename T>
class XmlSerializer;

class XmlHelper {
  public:
    XmlHelper() = delete;

    template <typename T>
    static std::string RootNameOf();

    // Whole objects. Every error of the document or the cursor passes to the caller (XmlError,
    // std::invalid_argument for an unregistered type or a bad field text).
    template <typename T>
    static void XmlSerialize(XmlWriter& writer, const T& obj);
    template <typename T>
    static void XmlSerializeElement(XmlWriter& writer, std::string_view elementName, const T& obj);
    template <typename T>
    static T XmlDeserialize(std::string_view xml);
    template <typename T>
    static T XmlDeserialize(XmlReader& reader);
    template <typename T>
    static T XmlDeserializeElement(XmlReader& reader, std::string_view elementName);
    // The inner text wrapped in T's root element, then read as T.
    template <typename T>
    static T XmlDeserializeInner(std::string_view innerXml);
    // The same, read by the given serialiser.
    template <typename T>
    static T XmlDeserializeInner(std::string_view innerXml, const XmlSerializer<T>& serializer);

    template <typename T>
    static void XmlSerializeValue(XmlWriter& writer, std::string_view elementName, const T& value);
    static void XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  engine::Vector2 v);
    static void XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Vector3& v);
    static void XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Vector4& v);
    static void XmlSerializeValue(XmlWriter& writer, std::string_view elementName,
                                  const engine::Quaternion& q);
    template <typename T>
    static void XmlWriteAttribute(XmlWriter& writer, std::string_view attributeName,
                                  const T& value);
    // Floats are widened to double first: 0.1f is written 0.10000000149011612.
    static void XmlWriteAttribute(XmlWriter& writer, std::string_view attributeName, float value);

    // Any failure on the way answers the default.
    template <typename T>
    static T XmlDeserializeValue(XmlReader& reader, std::string_view elementName,
                                 const T& fallback);
    // A missing or unreadable attribute answers the default; the reader is left on the element.
    template <typename T>
    static T XmlReadAttribute(XmlReader& reader, std::string_view attributeName, const T& fallback);

    // Throw XmlError for a missing attribute or one that is not an XML number.
    static engine::Vector3 ToVector3(const pugi::xml_node& node);
    static engine::Quaternion ToQuaternion(const pugi::xml_node& node);

  private:
    static const engine::TypeInfo& TypeOf(const std::type_info& type);
    static void WriteFields(XmlWriter& writer, const engine::TypeInfo& type, const void* obj);
    static void ReadFields(const pugi::xml_node& root, const engine::TypeInfo& type, void* obj);
    static pugi::xml_node ParseRoot(pugi::xml_document& doc, std::string_view xml);
    static void CheckRoot(const pugi::xml_node& node, const std::string& rootName);
    static float FloatAttribute(const pugi::xml_node& node, const char* name);
};

template <typename T>
std::string XmlConvert::Text(const T& v) {
    if constexpr (std::is_enum_v<T>) {
        if constexpr (engine::NamedEnum<T>)
            return engine::EnumName(v);
        else
            return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        return ToString(v);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else {
        return ToString(v);
    }
}

template <typename T>
std::optional<T> XmlConvert::Parse(std::string_view s) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBoolean(s);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (engine::NamedEnum<T>)
            return engine::EnumTryParse<T>(s);
        else if (const auto v = ToInt64(s))
            return static_cast<T>(*v);
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        const auto v = ToInt64(s);
        if (!v || !std::in_range<T>(*v)) return std::nullopt;
        return static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, float>) {
        return ToSingle(s);
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble(s);
    } else {
        static_assert(std::is_same_v<T, std::string>, "no XML text form for this type");
        return std::string(s);
    }
}

// The XML serialiser for T: whole objects through the reflection registry, rooted at T's
// root element.
template <typename T>
class XmlSerializer {
  public:
    void Serialize(XmlWriter& writer, const T& obj) const { XmlHelper::XmlSerialize(writer, obj); }
    T Deserialize(std::string_view xml) const { return XmlHelper::XmlDeserialize<T>(xml); }
    T Deserialize(XmlReader& reader) const { return XmlHelper::XmlDeserialize<T>(reader); }
};

template <typename T>
std::string XmlHelper::RootNameOf() {
    if constexpr (HasXmlRootName<T>) {
        return std::string(T::XmlRootName);
    } else {
        if (const engine::TypeInfo* info = engine::Reflection::Of<T>()) return info->name;
        return engine::ShortTypeName(typeid(T).name());
    }
}

template <typename T>
void XmlHelper::XmlSerialize(XmlWriter& writer, const T& obj) {
    writer.WriteStartElement(RootNameOf<T>());
    WriteFields(writer, TypeOf(typeid(T)), &obj);
    writer.WriteEndElement();
}

template <typename T>
void XmlHelper::XmlSerializeElement(XmlWriter& writer, std::string_view elementName, const T& obj) {
    writer.WriteStartElement(elementName);
    XmlSerialize(writer, obj);
    writer.WriteEndElement();
}

template <typename T>
T XmlHelper::XmlDeserialize(std::string_view xml) {
    pugi::xml_document doc;
    XmlReader reader(ParseRoot(doc, xml));
    return XmlDeserialize<T>(reader);
}

template <typename T>
T XmlHelper::XmlDeserialize(XmlReader& reader) {
    reader.MoveToElement();
    const pugi::xml_node root = reader.node();
    CheckRoot(root, RootNameOf<T>());
    T obj{};
    ReadFields(root, TypeOf(typeid(T)), &obj);
    reader.Skip();
    return obj;
}

template <typename T>
T XmlHelper::XmlDeserializeElement(XmlReader& reader, std::string_view elementName) {
    reader.ReadStartElement(elementName);
    T obj = XmlDeserialize<T>(reader);
    reader.ReadEndElement();
    return obj;
}

template <typename T>
T XmlHelper::XmlDeserializeInner(std::string_view innerXml) {
    return XmlDeserializeInner<T>(innerXml, XmlSerializer<T>());
}

template <typename T>
T XmlHelper::XmlDeserializeInner(std::string_view innerXml, const XmlSerializer<T>& serializer) {
    const std::string root = RootNameOf<T>();
    return serializer.Deserialize("<" + root + ">" + std::string(innerXml) + "</" + root + ">");
}

template <typename T>
void XmlHelper::XmlSerializeValue(XmlWriter& writer, std::string_view elementName, const T& value) {
    writer.WriteStartElement(elementName);
    writer.WriteString(XmlConvert::Text(value));
    writer.WriteEndElement();
}

template <typename T>
void XmlHelper::XmlWriteAttribute(XmlWriter& writer, std::string_view attributeName,
                                  const T& value) {
    writer.WriteAttributeString(attributeName, XmlConvert::Text(value));
}

template <typename T>
T XmlHelper::XmlDeserializeValue(XmlReader& reader, std::string_view elementName,
                                 const T& fallback) {
    const XmlReader saved = reader;
    try {
        reader.ReadStartElement(elementName);
        const auto value = XmlConvert::Parse<T>(reader.ReadContentAsString());
        if (!value) throw XmlError("unreadable content");
        reader.ReadEndElement();
        return *value;
    } catch (const std::exception&) {
        reader = saved;  // left where it was, not half way into the element
        return fallback;
    }
}

template <typename T>
T XmlHelper::XmlReadAttribute(XmlReader& reader, std::string_view attributeName,
                              const T& fallback) {
    std::optional<T> value;
    if (reader.MoveToAttribute(attributeName)) value = XmlConvert::Parse<T>(reader.Value());
    reader.MoveToElement();
    return value ? *value : fallback;
}

}  // namespace GFramework
