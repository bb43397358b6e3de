#pragma once
// The orthographic camera and the screen it draws to. Screen points are in pixels from the
// bottom-left corner; viewport points run from 0 to 1; z is the distance along the camera's
// forward axis in both.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// The size of the screen (the window, or the headless frame).
class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

class Camera : public Behaviour {
  public:
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    int pixelWidth() const { return Screen::width(); }
    int pixelHeight() const { return Screen::height(); }
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane at the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

  protected:
    void EngineEnable() override;
    void EngineDisable() override;

  private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0};
    float near_ = 0.3f;
    float far_ = 1000;
    float depth_ = 0;
};

}  // namespace engine
