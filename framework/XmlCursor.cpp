/*
 * Moves a writer and a reader cursor through a pugixml tree. The writer's node is the element now
 * open, so starting one descends and ending one climbs. The reader keeps its node and that node's
 * parent, because at the end of the content the node is null and only the parent knows where to go
 * on.
 */
#include "framework/XmlCursor.h"

namespace GFramework {

namespace {
bool IsText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}
}  // namespace

void XmlWriter::WriteStartElement(std::string_view name) {
    node_ = node_.append_child(std::string(name).c_str());
}

void XmlWriter::WriteEndElement() {
    if (!node_.parent()) throw XmlError("WriteEndElement with no open element");
    node_ = node_.parent();
}

void XmlWriter::WriteAttributeString(std::string_view name, std::string_view value) {
    node_.append_attribute(std::string(name).c_str()).set_value(std::string(value).c_str());
}

void XmlWriter::WriteString(std::string_view text) {
    node_.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

bool XmlReader::IsStartElement(std::string_view name) const {
    return IsStartElement() && node_.name() == name;
}

void XmlReader::ReadStartElement(std::string_view name) {
    MoveToElement();
    if (!IsStartElement(name))
        throw XmlError("Element '" + std::string(name) + "' was not found at '" + node_.name() +
                       "'");
    // The parent must be saved before descending: an empty element leaves the node null, which is
    // just what ReadEndElement expects.
    parent_ = node_;
    node_ = node_.first_child();
}

std::string XmlReader::ReadContentAsString() {
    MoveToElement();
    std::string text;
    // Plain text and CDATA side by side are joined; an element ends the run.
    while (node_ && IsText(node_)) {
        text += node_.value();
        node_ = node_.next_sibling();
    }
    return text;
}

void XmlReader::ReadEndElement() {
    MoveToElement();
    if (node_)
        throw XmlError(std::string("End of '") + parent_.name() + "' expected at '" + node_.name() +
                       "'");
    if (!parent_) throw XmlError("ReadEndElement with no open element");
    // The sibling is taken first, while parent_ still names the element being closed.
    node_ = parent_.next_sibling();
    parent_ = parent_.parent();
}

void XmlReader::Skip() {
    MoveToElement();
    if (node_) node_ = node_.next_sibling();
}

bool XmlReader::MoveToAttribute(std::string_view name) {
    if (!IsStartElement()) return false;
    const pugi::xml_attribute a = node_.attribute(std::string(name).c_str());
    if (!a) return false;
    attribute_ = a;
    return true;
}

}  // namespace GFramework
