/*
 * Ties paired GUI calls to the lifetime of C++ objects, so that an early return or an exception
 * still issues the closing call. A constructor or the ScrollView factory makes the opening call,
 * and the Scope base guards the closing one, which each derived class supplies as Close. Scopes
 * nest like the groups they stand for, so an inner one has to be closed before the outer one;
 * local variables do this by themselves, as C++ destroys them in reverse order. Give each scope a
 * variable name, since an unnamed temporary closes at the end of its own statement.
 */
#pragma once
// Scopes for the immediate-mode GUI: each opens a group, area, scroll view or setting when
// made and closes it on Dispose (or when it goes out of scope), once.
//
//   { GFramework::Layout::Horizontal row; ... }   // ends the horizontal group here
#include "engine/core/Math.h"
#include "engine/gui/GUILayout.h"

namespace GFramework {

class Layout {
  public:
    Layout() = delete;

    // Disposes once; later calls do nothing.
    class Scope {
      public:
        // A copy would carry its own _disposed flag and close the same group a second time.
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // Cannot call Dispose here: the derived part is already destroyed at this point, and Close
        // would be a pure virtual call. That is why each derived destructor calls it, and a new
        // scope class must do the same.
        virtual ~Scope() = default;
        void Dispose() {
            if (_disposed) return;
            // Set before Close runs, so a Dispose reached from within Close, or after Close has
            // thrown, does not close again.
            _disposed = true;
            Close();
        }

      protected:
        Scope() = default;
        virtual void Close() = 0;

      private:
        bool _disposed = false;
    };

    class Horizontal final : public Scope {
      public:
        // The three constructors differ only in what they hand to BeginHorizontal; one
        // EndHorizontal matches any of them.
        Horizontal() { engine::GUILayout::BeginHorizontal(); }
        explicit Horizontal(const engine::GUILayoutOptions& options) {
            engine::GUILayout::BeginHorizontal(options);
        }
        Horizontal(const engine::GUIStyle& style, const engine::GUILayoutOptions& options) {
            engine::GUILayout::BeginHorizontal(style, options);
        }
        // Does nothing when Dispose was already called by hand.
        ~Horizontal() override { Dispose(); }

      private:
        void Close() override { engine::GUILayout::EndHorizontal(); }
    };

    class Vertical final : public Scope {
      public:
        Vertical() { engine::GUILayout::BeginVertical(); }
        explicit Vertical(const engine::GUILayoutOptions& options) {
            engine::GUILayout::BeginVertical(options);
        }
        Vertical(const engine::GUIStyle& style, const engine::GUILayoutOptions& options) {
            engine::GUILayout::BeginVertical(style, options);
        }
        ~Vertical() override { Dispose(); }

      private:
        void Close() override { engine::GUILayout::EndVertical(); }
    };

    class Area final : public Scope {
      public:
        explicit Area(const engine::Rect& screenRect) { engine::GUILayout::BeginArea(screenRect); }
        ~Area() override { Dispose(); }

      private:
        void Close() override { engine::GUILayout::EndArea(); }
    };

    // Flexible space before and after, so what lies between is centred in its group.
    class AlignToCenter final : public Scope {
      public:
        // Opens no group of its own, so it has to sit inside one, and the spaces act along that
        // group's direction.
        AlignToCenter() { engine::GUILayout::FlexibleSpace(); }
        ~AlignToCenter() override { Dispose(); }

      private:
        void Close() override { engine::GUILayout::FlexibleSpace(); }
    };

    // Switches the global GUI enabled flag for a while and puts the earlier value back.
    class GUIEnabled final : public Scope {
      public:
        // The initializer reads the old state before the body overwrites it; the other order would
        // save the new value.
        explicit GUIEnabled(bool enabled) : _enabled(engine::GUI::enabled()) {
            engine::GUI::SetEnabled(enabled);
        }
        ~GUIEnabled() override { Dispose(); }

      private:
        // Restores the saved value, not simply true, so a scope nested in a disabled section
        // leaves that section disabled.
        void Close() override { engine::GUI::SetEnabled(_enabled); }
        const bool _enabled;
    };

    class SetColor final : public Scope {
      public:
        // Saves the current colour first, as GUIEnabled does with its flag, so nested colours
        // unwind one level at a time.
        explicit SetColor(const engine::Color& color) : _color(engine::GUI::color()) {
            engine::GUI::SetColor(color);
        }
        ~SetColor() override { Dispose(); }

      private:
        void Close() override { engine::GUI::SetColor(_color); }
        const engine::Color _color;
    };

    // Made by ScrollView, which has begun the view and written the new position back.
    class Scroll final : public Scope {
      public:
        ~Scroll() override { Dispose(); }

        // The caller's variable is both input and output and has to be kept from one GUI pass to
        // the next, or the view loses its place.
        static Scroll ScrollView(engine::Vector2& scrollPosition) {
            return Begin(scrollPosition, false, false);
        }
        // The single style goes to the background; both scrollbars get default-constructed styles.
        static Scroll ScrollView(engine::Vector2& scrollPosition, const engine::GUIStyle& style) {
            return Begin(scrollPosition, false, false, {}, {}, style);
        }
        static Scroll ScrollView(engine::Vector2& scrollPosition,
                                 const engine::GUILayoutOptions& options) {
            return Begin(scrollPosition, false, false, {}, {}, {}, options);
        }
        static Scroll ScrollView(engine::Vector2& scrollPosition, bool alwaysShowHorizontal,
                                 bool alwaysShowVertical, const engine::GUILayoutOptions& options) {
            return Begin(scrollPosition, alwaysShowHorizontal, alwaysShowVertical, {}, {}, {},
                         options);
        }
        static Scroll ScrollView(engine::Vector2& scrollPosition, bool alwaysShowHorizontal,
                                 bool alwaysShowVertical,
                                 const engine::GUIStyle& horizontalScrollbar,
                                 const engine::GUIStyle& verticalScrollbar,
                                 const engine::GUILayoutOptions& options) {
            return Begin(scrollPosition, alwaysShowHorizontal, alwaysShowVertical,
                         horizontalScrollbar, verticalScrollbar, {}, options);
        }
        static Scroll ScrollView(engine::Vector2& scrollPosition, bool alwaysShowHorizontal,
                                 bool alwaysShowVertical,
                                 const engine::GUIStyle& horizontalScrollbar,
                                 const engine::GUIStyle& verticalScrollbar,
                                 const engine::GUIStyle& background,
                                 const engine::GUILayoutOptions& options) {
            return Begin(scrollPosition, alwaysShowHorizontal, alwaysShowVertical,
                         horizontalScrollbar, verticalScrollbar, background, options);
        }

      private:
        // Private, so a Scroll cannot exist without Begin having opened the view that Close will
        // end.
        Scroll() = default;
        // All ScrollView overloads end here, with default-constructed values for whatever they
        // leave out.
        static Scroll Begin(engine::Vector2& position, bool h, bool v,
                            const engine::GUIStyle& hs = {}, const engine::GUIStyle& vs = {},
                            const engine::GUIStyle& bg = {},
                            const engine::GUILayoutOptions& options = {}) {
            // The position is written back at once, while the view is still open, so code inside
            // the scope already sees the new value.
            position = engine::GUILayout::BeginScrollView(position, h, v, hs, vs, bg, options);
            // Scope cannot be copied or moved; returning an unnamed object works because C++17
            // builds it directly in the caller's variable. A named local would not compile here.
            return Scroll();
        }
        void Close() override { engine::GUILayout::EndScrollView(); }
    };
};

}  // namespace GFramework
