/*
 * Keeps one process-wide table of type descriptions, and through it reads fields, writes them and
 * calls methods on untyped pointers. Reflect() makes an entry with Add and its builder fills it
 * in; member lookups then start at a type and follow the base links upwards, so the nearest
 * declaration wins. A base must be registered before its derived types, because Base() stores
 * whatever the table holds at that moment, null included. A void pointer must point to exactly the
 * type that declares the member, which is why Invoke casts the object to the declaring type first.
 */
#include "engine/core/Reflection.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    // Entries are never erased, so a TypeInfo address stays good as long as the registry lives;
    // base links depend on that.
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

template <typename I>
Value ReadInteger(const void* p) {
    I v;
    // Enum fields arrive here as their underlying integer, and memcpy reads them without breaking
    // the aliasing rules.
    std::memcpy(&v, p, sizeof v);
    return Value(static_cast<std::int64_t>(v));
}

template <typename I>
void WriteInteger(void* p, std::int64_t v, const std::string& field) {
    // Checked before anything is written, so a refused number leaves the field untouched: 300 for
    // a UInt8 exceeds 255 and throws, as does -1, which stays negative in the 64-bit comparison.
    if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
        throw std::out_of_range(fmt::format("{} does not fit field {}", v, field));
    const I narrow = static_cast<I>(v);
    std::memcpy(p, &narrow, sizeof narrow);
}

Value GetInteger(FieldKind kind, const void* p) {
    switch (kind) {
        case FieldKind::Int8:
            return ReadInteger<std::int8_t>(p);
        case FieldKind::UInt8:
            return ReadInteger<std::uint8_t>(p);
        case FieldKind::Int16:
            return ReadInteger<std::int16_t>(p);
        case FieldKind::UInt16:
            return ReadInteger<std::uint16_t>(p);
        case FieldKind::Int32:
            return ReadInteger<std::int32_t>(p);
        case FieldKind::UInt32:
            return ReadInteger<std::uint32_t>(p);
        case FieldKind::Int64:
            return ReadInteger<std::int64_t>(p);
        // Reached by an enum stored as a character type, whose enumStorage is Other; the matching
        // write throws.
        default:
            return Value();
    }
}

void SetInteger(FieldKind kind, void* p, std::int64_t v, const std::string& field) {
    switch (kind) {
        case FieldKind::Int8:
            return WriteInteger<std::int8_t>(p, v, field);
        case FieldKind::UInt8:
            return WriteInteger<std::uint8_t>(p, v, field);
        case FieldKind::Int16:
            return WriteInteger<std::int16_t>(p, v, field);
        case FieldKind::UInt16:
            return WriteInteger<std::uint16_t>(p, v, field);
        case FieldKind::Int32:
            return WriteInteger<std::int32_t>(p, v, field);
        case FieldKind::UInt32:
            return WriteInteger<std::uint32_t>(p, v, field);
        case FieldKind::Int64:
            return WriteInteger<std::int64_t>(p, v, field);
        default:
            throw std::invalid_argument("field " + field + " is not a number");
    }
}

}  // namespace

// Enum answers false although it is stored as an integer: Get and Set handle it apart, through
// enumStorage.
bool IsIntegerKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int8:
        case FieldKind::UInt8:
        case FieldKind::Int16:
        case FieldKind::UInt16:
        case FieldKind::Int32:
        case FieldKind::UInt32:
        case FieldKind::Int64:
            return true;
        default:
            return false;
    }
}

Value FieldInfo::Get(const void* self) const {
    // The address function takes only a mutable pointer; nothing is written through it here.
    void* p = address(const_cast<void*>(self));
    if (IsIntegerKind(kind)) return GetInteger(kind, p);
    switch (kind) {
        case FieldKind::Bool:
            return Value(*static_cast<bool*>(p));
        case FieldKind::Float:
            return Value(static_cast<double>(*static_cast<float*>(p)));
        case FieldKind::Double:
            return Value(*static_cast<double*>(p));
        case FieldKind::String:
            return Value(*static_cast<std::string*>(p));
        case FieldKind::Enum:
            return GetInteger(enumStorage, p);
        // Lists and Other kinds have no Value form here; Ref<F>() reaches them directly.
        default:
            return Value();
    }
}

void FieldInfo::Set(void* self, const Value& value) const {
    void* p = address(self);
    if (IsIntegerKind(kind)) return SetInteger(kind, p, value.AsInt(), name);
    switch (kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(p) = value.AsBool();
            break;
        case FieldKind::Float:
            *static_cast<float*>(p) = static_cast<float>(value.AsDouble());
            break;
        case FieldKind::Double:
            *static_cast<double*>(p) = value.AsDouble();
            break;
        case FieldKind::String:
            *static_cast<std::string*>(p) = value.AsString();
            break;
        case FieldKind::Enum: {
            std::int64_t v = 0;
            // With an entry Blue = 2, the string "Blue" stores 2. The loop runs to the end, so the
            // last of several entries with the same name wins.
            if (value.IsString() && enumEntries) {
                bool found = false;
                for (const auto& e : *enumEntries) {
                    if (e.name == value.AsString()) {
                        v = e.value;
                        found = true;
                    }
                }
                // Text that names no entry is left to AsInt to convert or refuse.
                if (!found) v = value.AsInt();
            } else {
                v = value.AsInt();
            }
            // The number is checked against the storage width only, not against the enum's
            // entries.
            SetInteger(enumStorage, p, v, name);
            break;
        }
        default:
            throw std::invalid_argument("field " + name + " cannot be set from a value");
    }
}

