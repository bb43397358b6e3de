#!/usr/bin/env python3
"""Writes the game's pictures: one SVG a sprite under assets/art/<family>/, and the art
manifest (assets/art/sprites.json) that names each sprite's file.

Run it after changing a picture here:  python3 assets/art/make_art.py
The SVGs are committed; the game never runs this. The game's loader draws paths, flat fills,
strokes and user-space gradients, so that is all these pictures use (no text, no filters).
"""
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))  # the resource root
INK = "#2b2233"  # outlines
ENTRIES = []


# ---------------------------------------------------------------- writing

def svg(w, h, body, view=None, defs=""):
    view = view or f"0 0 {w} {h}"
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{view}">\n{d}{body}\n</svg>\n')


def put(name, family, fname, text, border=None, size=None):
    rel = f"assets/art/{family}/{fname}.svg"
    os.makedirs(os.path.join(ROOT, "assets/art", family), exist_ok=True)
    with open(os.path.join(ROOT, rel), "w") as f:
        f.write(text)
    entry = {"name": name, "image": rel}
    # The picture's own size, so that reading the manifest never has to rasterise it.
    if not size:
        size = tuple(float(v) for v in re.search(r'width="([\d.]+)" height="([\d.]+)"', text).groups())
    entry["size"] = [round(v, 1) if v % 1 else int(v) for v in size]
    if border:
        entry["border"] = list(border)
    ENTRIES.append(entry)


# ---------------------------------------------------------------- colour helpers

def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def mix(c, other, t):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#000000", t)


def lin(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}">{s}</linearGradient>')


def rad(id_, cx, cy, r, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}" fx="{cx}" fy="{cy}">{s}</radialGradient>')


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# ---------------------------------------------------------------- small shared signs
# Each sign is drawn around (0, 0) within a radius of about 26.

def sign_clock(kind):
    face, rim, hand = {"add": ("#fff6ea", "#c8282e", "#7a1016"),
                       "take": ("#e9e6ee", "#23202b", "#111"),
                       "frozen": ("#e6f7ff", "#5fb8e8", "#2a6f9a")}[kind]
    ticks = "".join(
        f'<line x1="{17 * math.cos(math.radians(a)):.1f}" y1="{17 * math.sin(math.radians(a)):.1f}" '
        f'x2="{21 * math.cos(math.radians(a)):.1f}" y2="{21 * math.sin(math.radians(a)):.1f}" '
        f'stroke="{hand}" stroke-width="2.5" stroke-linecap="round"/>' for a in range(0, 360, 30))
    s = (f'<circle r="25" fill="{rim}" stroke="{INK}" stroke-width="2.5"/>'
         f'<circle r="20.5" fill="{face}"/>{ticks}'
         f'<path d="M0,0 L0,-14 M0,0 L10,5" stroke="{hand}" stroke-width="3.5" '
         f'stroke-linecap="round" fill="none"/><circle r="3" fill="{hand}"/>')
    s += '<rect x="-6" y="-32" width="12" height="7" rx="2" fill="{0}" stroke="{1}" stroke-width="2"/>'.format(rim, INK)
    if kind == "add":
        s += ('<circle cx="19" cy="-19" r="10" fill="#3fbf4f" stroke="#fff" stroke-width="2.5"/>'
              '<path d="M13,-19 H25 M19,-25 V-13" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>')
    elif kind == "take":
        s += ('<circle cx="19" cy="-19" r="10" fill="#d9302c" stroke="#fff" stroke-width="2.5"/>'
              '<path d="M13,-19 H25" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>')
    else:
        s += ('<path d="M-22,-8 l4,12 l4,-11 l4,9 l4,-10 l4,8 l4,-9 l4,10 l4,-9 l4,11 l4,-10" '
              'fill="none" stroke="#ffffff" stroke-width="2.5" opacity="0.9"/>'
              + snowflake(19, -19, 9, "#ffffff", 2.5))
    return s


def snowflake(cx, cy, r, color, width):
    arms = ""
    for i in range(6):
        a = math.radians(i * 60)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        arms += f"M{cx},{cy} L{x:.1f},{y:.1f} "
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            arms += f"M{mx:.1f},{my:.1f} l{r * 0.35 * math.cos(b):.1f},{r * 0.35 * math.sin(b):.1f} "
    return f'<path d="{arms}" stroke="{color}" stroke-width="{width}" stroke-linecap="round" fill="none"/>'


def sign_star():
    return (f'<polygon points="{star_points(0, 1, 27, 12)}" fill="#ffd43a" stroke="{INK}" '
            f'stroke-width="3" stroke-linejoin="round"/>'
            f'<polygon points="{star_points(-2, -1, 12, 5)}" fill="#fff3a8"/>')


