#pragma once
// A keyed registry of shared objects, indexed a second time by each object's most derived
// class. Subclasses can watch or veto every registration and removal through the hooks.
//
// Class queries match a bucket when its class is the queried one or derives from it through
// the bases registered with engine::Reflect<...>().Base<...>(); a class that is only mixed
// in (an interface) is never such a base, so a query for it matches nothing. Creation by
// type name and with arguments uses the same registry (its factories and constructors).
#include <any>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Reflection.h"
#include "framework/FrameworkErrors.h"
#include "framework/InsertionOrderedMap.h"

namespace GFramework {

template <typename TKey, typename TObj, typename THash = std::hash<TKey>>
class ObjectManager {
  public:
    using ObjectPtr = std::shared_ptr<TObj>;
    using Bucket = InsertionOrderedMap<TKey, ObjectPtr, THash>;
    using Criteria = std::function<bool(const ObjectPtr&)>;

    ObjectManager() = default;
    virtual ~ObjectManager() = default;
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // Queries. The sequences are lazy views: the registry must not change while one is
    // being walked.

    std::size_t count() const { return objects.size(); }
    bool Contains(const TKey& key) const { return objects.Contains(key); }

    ObjectPtr Find(const TKey& key) const {
        const ObjectPtr* found = objects.Find(key);
        return found ? *found : nullptr;
    }
    // Only when the object's most derived class is exactly `objectType`.
    ObjectPtr Find(const TKey& key, std::type_index objectType) const {
        ObjectPtr obj = Find(key);
        return obj && ClassOf(*obj) == objectType ? obj : nullptr;
    }
    template <typename TType>
    std::shared_ptr<TType> Find(const TKey& key) const {
        return As<TType>(Find(key));
    }

    std::size_t CountByType(std::type_index type) const {
        std::size_t n = 0;
        for (const auto& [cls, bucket] : types)
            if (Matches(cls, type)) n += bucket.size();
        return n;
    }
    template <typename TType>
    std::size_t CountByType() const {
        return CountByType(typeid(TType));
    }

    auto GetObjectsOfType(std::type_index type) const {
        return types |
               std::views::filter([type](const auto& e) { return Matches(e.first, type); }) |
               std::views::transform([](const auto& e) -> const Bucket& { return e.second; }) |
               std::views::join | std::views::transform([](const auto& e) { return e.second; });
    }
    template <typename TType>
    auto GetObjectsOfType() const {
        return GetObjectsOfType(typeid(TType)) |
               std::views::transform([](const ObjectPtr& obj) { return As<TType>(obj); });
    }
    ObjectPtr GetObjectOfType(std::type_index type) const { return First(GetObjectsOfType(type)); }
    template <typename TType>
    std::shared_ptr<TType> GetObjectOfType() const {
        return First(GetObjectsOfType<TType>());
    }

    auto GetAllObjects() const {
        return objects | std::views::transform([](const auto& e) { return e.second; });
    }
    const Bucket& GetAllPairObjects() const { return objects; }

    auto SearchObjects(Criteria criteria) const {
        return GetAllObjects() | std::views::filter(std::move(criteria));
    }
    ObjectPtr SearchObject(Criteria criteria) const {
        return First(SearchObjects(std::move(criteria)));
    }
    template <typename TType>
    auto SearchObjects(std::function<bool(const std::shared_ptr<TType>&)> criteria) const {
        return GetObjectsOfType<TType>() | std::views::filter(std::move(criteria));
    }
    template <typename TType>
    std::shared_ptr<TType> SearchObject(
        std::function<bool(const std::shared_ptr<TType>&)> criteria) const {
        return First(SearchObjects<TType>(std::move(criteria)));
    }

    // Registration. A key already registered is an invalid argument and a null object a
    // null argument; either way nothing is registered.

