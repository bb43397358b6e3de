#pragma once
// The one reflection registry: per type its short and full name, base type, fields,
// properties (getter and setter pairs) and methods callable by name. Declared next to each
// class with a Register function:
//
//   engine::Reflect<ScoreManager>("ScoreManager").Base<engine::Behaviour>()
//       .Field("score", &ScoreManager::score).Method("Reset", &ScoreManager::Reset)
//       .Property("Best", &ScoreManager::Best, &ScoreManager::SetBest);
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

// One kind per exact integer type, so a field is read and written at its own width.
enum class FieldKind {
    Bool,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    Float,
    Double,
    String,
    Enum,
    IntList,
    FloatList,
    StringList,
    Other
};

// Bool, Int8 ... Int64 (UInt8 .. UInt32 included).
bool IsIntegerKind(FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    std::type_index type = typeid(void);
    std::size_t size = 0;  // sizeof the field
    // The field's address inside an object of the declaring type.
    std::function<void*(void*)> address;
    const std::vector<EnumEntry>* enumEntries = nullptr;  // Enum fields
    FieldKind enumStorage = FieldKind::Other;             // Enum fields: the underlying kind

    // Scalar kinds (and enums, as their number) read and written as Values. Setting a number
    // the field cannot hold throws std::out_of_range and leaves the field as it was.
    Value Get(const void* self) const;
    void Set(void* self, const Value& value) const;
    template <typename F>
    F& Ref(void* self) const {
        return *static_cast<F*>(address(self));
    }
};

// A value read through a getter and written through an optional setter, with index values
// for an indexed one (the getter's parameters; the setter takes them before the value).
struct PropertyInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::type_index> indexParameters;
    // `self` points to the declaring type.
    std::function<Value(const void* self, const ValueList& index)> get;
    std::function<void(void* self, const Value& value, const ValueList& index)> set;

    bool CanWrite() const { return static_cast<bool>(set); }
    // Index values of the wrong number or kind, a value of the wrong kind or a read-only
    // property throw std::invalid_argument; a number the value type cannot hold,
    // std::out_of_range.
    Value Get(const void* self, const ValueList& index = {}) const;
    void Set(void* self, const Value& value, const ValueList& index = {}) const;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    bool isStatic = false;
    std::vector<std::type_index> parameters;
    // Per parameter: its name table when it is a named enum, else null.
    std::vector<const std::vector<EnumEntry>*> parameterEnums;
    // Optional, for help texts (console commands): parameter names, a one-line description
    // and a longer detail.
    std::vector<std::string> parameterNames;
    std::string description;
    std::string detail;
    // `self` is a pointer to the declaring type (ignored for static methods).
    std::function<Value(void* self, const ValueList& args)> invoke;
};

struct ConstructorInfo {
    std::vector<std::type_index> parameters;
    // Throws when the arguments do not fit the parameters.
    std::function<std::shared_ptr<void>(const ValueList& args)> create;
};

struct TypeInfo {
    std::string name;      // short name: "ScoreManager"
    std::string fullName;  // with namespace where the game has one
    std::type_index type = typeid(void);
    std::size_t size = 0;  // sizeof the type
    const TypeInfo* base = nullptr;
    // Turns a pointer to this type into a pointer to `base` (set with `base`).
    std::function<void*(void*)> toBase;
    std::vector<FieldInfo> fields;  // in declaration order
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    // Casts an engine object to this type, or nullptr (types that are not objects: always null).
    std::function<void*(Object*)> fromObject;
    std::function<std::shared_ptr<void>()> create;  // default-constructible types
    std::vector<ConstructorInfo> constructors;      // those registered with Constructor<P...>()

    // Searches this type, then its bases. arity -1 matches any.
    const FieldInfo* FindField(std::string_view field) const;
    const PropertyInfo* FindProperty(std::string_view property) const;
    const MethodInfo* FindMethod(std::string_view method, int arity = -1) const;
    // The type (this or a base) that declares the method.
    const TypeInfo* DeclaringType(std::string_view method, int arity = -1) const;
    // Fields of the bases first, then this type's own.
    std::vector<const FieldInfo*> AllFields() const;
    bool IsA(const TypeInfo& other) const;
};