def sign_ice():
    return ('<rect x="-21" y="-21" width="42" height="42" rx="8" fill="#bfeaff" '
            f'stroke="{INK}" stroke-width="2.5" transform="rotate(12)"/>'
            '<rect x="-15" y="-15" width="30" height="30" rx="5" fill="#e8f9ff" transform="rotate(12)"/>'
            '<path d="M-12,-6 L-4,-14" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>'
            + snowflake(2, 3, 10, "#59b4e6", 2.5))


def bone_art(x0, x1, y, r, fill="#fbf6e6", width=3.0, transform=""):
    """A bone lying from x0 to x1 around height y, knob radius r: the outline pass, then the
    fill over it, so the knobs and the shaft read as one shape."""
    k = r * 0.75
    parts = [(x0 + r, y - k * 0.9), (x0 + r, y + k * 0.9), (x1 - r, y - k * 0.9), (x1 - r, y + k * 0.9)]

    def shapes(extra):
        out = "".join(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.8 + extra:.1f}"/>' for cx, cy in parts)
        return out + (f'<rect x="{x0 + r:.1f}" y="{y - k * 0.75 - extra:.1f}" width="{x1 - x0 - 2 * r:.1f}" '
                      f'height="{k * 1.5 + 2 * extra:.1f}"/>')
    t = f' transform="{transform}"' if transform else ""
    return f'<g{t}><g fill="{INK}">{shapes(width)}</g><g fill="{fill}">{shapes(0)}</g></g>'


def sign_bone():
    return bone_art(-26, 26, 0, 9, transform="rotate(-30)")


def sign_box(up):
    arrow = "M0,-6 L-8,3 H-3 V10 H3 V3 H8 Z" if up else "M0,10 L-8,1 H-3 V-6 H3 V1 H8 Z"
    return (f'<path d="M-22,-10 L0,-20 L22,-10 L22,16 L0,26 L-22,16 Z" fill="#c58a4e" stroke="{INK}" '
            'stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M-22,-10 L0,0 L22,-10 L0,-20 Z" fill="#e2ac6c"/>'
            f'<path d="M0,0 V26" stroke="{INK}" stroke-width="2"/>'
            '<path d="M-11,-15 L11,-5" stroke="#f4e3b0" stroke-width="5"/>'
            f'<path d="{arrow}" fill="#ffffff" stroke="{INK}" stroke-width="1.5" transform="translate(-11,8) scale(0.8)"/>')


def sign_bomb(color="#2e2e36", badge=None, sticky=False):
    s = (f'<path d="M6,-16 Q14,-30 24,-24" stroke="#8a6a3a" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
         f'<polygon points="{star_points(25, -25, 9, 4, 6)}" fill="#ffdd33"/>'
         f'<circle cx="25" cy="-25" r="3.5" fill="#ff7722"/>'
         f'<rect x="-2" y="-21" width="12" height="9" rx="2" fill="#555" stroke="{INK}" stroke-width="2" transform="rotate(30)"/>'
         f'<circle cx="-2" cy="4" r="21" fill="{color}" stroke="{INK}" stroke-width="3"/>'
         f'<ellipse cx="-10" cy="-5" rx="6" ry="4" fill="#ffffff" opacity="0.45" transform="rotate(-35 -10 -5)"/>')
    if sticky:
        s += ('<path d="M-18,14 q3,10 6,0 q3,12 7,0 q3,8 7,0 q3,11 8,0" fill="#9be04a" '
              f'stroke="{INK}" stroke-width="1.5"/>')
    if badge == "minus":
        s += ('<circle cx="-2" cy="5" r="10" fill="#ffffff" opacity="0.9"/>'
              '<path d="M-8,5 H4" stroke="#c0202a" stroke-width="4.5" stroke-linecap="round"/>')
    return s


def sign_dog():
    return dog_head_art(0, 0, 27, facing=1)


def sign_frenzy():
    s = ""
    cols = ["#ff4d6d", "#ffb020", "#ffe94d", "#52d96a", "#4db5ff", "#a66bff"]
    for i, c in enumerate(cols):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians(i * 60 - 30)
        s += (f'<path d="M0,0 L{26 * math.cos(a0):.1f},{26 * math.sin(a0):.1f} '
              f'A26,26 0 0 1 {26 * math.cos(a1):.1f},{26 * math.sin(a1):.1f} Z" fill="{c}"/>')
    s += (f'<circle r="26" fill="none" stroke="{INK}" stroke-width="2.5"/>'
          f'<path d="M4,-20 L-10,3 H0 L-5,21 L11,-4 H1 Z" fill="#ffffff" stroke="{INK}" '
          'stroke-width="2" stroke-linejoin="round"/>')
    return s


def sign_clone(color):
    return (cat_head_art(CATS_BY_NAME["MeoXanh"], -8, 4, 17, tint=light(color, 0.4), opacity=0.6)
            + cat_head_art(CATS_BY_NAME["MeoXanh"], 8, -2, 19, tint=light(color, 0.15)))


