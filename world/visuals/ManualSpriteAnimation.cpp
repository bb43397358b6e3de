/*
 * Plays a list of sprites on a sprite renderer through a routine that shows the current frame,
 * picks the next and waits. Awake must have found the renderer before Play can start anything. The
 * frame and direction are kept in fields, so stopping and playing again carries on from where it
 * was.
 */
#include "world/visuals/ManualSpriteAnimation.h"

#include "engine/core/GameObject.h"

void ManualSpriteAnimation::Awake() {
    sprRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    currentFrame = 0;
    maxFrame = static_cast<int>(sprites.size()) - 1;
}

void ManualSpriteAnimation::OnEnable() {
    if (playOnAwake) Play();
}

void ManualSpriteAnimation::OnDisable() {
    // The object's routines stop with it; the next Play goes on from the frame reached.
    routine_ = {};
}

void ManualSpriteAnimation::Play() {
    // Two routines running together would both advance currentFrame and double the speed.
    StopRoutine(routine_);
    if (sprites.empty() || !sprRenderer) return;
    // The list may have been changed since Awake.
    maxFrame = static_cast<int>(sprites.size()) - 1;
    routine_ = StartRoutine(Animating());
}

void ManualSpriteAnimation::Stop() {
    StopRoutine(routine_);
    routine_ = {};
    if (disableWhenComplete)
        if (engine::SpriteRenderer* r = sprRenderer.get()) r->SetSprite(nullptr);
}

// With three sprites, looping shows 0 1 2 0 1 2, while back and forth shows 0 1 2 1 0 0 1 2: the
// turn at the start holds frame 0 for two steps. Back and forth never reports an end, so
// disableWhenComplete does not stop it.
bool ManualSpriteAnimation::NextFrame() {
    if (!isPingPong) {
        if (currentFrame < maxFrame) {
            ++currentFrame;
            return true;
        }
        currentFrame = 0;
        return !disableWhenComplete;
    }
    if (!isRewind) {
        if (currentFrame < maxFrame) {
            ++currentFrame;
            return true;
        }
        isRewind = true;
    }
    if (currentFrame >= 1) {
        --currentFrame;
    } else {
        isRewind = false;
        currentFrame = 0;
    }
    return true;
}

engine::Routine ManualSpriteAnimation::Animating() {
    while (true) {
        engine::SpriteRenderer* r = sprRenderer.get();
        if (!r || sprites.empty()) co_return;
        // currentFrame can be set from outside and outlives a run, so it may not fit the list.
        if (currentFrame < 0 || currentFrame > maxFrame) currentFrame = 0;
        r->SetSprite(sprites[static_cast<std::size_t>(currentFrame)]);
        if (!NextFrame()) {
            // A single pass ends on its last frame: the sprite goes at once, so that frame is
            // never seen.
            r->SetSprite(nullptr);
            routine_ = {};
            co_return;
        }
        co_await engine::WaitForSeconds(timeEachFrame);
    }
}
