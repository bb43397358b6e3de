/*
 * Runs splash screens, a story, scene changes, caller-supplied actions and the pause state from a
 * set of flags, of which Update advances one branch per frame. Fades share the alpha of one image:
 * fading in lowers it, fading out raises it. A series repeats fade in, wait and fade out for each
 * picture, then hands over to LoadScene. LoadScene either requests a fade-out, after which Update
 * calls it again, or loads at once and starts the action or the fade-in.
 */
#include "app/TransitionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace {
// ScreenImage::Apply doubles this to full white and full opacity, so pictures keep their own
// colours.
const engine::Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};
}  // namespace

engine::Ref<TransitionManager> TransitionManager::instance;

TransitionActionDelegate* TransitionManager::ActionSlot::get() const {
    // A shared action is kept alive by the slot. A component action is not, so its raw pointer is
    // answered only while its owner is still there.
    if (shared) return shared.get();
    return owner ? component : nullptr;
}

void TransitionManager::Awake() {
    // A second manager removes only its own component and returns before it can replace the
    // registered one.
    if (instance && instance.get() != this) {
        engine::World::Current().DestroyImmediate(*this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    loadingProgress = 0;
}

void TransitionManager::OnDestroy() {
    // A removed duplicate must not clear the reference to the registered manager.
    if (instance.get() == this) instance.reset();
}

void TransitionManager::Start() {
    if (engine::Camera* cam = engine::Camera::main())
        cam->SetBackgroundColor(engine::Color::black());
    // The smaller ratio fits in both directions: a 1920 x 1080 native size on a 960 x 1080 screen
    // gives min(0.5, 1) = 0.5.
    scale = std::min(static_cast<float>(engine::Screen::width()) / TexturesNativeResolution.x,
                     static_cast<float>(engine::Screen::height()) / TexturesNativeResolution.y);
    if (SplashScreenOnLoad)
        DoSplashScreens();
    else if (NextScene)
        LoadScene(NextScene, false);
    else
        engine::Log::Warning("Next Scene is empty");
}

void TransitionManager::DoSplashScreens() {
    // An empty series leaves the component idle: no scene is loaded.
    if (SplashScreenContents.empty()) return;
    ssIndex = 0;
    // The images must exist first, since SetCurrentSplashScreenTextures skips a missing one.
    EnsureImages();
    SetCurrentSplashScreenTextures();
    presentingSS = true;
    fadingIn = true;
}

void TransitionManager::EnsureImages() {
    if (!ssBackground) ssBackground = ScreenImage::Create(STR_BackgroundTexture);
    if (!ssLogo) ssLogo = ScreenImage::Create(STR_LogoTexture);
}

void TransitionManager::ShowImage(ScreenImage& target, const Texture& texture,
                                  const engine::Color& tint, float sizeScale,
                                  const engine::Vector3& position,
                                  const engine::Vector3& screenScale) {
    const engine::Vector2 size = texture ? texture->pixelSize * sizeScale : engine::Vector2();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    target.texture = texture;
    target.color = tint;
    // Half the size to the left and below centres the picture on its viewport point. The halves
    // are whole pixels: a width of 101 gives x = -50. Without a texture the inset is empty and
    // only the screen scale gives a size.
    target.pixelInset = {static_cast<float>(-w / 2), static_cast<float>(-h / 2), size.x, size.y};
    target.position = position;
    target.scale = screenScale;
    target.Apply();
}

void TransitionManager::SetCurrentSplashScreenTextures() {
    const std::size_t i = static_cast<std::size_t>(ssIndex);
    if (ssBackground) {
        // A splash screen past the end of the custom backgrounds gets the white texture tinted
        // with the background colour.
        if (i < CustomSplashScreenBackgrounds.size())
            ShowImage(*ssBackground, CustomSplashScreenBackgrounds[i], kNeutralTint, 1,
                      backgroundPosition, ratioIndependentScale);
        else
            ShowImage(*ssBackground, WhiteTexture, BackgroundColour, 1, backgroundPosition,
                      ratioIndependentScale);
    }
    if (ssLogo && i < SplashScreenContents.size())
        ShowImage(*ssLogo, SplashScreenContents[i], kNeutralTint, ContentScale(), zeroPosition,
                  noScalingScale);
}

void TransitionManager::SetCurrentStoryTextures() {
    EnsureImages();
    const std::size_t i = static_cast<std::size_t>(ssIndex);
    ShowImage(*ssBackground, WhiteTexture, BackgroundColour, 1, backgroundPosition,
              ratioIndependentScale);
    if (i < ClickThroughStory.size())
        ShowImage(*ssLogo, ClickThroughStory[i], kNeutralTint, ContentScale(), zeroPosition,
                  noScalingScale);
}

void TransitionManager::ShowStory(const std::string& ThenLoadThisScene) {
    // An empty story returns before NextScene is replaced, so the call changes nothing.
    if (ClickThroughStory.empty()) return;
    showingStory = true;
    ssIndex = 0;
    // Kept until the story ends, when StepSeries passes it to LoadScene.
    NextScene = ThenLoadThisScene;
    fadingIn = true;
    SetCurrentStoryTextures();
}

void TransitionManager::LoadScene(std::optional<std::string> sceneToLoad, bool fadeOutFirst) {
    // Stored before the fade so that Update can pass it back later. DoAction passes no scene,
    // which clears the previous target.
    NextScene = sceneToLoad;
    if (fadeOutFirst) {
        // The frame step fades out and comes back here.
        fadeOutScene = true;
        return;
    }
    // Without a name nothing is loaded, but the action or the fade-in still starts; this is how
    // DoAction runs within the current scene.
    if (sceneToLoad && !sceneToLoad->empty()) {
        engine::Log::Error("ZQAutoIntro");
        engine::SceneManager::LoadScene(*sceneToLoad);
    }
    fadeInScene = true;
    // After a requested fade-out this is reached only on the second call, so the action begins
    // once the alpha is at 1.
    if (TransitionActionDelegate* action = actionDelegate.get()) {
        action->Begin();
        fadeInScene = false;  // the fade-in waits for the action
    }
}

void TransitionManager::DoAction(TransitionActionDelegate& action, bool fadeOutFirst) {
    actionDelegate.reset();
    // The caller keeps ownership, so the action must also be an engine object whose lifetime the
    // slot can follow; others are refused before any fade starts.
    if (auto* obj = dynamic_cast<engine::Object*>(&action)) {
        actionDelegate.component = &action;
        actionDelegate.owner = obj;
    } else {
        engine::Log::Error("TransitionManager: an action that is not a component must be shared");
        return;
    }
    LoadScene(std::nullopt, fadeOutFirst);
}

void TransitionManager::DoAction(std::shared_ptr<TransitionActionDelegate> action,
                                 bool fadeOutFirst) {
    actionDelegate.reset();
    actionDelegate.shared = std::move(action);
    LoadScene(std::nullopt, fadeOutFirst);
}

float TransitionManager::ReadFadeAlpha() {
    // Without an image the last stored colour serves, so the fades still advance and finish.
    if (engine::Image* img = fadingTexture.get()) color = img->color;
    return color.a;
}

void TransitionManager::SetFadeAlpha(float alpha) {
    // Called for its side effect: it refreshes red, green and blue, so only the alpha changes
    // below.
    ReadFadeAlpha();
    color.a = alpha;
    if (engine::Image* img = fadingTexture.get()) img->color = color;
}

bool TransitionManager::TapOrKey() const {
    return engine::Input::anyKeyDown() || touched;
}

const std::vector<TransitionManager::Texture>& TransitionManager::CurrentList() const {
    return presentingSS ? SplashScreenContents : ClickThroughStory;
}

namespace {
// Scenes are built from code: one streams whole or not at all.
float StreamProgress(const std::string& scene) {
    return engine::SceneManager::HasScene(scene) ? 1.0f : 0.0f;
}
}  // namespace

void TransitionManager::Update() {
    // Touch input is sampled before the steps because TapOrKey and StepPause read it.
    touch.reset();
    if (engine::Input::touchCount() > 0) touch = engine::Input::GetTouch(0);
    touched = touch && touch->tapCount > 0;
    const float dt = engine::Time::deltaTime();
    // The full range from 0 to 1 takes twice the fading time, and the half range used between
    // pictures takes it once. With a time of 1 s and 0.1 s frames the step is 0.05: about 20
    // frames for the full range, 10 for half.
    const float step = dt / (2 * SplashScreenFadingTime);
    // The order of the branches is a priority. A series holds back everything else, and the
    // fade-out comes before the action poll, so IsFinished is not asked before Begin has run.
    if (presentingSS || showingStory) {
        StepSeries(dt);
    } else if (fadeOutScene) {
        const float a = ReadFadeAlpha() + step;
        if (a >= 1) {
            SetFadeAlpha(1);
            fadeOutScene = false;
            // A waiting action goes first and runs without a scene change.
            LoadScene(actionDelegate ? std::nullopt : NextScene, false);
        } else {
            SetFadeAlpha(a);
        }
    } else if (TransitionActionDelegate* action = actionDelegate.get()) {
        if (action->IsFinished()) {
            // Starts the fade-in that LoadScene held back; once the slot is empty, the next frame
            // can reach that branch.
            fadeInScene = true;
            action->End();
            actionDelegate.reset();
        }
    } else if (fadeInScene) {
        const float a = ReadFadeAlpha() - step;
        if (a <= 0) {
            SetFadeAlpha(0);
            fadeInScene = false;
        } else {
            SetFadeAlpha(a);
        }
    } else if (waitingStreamedLevel) {
        // Nothing starts a streamed load; kept for scenes that set it.
        if (!NextScene || NextScene->empty()) loadingProgress = 0;
        if (NextScene && engine::SceneManager::HasScene(*NextScene)) {
            waitingStreamedLevel = false;
            LoadScene(NextScene, false);
        } else {
            loadingProgress = static_cast<int>(StreamProgress(NextScene.value_or("")) * 100);
            engine::Log::Info("LoadingProgress" + std::to_string(loadingProgress));
        }
    }
    // Outside the chain, so a pause can be requested or ended during a series or a fade.
    if (DetectPauseRequest) StepPause();
}

void TransitionManager::StepSeries(float dt) {
    const float step = dt / (2 * SplashScreenFadingTime);
    if (fadingIn) {
        const float a = ReadFadeAlpha() - step;
        if (a <= 0) {
            SetFadeAlpha(0);
            fadingIn = false;
            waitCounter = 0;
            waiting = true;
        } else {
            SetFadeAlpha(a);
        }
    } else if (fadingOut) {
        const float a = ReadFadeAlpha() + step;
        // Between pictures the fade-out stops at half alpha. The picture is swapped there and the
        // next fade-in starts from 0.5.
        if (a < 0.5f) {
            SetFadeAlpha(a);
            return;
        }
        SetFadeAlpha(0.5f);
        fadingOut = false;
        ++ssIndex;
        // After the last picture no phase flag is set, so the next frame falls through to the
        // closing branches below.
        if (static_cast<std::size_t>(ssIndex) < CurrentList().size()) {
            if (presentingSS)
                SetCurrentSplashScreenTextures();
            else
                SetCurrentStoryTextures();
            fadingIn = true;
        }
    } else if (waiting && (presentingSS || TimedStory)) {
        // Splash screens and timed stories move on by the clock; a tap or key shortens the wait
        // only when skipping is allowed.
        waitCounter += dt;
        if (waitCounter >= SplashScreenWaitingTime || (CanSkipSplashWaiting && TapOrKey())) {
            // Uses the tap up, so StepPause does not also read it later in this frame.
            touched = false;
            waitCounter = 0;
            waiting = false;
            fadingOut = true;
        }
    } else if (waiting) {
        // An untimed story waits for a tap or key without a time limit.
        if (TapOrKey()) {
            touched = false;
            waiting = false;
            fadingOut = true;
        }
    } else if (presentingSS && StoryAfterSplash && !ClickThroughStory.empty()) {
        // Cleared first, so that CurrentList answers the story from here on. A missing next scene
        // becomes an empty name, which LoadScene does not load.
        presentingSS = false;
        ShowStory(NextScene.value_or(std::string()));
    } else {
        presentingSS = false;
        showingStory = false;
        if (ClearSlpashOnEnd) {
            SplashScreenContents.clear();
            CustomSplashScreenBackgrounds.clear();
        }
        // No fade-out is requested, as the last picture has already faded to half; the fade-in
        // continues from there.
        LoadScene(NextScene, false);
    }
}

void TransitionManager::StepPause() {
    using engine::Input;
    using engine::KeyCode;
    if (!gamePaused) {
        if (Input::GetKeyUp(KeyCode::Escape) || Input::GetKeyUp(KeyCode::Pause) ||
            Input::GetKeyUp(KeyCode::Menu))
            SetGamePaused();
        // Returns even after pausing, so the key release that pauses the game does not resume it
        // in the same frame.
        return;
    }
    if (Input::GetKeyUp(KeyCode::Escape) || Input::GetMouseButtonUp(0) || touched) {
        SetFadeAlpha(0);
        if (ScreenImage* image = pauseTexture.get())
            engine::World::Current().DestroyImmediate(image->gameObject());
        // Emptied so that the next pause makes a new picture.
        pauseTexture.reset();
        gamePaused = false;
        engine::Time::SetTimeScale(1);
    }
}

void TransitionManager::SetGamePaused() {
    touched = false;
    // A PauseMenu callback takes the place of the picture and is called from OnGUI. An existing
    // picture is kept, so a second pause request does not add another.
    if (!pauseTexture && !PauseMenu) {
        pauseTexture = ScreenImage::Create("Pause texture");
        ShowImage(*pauseTexture, PauseTexture, kNeutralTint, ContentScale(), pausePosition,
                  noScalingScale);
    }
    SetFadeAlpha(0.25f);
    engine::Time::SetTimeScale(0);
    gamePaused = true;
}

void TransitionManager::OnApplicationPause(bool paused) {
    // Only the loss of focus is acted on; coming back leaves the game paused until StepPause sees
    // a tap or key.
    if (paused && DetectPauseRequest) SetGamePaused();
}

void TransitionManager::OnGUI() {
    if (gamePaused && PauseMenu) PauseMenu();
}