# ---------------------------------------------------------------- cats

class Cat:
    def __init__(self, name, color, big=False, caught=False, **marks):
        self.name, self.color, self.big, self.caught = name, color, big, caught
        self.marks = marks


CATS = [
    Cat("MeoXanh", "#4d99ff", collar="#e23b3b", bell=True, caught=True),
    Cat("MeoDom", "#f29933", spots="#7a3f12", caught=True),
    Cat("MeoHotHoang", "#ffe54d", fright=True, caught=True),
    Cat("MeoLoXo", "#66e699", spring=True, caught=True),
    Cat("MeoTrang", "#f7f7fa", wings=True, halo=True, caught=True),
    Cat("MeoDieu", "#ff8cb3", kite=True, caught=True),
    Cat("MeoHenXui", "#8a8a90", bandage=True, cloud=True),
    Cat("MeoTenLua", "#ff5a1a", rocket=True, goggles=True),
    Cat("MeoTruiLong", "#f0d8c0", bearsuit="#8b5a2b"),
    Cat("MeoCu", "#8c734d", big=True, glasses=True, tufts=True),
    Cat("MeoEmBe", "#ffd999", big=True, bonnet="#ff9ec4", pacifier=True),
    Cat("MeoGau", "#73492e", big=True, bearears=True, spikecollar=True),
]
CATS_BY_NAME = {c.name: c for c in CATS}