class Reflection {
  public:
    static TypeInfo& Add(std::type_index type, std::string name, std::string fullName);
    static const TypeInfo* Find(std::type_index type);
    // By short or full name.
    static const TypeInfo* FindByName(std::string_view name);
    template <typename T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }
    // The registered type of an object's most derived class, or its nearest registered base.
    static const TypeInfo* OfObject(const Object& obj);
    static std::vector<const TypeInfo*> All();
    // `p` points to a `from`; answers it as a pointer to `to`, or null when `from` is neither
    // `to` nor derived from it through registered bases.
    static void* Upcast(const TypeInfo& from, const TypeInfo& to, void* p);

    // Calls a method by name on an object. Answers false when no such method exists.
    static bool Invoke(Object& obj, std::string_view method, const ValueList& args,
                       Value* result = nullptr);
};

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename>
inline constexpr bool kAlwaysFalse = false;

template <typename I>
inline constexpr bool kIsCharacter =
    std::is_same_v<I, char> || std::is_same_v<I, wchar_t> || std::is_same_v<I, char8_t> ||
    std::is_same_v<I, char16_t> || std::is_same_v<I, char32_t>;

// The exact fixed-width integer types. Characters are no number (kind Other: not read or
// written as a Value); other integer types (long long, unsigned 64-bit, which a Value cannot
// hold) are refused when the field is registered.
template <typename I>
constexpr FieldKind IntegerKindOf() {
    if constexpr (kIsCharacter<I>)
        return FieldKind::Other;
    else if constexpr (std::is_same_v<I, std::int8_t>)
        return FieldKind::Int8;
    else if constexpr (std::is_same_v<I, std::uint8_t>)
        return FieldKind::UInt8;
    else if constexpr (std::is_same_v<I, std::int16_t>)
        return FieldKind::Int16;
    else if constexpr (std::is_same_v<I, std::uint16_t>)
        return FieldKind::UInt16;
    else if constexpr (std::is_same_v<I, std::int32_t>)
        return FieldKind::Int32;
    else if constexpr (std::is_same_v<I, std::uint32_t>)
        return FieldKind::UInt32;
    else if constexpr (std::is_same_v<I, std::int64_t>)
        return FieldKind::Int64;
    else
        static_assert(kAlwaysFalse<I>,
                      "reflected integer fields are std::int8_t .. std::int64_t or std::uint8_t "
                      ".. std::uint32_t");
    return FieldKind::Other;
}

template <typename F>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<F, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<F>)
        return FieldKind::Enum;
    else if constexpr (std::is_integral_v<F>)
        return IntegerKindOf<F>();
    else if constexpr (std::is_same_v<F, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<F, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<F, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<F, std::vector<int>>)
        return FieldKind::IntList;
    else if constexpr (std::is_same_v<F, std::vector<float>>)
        return FieldKind::FloatList;
    else if constexpr (std::is_same_v<F, std::vector<std::string>>)
        return FieldKind::StringList;
    else
        return FieldKind::Other;
}

template <typename P>
std::decay_t<P> FromValue(const Value& v) {
    using D = std::decay_t<P>;
    if constexpr (std::is_same_v<D, Value>)
        return v;
    else if constexpr (std::is_same_v<D, Vector2>) {
        const ValueList& xy = v.AsList();
        if (xy.size() != 2) throw std::invalid_argument("a 2D vector takes two numbers");
        return Vector2(static_cast<float>(xy[0].AsDouble()), static_cast<float>(xy[1].AsDouble()));
    } else if constexpr (IsVector<D>::value) {
        D out;
        for (const Value& item : v.AsList())
            out.push_back(FromValue<typename D::value_type>(item));
        return out;
    } else if constexpr (std::is_same_v<D, bool>)
        return v.AsBool();
    else if constexpr (std::is_enum_v<D>) {
        if constexpr (NamedEnum<D>) {
            if (v.IsString()) {
                if (auto e = EnumTryParse<D>(v.AsString())) return *e;
                throw std::invalid_argument("no such member: " + v.AsString());
            }
        }
        return static_cast<D>(v.AsInt());
    } else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(v.AsDouble());
    else if constexpr (std::is_same_v<D, std::string>)
        return v.AsString();
    else
        static_assert(sizeof(D) == 0, "parameter type not callable by name");
}

