/*
 * Gives each object an id and a shared anchor, and clears the anchor's flag on destruction, so
 * whoever still holds the anchor sees that the object is gone. Type names come from RTTI,
 * demangled and shortened. The destroy calls ignore null and pass the object to the current World.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/World.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object() : anchor_(std::make_shared<ObjectAnchor>()), id_(nextId++) {}

Object::~Object() {
    anchor_->alive = false;
}

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    // The demangled text is malloc'd, so it is copied and then released with free.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop namespaces outside template arguments.
    std::string out;
    // Counts open angle brackets: "a::Foo<b::Bar>" is cut only at the first "::", giving
    // "Foo<b::Bar>".
    int depth = 0;
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            segmentStart = i + 2;
            ++i;
        }
    }
    out = full.substr(segmentStart);
    return out;
}

std::string Object::TypeName() const {
    return ShortTypeName(typeid(*this).name());
}

void Object::Destroy(Object* obj, float delay) {
    if (obj) World::Current().Destroy(*obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj) World::Current().DestroyImmediate(*obj);
}

}  // namespace engine
