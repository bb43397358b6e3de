/*
 * Tracks enabled cameras for each world and converts points between world, viewport and screen
 * space. Enabling a camera adds it to a list held as a world service, which main and allCameras
 * read from the current world. Conversions go through viewport space: the screen functions only
 * scale by the screen size, and the two world functions apply the camera's position, rotation and
 * orthographic size. The screen size is one value shared by the whole process.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct ScreenSize {
    int width = 540;
    int height = 960;
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

// The enabled cameras of a world, in the order they were enabled.
class CameraList final : public WorldService {
  public:
    explicit CameraList(World&) {}
    std::vector<Ref<Camera>> cameras;
};
}  // namespace

int Screen::width() {
    return Size().width;
}
int Screen::height() {
    return Size().height;
}

// A bad size is refused whole and the old one kept, which protects aspect and
// ScreenToViewportPoint from dividing by zero.
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warningf("Screen size {}x{} ignored: both sides must be positive", width, height);
        return;
    }
    Size() = {width, height};
}

// Among several tagged cameras, the one enabled earliest wins; disabling and enabling a camera
// moves it to the back.
Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    const CameraList* list = World::Current().FindService<CameraList>();
    if (!list) return nullptr;
    for (const auto& ref : list->cameras)
        if (Camera* c = ref.get(); c && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Returns a separate list, so a caller may enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!World::HasCurrent()) return out;
    if (const CameraList* list = World::Current().FindService<CameraList>())
        for (const auto& ref : list->cameras)
            if (Camera* c = ref.get()) out.push_back(c);
    return out;
}

void Camera::EngineEnable() {
    // Listed before the base call, so code run by that call can already find this camera.
    gameObject().world().Service<CameraList>().cameras.emplace_back(this);
    Behaviour::EngineEnable();
}

void Camera::EngineDisable() {
    // FindService is used so that disabling doesn't create a list. References to cameras that are
    // gone are swept out in the same pass.
    if (auto* list = gameObject().world().FindService<CameraList>())
        std::erase_if(list->cameras, [&](const Ref<Camera>& r) { return r.get() == this || !r; });
    Behaviour::EngineDisable();
}

// The default 540 x 960 screen gives 0.5625.
float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// The camera's frame ignores its scale, as a view should.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    // Undoing the camera's position and then its rotation gives the point in camera axes, with z
    // as the depth.
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    // With size 5 and aspect 0.5625, halfW is 2.8125, so a local x of 2.8125 lands on 1, the right
    // edge, and 0 lands on 0.5.
    return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), local.z};
}

// Exact reverse of WorldToViewportPoint; viewport z is the depth at which the point is placed.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = transform();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
    const Vector3 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH,
                        viewport.z};
    return t.position() + t.rotation() * local;
}

// On a 540 x 960 screen, pixel (270, 480) becomes (0.5, 0.5). Depth passes through unscaled.
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()),
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()),
            v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The given z is ignored. Since the view is orthographic, rays from different points are
    // parallel and differ only in origin.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    return Ray(origin, transform().rotation() * Vector3::forward());
}

}  // namespace engine
