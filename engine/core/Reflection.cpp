#include "engine/core/Reflection.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Registry {
    std::map<std::type_index, std::unique_ptr<TypeInfo>> byType;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

template <typename E>
Value EnumGet(const void* p, std::size_t size) {
    switch (size) {
        case 1:
            return Value(static_cast<std::int64_t>(*static_cast<const std::int8_t*>(p)));
        case 2:
            return Value(static_cast<std::int64_t>(*static_cast<const std::int16_t*>(p)));
        case 4:
            return Value(static_cast<std::int64_t>(*static_cast<const std::int32_t*>(p)));
        default:
            return Value(*static_cast<const std::int64_t*>(p));
    }
}

void EnumSet(void* p, std::size_t size, std::int64_t v) {
    switch (size) {
        case 1:
            *static_cast<std::int8_t*>(p) = static_cast<std::int8_t>(v);
            break;
        case 2:
            *static_cast<std::int16_t*>(p) = static_cast<std::int16_t>(v);
            break;
        case 4:
            *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(v);
            break;
        default:
            *static_cast<std::int64_t*>(p) = v;
            break;
    }
}

}  // namespace

Value FieldInfo::Get(const void* self) const {
    void* p = address(const_cast<void*>(self));
    switch (kind) {
        case FieldKind::Bool:
            return Value(*static_cast<bool*>(p));
        case FieldKind::Int32:
            return Value(static_cast<std::int64_t>(*static_cast<std::int32_t*>(p)));
        case FieldKind::Int64:
            return Value(*static_cast<std::int64_t*>(p));
        case FieldKind::Float:
            return Value(static_cast<double>(*static_cast<float*>(p)));
        case FieldKind::Double:
            return Value(*static_cast<double*>(p));
        case FieldKind::String:
            return Value(*static_cast<std::string*>(p));
        case FieldKind::Enum:
            return EnumGet<int>(p, enumSize);
        default:
            return Value();
    }
}

void FieldInfo::Set(void* self, const Value& value) const {
    void* p = address(self);
    switch (kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(p) = value.AsBool();
            break;
        case FieldKind::Int32:
            *static_cast<std::int32_t*>(p) = static_cast<std::int32_t>(value.AsInt());
            break;
        case FieldKind::Int64:
            *static_cast<std::int64_t*>(p) = value.AsInt();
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
            if (value.IsString() && enumEntries) {
                bool found = false;
                for (const auto& e : *enumEntries) {
                    if (e.name == value.AsString()) {
                        v = e.value;
                        found = true;
                    }
                }
                if (!found) v = value.AsInt();
            } else {
                v = value.AsInt();
            }
            EnumSet(p, enumSize, v);
            break;
        }
        default:
            throw std::invalid_argument("field " + name + " cannot be set from a value");
    }
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const TypeInfo* TypeInfo::DeclaringType(std::string_view method, int arity) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method && (arity < 0 || m.arity == arity)) return t;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, int arity) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method && (arity < 0 || m.arity == arity)) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (const auto& f : fields)
        out.push_back(&f);
    return out;
}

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
        p = t->toBase(p);
    }
    return nullptr;
}

bool Reflection::Invoke(Object& obj, std::string_view method, const ValueList& args,
                        Value* result) {
    const TypeInfo* info = OfObject(obj);
    if (!info) return false;
    const TypeInfo* declaring = info->DeclaringType(method, static_cast<int>(args.size()));
    if (!declaring) return false;
    const MethodInfo* m = declaring->FindMethod(method, static_cast<int>(args.size()));
    void* self = declaring->fromObject(&obj);
    if (!self && !m->isStatic) return false;
    Value r = m->invoke(self, args);
    if (result) *result = std::move(r);
    return true;
}

}  // namespace engine