def cat_head_art(cat, cx, cy, r, tint=None, opacity=1.0, scared=False):
    """A cat's face around (cx, cy), radius r, looking a little to the right."""
    m = cat.marks
    fur = tint or cat.color
    if m.get("bearsuit"):
        fur = m["bearsuit"]
    out = dark(fur, 0.25)
    k = r / 30.0
    g = f'<g transform="translate({cx},{cy}) scale({k:.3f})" opacity="{opacity}">'
    # ears
    if m.get("bearsuit") or m.get("bearears"):
        g += (f'<circle cx="-20" cy="-24" r="10" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="20" cy="-24" r="10" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="-20" cy="-24" r="5" fill="{light(fur, 0.35)}"/>'
              f'<circle cx="20" cy="-24" r="5" fill="{light(fur, 0.35)}"/>')
    else:
        g += (f'<path d="M-27,-6 L-22,-36 L-4,-24 Z" fill="{fur}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              f'<path d="M27,-6 L24,-36 L5,-24 Z" fill="{fur}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              '<path d="M-22,-12 L-20,-29 L-10,-22 Z" fill="#ffb3c6"/>'
              '<path d="M22,-12 L21,-29 L11,-22 Z" fill="#ffb3c6"/>')
        if m.get("tufts"):
            g += (f'<path d="M-22,-34 l-4,-8 M-21,-35 l1,-9 M23,-34 l4,-8 M22,-35 l-1,-9" stroke="{INK}" '
                  'stroke-width="2.5" stroke-linecap="round"/>')
    g += f'<ellipse cx="0" cy="0" rx="30" ry="27" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
    if m.get("bearsuit"):  # the cat's own face shows through the hood
        g += f'<ellipse cx="3" cy="4" rx="21" ry="18" fill="{cat.color}" stroke="{dark(fur, 0.3)}" stroke-width="2"/>'
    if m.get("spots"):
        g += (f'<ellipse cx="-16" cy="-12" rx="7" ry="5" fill="{m["spots"]}"/>'
              f'<ellipse cx="18" cy="-15" rx="5" ry="4" fill="{m["spots"]}"/>')
    if m.get("bonnet"):
        b = m["bonnet"]
        g += (f'<path d="M-32,6 C-36,-34 36,-34 32,6 C26,-16 -26,-16 -32,6 Z" fill="{b}" stroke="{INK}" stroke-width="2.5"/>'
              f'<circle cx="0" cy="-27" r="5" fill="{light(b, 0.5)}" stroke="{INK}" stroke-width="2"/>')
    # muzzle, eyes, nose
    g += f'<ellipse cx="4" cy="11" rx="13" ry="9" fill="{light(fur if not m.get("bearsuit") else cat.color, 0.55)}"/>'
    if scared or m.get("fright"):
        g += ('<circle cx="-8" cy="-3" r="8" fill="#fff" stroke="#2b2233" stroke-width="2"/>'
              '<circle cx="15" cy="-3" r="8" fill="#fff" stroke="#2b2233" stroke-width="2"/>'
              '<circle cx="-7" cy="-3" r="2.5" fill="#2b2233"/><circle cx="16" cy="-3" r="2.5" fill="#2b2233"/>')
    else:
        g += ('<ellipse cx="-7" cy="-3" rx="5" ry="6.5" fill="#2b2233"/>'
              '<ellipse cx="15" cy="-3" rx="5" ry="6.5" fill="#2b2233"/>'
              '<circle cx="-5.5" cy="-5.5" r="2" fill="#fff"/><circle cx="16.5" cy="-5.5" r="2" fill="#fff"/>')
    g += ('<path d="M1,7 L7,7 L4,11 Z" fill="#e8547a"/>'
          f'<path d="M4,11 Q4,16 -1,16 M4,11 Q4,16 9,16" stroke="{INK}" stroke-width="2" fill="none" stroke-linecap="round"/>'
          f'<path d="M16,10 L30,7 M16,13 L30,14 M-8,10 L-22,7 M-8,13 L-22,14" stroke="{INK}" stroke-width="1.5" opacity="0.7"/>')
    if scared:
        g += '<ellipse cx="4" cy="17" rx="4" ry="5" fill="#5a1c2a"/>'
    if m.get("fright"):
        g += ('<path d="M-30,-26 C-34,-18 -30,-14 -26,-16 C-22,-18 -24,-24 -30,-26 Z" fill="#7fd0ff" stroke="#2b6f9a" stroke-width="1.5"/>'
              f'<path d="M-14,-16 L-2,-12 M10,-13 L22,-17" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    if m.get("glasses"):
        g += (f'<circle cx="-7" cy="-3" r="9" fill="#bfe6ff" fill-opacity="0.35" stroke="{INK}" stroke-width="3"/>'
              f'<circle cx="15" cy="-3" r="9" fill="#bfe6ff" fill-opacity="0.35" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M2,-4 L6,-4 M-16,-5 L-28,-8" stroke="{INK}" stroke-width="3"/>')
    if m.get("goggles"):
        g += (f'<path d="M-28,-16 Q4,-24 30,-16" stroke="#5a3a20" stroke-width="6" fill="none"/>'
              f'<circle cx="-7" cy="-18" r="6" fill="#9fe3ff" stroke="{INK}" stroke-width="2.5"/>'
              f'<circle cx="13" cy="-19" r="6" fill="#9fe3ff" stroke="{INK}" stroke-width="2.5"/>')
    if m.get("bandage"):
        g += (f'<rect x="-26" y="-22" width="22" height="8" rx="2" fill="#fff4dc" stroke="{INK}" stroke-width="1.5" transform="rotate(-25 -15 -18)"/>'
              f'<path d="M-19,-22 l4,6 M-14,-24 l4,6" stroke="#d9c49a" stroke-width="1.5" transform="rotate(-25 -15 -18)"/>')
    if m.get("pacifier"):
        g += (f'<circle cx="5" cy="15" r="7" fill="#7fd0ff" stroke="{INK}" stroke-width="2"/>'
              f'<circle cx="5" cy="15" r="3" fill="#ffffff"/>')
    if m.get("halo"):
        g += '<ellipse cx="0" cy="-40" rx="17" ry="5" fill="none" stroke="#ffd43a" stroke-width="4"/>'
    if m.get("cloud"):
        g += ('<path d="M-20,-46 a8,8 0 0 1 10,-10 a10,10 0 0 1 18,2 a7,7 0 0 1 6,12 Z" fill="#5b5f6b" stroke="#2b2233" stroke-width="2"/>'
              '<path d="M-12,-40 l-2,6 M-2,-40 l-2,6 M8,-40 l-2,6" stroke="#7fd0ff" stroke-width="2.5" stroke-linecap="round"/>')
    return g + "</g>"


def cat_body_art(cat, w, h):
    """The body without the head (the head is a sprite of its own, in front, to the right):
    drawn in a 90 x 65 box and scaled to w x h."""
    m = cat.marks
    fur = m.get("bearsuit") or cat.color
    belly = light(fur, 0.5)
    sx, sy = w / 90.0, h / 65.0
    g = f'<g transform="scale({sx:.3f},{sy:.3f})">'
    if m.get("kite"):  # the kite flies from a string tied to its tail
        g += ('<path d="M12,34 Q30,30 34,22" stroke="#6a5a4a" stroke-width="1.5" fill="none"/>'
              '<path d="M38,0 L50,10 L38,24 L26,10 Z" fill="#ffd43a" stroke="#2b2233" stroke-width="2"/>'
              '<path d="M38,0 L38,24 M26,10 L50,10" stroke="#e2427a" stroke-width="2"/>'
              '<path d="M38,0 L50,10 L38,10 Z M38,24 L26,10 L38,10 Z" fill="#4d99ff"/>')
    if m.get("wings"):
        g += ('<path d="M40,22 C30,-2 12,2 14,10 C6,12 10,20 18,20 C12,24 18,30 40,26 Z" fill="#d8ecff" '
              'stroke="#5a78a8" stroke-width="2.5"/>'
              '<path d="M22,12 Q30,16 36,20 M18,20 Q28,22 36,24" stroke="#c8d4e8" stroke-width="1.5" fill="none"/>')
    # tail
    if m.get("rocket"):
        g += f'<path d="M12,36 Q2,36 4,24" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>'
        g += f'<path d="M12,36 Q2,36 4,24" stroke="{fur}" stroke-width="4" fill="none" stroke-linecap="round"/>'
    else:
        g += (f'<path d="M14,34 C2,30 2,14 10,6" stroke="{INK}" stroke-width="8" fill="none" stroke-linecap="round"/>'
              f'<path d="M14,34 C2,30 2,14 10,6" stroke="{fur}" stroke-width="5" fill="none" stroke-linecap="round"/>')
    # legs (a spring takes the place of the back legs' ground contact)
    legs = [(22, 44), (34, 44), (58, 44), (70, 44)]
    legh = 13 if m.get("spring") else 17
    for x, y in legs:
        g += (f'<rect x="{x - 5}" y="{y}" width="10" height="{legh}" rx="5" fill="{fur}" stroke="{INK}" stroke-width="2.5"/>'
              f'<ellipse cx="{x + 1}" cy="{y + legh - 2}" rx="6" ry="3.5" fill="{belly}" stroke="{INK}" stroke-width="2"/>')
    # the neck reaches forward to where the head sprite sits
    g += f'<ellipse cx="80" cy="24" rx="12" ry="13" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
    # torso
    g += (f'<ellipse cx="46" cy="34" rx="38" ry="17" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
          f'<ellipse cx="50" cy="41" rx="24" ry="8" fill="{belly}"/>')
    if m.get("spots"):
        for x, y, r in [(26, 28, 5), (40, 24, 4), (56, 30, 5), (34, 36, 3.5), (66, 26, 3.5)]:
            g += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{m["spots"]}"/>'
    if m.get("fright"):  # fur on end
        g += (f'<path d="M18,24 l3,-9 l4,8 l4,-10 l4,9 l4,-10 l4,9 l4,-9 l4,9" fill="{fur}" stroke="{INK}" '
              'stroke-width="2" stroke-linejoin="round"/>')
    if m.get("bearsuit"):
        g += (f'<ellipse cx="50" cy="38" rx="18" ry="9" fill="{light(fur, 0.4)}"/>'
              f'<circle cx="12" cy="30" r="6" fill="{fur}" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M40,18 v8 M46,18 v8 M52,18 v8" stroke="{dark(fur, 0.25)}" stroke-width="2"/>')
    if m.get("collar") or m.get("spikecollar"):
        col = m.get("collar", "#2b2233")
        g += f'<path d="M76,20 Q84,30 80,42" stroke="{col}" stroke-width="5" fill="none" stroke-linecap="round"/>'
        if m.get("bell"):
            g += f'<circle cx="83" cy="36" r="4" fill="#ffd43a" stroke="{INK}" stroke-width="1.5"/>'
        if m.get("spikecollar"):
            g += '<path d="M80,22 l6,-2 l-3,5 M83,29 l6,0 l-5,4 M82,37 l6,2 l-6,2" fill="#e0e0e8" stroke="#2b2233" stroke-width="1"/>'
    if m.get("bonnet"):  # a nappy
        g += f'<path d="M14,36 Q46,60 80,36 Q74,50 46,52 Q20,50 14,36 Z" fill="#ffffff" stroke="{INK}" stroke-width="2"/>'
    if m.get("glasses"):  # a waistcoat for the old one
        g += f'<path d="M58,18 Q66,34 58,50 L72,48 Q80,34 76,20 Z" fill="#5a3d8a" stroke="{INK}" stroke-width="2"/>'
    if m.get("spring"):
        d = "M30,50 " + " ".join(f"L{24 if i % 2 else 36},{52 + i * 2.2:.1f}" for i in range(1, 6))
        d2 = "M58,50 " + " ".join(f"L{52 if i % 2 else 64},{52 + i * 2.2:.1f}" for i in range(1, 6))
        g += (f'<path d="{d}" stroke="#9aa4b8" stroke-width="3" fill="none" stroke-linejoin="round"/>'
              f'<path d="{d2}" stroke="#9aa4b8" stroke-width="3" fill="none" stroke-linejoin="round"/>'
              f'<rect x="18" y="61" width="56" height="4" rx="2" fill="#5a6478"/>')
    if m.get("rocket"):
        g += ('<path d="M10,20 Q0,13 -4,20 Q0,27 10,20 Z" fill="#ffb020"/>'
              '<path d="M10,20 Q4,16 1,20 Q4,24 10,20 Z" fill="#fff3a8"/>'
              f'<rect x="10" y="12" width="44" height="16" rx="8" fill="#e8e8f0" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M54,12 Q68,20 54,28 Z" fill="#e23b3b" stroke="{INK}" stroke-width="2.5"/>'
              f'<path d="M16,12 L10,4 L24,12 M16,28 L10,36 L24,28" fill="#e23b3b" stroke="{INK}" stroke-width="2"/>'
              f'<circle cx="40" cy="20" r="4" fill="#7fd0ff" stroke="{INK}" stroke-width="1.5"/>')
    return g + "</g>"


def caught_cat_art(cat):
    """Held up by the scruff: dangling body, paws up, a startled face."""
    fur = cat.marks.get("bearsuit") or cat.color
    g = (f'<path d="M30,56 Q12,72 18,86" stroke="{INK}" stroke-width="8" fill="none" stroke-linecap="round"/>'
         f'<path d="M30,56 Q12,72 18,86" stroke="{fur}" stroke-width="5" fill="none" stroke-linecap="round"/>'
         f'<ellipse cx="45" cy="62" rx="17" ry="22" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
         f'<ellipse cx="45" cy="66" rx="10" ry="14" fill="{light(fur, 0.5)}"/>'
         f'<rect x="33" y="78" width="8" height="12" rx="4" fill="{fur}" stroke="{INK}" stroke-width="2.5"/>'
         f'<rect x="49" y="78" width="8" height="12" rx="4" fill="{fur}" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M30,50 L16,34 M60,50 L74,34" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
         f'<path d="M30,50 L16,34 M60,50 L74,34" stroke="{fur}" stroke-width="6" stroke-linecap="round"/>')
    g += cat_head_art(cat, 45, 30, 21, scared=True)
    g += ('<path d="M10,16 l-6,-4 M12,10 l-4,-7 M80,16 l6,-4 M78,10 l4,-7" stroke="#ffffff" '
          'stroke-width="2.5" stroke-linecap="round"/>')
    return g


# ---------------------------------------------------------------- the dog

DOG = "#8c5a30"


def dog_head_art(cx, cy, r, facing=-1):
    """The dog's face, snout towards `facing` (-1 left)."""
    k = r / 30.0
    f = facing
    g = f'<g transform="translate({cx},{cy}) scale({k * f:.3f},{k:.3f})">'
    g += (f'<path d="M-18,-22 C-34,-24 -34,6 -24,12 C-20,0 -16,-10 -12,-16 Z" fill="{dark(DOG, 0.35)}" stroke="{INK}" stroke-width="2.5"/>'
          f'<ellipse cx="0" cy="0" rx="26" ry="25" fill="{DOG}" stroke="{INK}" stroke-width="3"/>'
          f'<ellipse cx="18" cy="9" rx="17" ry="12" fill="{light(DOG, 0.45)}" stroke="{INK}" stroke-width="2.5"/>'
          f'<ellipse cx="30" cy="4" rx="6" ry="5" fill="{INK}"/>'
          f'<ellipse cx="-4" cy="-6" rx="8" ry="7" fill="{dark(DOG, 0.2)}"/>'
          '<circle cx="-2" cy="-6" r="4.5" fill="#2b2233"/><circle cx="12" cy="-8" r="4.5" fill="#2b2233"/>'
          '<circle cx="-1" cy="-7.5" r="1.5" fill="#fff"/><circle cx="13" cy="-9.5" r="1.5" fill="#fff"/>'
          f'<path d="M-8,-16 L4,-12 M8,-15 L18,-17" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="M10,16 Q20,22 30,14" stroke="{INK}" stroke-width="2.5" fill="none"/>'
          '<path d="M14,17 l2,5 l3,-4 M22,18 l2,4 l2,-5" fill="#ffffff" stroke="#2b2233" stroke-width="1"/>'
          f'<path d="M16,-20 C24,-32 34,-22 26,-12 Z" fill="{dark(DOG, 0.35)}" stroke="{INK}" stroke-width="2.5"/>')
    return g + "</g>"


def dog_body_art(w, h):
    """Facing left: tail up at the right end; drawn in a 130 x 80 box."""
    sx, sy = w / 130.0, h / 80.0
    fur = DOG
    g = f'<g transform="scale({sx:.3f},{sy:.3f})">'
    g += (f'<path d="M112,34 C124,26 126,12 120,4" stroke="{INK}" stroke-width="9" fill="none" stroke-linecap="round"/>'
          f'<path d="M112,34 C124,26 126,12 120,4" stroke="{fur}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    for x in (26, 44, 88, 104):
        g += (f'<rect x="{x - 7}" y="48" width="14" height="26" rx="6" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
              f'<ellipse cx="{x - 2}" cy="73" rx="9" ry="5" fill="{light(fur, 0.45)}" stroke="{INK}" stroke-width="2.5"/>')
    g += (f'<ellipse cx="66" cy="40" rx="56" ry="22" fill="{fur}" stroke="{INK}" stroke-width="3"/>'
          f'<ellipse cx="62" cy="50" rx="34" ry="8" fill="{light(fur, 0.4)}"/>'
          f'<ellipse cx="86" cy="30" rx="14" ry="9" fill="{dark(fur, 0.25)}"/>'
          f'<path d="M14,24 Q8,38 16,52" stroke="#d9302c" stroke-width="7" fill="none" stroke-linecap="round"/>'
          f'<circle cx="11" cy="44" r="5" fill="#ffd43a" stroke="{INK}" stroke-width="2"/>')
    return g + "</g>"


# ---------------------------------------------------------------- bottles

KINDS = {  # liquid colour and the sign inside
    "bottleClock_Red": ("#e63333", lambda: sign_clock("add")),
    "bottleClock_Black": ("#33333f", lambda: sign_clock("take")),
    "bottleFrozenClock": ("#8cd9ff", lambda: sign_clock("frozen")),
    "bottlePhanThan_BR": ("#b366e6", lambda: sign_clone("#b366e6")),
    "bottlePhanThan_GP": ("#66cc66", lambda: sign_clone("#66cc66")),
    "bottlePhanThan_RG": ("#e6804d", lambda: sign_clone("#e6804d")),
    "bottleStar1": ("#ffcc1a", sign_star),
    "bottleStar2": ("#ffcc1a", sign_star),
    "bottleStar5": ("#ffcc1a", sign_star),
    "bottleBone1": ("#f2ebcc", sign_bone),
    "bottleBone2": ("#f2ebcc", sign_bone),
    "bottleBone5": ("#f2ebcc", sign_bone),
    "bottleBox_Up": ("#996633", lambda: sign_box(True)),
    "bottleBox_Down": ("#996633", lambda: sign_box(False)),
    "bottleIce3": ("#8cd9ff", sign_ice),
    "bottleIce4": ("#8cd9ff", sign_ice),
    "bottleIce5": ("#8cd9ff", sign_ice),
    "bottleLiquidBoom1": ("#4d4d4d", lambda: sign_bomb()),
    "bottleStickyBomb": ("#598033", lambda: sign_bomb("#3a5a22", sticky=True)),
    "bottleLiquidBoom5b": ("#801a1a", lambda: sign_bomb("#5a1a1a", badge="minus")),
    "bottleFrenzy": ("#ff4dcc", sign_frenzy),
}
for n in range(1, 6):
    KINDS[f"bottleDog{n}"] = ("#804d26", sign_dog)
CAT_LIQUID = {"MeoXanh": "#4d99ff", "MeoCu": "#8c734d", "MeoDieu": "#ff8cb3", "MeoDom": "#f29933",
              "MeoEmBe": "#ffd999", "MeoGau": "#73492e", "MeoHenXui": "#808080",
              "MeoHotHoang": "#ffe64d", "MeoLoXo": "#66e699", "MeoTenLua": "#ff591a",
              "MeoTrang": "#f2f2f2", "MeoTruiLong": "#d9bfa6"}
for name, col in CAT_LIQUID.items():
    KINDS["bottle" + name] = (col, lambda n=name: cat_head_art(CATS_BY_NAME[n], 0, 4, 22))

BOTTLE_PATH = ("M42,22 L68,22 L68,50 C68,60 100,64 100,88 L100,158 C100,170 92,176 80,176 "
               "L30,176 C18,176 10,170 10,158 L10,88 C10,64 42,60 42,50 Z")


def bottle_glass():
    defs = lin("g", 10, 0, 100, 0, [(0, "#dff4ff", 0.55), (0.5, "#ffffff", 0.25), (1, "#b8dcf0", 0.6)])
    body = (f'<path d="{BOTTLE_PATH}" fill="url(#g)" stroke="{INK}" stroke-width="5" stroke-opacity="0.75"/>'
            f'<path d="{BOTTLE_PATH}" fill="none" stroke="#ffffff" stroke-width="2" stroke-opacity="0.8"/>'
            '<rect x="38" y="18" width="34" height="9" rx="4" fill="#d8f0ff" stroke="#2b2233" stroke-width="2.5"/>'
            '<path d="M44,2 L66,2 Q68,2 68,5 L67,20 L43,20 L42,5 Q42,2 44,2 Z" fill="#c08850" stroke="#2b2233" stroke-width="2.5"/>'
            '<path d="M47,6 L48,17 M55,5 L55,18 M62,6 L61,17" stroke="#8a5a2a" stroke-width="1.5"/>')
    put("Bottle/Glass", "bottles", "Glass", svg(110, 180, body, defs=defs))


def bottle_liquid(name, color, sign):
    defs = lin("l", 0, 92, 0, 176, [(0, light(color, 0.3), 1), (1, dark(color, 0.25), 1)])
    liquid = ("M12,96 Q33,88 55,96 T98,96 L98,154 C98,164 91,169 80,169 L30,169 "
              "C19,169 12,164 12,154 Z")
    body = (f'<path d="{liquid}" fill="url(#l)"/>'
            f'<path d="M12,96 Q33,88 55,96 T98,96" fill="none" stroke="{light(color, 0.55)}" stroke-width="3"/>'
            '<circle cx="55" cy="132" r="31" fill="#ffffff" fill-opacity="0.28"/>'
            f'<g transform="translate(55,132)">{sign()}</g>'
            '<path d="M21,98 Q17,124 22,154" stroke="#ffffff" stroke-width="6" stroke-opacity="0.7" '
            'fill="none" stroke-linecap="round"/>'
            '<path d="M49,28 L49,48" stroke="#ffffff" stroke-width="4" stroke-opacity="0.6" stroke-linecap="round"/>'
            '<circle cx="27" cy="86" r="4" fill="#ffffff" fill-opacity="0.8"/>')
    put("Bottle/" + name, "bottles", name, svg(100, 160, body, view="5 10 100 160", defs=defs))


# ---------------------------------------------------------------- animals

def animals():
    for cat in CATS:
        w, h = (130, 95) if cat.big else (90, 65)
        head = round(h * 0.7)
        put(f"Animal/{cat.name}", "animals", cat.name, svg(w, h, cat_body_art(cat, w, h)))
        put(f"Animal/{cat.name}/Head", "animals", cat.name + "_Head",
            svg(head, head, cat_head_art(cat, 44, 60, 37), view="0 0 100 100"))
        if cat.caught:
            put(f"Animal/{cat.name}/Caught", "animals", cat.name + "_Caught",
                svg(90, 90, caught_cat_art(cat)))
    put("Animal/BigDog", "animals", "BigDog", svg(130, 80, dog_body_art(130, 80)))
    put("Animal/BigDog/Head", "animals", "BigDog_Head",
        svg(56, 56, dog_head_art(54, 52, 38, facing=-1), view="0 0 100 100"))
    put("Animal/BigDog/Bag", "animals", "BigDog_Bag", svg(50, 50, (
        f'<path d="M12,18 Q25,8 38,18 L44,44 Q25,50 6,44 Z" fill="#d9b35a" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M16,18 Q25,24 34,18" stroke="{INK}" stroke-width="2.5" fill="none"/>'
        f'<path d="M18,16 Q25,2 32,16" stroke="#a0522d" stroke-width="3" fill="none"/>'
        + bone_art(14, 36, 32, 4.5, width=1.5))))
    put("Animal/Bone", "animals", "Bone",
        svg(70, 25, bone_art(3, 67, 12.5, 7.5, width=2.5)
            + '<path d="M16,9 L54,9" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>'))


# ---------------------------------------------------------------- raster sizes

# The largest size each sprite is drawn at on the 540 x 960 screen, in screen pixels per the
# whole picture, as the game measured it (tests/e2e/DrawnSizesTest.cpp writes it).
DRAWN = os.path.join(HERE, "drawn_sizes.json")
MARGIN = 1.25   # room for pop-ins and bounces that scale a sprite up past what was seen
FULL = 0.85     # drawn this close to its size, a picture is rasterised at its size
# Soft shapes drawn over the whole field: at this part of their size they look the same, for
# a fraction of the memory (tests/e2e/DrawnSizesTest.cpp allows for them).
SOFT = {"InBottle/Fog": 0.5}


def add_raster_sizes():
    """Gives a picture drawn well below its size a smaller raster size: fewer pixels to
    rasterise at start-up, never fewer than it is drawn with."""
    if not os.path.exists(DRAWN):
        return
    with open(DRAWN) as f:
        drawn = json.load(f)
    for e in ENTRIES:
        if e["name"] in SOFT:
            w, h = e["size"]
            e["raster"] = [math.ceil(w * SOFT[e["name"]]), math.ceil(h * SOFT[e["name"]])]
            continue
        seen = drawn.get(e["name"])
        if not seen:
            continue  # never seen drawn: kept at its size
        w, h = e["size"]
        scale = max(seen[0] / w, seen[1] / h) * MARGIN
        if scale >= FULL:
            continue
        e["raster"] = [math.ceil(w * scale), math.ceil(h * scale)]


# ---------------------------------------------------------------- main

def main():
    bottle_glass()
    for name, (color, sign) in KINDS.items():
        bottle_liquid(name, color, sign)
    animals()
    import make_art_field
    import make_art_ui
    make_art_field.main(globals())
    make_art_ui.main(globals())
    add_raster_sizes()
    ENTRIES.sort(key=lambda e: e["name"])
    with open(os.path.join(HERE, "sprites.json"), "w") as f:
        f.write('{"sprites": [\n')
        f.write(",\n".join("  " + json.dumps(e) for e in ENTRIES))
        f.write("\n]}\n")
    print(f"{len(ENTRIES)} pictures")


if __name__ == "__main__":
    main()