// A number for an integer of type I, refused when I cannot hold it (no silent wrap).
template <typename I>
void CheckFits(const Value& v, const std::string& member) {
    using D = std::decay_t<I>;
    if constexpr (std::is_integral_v<D> && !std::is_same_v<D, bool> && sizeof(D) < 8) {
        const std::int64_t n = v.AsInt();
        if (n < static_cast<std::int64_t>(std::numeric_limits<D>::min()) ||
            n > static_cast<std::int64_t>(std::numeric_limits<D>::max()))
            throw std::out_of_range(std::to_string(n) + " does not fit " + member);
    }
}

template <typename R>
Value ToValue(R&& r) {
    using D = std::decay_t<R>;
    if constexpr (std::is_same_v<D, Value>)
        return r;
    else if constexpr (std::is_same_v<D, bool>)
        return Value(r);
    else if constexpr (std::is_enum_v<D>)
        return Value(static_cast<std::int64_t>(r));
    else if constexpr (std::is_integral_v<D>)
        return Value(static_cast<std::int64_t>(r));
    else if constexpr (std::is_floating_point_v<D>)
        return Value(static_cast<double>(r));
    else if constexpr (std::is_convertible_v<D, std::string>)
        return Value(std::string(r));
    else
        return Value();
}

template <typename Tuple, typename Fn, std::size_t... I>
Value CallWith(Fn&& fn, const ValueList& args, std::index_sequence<I...>) {
    using R = decltype(fn(FromValue<std::tuple_element_t<I, Tuple>>(args[I])...));
    if constexpr (std::is_void_v<R>) {
        fn(FromValue<std::tuple_element_t<I, Tuple>>(args[I])...);
        return Value();
    } else {
        return ToValue(fn(FromValue<std::tuple_element_t<I, Tuple>>(args[I])...));
    }
}

}  // namespace detail

