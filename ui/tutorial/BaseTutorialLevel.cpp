/*
 * Drives a lesson and holds the tools its steps are built from. OnUpdate waits for a batch whose
 * first bottle has begun to fall, darkens the screen, pauses the game and holds the bottles; after
 * a short real-time wait StartTutorial opens the lesson, and FinishTutorial later takes it all
 * down. Places for the arrow, hand and panel are worked out in screen units, with HudOffset
 * turning world offsets into them. `aimed` links the arrow to the panel: Aim records the room the
 * arrow takes, KeepPanelClear moves the panel off it and CloseArrow forgets it.
 */
#include "ui/tutorial/BaseTutorialLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "play/GamePlayManager.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/tutorial/LessonView.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/UIDialouge.h"
#include "ui/tween/PanelTween.h"
#include "world/bottles/BottleHanlder.h"

namespace {
constexpr float kGestureWait = 0.75f;
constexpr float kStartWait = 0.5f;
// The room left between the arrow and what it points at, and around what the panel keeps off.
constexpr float kArrowGap = 6.0f;
constexpr float kClearance = 8.0f;
// A held bottle brought into view glides there on real time, while the game stands still.
constexpr float kIntoView = 0.3f;

// The picture's half size on the screen.
engine::Vector2 HalfSize(const engine::Graphic* g) {
    const auto* rect = g ? g->rectTransform() : nullptr;
    if (!rect) return {};
    // The canvas scales evenly; a fold or a flip of the picture itself does not count.
    const float s = std::abs(rect->parent() ? rect->parent()->lossyScale().x : 1.0f);
    // A picture 100 wide under a parent scaled by 0.5 gives 100 * 0.5 / 2 = 25.
    return {rect->rect().width * s / 2, rect->rect().height * s / 2};
}

// `at` moved in so that [at + low, at + high] lies inside `bounds`, where it can.
// The canvas's rectangle in world (screen) units.
engine::Rect ScreenRect(const engine::RectTransform& canvas) {
    // Corners 0 and 2 lie across from each other, the low one first, so the canvas is taken to be
    // unrotated.
    const auto c = canvas.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

engine::Vector3 Inside(engine::Vector3 at, engine::Vector2 low, engine::Vector2 high,
                       const engine::Rect& bounds) {
    // With v = 10, a reach of -30 to 30 and bounds of 0 to 800, the low end would sit at -20, so v
    // becomes 30. A span wider than the bounds cannot fit and leaves v alone.
    const auto fit = [](float v, float lo, float hi, float min, float max) {
        if (hi - lo > max - min) return v;
        if (v + lo < min) return min - lo;
        if (v + hi > max) return max - hi;
        return v;
    };
    at.x = fit(at.x, low.x, high.x, bounds.x, bounds.x + bounds.width);
    at.y = fit(at.y, low.y, high.y, bounds.y, bounds.y + bounds.height);
    return at;
}
}  // namespace

void BaseTutorialLevel::OnStart(TutorialController* controller) {
    tutController = engine::Ref<TutorialController>(controller);
    queue = 0;
}

Tutorial* BaseTutorialLevel::Driver() const {
    // The global instance serves only while there is no controller; a controller without a
    // tutorial gives null, and callers have to test for that.
    return tutController ? tutController->tutorial.get() : Tutorial::instance.get();
}

UIDialouge* BaseTutorialLevel::Panel() const {
    return tutController ? tutController->uiDialouge.get() : nullptr;
}

GamePlayManager* BaseTutorialLevel::Play() const {
    Tutorial* driver = Driver();
    return driver ? driver->gamePlayManager.get() : nullptr;
}

void BaseTutorialLevel::OnUpdate() {
    GamePlayManager* gpm = Play();
    Tutorial* driver = Driver();
    if (!gpm || !driver) return;
    if (gpm->IsRunning() && !driver->FinishUpdate() && driver->HasLevel()) {
        if (gpm->curBottle.empty()) return;
        BottleHanlder* first = gpm->curBottle.front().get();
        // A batch that is still rising, or hangs at zero speed, is left alone until a later frame
        // finds it falling.
        if (!first || !first->rb || first->rb->velocity().y >= 0) return;
        // Only what the player can reach is held; with nothing left, a new batch is awaited.
        gpm->KeepCurBottleInView();
        // The call above may have emptied the list, so it is tested a second time before anything
        // is held.
        if (gpm->curBottle.empty()) return;
        // Skipped when the game is already in its tutorial state: a later batch of the same lesson
        // is held without a second fade or pause.
        if (!gpm->isTutorial) {
            DarkOn();
            DarkIn();
            DimAll();
            gpm->TutorialPause();
        }
        gpm->StaticAllCurBottle();
        StartRoutine(WaitForTutorial(kStartWait));
        // Shuts this branch for the frames that follow; without it each frame would start another
        // WaitForTutorial. ReArm opens it again for the next batch.
        driver->finishUpdate = true;
        driver->ResetCrashBottle();
        driver->BatchCut();
    } else if (driver->FinishUpdate() && tutController && tutController->gesture) {
        tutController->gesture->UpdateTrailPosition();
    }
}

engine::Routine BaseTutorialLevel::WaitForTutorial(float duration) {
    co_await engine::WaitForSecondsRealtime(duration);
    StartTutorial();
}

void BaseTutorialLevel::StartTutorial() {
    Tutorial* driver = Driver();
    if (!driver) return;
    // A batch held at the top of its flight or at a side may stand under the HUD's top bar or
    // past the screen's edge, where the sentence's bottles cannot be seen or cut.
    BringHeldBottlesIntoView();
    // The first batch opens the lesson: levels 4 and 11 go straight to their next step, the others
    // show the slicing hand. Later batches come here with isStarted set, and then only level 3
    // moves on.
    if (!driver->IsStarted()) {
        if (level == 11 || level == 4) {
            OnNextQueue();
        } else {
            SliceGesture();
            TapTextOff();
        }
        SentenceNow(0);
        driver->isStarted = true;
    } else if (level == 3) {
        OnNextQueue();
    }
}

engine::Routine BaseTutorialLevel::OnActiveComponent(bool value, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    // The controller is tested after the wait, not before it, since it may have gone in the
    // meantime.
    if (tutController) tutController->OnActiveComponent(value);
}

// Works in two halves. The dark starts to fade and the held list is emptied at once; after the
// wait, which leaves time for closing motions, the lesson's objects are switched off, the driver
// is told of the end and the dimmed parts come back.
engine::Routine BaseTutorialLevel::FinishTutorial(float duration) {
    DarkOut();
    if (GamePlayManager* gpm = Play()) gpm->ResetCurBottle();
    co_await engine::WaitForSecondsRealtime(duration);
    TutorialController* c = tutController.get();
    if (c) {
        c->OnActiveComponent(false);
        if (UIDialouge* panel = c->uiDialouge.get()) {
            panel->gameObject().SetActive(false);
            panel->OnActiveTapText(false);
        }
        if (c->blbg) c->blbg->gameObject().SetActive(false);
        if (c->arrow) c->arrow->gameObject().SetActive(false);
        if (c->gesture) c->gesture->gameObject().SetActive(false);
    }
    Tutorial* driver = Driver();
    if (driver) driver->EndTutorial();
    ShowAll();
    // KeepPanelClear tests this flag, so from here on it leaves the panel where it is.
    if (driver) driver->isTrue = false;
}

engine::Vector3 BaseTutorialLevel::HudOffset(const engine::Vector3& worldUnits) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return worldUnits;
    // Two points are projected and subtracted so that the camera's own position cancels out. If
    // one world unit covers 100 screen units, an offset of (2, 0.5) becomes (200, 50).
    const engine::Vector3 a = cam->WorldToScreenPoint({0, 0, 0});
    const engine::Vector3 b = cam->WorldToScreenPoint(worldUnits);
    return {b.x - a.x, b.y - a.y, 0};
}