    bool AddWithoutCallback(const TKey& key, ObjectPtr obj) {
        if (!obj) throw NullArgumentError("ObjectManager: the object is null");
        const std::type_index cls = ClassOf(*obj);
        if (!objects.Emplace(key, obj))
            throw std::invalid_argument("An item with the same key has already been added.");
        Bucket* bucket = types.Find(cls);
        if (!bucket) {
            types.Emplace(cls, Bucket{});
            bucket = types.Find(cls);
        }
        bucket->Emplace(key, std::move(obj));
        return true;
    }
    bool Add(const TKey& key, ObjectPtr obj) { return Add(key, std::move(obj), std::any{}); }
    // False when the pre-add hook refuses. `data` goes to the hooks and is not kept.
    bool Add(const TKey& key, ObjectPtr obj, const std::any& data) {
        if (!OnObjectPreAdd(key, obj, data)) return false;
        AddWithoutCallback(key, obj);
        OnObjectPostAdd(key, obj, data);
        return true;
    }

    void RemoveWithoutCallback(const TKey& key) {
        if (ObjectPtr obj = Find(key)) Unregister(key, *obj);
    }
    void Remove(const TKey& key) {
        ObjectPtr obj = Find(key);
        if (!obj) return;
        OnObjectPreRemove(key, obj);
        Unregister(key, *obj);
        OnObjectPostRemove(key, obj);
    }
    // Every object passes through both remove hooks, in the key order taken at the start.
    virtual void Clear() {
        for (const TKey& key : objects.Keys())
            Remove(key);
    }

    // Creation: each makes one object and registers it with Add; null when the pre-add hook
    // refuses (the object is then dropped).

    // By the full name of a registered class; a name that names none gives no object (null
    // argument), a class that is not a TObj a std::bad_cast.
    ObjectPtr Instantiate(const TKey& key, const std::string& type, const std::any& data = {}) {
        const engine::TypeInfo* info = ClassByFullName(type);
        if (!info || !info->create)
            throw NullArgumentError("ObjectManager: no class named " + type);
        ObjectPtr obj = Cast(*info, info->create());
        if (!obj) throw std::bad_cast();
        return Register(key, std::move(obj), data);
    }
    ObjectPtr Instantiate(const TKey& key, std::type_index type, const std::any& data = {}) {
        const engine::TypeInfo* info = engine::Reflection::Find(type);
        ObjectPtr obj = info && info->create ? Cast(*info, info->create()) : nullptr;
        if (!obj) throw NullArgumentError("ObjectManager: no object of that class could be made");
        return Register(key, std::move(obj), data);
    }
    // With the first registered constructor whose parameters take `param`.
    ObjectPtr InstantiateWithParams(const TKey& key, std::type_index type,
                                    const engine::ValueList& param, const std::any& data = {}) {
        const engine::TypeInfo* info = engine::Reflection::Find(type);
        ObjectPtr obj = info ? Cast(*info, Construct(*info, param)) : nullptr;
        if (!obj) throw NullArgumentError("ObjectManager: no object of that class could be made");
        return Register(key, std::move(obj), data);
    }
    ObjectPtr InstantiateWithCustomCreator(const TKey& key,
                                           const std::function<ObjectPtr()>& creatorDelegate,
                                           const std::any& data = {}) {
        return Register(key, creatorDelegate(), data);
    }
    template <typename TType>
    std::shared_ptr<TType> Instantiate(const TKey& key, const std::any& data = {}) {
        return Typed<TType>(Register(key, std::make_shared<TType>(), data));
    }
    template <typename TType>
    std::shared_ptr<TType> InstantiateWithParams(const TKey& key, const engine::ValueList& param,
                                                 const std::any& data = {}) {
        const engine::TypeInfo* info = engine::Reflection::Of<TType>();
        if (!info) throw NullArgumentError("ObjectManager: the class is not registered");
        auto obj = std::static_pointer_cast<TType>(Construct(*info, param));
        return Typed<TType>(Register(key, std::move(obj), data));
    }
    template <typename TType>
    std::shared_ptr<TType> InstantiateWithCustomCreator(
        const TKey& key, const std::function<std::shared_ptr<TType>()>& creatorDelegate,
        const std::any& data = {}) {
        return Typed<TType>(Register(key, creatorDelegate(), data));
    }