Value PropertyInfo::Get(const void* self, const ValueList& index) const {
    return get(self, index);
}

void PropertyInfo::Set(void* self, const Value& value, const ValueList& index) const {
    // Calling an empty std::function would throw bad_function_call, which does not name the
    // property.
    if (!set) throw std::invalid_argument("property " + name + " cannot be set");
    set(self, value, index);
}

// The result points into the type's own vector, so registering further properties on that type can
// invalidate it.
const PropertyInfo* TypeInfo::FindProperty(std::string_view property) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& p : t->properties)
            if (p.name == property) return &p;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

// A different arity does not stop the search: if the derived type has Reset with one parameter and
// its base has Reset with none, asking for arity 0 answers the base.
const TypeInfo* TypeInfo::DeclaringType(std::string_view method, int arity) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method && (arity < 0 || m.arity == arity)) return t;
    return nullptr;
}

// Must walk and match just as DeclaringType does, since Invoke relies on both choosing the same
// method.
const MethodInfo* TypeInfo::FindMethod(std::string_view method, int arity) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method && (arity < 0 || m.arity == arity)) return &m;
    return nullptr;
}

// A name registered in both a base and a derived type appears twice here, while FindField answers
// only the derived one.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (const auto& f : fields)
        out.push_back(&f);
    return out;
}

// Comparing addresses is enough because a type has a single entry. A type counts as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeInfo& Reflection::Add(std::type_index type, std::string name, std::string fullName) {
    auto& slot = TheRegistry().byType[type];
    if (!slot) slot = std::make_unique<TypeInfo>();
    // Registering twice (a second Register call) starts the entry afresh.
    *slot = TypeInfo{};
    slot->type = type;
    slot->name = std::move(name);
    slot->fullName = std::move(fullName);
    return *slot;
}

const TypeInfo* Reflection::Find(std::type_index type) {
    auto& map = TheRegistry().byType;
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.get();
}

// When two types share a short name, the first in type_index order wins, and that order is up to
// the implementation.
const TypeInfo* Reflection::FindByName(std::string_view name) {
    for (const auto& [type, info] : TheRegistry().byType)
        if (info->name == name || info->fullName == name) return info.get();
    return nullptr;
}

const TypeInfo* Reflection::OfObject(const Object& obj) {
    if (const TypeInfo* exact = Find(typeid(obj))) return exact;
    // Nearest registered base: the most derived registered type the object casts to.
    const TypeInfo* best = nullptr;
    for (const auto& [type, info] : TheRegistry().byType) {
        if (!info->fromObject || !info->fromObject(const_cast<Object*>(&obj))) continue;
        // Map order does not matter along linked bases: for an unregistered C derived from B
        // derived from A, B replaces A if A came first, and A cannot replace B. Between matches
        // with no base link, the first one stays.
        if (!best || info->IsA(*best)) best = info.get();
    }
    return best;
}

std::vector<const TypeInfo*> Reflection::All() {
    std::vector<const TypeInfo*> out;
    for (const auto& [type, info] : TheRegistry().byType)
        out.push_back(info.get());
    return out;
}

void* Reflection::Upcast(const TypeInfo& from, const TypeInfo& to, void* p) {
    for (const TypeInfo* t = &from; t && p; t = t->base) {
        if (t == &to) return p;
        if (!t->base || !t->toBase) return nullptr;
        // Converted one link at a time because a base subobject may lie at another offset than the
        // derived object.
        p = t->toBase(p);
    }
    return nullptr;
}

bool Reflection::Invoke(Object& obj, std::string_view method, const ValueList& args,
                        Value* result) {
    const TypeInfo* info = OfObject(obj);
    if (!info) return false;
    // Overloads are told apart by argument count alone, not by argument types.
    const TypeInfo* declaring = info->DeclaringType(method, static_cast<int>(args.size()));
    if (!declaring) return false;
    const MethodInfo* m = declaring->FindMethod(method, static_cast<int>(args.size()));
    // The stored callable casts self straight back from void*, so it needs a pointer to the
    // declaring type, not to the object's most derived class.
    void* self = declaring->fromObject(&obj);
    if (!self && !m->isStatic) return false;
    // Exceptions from argument conversion or from the method pass through and leave result unset;
    // a void method gives a default Value.
    Value r = m->invoke(self, args);
    if (result) *result = std::move(r);
    return true;
}

}  // namespace engine