template <typename T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = Reflection::Of<B>();
        info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    // A constructor callable with an argument list (objects made by type name).
    template <typename... P>
    TypeBuilder& Constructor() {
        ConstructorInfo c;
        c.parameters = {std::type_index(typeid(std::decay_t<P>))...};
        c.create = [](const ValueList& args) -> std::shared_ptr<void> {
            if (args.size() != sizeof...(P))
                throw std::invalid_argument("wrong number of arguments");
            return Make<P...>(args, std::index_sequence_for<P...>{});
        };
        info_.constructors.push_back(std::move(c));
        return *this;
    }

    // Help texts of the method added last.
    TypeBuilder& Params(std::vector<std::string> names) {
        if (!info_.methods.empty()) info_.methods.back().parameterNames = std::move(names);
        return *this;
    }
    TypeBuilder& Describe(std::string description, std::string detail = {}) {
        if (!info_.methods.empty()) {
            info_.methods.back().description = std::move(description);
            info_.methods.back().detail = std::move(detail);
        }
        return *this;
    }

    template <typename F>
    TypeBuilder& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = detail::KindOf<F>();
        f.type = typeid(F);
        f.size = sizeof(F);
        f.address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
        if constexpr (std::is_enum_v<F>) {
            f.enumStorage = detail::IntegerKindOf<std::underlying_type_t<F>>();
            if constexpr (NamedEnum<F>) f.enumEntries = &EnumEntries<F>();
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A read-only property; with index parameters when the getter takes any.
    template <typename R, typename... I>
    TypeBuilder& Property(std::string name, R (T::*getter)(I...) const) {
        info_.properties.push_back(MakeProperty(std::move(name), getter));
        return *this;
    }
    // A property with a setter taking the getter's index parameters, then the value.
    template <typename R, typename... I, typename S, typename... P>
    TypeBuilder& Property(std::string name, R (T::*getter)(I...) const, S (T::*setter)(P...)) {
        static_assert(sizeof...(P) == sizeof...(I) + 1,
                      "a setter takes the getter's index parameters, then the value");
        using V = std::tuple_element_t<sizeof...(I), std::tuple<P...>>;
        static_assert(std::is_same_v<std::decay_t<V>, std::decay_t<R>>,
                      "a setter takes a value of the getter's type");
        PropertyInfo p = MakeProperty(std::move(name), getter);
        p.set = [setter, member = p.name](void* self, const Value& value, const ValueList& index) {
            if (index.size() != sizeof...(I))
                throw std::invalid_argument("property " + member + " takes " +
                                            std::to_string(sizeof...(I)) + " index values");
            detail::CheckFits<V>(value, member);
            ValueList args = index;
            args.push_back(value);
            auto bound = [&](auto&&... a) {
                return (static_cast<T*>(self)->*setter)(std::forward<decltype(a)>(a)...);
            };
            detail::CallWith<std::tuple<P...>>(bound, args, std::index_sequence_for<P...>{});
        };
        info_.properties.push_back(std::move(p));
        return *this;
    }

    template <typename R, typename... P>
    TypeBuilder& Method(std::string name, R (T::*fn)(P...)) {
        return AddMethod<P...>(std::move(name), false, [fn](void* self, auto&&... a) {
            return (static_cast<T*>(self)->*fn)(std::forward<decltype(a)>(a)...);
        });
    }
    template <typename R, typename... P>
    TypeBuilder& Method(std::string name, R (T::*fn)(P...) const) {
        return AddMethod<P...>(std::move(name), false, [fn](void* self, auto&&... a) {
            return (static_cast<const T*>(self)->*fn)(std::forward<decltype(a)>(a)...);
        });
    }
    template <typename R, typename... P>
    TypeBuilder& StaticMethod(std::string name, R (*fn)(P...)) {
        return AddMethod<P...>(std::move(name), true, [fn](void*, auto&&... a) {
            return fn(std::forward<decltype(a)>(a)...);
        });
    }

  private:
    template <typename R, typename... I>
    static PropertyInfo MakeProperty(std::string name, R (T::*getter)(I...) const) {
        PropertyInfo p;
        p.name = std::move(name);
        p.type = typeid(std::decay_t<R>);
        p.indexParameters = {std::type_index(typeid(std::decay_t<I>))...};
        p.get = [getter, member = p.name](const void* self, const ValueList& index) -> Value {
            if (index.size() != sizeof...(I))
                throw std::invalid_argument("property " + member + " takes " +
                                            std::to_string(sizeof...(I)) + " index values");
            auto bound = [&](auto&&... a) {
                return (static_cast<const T*>(self)->*getter)(std::forward<decltype(a)>(a)...);
            };
            return detail::CallWith<std::tuple<I...>>(bound, index,
                                                      std::index_sequence_for<I...>{});
        };
        return p;
    }

    template <typename... P, std::size_t... I>
    static std::shared_ptr<void> Make(const ValueList& args, std::index_sequence<I...>) {
        return std::static_pointer_cast<void>(std::make_shared<T>(
            detail::FromValue<std::tuple_element_t<I, std::tuple<P...>>>(args[I])...));
    }

    template <typename P>
    static const std::vector<EnumEntry>* EnumTableOf() {
        if constexpr (NamedEnum<std::decay_t<P>>)
            return &EnumEntries<std::decay_t<P>>();
        else
            return nullptr;
    }

    template <typename... P, typename Fn>
    TypeBuilder& AddMethod(std::string name, bool isStatic, Fn fn) {
        MethodInfo m;
        m.name = std::move(name);
        m.arity = sizeof...(P);
        m.isStatic = isStatic;
        m.parameters = {std::type_index(typeid(std::decay_t<P>))...};
        m.parameterEnums = {EnumTableOf<P>()...};
        m.invoke = [fn](void* self, const ValueList& args) -> Value {
            if (args.size() != sizeof...(P))
                throw std::invalid_argument("wrong number of arguments");
            auto bound = [&](auto&&... a) { return fn(self, std::forward<decltype(a)>(a)...); };
            return detail::CallWith<std::tuple<P...>>(bound, args, std::index_sequence_for<P...>{});
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

template <typename T>
TypeBuilder<T> Reflect(std::string name, std::string fullName = {}) {
    TypeInfo& info = Reflection::Add(typeid(T), name, fullName.empty() ? name : fullName);
    info.size = sizeof(T);
    if constexpr (std::is_base_of_v<Object, T>) {
        info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    } else {
        info.fromObject = [](Object*) -> void* { return nullptr; };
    }
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    return TypeBuilder<T>(info);
}

}  // namespace engine