  protected:
    // Hooks; the base versions do nothing. A pre-add hook that answers false vetoes.
    virtual bool OnObjectPreAdd(const TKey& key, const ObjectPtr& obj, const std::any& data) {
        return true;
    }
    virtual void OnObjectPostAdd(const TKey& key, const ObjectPtr& obj, const std::any& data) {}
    virtual void OnObjectPreRemove(const TKey& key, const ObjectPtr& obj) {}
    virtual void OnObjectPostRemove(const TKey& key, const ObjectPtr& obj) {}

    Bucket objects;
    // Buckets stay when they empty, so their order is the order classes were first seen.
    InsertionOrderedMap<std::type_index, Bucket> types;

  private:
    static std::type_index ClassOf(const TObj& obj) { return typeid(obj); }

    static bool Matches(std::type_index bucketClass, std::type_index query) {
        if (bucketClass == query) return true;
        const engine::TypeInfo* cls = engine::Reflection::Find(bucketClass);
        const engine::TypeInfo* base = engine::Reflection::Find(query);
        return cls && base && cls->IsA(*base);
    }

    template <typename TType>
    static std::shared_ptr<TType> As(const ObjectPtr& obj) {
        if constexpr (std::is_same_v<TType, TObj>)
            return obj;
        else if constexpr (std::is_polymorphic_v<TObj>)
            return std::dynamic_pointer_cast<TType>(obj);
        else
            return std::static_pointer_cast<TType>(obj);
    }

    template <typename TType>
    static std::shared_ptr<TType> Typed(const ObjectPtr& obj) {
        return obj ? As<TType>(obj) : nullptr;
    }

    template <typename Range>
    static auto First(Range&& range) -> std::ranges::range_value_t<Range> {
        for (auto&& item : range)
            return item;
        return nullptr;
    }

    static const engine::TypeInfo* ClassByFullName(const std::string& name) {
        for (const engine::TypeInfo* info : engine::Reflection::All())
            if (info->fullName == name) return info;
        return nullptr;
    }

    // The object as a TObj, or null when its class is not one.
    static ObjectPtr Cast(const engine::TypeInfo& cls, const std::shared_ptr<void>& made) {
        const engine::TypeInfo* target = engine::Reflection::Of<TObj>();
        if (!made || !target) return nullptr;
        void* p = engine::Reflection::Upcast(cls, *target, made.get());
        return p ? ObjectPtr(made, static_cast<TObj*>(p)) : nullptr;
    }

    static std::shared_ptr<void> Construct(const engine::TypeInfo& cls,
                                           const engine::ValueList& param) {
        for (const auto& ctor : cls.constructors) {
            if (ctor.parameters.size() != param.size()) continue;
            try {
                return ctor.create(param);
            } catch (const std::invalid_argument&) {
                // The arguments do not convert: try the next constructor.
            }
        }
        throw std::invalid_argument("ObjectManager: no constructor of " + cls.name +
                                    " takes these arguments");
    }

    ObjectPtr Register(const TKey& key, ObjectPtr obj, const std::any& data) {
        return Add(key, obj, data) ? obj : nullptr;
    }

    void Unregister(const TKey& key, const TObj& obj) {
        objects.Erase(key);
        if (Bucket* bucket = types.Find(ClassOf(obj))) bucket->Erase(key);
    }
};

// Turns a registry class into one process-wide instance, made on first use.
template <typename TThis, typename TKey, typename TObj>
class ObjectManagerSingleton : public ObjectManager<TKey, TObj> {
  public:
    static TThis& instance() {
        static TThis singleton;
        return singleton;
    }

  protected:
    ObjectManagerSingleton() = default;
};

}  // namespace GFramework