// A RectTransform's position is its pivot, which need not be the middle, so the middle is taken
// halfway between two opposite corners. Other transforms give their plain position.
engine::Vector3 BaseTutorialLevel::CentreOf(const engine::Transform& t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
    if (!rect) return t.position();
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, t.position().z};
}

// Goes down two levels, to the first active child of the first active row. When a level has no
// active child, the deepest object reached so far is returned, so the arrow still has something to
// point at.
const engine::Transform* BaseTutorialLevel::ObjectiveItem(const engine::Transform* objective) {
    const auto firstActive = [](const engine::Transform* t) -> const engine::Transform* {
        for (const engine::Transform* child : t->children())
            if (child && child->gameObject().activeSelf()) return child;
        return nullptr;
    };
    if (!objective) return nullptr;
    const engine::Transform* row = firstActive(objective);
    if (!row) return objective;
    const engine::Transform* item = firstActive(row);
    return item ? item : row;
}

std::optional<BaseTutorialLevel::ArrowReach> BaseTutorialLevel::ArrowReachOnScreen(
    bool local) const {
    const TutorialArrow* arrow = tutController ? tutController->arrow.get() : nullptr;
    const Tutorial* driver = Driver();
    if (!arrow || !driver || !driver->canvas) return std::nullopt;
    const float scale = std::abs(driver->canvas->lossyScale().x);
    // A local swing is in canvas units and needs just the canvas scale: 20 at a scale of 0.5 is 10
    // on the screen. Otherwise the distance is in world units and goes through the camera.
    const float swing = local ? arrow->distance * scale : HudOffset({arrow->distance, 0, 0}).x;
    return ArrowReach{HalfSize(arrow->arrow.get()), swing, ScreenRect(*driver->canvas)};
}

