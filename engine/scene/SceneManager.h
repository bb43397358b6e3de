#pragma once
// Scenes are builders registered under their name. Loading destroys every object that is not
// kept across scene changes, then builds the new scene; all its objects get Awake and
// OnEnable before any Start.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

using SceneBuilder = std::function<void()>;

namespace detail {
class SceneLoader;
}

// An asynchronous scene load: progress stays below 0.9 while loading, holds at 0.9 until
// allowSceneActivation is set, then reads 1 and isDone in the frame the scene activates.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }
    Event<> completed;

  private:
    friend class SceneManager;
    friend class detail::SceneLoader;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesLoading_ = 0;
};

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

class SceneManager {
  public:
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);
    static std::vector<std::string> SceneNames();

    // Loads at the end of the current frame. An unknown name logs an error and does nothing.
    static void LoadScene(std::string_view name);
    // Empty (with an error) for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Builds the scene now (start-up and tests).
    static bool LoadSceneImmediate(std::string_view name);
    static Scene GetActiveScene();

    // Raised after a scene has been built and activated.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
