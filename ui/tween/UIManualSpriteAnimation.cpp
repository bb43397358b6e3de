/*
 * Steps through a list of sprites from a coroutine that shows one frame, waits timeEachFrame and
 * repeats until StepFrame returns false. Enabling can start it and disabling stops it. The
 * position lives in currentFrame, which neither Play nor Stop resets, so a restarted animation
 * goes on from where it was.
 */
#include "ui/tween/UIManualSpriteAnimation.h"

#include "engine/ui/Image.h"

void UIManualSpriteAnimation::Awake() {
    sprRenderer = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    currentFrame = 0;
    maxFrame = static_cast<int>(sprites.size()) - 1;
}

void UIManualSpriteAnimation::OnEnable() {
    if (playOnAwake) Play();
}

void UIManualSpriteAnimation::OnDisable() {
    Stop();
}

void UIManualSpriteAnimation::Play() {
    StopAllRoutines();
    // Counted again because the list is public and may have changed since Awake; an empty list
    // gives -1 and nothing starts.
    maxFrame = static_cast<int>(sprites.size()) - 1;
    if (maxFrame < 0) return;
    StartRoutine(Animating());
}

void UIManualSpriteAnimation::Stop() {
    StopAllRoutines();
    if (disableWhenComplete && sprRenderer) sprRenderer->sprite.reset();
}

bool UIManualSpriteAnimation::StepFrame() {
    if (currentFrame < 0 || currentFrame > maxFrame) currentFrame = 0;
    if (sprRenderer) {
        sprRenderer->sprite = sprites[static_cast<std::size_t>(currentFrame)];
        sprRenderer->SetNativeSize();
    }
    // With three sprites the frames shown run 0, 1, 2, 1, 0, 0, 1, 2: the top turn steps down at
    // once, while the bottom turn only flips the direction.
    if (isPingPong) {
        if (!isRewind) {
            if (currentFrame < maxFrame) {
                ++currentFrame;
            } else {
                isRewind = true;
                if (currentFrame > 0) --currentFrame;
            }
        } else if (currentFrame > 0) {
            --currentFrame;
        } else {
            isRewind = false;
        }
        return true;
    }
    if (currentFrame < maxFrame) {
        ++currentFrame;
        return true;
    }
    currentFrame = 0;
    if (disableWhenComplete) {
        if (sprRenderer) sprRenderer->sprite.reset();
        return false;
    }
    return true;
}

engine::Routine UIManualSpriteAnimation::Animating() {
    while (StepFrame())
        co_await engine::WaitForSeconds(timeEachFrame);
}
