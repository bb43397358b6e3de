#pragma once
// Splash screens, a tap-through story, scene fades and a pause screen, run entirely by the
// settings its scene gives it. Keeps its object across scene changes; one instance.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenImage.h"
#include "app/TransitionActionDelegate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class TransitionManager : public engine::Behaviour {
  public:
    using Texture = std::shared_ptr<const engine::Sprite>;
    using PauseMenuDelegate = std::function<void()>;
    using LoadingLevelDelegate = std::function<void()>;

    static constexpr const char* STR_BackgroundTexture = "Background texture";
    static constexpr const char* STR_LogoTexture = "Logo texture";
    static constexpr const char* STR_FadingTexture = "Fading texture";
    // Viewport positions (x, y) with a drawing depth; and the two scale modes.
    static constexpr engine::Vector3 pausePosition{0.5f, 0.5f, 11};
    static constexpr engine::Vector3 backgroundPosition{0.5f, 0.5f, -10};
    static constexpr engine::Vector3 zeroPosition{0.5f, 0.5f, 0};
    static constexpr engine::Vector3 ratioIndependentScale{1, 1, 1};  // over the whole screen
    static constexpr engine::Vector3 noScalingScale{0, 0, 1};         // at pixel size

    // Scene settings.
    bool SplashScreenOnLoad = true;
    bool ClearSlpashOnEnd = true;
    bool StoryAfterSplash = true;
    bool DetectPauseRequest = false;
    bool TimedStory = false;
    engine::Vector2 TexturesNativeResolution{800, 600};
    bool ScaleContentTextures = true;
    float SplashScreenFadingTime = 1.5f;
    float SplashScreenWaitingTime = 3.0f;
    bool CanSkipSplashWaiting = true;
    // Unset (not merely empty) gives a warning at the first activation.
    std::optional<std::string> NextScene = std::string();
    engine::Color BackgroundColour = engine::Color::black();
    Texture PitchBlackTexture, WhiteTexture, PauseTexture;
    std::vector<Texture> CustomSplashScreenBackgrounds;
    std::vector<Texture> SplashScreenContents;
    engine::Ref<ScreenImage> LoadingMessageTexture;
    std::vector<Texture> ClickThroughStory;
    PauseMenuDelegate PauseMenu;
    LoadingLevelDelegate LoadingLevel;
    // The UI image whose alpha every fade moves.
    engine::Ref<engine::Image> fadingTexture;

    static engine::Ref<TransitionManager> Instance() { return instance; }
    bool WaitingStreamedScene() const { return waitingStreamedLevel; }
    int LoadingProgress() const { return loadingProgress; }
    bool GamePaused() const { return gamePaused; }
    float FadeAlpha() const { return color.a; }

    // No scene (nullopt): only the fades and the action run.
    void LoadScene(std::optional<std::string> sceneToLoad, bool fadeOutFirst);
    // Runs `action` between a fade-out and a fade-in. A component is held by Ref, so an
    // action destroyed meanwhile counts as finished.
    void DoAction(TransitionActionDelegate& action, bool fadeOutFirst);
    void DoAction(std::shared_ptr<TransitionActionDelegate> action, bool fadeOutFirst);
    void ShowStory(const std::string& ThenLoadThisScene);
    void DoSplashScreens();
    void SetGamePaused();
    void SetCurrentSplashScreenTextures();
    void SetCurrentStoryTextures();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnGUI() override;

  private:
    // The action, either shared or a component (held by Ref).
    struct ActionSlot {
        std::shared_ptr<TransitionActionDelegate> shared;
        TransitionActionDelegate* component = nullptr;
        engine::Ref<engine::Object> owner;
        TransitionActionDelegate* get() const;
        explicit operator bool() const { return get() != nullptr; }
        void reset() { *this = ActionSlot(); }
    };

    void StepSeries(float dt);
    void StepPause();
    void ShowImage(ScreenImage& target, const Texture& texture, const engine::Color& tint,
                   float sizeScale, const engine::Vector3& position,
                   const engine::Vector3& screenScale);
    void EnsureImages();
    const std::vector<Texture>& CurrentList() const;
    float ContentScale() const { return ScaleContentTextures ? scale : 1.0f; }
    // Reads the fading image's colour, changes only its alpha and writes it back.
    void SetFadeAlpha(float alpha);
    float ReadFadeAlpha();
    bool TapOrKey() const;

    static engine::Ref<TransitionManager> instance;

    bool gamePaused = false;
    float waitCounter = 0;
    int ssIndex = 0;
    bool presentingSS = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool waiting = false;
    bool fadeInScene = false;
    bool fadeOutScene = false;
    bool showingStory = false;
    engine::Ref<ScreenImage> ssBackground;
    engine::Ref<ScreenImage> ssLogo;
    engine::Ref<ScreenImage> pauseTexture;
    bool waitingStreamedLevel = false;
    engine::Color color = engine::Color::clear();
    // The first touch of this frame (empty when none), and whether it is a tap.
    std::optional<engine::Touch> touch;
    bool touched = false;
    float scale = 1;
    int loadingProgress = 0;
    ActionSlot actionDelegate;
};
