"""The interface's pictures: panels, buttons, icons, toggles, the HUD's pieces, overlays and
particles. Called by make_art.py with its helpers."""


def main(a):
    svg, put, lin, rad, INK = a["svg"], a["put"], a["lin"], a["rad"], a["INK"]
    light, dark, star_points, snowflake = a["light"], a["dark"], a["star_points"], a["snowflake"]
    KINDS, CATS_BY_NAME, cat_head_art = a["KINDS"], a["CATS_BY_NAME"], a["cat_head_art"]

    # ------------------------------------------------------------ panels and buttons
    # White, so that the image's colour tints them; drawn sliced, so corners stay round.
    put("UI/Panel", "ui", "Panel", svg(96, 96, (
        '<rect x="2" y="2" width="92" height="92" rx="26" fill="#000000" fill-opacity="0.25"/>'
        '<rect x="0" y="0" width="92" height="90" rx="26" fill="url(#p)"/>'
        '<rect x="4" y="4" width="84" height="82" rx="22" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6"/>'),
        defs=lin("p", 0, 0, 0, 90, [(0, "#ffffff", 1), (1, "#dcdcdc", 1)])), border=(32, 32, 32, 32), size=(96, 96))
    put("UI/Button", "ui", "Button", svg(96, 96, (
        '<rect x="0" y="6" width="96" height="90" rx="28" fill="#9a9a9a"/>'
        '<rect x="0" y="0" width="96" height="88" rx="28" fill="url(#b)"/>'
        '<path d="M20,12 H76" stroke="#ffffff" stroke-width="8" stroke-opacity="0.55" stroke-linecap="round"/>'),
        defs=lin("b", 0, 0, 0, 88, [(0, "#ffffff", 1), (1, "#e2e2e2", 1)])), border=(34, 34, 34, 34), size=(96, 96))

    def icon(name, body, size=64, view="0 0 64 64"):
        put(name, "ui", name.replace("/", "_"), svg(size, size, body, view=view), size=(size, size))

    # the HUD's and menus' icons, white on their buttons
    icon("UI/IconPause", '<rect x="16" y="12" width="12" height="40" rx="4" fill="#ffffff"/>'
                         '<rect x="36" y="12" width="12" height="40" rx="4" fill="#ffffff"/>')
    icon("UI/IconPlay", '<path d="M20,10 L52,32 L20,54 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>')
    gear = "".join(f'<rect x="27" y="4" width="10" height="14" rx="2" fill="#ffffff" transform="rotate({r} 32 32)"/>'
                   for r in range(0, 360, 45))
    icon("UI/IconSettings", gear + '<circle cx="32" cy="32" r="18" fill="#ffffff"/><circle cx="32" cy="32" r="8" fill="#3a6ac8"/>')
    icon("UI/IconGift", (
        f'<rect x="8" y="26" width="48" height="32" rx="4" fill="#e23b3b" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="4" y="18" width="56" height="12" rx="3" fill="#ff5a5a" stroke="{INK}" stroke-width="3"/>'
        '<rect x="28" y="18" width="8" height="40" fill="#ffd43a"/>'
        f'<path d="M32,18 C22,4 10,10 18,18 Z M32,18 C42,4 54,10 46,18 Z" fill="#ffd43a" stroke="{INK}" stroke-width="2.5"/>'))

    def heart(size, name, fill="#ff4d6d"):
        s = size / 64
        put(name, "ui", name, svg(size, size, (
            f'<g transform="scale({s:.3f})">'
            f'<path d="M32,56 C8,40 4,28 6,20 C8,8 24,4 32,16 C40,4 56,8 58,20 C60,28 56,40 32,56 Z" fill="{fill}" stroke="{INK}" stroke-width="3.5"/>'
            '<ellipse cx="18" cy="20" rx="6" ry="4" fill="#ffffff" fill-opacity="0.6" transform="rotate(-30 18 20)"/></g>')))
    heart(56, "Heart")
    heart(60, "LivesHeart")
    heart(150, "LivesBigHeart")
    put("Unlimited", "ui", "Unlimited", svg(56, 56, (
        f'<circle cx="28" cy="28" r="25" fill="#ff9a33" stroke="{INK}" stroke-width="3"/>'
        '<path d="M28,28 C22,18 10,18 10,28 C10,38 22,38 28,28 C34,18 46,18 46,28 C46,38 34,38 28,28 Z" fill="none" stroke="#ffffff" stroke-width="5"/>')))
    put("Coin", "ui", "Coin", svg(48, 48, (
        f'<circle cx="24" cy="24" r="21" fill="#f0a818" stroke="{INK}" stroke-width="3"/>'
        '<circle cx="24" cy="24" r="15" fill="#ffd43a" stroke="#e09010" stroke-width="2"/>'
        '<path d="M21,14 H27 V34 H21 Z" fill="#f0a818"/>'
        '<ellipse cx="16" cy="16" rx="4" ry="3" fill="#ffffff" fill-opacity="0.7"/>')))
    put("ScoreStar", "ui", "ScoreStar", svg(40, 40, (
        f'<polygon points="{star_points(20, 21, 18, 8)}" fill="#ffd43a" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')))
    put("SkipMark", "ui", "SkipMark", svg(56, 56, (
        f'<circle cx="28" cy="28" r="24" fill="#e63a30" stroke="{INK}" stroke-width="3"/>'
        '<path d="M18,18 L38,38 M38,18 L18,38" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')))
    put("CheckMark", "ui", "CheckMark", svg(36, 36, (
        f'<circle cx="18" cy="18" r="16" fill="#44c05a" stroke="{INK}" stroke-width="2.5"/>'
        '<path d="M10,18 L16,24 L27,11" stroke="#ffffff" stroke-width="4.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')))

    shield_path = "M60,8 L104,24 Q104,80 60,112 Q16,80 16,24 Z"
    put("BombShield", "ui", "BombShield", svg(120, 120, (
        f'<path d="{shield_path}" fill="url(#sh)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        '<path d="M60,18 L94,30 Q94,76 60,100 Z" fill="#ffffff" fill-opacity="0.25"/>'
        f'<circle cx="58" cy="64" r="20" fill="#2e2e36" stroke="{INK}" stroke-width="3"/>'
        '<path d="M66,46 Q72,36 80,40" stroke="#8a6a3a" stroke-width="4" fill="none"/>'
        '<path d="M40,84 L80,44" stroke="#e63a30" stroke-width="8" stroke-linecap="round"/>'),
        defs=lin("sh", 0, 8, 0, 112, [(0, "#6ab0ff", 1), (1, "#2a5ec0", 1)])))
    put("Lightning", "ui", "Lightning", svg(120, 120, (
        f'<circle cx="60" cy="60" r="54" fill="#3a3a8a" stroke="{INK}" stroke-width="5"/>'
        '<path d="M68,12 L32,66 H56 L46,108 L88,50 H64 L78,12 Z" fill="#ffe94d" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>')))
    put("EnergyFull", "ui", "EnergyFull", svg(250, 92, (
        '<rect x="4" y="4" width="242" height="84" rx="40" fill="url(#en)"/>'
        '<rect x="4" y="4" width="242" height="84" rx="40" fill="none" stroke="#ffffff" stroke-width="6" stroke-opacity="0.8"/>'),
        defs=lin("en", 0, 0, 250, 0, [(0, "#7ffcff", 0.2), (0.5, "#ffffff", 0.7), (1, "#7ffcff", 0.2)])))

    def toggle(name, on, w=150, h=90, glyph=""):
        track = "#44c05a" if on else "#8a8a96"
        knob_x = w - h / 2 if on else h / 2
        put(name, "ui", name, svg(w, h, (
            f'<rect x="4" y="8" width="{w - 8}" height="{h - 16}" rx="{(h - 16) / 2}" fill="{track}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{knob_x}" cy="{h / 2}" r="{h / 2 - 6}" fill="#ffffff" stroke="{INK}" stroke-width="4"/>'
            + glyph.format(x=knob_x, y=h / 2))))
    toggle("ToggleOn", True)
    toggle("ToggleOff", False)
    note = ('<g transform="translate({x},{y})" fill="#2b2233">'
            '<ellipse cx="-9" cy="11" rx="6" ry="4.5"/><ellipse cx="9" cy="8" rx="6" ry="4.5"/>'
            '<path d="M-4,11 V-12 L14,-16 V8 H12 V-10 L-2,-7 V11 Z"/></g>')
    speaker = '<path d="M{x},{y} m-12,-6 h7 l9,-8 v28 l-9,-8 h-7 Z" fill="#2b2233"/>'
    for on in (True, False):
        state = "On" if on else "Off"
        cross = "" if on else '<path d="M{x},{y} m-14,-14 l28,28" stroke="#e63a30" stroke-width="5" stroke-linecap="round"/>'
        toggle("Music" + state, on, 120, 96, note + cross)
        toggle("Sound" + state, on, 120, 96, speaker + cross)

    def slot(name, fill, locked):
        lock = (f'<rect x="48" y="62" width="34" height="28" rx="5" fill="#c8ccd8" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M54,62 V52 Q65,38 76,52 V62" stroke="{INK}" stroke-width="5" fill="none"/>') if locked else ""
        put(name, "ui", name, svg(130, 130, (
            f'<rect x="5" y="5" width="120" height="120" rx="24" fill="{fill}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="13" y="13" width="104" height="104" rx="18" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.35"/>' + lock)))
    slot("BoosterSlot", "#4d5c9e", False)
    slot("BoosterSlotEmpty", "#282e4d", True)

    # ------------------------------------------------------------ the icons of bottle kinds
    kind_of = {"RedClock": "bottleClock_Red", "BlackClock": "bottleClock_Black",
               "FrozenClock": "bottleFrozenClock", "PhanThan": "bottlePhanThan_BR", "Star": "bottleStar1",
               "Bone": "bottleBone1", "Box": "bottleBox_Up", "Dog": "bottleDog1", "Ice": "bottleIce3",
               "Bomb": "bottleLiquidBoom1", "StickyBomb": "bottleStickyBomb",
               "MinusBomb": "bottleLiquidBoom5b", "Frenzy": "bottleFrenzy"}
    for cat in CATS_BY_NAME:
        kind_of[cat] = "bottle" + cat
    for name, bottle in kind_of.items():
        color, sign = KINDS[bottle]
        icon("Icon" + name, (f'<circle cx="32" cy="32" r="29" fill="{light(color, 0.55)}" stroke="{INK}" stroke-width="3"/>'
                             f'<g transform="translate(32,33) scale(0.92)">{sign()}</g>'))
    icon("IconScore", f'<circle cx="32" cy="32" r="29" fill="#fff3c0" stroke="{INK}" stroke-width="3"/>'
                      f'<polygon points="{star_points(32, 34, 24, 10)}" fill="#ffd43a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    icon("IconBombShield", f'<g transform="scale(0.533)">'
                           f'<path d="{shield_path}" fill="#4a8ae8" stroke="{INK}" stroke-width="6"/>'
                           f'<circle cx="58" cy="64" r="20" fill="#2e2e36"/></g>')
    icon("IconLightning", f'<circle cx="32" cy="32" r="29" fill="#3a3a8a" stroke="{INK}" stroke-width="3"/>'
                          '<path d="M36,6 L17,36 H30 L24,58 L47,26 H34 L42,6 Z" fill="#ffe94d"/>')

    # ------------------------------------------------------------ tutorial
    put("TutorialArrow", "ui", "TutorialArrow", svg(72, 56, (
        f'<path d="M4,28 L32,4 V18 H68 V38 H32 V52 Z" fill="#ffd43a" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')))
    put("TutorialHand", "ui", "TutorialHand", svg(72, 72, (
        f'<path d="M28,64 C18,58 10,46 12,40 C14,34 20,36 24,42 L24,12 C24,6 32,6 32,12 L32,32 '
        f'C32,26 40,26 40,32 L40,34 C40,28 48,28 48,34 L48,36 C48,30 56,30 56,36 L56,50 C56,58 50,64 44,64 Z" '
        f'fill="#ffe6cc" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M22,6 A12,12 0 0 1 34,2" stroke="#ffffff" stroke-width="3" fill="none"/>')))

    # ------------------------------------------------------------ overlays
    frost = ('<rect width="64" height="64" fill="#bfeaff" fill-opacity="0.45"/>'
             + snowflake(16, 16, 12, "#ffffff", 3) + snowflake(48, 46, 12, "#ffffff", 3)
             + snowflake(48, 14, 6, "#e8f8ff", 2) + snowflake(14, 50, 6, "#e8f8ff", 2))
    put("Frost", "ui", "Frost", svg(64, 64, frost))

    # ------------------------------------------------------------ particles (white: the system tints them)
    put("Particle/Heart", "particles", "Heart", svg(32, 32, (
        '<path d="M16,29 C4,21 2,14 3,10 C4,4 12,2 16,8 C20,2 28,4 29,10 C30,14 28,21 16,29 Z" fill="#ffffff"/>')))
    put("Particle/Star", "particles", "Star", svg(32, 32, f'<polygon points="{star_points(16, 17, 15, 6)}" fill="#ffffff"/>'))
    put("Particle/Sparkle", "particles", "Sparkle", svg(32, 32, (
        '<path d="M16,1 Q18,14 31,16 Q18,18 16,31 Q14,18 1,16 Q14,14 16,1 Z" fill="#ffffff"/>')))
    put("Particle/BossSkill", "particles", "BossSkill", svg(32, 32, (
        '<circle cx="16" cy="16" r="14" fill="url(#bs)"/>'),
        defs=rad("bs", 16, 16, 14, [(0, "#ffffff", 1), (0.6, "#ffffff", 0.7), (1, "#ffffff", 0)])))
