#pragma once
// Base of every engine object (game objects and components). Its anchor outlives it, so a
// Ref can tell that its target was destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct ObjectAnchor {
    bool alive = true;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }
    std::uint64_t GetInstanceID() const { return id_; }
    // Short type name of the most derived class, without namespaces ("ScoreManager").
    std::string TypeName() const;

    // Destroys the object at the end of the frame, or `delay` seconds (scaled) later.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);

  protected:
    // Marks the object as gone for every Ref; called by the owner just before deletion.
    void MarkDestroyed() { anchor_->alive = false; }
    friend class World;

  private:
    std::shared_ptr<ObjectAnchor> anchor_;
    std::uint64_t id_;
};

// "engine::Foo<Bar>" -> "Foo<Bar>"; "a::b::Baz" -> "Baz".
std::string ShortTypeName(const char* mangled);

}  // namespace engine