engine::Vector3 BaseTutorialLevel::HandOnScreen(const engine::Vector3& at, float rise) const {
    const TutorialGesture* hand = tutController ? tutController->gesture.get() : nullptr;
    const Tutorial* driver = Driver();
    if (!hand || !driver || !driver->canvas) return at;
    const engine::Vector2 half = HalfSize(hand->hand.get());
    // The box covers the whole stroke, not just the hand at rest. With a half height of 40, a rise
    // of 100 keeps -40 to 140 on the screen, and a rise of -100 keeps -140 to 40.
    return Inside(at, {-half.x, -half.y + std::min(rise, 0.0f)},
                  {half.x, half.y + std::max(rise, 0.0f)}, ScreenRect(*driver->canvas));
}

void BaseTutorialLevel::ClosePanel() {
    if (UIDialouge* panel = Panel()) panel->CloseScriptPanel(kFold, 0);
}

void BaseTutorialLevel::CloseText() {
    if (UIDialouge* panel = Panel()) panel->CloseScriptText(kFold, 0);
}

void BaseTutorialLevel::CloseArrow() {
    TutorialArrow* arrow = tutController ? tutController->arrow.get() : nullptr;
    if (arrow && arrow->tween && arrow->arrow)
        arrow->tween->CloseTween(kFold, &arrow->arrow->gameObject(), 0);
    // Forgotten even when there was no tween to close, so the panel no longer keeps off a place
    // the arrow has left.
    aimed.reset();
}

void BaseTutorialLevel::SentenceNow(int anchor) {
    if (UIDialouge* panel = Panel()) panel->UpdateDialouge(anchor);
}

void BaseTutorialLevel::SentenceAfter(int anchor, float wait) {
    if (UIDialouge* panel = Panel()) StartRoutine(panel->UpdateScript(anchor, wait));
}

void BaseTutorialLevel::SentenceTextAfter(int anchor, float wait) {
    if (UIDialouge* panel = Panel()) StartRoutine(panel->UpdateScripText(anchor, wait));
}

void BaseTutorialLevel::TapTextOnLater() {
    if (UIDialouge* panel = Panel()) StartRoutine(panel->OnActiveTapText(true, kTapWait));
}

void BaseTutorialLevel::TapTextOff() {
    if (UIDialouge* panel = Panel()) panel->OnActiveTapText(false);
}

void BaseTutorialLevel::PartsAfter(bool value, float wait) {
    StartRoutine(OnActiveComponent(value, wait));
}

void BaseTutorialLevel::ArrowTo(const engine::Transform* target, const engine::Vector3& offset,
                                float wait, bool flip) {
    if (!target) return;
    // Known from now on, so that a panel opening before the arrow shows keeps off its place.
    Aim(BesideOf(*target, offset, flip), LessonView::UiBounds(*target), false);
    // The target travels as a Ref because it may be destroyed during the wait; the cast only
    // serves to build that Ref.
    StartRoutine(ArrowLater(engine::Ref<engine::Transform>(const_cast<engine::Transform*>(target)),
                            offset, wait, flip));
}

engine::Routine BaseTutorialLevel::ArrowLater(engine::Ref<engine::Transform> target,
                                              engine::Vector3 offset, float wait, bool flip) {
    co_await engine::WaitForSecondsRealtime(wait);
    TutorialArrow* arrow = tutController ? tutController->arrow.get() : nullptr;
    if (!target || !arrow) co_return;
    // Worked out afresh, because the target may have moved since ArrowTo made its first guess.
    const ArrowPlace place = BesideOf(*target, offset, flip);
    Aim(place, LessonView::UiBounds(*target), false);
    arrow->UpdatePosition(place.at, place.flip, false);
}

