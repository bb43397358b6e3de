/*
 * Builds the whole dump in one string. Write makes a fresh dumper and starts WriteObject at level
 * 0, which adds text through Line and calls itself for nested objects whose type reflection can
 * find. The text and the set of visited addresses live for that one call, so nothing carries over
 * between dumps.
 */
#include "framework/ObjectDumper.h"

#include "framework/XmlHelper.h"

namespace GFramework {

namespace {
template <typename E, typename F>
std::string ListText(const std::vector<E>& items, F&& text) {
    std::string out = "[";
    // The separator goes before each item but the first, so 1 and 2 give [1, 2] and an empty list
    // gives [].
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + text(items[i]);
    return out + "]";
}
}  // namespace

std::string ObjectDumper::Write(const void* obj, const engine::TypeInfo& type, int depth) {
    ObjectDumper dumper(depth);
    dumper.WriteObject(obj, type, 0);
    return dumper.out_;
}

void ObjectDumper::Line(int level, const std::string& text) {
    out_ += std::string(static_cast<std::size_t>(level) * 2, ' ') + text + "\n";
}

void ObjectDumper::WriteObject(const void* obj, const engine::TypeInfo& type, int level) {
    // The address is recorded before any field is read and stays recorded, so a path back to this
    // object stops here.
    if (!visited_.insert(obj).second) {
        Line(level, type.name + " <seen>");
        return;
    }
    Line(level, type.name);
    // The name is already written, so an object at the limit shows without fields. With depth 5,
    // objects at levels 0, 2 and 4 list their fields and one at level 6 does not.
    if (level >= depth_) return;
    void* self = const_cast<void*>(obj);
    for (const engine::FieldInfo* f : type.AllFields()) {
        using engine::FieldKind;
        switch (f->kind) {
            case FieldKind::Float:
                Line(level + 1, f->name + ": " + XmlConvert::ToString(f->Ref<float>(self)));
                break;
            case FieldKind::Double:
                Line(level + 1, f->name + ": " + XmlConvert::ToString(f->Ref<double>(self)));
                break;
            case FieldKind::IntList:
                Line(level + 1, f->name + ": " +
                                    ListText(f->Ref<std::vector<int>>(self),
                                             [](int v) { return std::to_string(v); }));
                break;
            case FieldKind::FloatList:
                Line(level + 1, f->name + ": " +
                                    ListText(f->Ref<std::vector<float>>(self),
                                             [](float v) { return XmlConvert::ToString(v); }));
                break;
            case FieldKind::StringList:
                Line(level + 1, f->name + ": " +
                                    ListText(f->Ref<std::vector<std::string>>(self),
                                             [](const std::string& v) { return "\"" + v + "\""; }));
                break;
            case FieldKind::String:
                Line(level + 1, f->name + ": \"" + f->Ref<std::string>(self) + "\"");
                break;
            case FieldKind::Other:
                if (const engine::TypeInfo* nested = engine::Reflection::Find(f->type)) {
                    Line(level + 1, f->name + ":");
                    // Two levels down, because the field's own label already takes level + 1.
                    WriteObject(f->address(self), *nested, level + 2);
                } else {
                    Line(level + 1, f->name + ": { }");
                }
                break;
            default:
                Line(level + 1, f->name + ": " + f->Get(self).AsString());
                break;
        }
    }
}

}  // namespace GFramework
