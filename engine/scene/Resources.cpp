/*
 * Builds game objects from registered template functions and finds text files by resource name.
 * Load runs a template's builder and caches the result as the world's prototype. Instantiate does
 * not copy the original's state: it runs the builder again, found by the template path stored on
 * the original. Both build with the lifecycle held, and a build that fails with a std::exception
 * has its root destroyed. Templates are shared by the whole process, while prototypes belong to
 * one world.
 */
#include "engine/scene/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// The static is made on first use, so registration from other static initialisers works in
// whatever order they run. std::less<> allows lookup by string_view without building a string.
std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
    static std::map<std::string, TemplateBuilder, std::less<>> templates;
    return templates;
}

// Prototypes live as long as their world.
class PrototypeCache final : public WorldService {
  public:
    explicit PrototypeCache(World&) {}
    std::map<std::string, Ref<GameObject>, std::less<>> prototypes;
};

std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // "ui/Button" gives "Button"; a path without a slash is returned whole.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Runs a builder with the lifecycle held; false (and the root destroyed) when it throws.
bool Build(World& world, GameObject& root, const TemplateBuilder& builder, std::string_view path) {
    // Held so that the lifecycle does not run on a half-built tree. Catching the exception lets
    // the hold be released before a failed root is destroyed.
    world.HoldLifecycle();
    bool ok = true;
    try {
        builder(root);
    } catch (const std::exception& e) {
        Log::Errorf("Template '{}' failed to build: {}", path, e.what());
        ok = false;
    }
    world.ReleaseLifecycle();
    if (!ok) world.DestroyImmediate(root);
    return ok;
}

}  // namespace

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    // Registering a path again replaces its builder, but a prototype already cached stays in use
    // until it is destroyed or the cache is cleared.
    Templates()[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) {
    return Templates().find(path) != Templates().end();
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> out;
    for (const auto& [path, builder] : Templates())
        out.push_back(path);
    return out;
}

GameObject* Resources::Load(std::string_view path) {
    auto it = Templates().find(path);
    if (it == Templates().end()) {
        Log::Warningf("Resources.Load: no resource at path '{}'", path);
        return nullptr;
    }
    World& world = World::Current();
    auto& cache = world.Service<PrototypeCache>().prototypes;
    // An entry whose object has gone counts as missing: the prototype is built again and the entry
    // replaced below.
    if (auto c = cache.find(path); c != cache.end() && c->second) return c->second.get();
    GameObject& root = world.CreateGameObject(LastSegment(path));
    // This path is what Instantiate later looks up to find the builder.
    root.SetTemplatePath(std::string(path));
    if (!Build(world, root, it->second, path)) return nullptr;
    // Marked and cached only after a successful build, so a failed one is tried again at the next
    // Load.
    world.MarkPrototype(root);
    cache[std::string(path)] = Ref<GameObject>(&root);
    return &root;
}

namespace {
// The file behind a text resource: the name with the first extension that exists. The name
// is confined once; only the file found is checked again (it may be a link).
std::optional<std::filesystem::path> FindText(std::string_view path) {
    static constexpr std::string_view kExtensions[] = {".txt", ".csv",   ".tsv", ".json",
                                                       ".xml", ".bytes", ""};
    const auto base = Paths::Resource(path);
    if (!base) return std::nullopt;
    // Order decides between files of the same name: "notes" finds notes.txt before notes.json. The
    // empty extension comes last and serves names that already carry one, such as "notes.csv".
    for (std::string_view ext : kExtensions) {
        const std::filesystem::path candidate = base->string() + std::string(ext);
        if (!Files::Exists(candidate)) continue;
        // The first file that exists settles the search. If it is refused, no further extension is
        // tried.
        if (!Paths::Resource(std::string(path) + std::string(ext))) return std::nullopt;
        return candidate;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindText(path);
    return file ? Files::ReadAllText(*file) : std::nullopt;
}

bool Resources::TextExists(std::string_view path) {
    return FindText(path).has_value();
}

void Resources::ClearCache() {
    if (!World::HasCurrent()) return;
    // With no cache service in the world there is nothing to clear.
    if (auto* cache = World::Current().FindService<PrototypeCache>()) {
        for (auto& [path, ref] : cache->prototypes)
            if (GameObject* go = ref.get()) World::Current().DestroyImmediate(*go);
        cache->prototypes.clear();
    }
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const std::string& path = original.templatePath();
    auto it = Templates().find(path);
    if (path.empty() || it == Templates().end()) {
        Log::Errorf("Instantiate: '{}' was not made from a template and cannot be copied",
                    original.name());
        return nullptr;
    }
    World& world = World::Current();
    // This hold spans the one inside Build, so the clone has its name and parent before its
    // lifecycle runs.
    world.HoldLifecycle();
    GameObject& clone = world.CreateGameObject(original.name() + "(Clone)");
    clone.SetTemplatePath(path);
    const bool built = Build(world, clone, it->second, path);
    if (built) {
        // Set again because the builder may have renamed the root.
        clone.SetName(original.name() + "(Clone)");
        if (parent) clone.transform().SetParent(parent, worldPositionStays);
    }
    world.ReleaseLifecycle();
    if (!built) return nullptr;
    // Skipped while a caller still holds the lifecycle, as the overload with a position does; that
    // one syncs after placing the clone.
    if (!world.lifecycleHeld()) world.SyncTree(clone);
    // Lifecycle code run by the sync may destroy the clone, and the caller then gets null.
    return clone.anchor()->alive ? &clone : nullptr;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    World& world = World::Current();
    // Held across the inner call so that position and rotation are set before the clone's
    // lifecycle runs. The world pose is set right after, so the inner call need not preserve it
    // when parenting.
    world.HoldLifecycle();
    GameObject* clone = Instantiate(original, parent, false);
    if (clone) {
        clone->transform().SetPosition(position);
        clone->transform().SetRotation(rotation);
    }
    world.ReleaseLifecycle();
    if (clone && !world.lifecycleHeld()) world.SyncTree(*clone);
    return clone && clone->anchor()->alive ? clone : nullptr;
}

namespace detail {
// Finds the clone's counterpart by place, not by name. Sibling indices are noted from the original
// up to its topmost transform, then followed backwards from cloneRoot: for the first child of the
// root's third child, 0 and 2 are noted, and the way down takes child 2, then child 0. Both trees
// need the same shape and component order, and the original's topmost transform must correspond to
// cloneRoot.
Component* CorrespondingComponent(const Component& original, GameObject& cloneRoot) {
    std::vector<int> indices;
    const Transform* t = &original.transform();
    while (t->parent()) {
        indices.push_back(t->GetSiblingIndex());
        t = t->parent();
    }
    Transform* c = &cloneRoot.transform();
    for (auto i = indices.rbegin(); i != indices.rend() && c; ++i)
        c = c->GetChild(*i);
    if (!c) return nullptr;
    const int index = original.gameObject().ComponentIndex(original);
    const auto& comps = c->gameObject().components();
    // An index outside the clone's component list gives null.
    return index >= 0 && static_cast<std::size_t>(index) < comps.size()
               ? comps[static_cast<std::size_t>(index)].get()
               : nullptr;
}
}  // namespace detail

}  // namespace engine