BaseTutorialLevel::ArrowPlace BaseTutorialLevel::BesideOf(const engine::Transform& target,
                                                          const engine::Vector3& offset,
                                                          bool flip) const {
    const engine::Vector3 centre = CentreOf(target);
    return Beside(centre, centre + HudOffset(offset), flip, LessonView::UiBounds(target), false);
}

// Finds a place for the arrow that stays on the screen and does not cover its target. An arrow
// that passes above or below the target is just moved onto the screen. One at the target's height
// tries the asked side, then the other side turned round, and last a place above or below. Without
// an arrow or a canvas the wish is returned unchanged.
BaseTutorialLevel::ArrowPlace BaseTutorialLevel::Beside(const engine::Vector3& centre,
                                                        const engine::Vector3& at, bool flip,
                                                        const std::optional<engine::Rect>& target,
                                                        bool local) const {
    const std::optional<ArrowReach> arrow = ArrowReachOnScreen(local);
    if (!arrow) return {at, flip};
    const engine::Vector2 half = arrow->half;
    const float swing = arrow->swing;
    const engine::Rect& screen = arrow->screen;
    const auto onScreen = [&](const engine::Vector3& p) {
        return Inside(p, {-half.x - swing, -half.y}, {half.x + swing, half.y}, screen);
    };
    // Kept on the screen across the part it points at (a combo cut at the edge), the arrow
    // turns round to point back at it.
    const auto nearest = [&] {
        const engine::Vector3 p = onScreen(at);
        // On a screen 800 wide, with a centre at 790, a wish of 850 and an arrow reaching 40 to
        // the side, the place becomes 760. That is left of the centre, so the flip is reversed.
        const bool crossed =
            (at.x > centre.x && p.x < centre.x) || (at.x < centre.x && p.x > centre.x);
        return ArrowPlace{p, crossed ? !flip : flip};
    };
    // True when the heights of arrow and target overlap, which is when the two could cover each
    // other. With no target bounds this is false.
    const bool level = target && at.y + half.y > target->yMin() && at.y - half.y < target->yMax();
    if (!level) return nearest();
    // Counts the swing as well, so the arrow stays clear at the near end of its motion: a half
    // width of 30, a swing of 10 and the gap of 6 make 46, and a target ending at 200 puts the
    // arrow at 246 or beyond.
    const float reach = half.x + swing + kArrowGap;
    const bool rightOf = at.x >= centre.x;
    // On the asked side a larger offset is kept as asked; on the other side the arrow goes as
    // close as the reach lets it.
    for (const bool right : {rightOf, !rightOf}) {
        engine::Vector3 p = at;
        if (right)
            p.x =
                right == rightOf ? std::max(at.x, target->xMax() + reach) : target->xMax() + reach;
        else
            p.x =
                right == rightOf ? std::min(at.x, target->xMin() - reach) : target->xMin() - reach;
        const engine::Vector3 in = onScreen(p);
        // Taken only if the screen's edge hardly moved it; a larger shift would push the arrow
        // back over the target.
        if (std::abs(in.x - p.x) < 0.5f) return {in, right == rightOf ? flip : !flip};
    }
    // No room at either side (a bar across the screen): above or below it, as the offset says.
    engine::Vector3 p = at;
    // For a target whose top is at 100 and an arrow of half height 30, the arrow's centre goes to
    // 100 + 30 + 6 = 136.
    p.y = at.y >= centre.y ? target->yMax() + half.y + kArrowGap
                           : target->yMin() - half.y - kArrowGap;
    // Only the flip of this place is used; the position comes from `p`.
    const ArrowPlace off = nearest();
    return {onScreen(p), off.flip};
}

void BaseTutorialLevel::Aim(const ArrowPlace& place, const std::optional<engine::Rect>& target,
                            bool local) {
    const std::optional<ArrowReach> arrow = ArrowReachOnScreen(local);
    if (!arrow) return;
    const engine::Vector2 half = arrow->half;
    const float swing = arrow->swing;
    // Spans the full swing to both sides: a half width of 30 and a swing of 10 give a width of 80.
    // The target is joined in, so the panel hides neither of them.
    const engine::Rect reach{place.at.x - half.x - swing, place.at.y - half.y, 2 * (half.x + swing),
                             2 * half.y};
    aimed = target ? LessonView::Union(reach, *target) : reach;
}

