#pragma once
// An indented text dump of a reflected object: its fields, lists and nested reflected objects,
// recursively to a depth, each object once (a repeat reads "<seen>", so cycles end).
#include <set>
#include <string>

#include "engine/core/Reflection.h"

namespace GFramework {

class ObjectDumper {
  public:
    static std::string Write(const void* obj, const engine::TypeInfo& type, int depth = 5);
    template <typename T>
    static std::string Write(const T& obj, int depth = 5) {
        const engine::TypeInfo* type = engine::Reflection::Of<T>();
        return type ? Write(&obj, *type, depth)
                    : engine::ShortTypeName(typeid(T).name()) + " { }\n";
    }

  private:
    ObjectDumper(int depth) : depth_(depth) {}
    void WriteObject(const void* obj, const engine::TypeInfo& type, int level);
    void Line(int level, const std::string& text);

    int depth_;
    std::string out_;
    std::set<const void*> visited_;
};

}  // namespace GFramework
