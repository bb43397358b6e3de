#pragma once
// Forward-only writer and reader cursors over a pugixml document, for the XML helpers.
#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace GFramework {

// A malformed document or a reader that is not where a read expects it.
class XmlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes below the current element: elements open inside it, attributes go on it.
class XmlWriter {
  public:
    explicit XmlWriter(pugi::xml_node parent) : node_(parent) {}
    void WriteStartElement(std::string_view name);
    void WriteEndElement();
    void WriteAttributeString(std::string_view name, std::string_view value);
    void WriteString(std::string_view text);
    pugi::xml_node current() const { return node_; }

  private:
    pugi::xml_node node_;
};

// Reads a node at a time. It stands on a node (an element or text), or at the end of the
// current element's content; it can step onto one of the element's attributes and back.
class XmlReader {
  public:
    // On `node`, usually a document's root element.
    explicit XmlReader(pugi::xml_node node) : node_(node), parent_(node.parent()) {}

    bool IsStartElement() const { return node_.type() == pugi::node_element; }
    bool IsStartElement(std::string_view name) const;
    const char* LocalName() const { return node_.name(); }
    // Throws XmlError unless the reader stands on an element with that name; moves inside it.
    void ReadStartElement(std::string_view name);
    // The text at the reader (all consecutive text nodes), moving past it.
    std::string ReadContentAsString();
    // Throws XmlError unless the current element's content is all read; moves past its end.
    void ReadEndElement();
    // Moves past the current node, whatever it is.
    void Skip();

    bool MoveToAttribute(std::string_view name);
    void MoveToElement() { attribute_ = pugi::xml_attribute(); }
    bool OnAttribute() const { return static_cast<bool>(attribute_); }
    // The attribute's value while on one.
    std::string Value() const { return attribute_ ? attribute_.value() : ""; }

    pugi::xml_node node() const { return node_; }

  private:
    pugi::xml_node node_;  // null: at the end of parent_'s content
    pugi::xml_node parent_;
    pugi::xml_attribute attribute_;
};

}  // namespace GFramework