// Moves the sentence panel up or down when it would cover the arrow, its target or a held bottle.
// It gathers those rectangles with a margin, measures the panel as if fully open, and asks for a
// free height within the field.
void BaseTutorialLevel::KeepPanelClear() {
    UIDialouge* panel = Panel();
    const Tutorial* driver = Driver();
    if (!panel || !driver || !driver->isTrue || !driver->canvas || !panel->bg) return;
    if (!panel->bg->enabled() || !panel->gameObject().activeInHierarchy()) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&panel->transform());
    if (!rect) return;
    std::vector<engine::Rect> keep;
    if (aimed) keep.push_back(LessonView::Grow(*aimed, kClearance));
    GamePlayManager* gpm = Play();
    if (gpm)
        for (const auto& bottle : gpm->curBottle)
            if (bottle && bottle->rb && bottle->rb->bodyType() == engine::RigidbodyType2D::Static)
                if (const auto r = LessonView::SpriteBounds(bottle->gameObject()))
                    keep.push_back(LessonView::Grow(*r, kClearance));
    // The panel at its open size: it may be folded shut about its pivot just now.
    const engine::Rect local = rect->rect();
    const float s = std::abs(rect->parent() ? rect->parent()->lossyScale().x : 1.0f);
    const engine::Vector3 at = rect->position();
    const engine::Rect box{at.x + local.x * s, at.y + local.y * s, local.width * s,
                           local.height * s};
    // A panel that covers nothing stays put, so it does not jump about while the lesson runs.
    if (std::none_of(keep.begin(), keep.end(),
                     [&](const engine::Rect& k) { return LessonView::Overlap(box, k); }))
        return;
    const engine::Rect field =
        LessonView::Field(gpm ? gpm->uiContainer.get() : nullptr, ScreenRect(*driver->canvas));
    // The answer is a height for the box's centre, so the panel moves by the difference and its
    // pivot does not matter: from a centre of 300 to 420 it rises by 120. With no free height it
    // stays.
    if (const auto y = LessonView::ClearHeight(box, field, keep))
        panel->SetScriptPos({at.x, at.y + (*y - box.center().y), at.z});
}

void BaseTutorialLevel::ArrowAt(const engine::Vector3& position, float wait, bool flip,
                                bool local) {
    TutorialArrow* arrow = tutController ? tutController->arrow.get() : nullptr;
    if (arrow) StartRoutine(arrow->UpdateArrowPos(position, wait, flip, local));
}

void BaseTutorialLevel::SliceGesture() {
    TutorialGesture* hand = tutController ? tutController->gesture.get() : nullptr;
    if (hand) StartRoutine(hand->PlayHandGesture(kGestureWait, {}, TutorialGestureType::slice, 1));
}

void BaseTutorialLevel::TouchGesture(const engine::Transform* target, const engine::Vector3& offset,
                                     float distance) {
    TutorialGesture* hand = tutController ? tutController->gesture.get() : nullptr;
    if (!hand || !target) return;
    // The same rise is used to keep the stroke on the screen and to play it, so the two agree. A
    // negative distance makes the hand move down.
    const float rise = HudOffset({0, distance, 0}).y;
    const engine::Vector3 at = HandOnScreen(CentreOf(*target) + HudOffset(offset), rise);
    StartRoutine(hand->PlayHandGesture(kGestureWait, at, TutorialGestureType::touch, rise));
}

void BaseTutorialLevel::HandOff() {
    if (tutController && tutController->gesture) tutController->gesture->OnActive(false);
}

void BaseTutorialLevel::HandDisabled() {
    TutorialGesture* hand = tutController ? tutController->gesture.get() : nullptr;
    // Turns off just the hand's picture, unlike HandOff, which goes through the gesture itself.
    if (hand && hand->hand) hand->hand->SetEnabled(false);
}

void BaseTutorialLevel::PauseAfter(float gameSeconds) {
    // The routine is started on the driver, not on this lesson.
    if (Tutorial* driver = Driver()) driver->StartRoutine(driver->Pause(gameSeconds));
}

void BaseTutorialLevel::DarkOn() {
    if (tutController && tutController->blbg) tutController->blbg->gameObject().SetActive(true);
}

void BaseTutorialLevel::DarkIn() {
    if (tutController && tutController->blbg) tutController->blbg->FadeIn();
}

void BaseTutorialLevel::DarkOut() {
    if (tutController && tutController->blbg) tutController->blbg->FadeOut();
}

void BaseTutorialLevel::DimAll() {
    if (tutController && tutController->opacityUI) tutController->opacityUI->HideAll(kFold);
}

void BaseTutorialLevel::ShowAll() {
    if (tutController && tutController->opacityUI) tutController->opacityUI->ShowAll(kFold);
}

void BaseTutorialLevel::ShowPoints() {
    if (tutController && tutController->opacityUI) tutController->opacityUI->OnCallShow(kFold);
}

void BaseTutorialLevel::MachinesPause() {
    if (GamePlayManager* gpm = Play()) gpm->PauseMachine();
}

void BaseTutorialLevel::MachinesResume() {
    if (GamePlayManager* gpm = Play()) gpm->EndPauseMachine();
}

void BaseTutorialLevel::EmptyTutorialList() {
    if (GamePlayManager* gpm = Play()) gpm->ResetCurBottle();
}

void BaseTutorialLevel::ReArm() {
    // Lets OnUpdate hold the next falling batch; a lesson with several batches needs this between
    // them.
    if (Tutorial* driver = Driver()) driver->finishUpdate = false;
}

void BaseTutorialLevel::FinishAfter(float wait) {
    StartRoutine(FinishTutorial(wait));
}

void BaseTutorialLevel::EndLesson() {
    ClosePanel();
    CloseArrow();
    // This wait and the one below run side by side, not one after the other, so both are up about
    // 0.3 s after the call.
    FinishAfter(0.3f);
    PartsAfter(false, 0.3f);
    TapTextOff();
}

void BaseTutorialLevel::FreeFirstBottle() {
    GamePlayManager* gpm = Play();
    if (!gpm || gpm->curBottle.empty()) return;
    BottleHanlder* first = gpm->curBottle.front().get();
    // Just the front bottle is let go, and it stays in the list. As its body is no longer Static,
    // KeepPanelClear and BringHeldBottlesIntoView pass over it.
    if (first && first->rb) first->rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void BaseTutorialLevel::BringHeldBottlesIntoView() {
    GamePlayManager* gpm = Play();
    const Tutorial* driver = Driver();
    if (!gpm || !driver || !driver->canvas) return;
    const engine::Rect field =
        LessonView::Field(gpm->uiContainer.get(), ScreenRect(*driver->canvas));
    // Screen units per world unit, used below to turn the shift back into world space. A zero or
    // negative value is refused, since the shift is divided by it.
    const engine::Vector3 unit = HudOffset({1, 1, 0});
    if (unit.x <= 0 || unit.y <= 0) return;
    for (const auto& bottle : gpm->curBottle) {
        if (!bottle || !bottle->rb || bottle->rb->bodyType() != engine::RigidbodyType2D::Static)
            continue;
        const auto seen = LessonView::SpriteBounds(bottle->gameObject());
        if (!seen) continue;
        // Half the sprite plus the margin of 8. A sprite 100 wide gets a pad of 58, so in a field
        // starting at 0 a centre at 30 moves to 58, a shift of 28.
        const engine::Vector2 pad = seen->size() / 2 + engine::Vector2(kClearance, kClearance);
        const engine::Vector3 into =
            Inside({seen->center().x, seen->center().y, 0}, {-pad.x, -pad.y}, pad, field);
        const float dx = into.x - seen->center().x, dy = into.y - seen->center().y;
        // Less than half a screen unit is not worth a tween.
        if (std::abs(dx) < 0.5f && std::abs(dy) < 0.5f) continue;
        engine::Transform& t = bottle->transform();
        // The shift is added to the transform's position, not the sprite's centre, so an
        // off-centre sprite still lands right: 28 at 100 screen units per world unit is 0.28.
        const engine::Vector3 to = t.position() + engine::Vector3(dx / unit.x, dy / unit.y, 0);
        engine::Tweens::Move(t, to, kIntoView).SetUnscaled(true);
    }
}

void BaseTutorialLevel::FillEnergy(float amount) {
    GamePlayManager* gpm = Play();
    // Only ever raises the energy; a player who already has `amount` or more keeps it, and the bar
    // is not touched.
    if (!gpm || gpm->energy >= amount) return;
    gpm->energy = amount;
    if (GameUIHandler* hud = gpm->uiContainer.get()) hud->UpdateEnergyBar(gpm->energy);
}
