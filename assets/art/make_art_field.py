"""The play field's pictures: backgrounds, the ground, machines, the bosses and the effects.
Called by make_art.py with its helpers."""
import math
import random


def main(a):
    svg, put, lin, rad, INK = a["svg"], a["put"], a["lin"], a["rad"], a["INK"]
    light, dark, star_points, snowflake = a["light"], a["dark"], a["star_points"], a["snowflake"]

    # ------------------------------------------------------------ backgrounds
    # 800 x 1400, shown scaled up: only the middle (about x 210..590, y 350..1050) is in view
    # during play, with the ground over its bottom. Each is a simple scene of its own.
    W, H = 800, 1400

    def sky(top, bottom):
        return lin("sky", 0, 300, 0, 1000, [(0, top, 1), (1, bottom, 1)])

    def hills(y, color, amp, seed, step=100):
        rnd = random.Random(seed)
        d = f"M0,{H} L0,{y} "
        x = 0
        while x < W:
            nx = x + step
            d += f"Q{x + step / 2},{y - rnd.uniform(0.3, 1) * amp} {nx},{y + rnd.uniform(-0.2, 0.2) * amp} "
            x = nx
        return f'<path d="{d} L{W},{H} Z" fill="{color}"/>'

    def sun(x, y, r, color):
        return (f'<circle cx="{x}" cy="{y}" r="{r * 1.5}" fill="{color}" fill-opacity="0.25"/>'
                f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>')

    def cloud(x, y, s, color="#ffffff", op=0.9):
        return (f'<g transform="translate({x},{y}) scale({s})" fill="{color}" fill-opacity="{op}">'
                '<ellipse cx="0" cy="0" rx="40" ry="22"/><ellipse cx="-30" cy="8" rx="26" ry="16"/>'
                '<ellipse cx="32" cy="8" rx="28" ry="16"/><ellipse cx="8" cy="-14" rx="24" ry="18"/></g>')

    def trees(y, color, seed, n=7):
        rnd = random.Random(seed)
        s = ""
        for i in range(n):
            x = 60 + i * (W - 120) / (n - 1) + rnd.uniform(-25, 25)
            h = rnd.uniform(90, 150)
            s += (f'<rect x="{x - 7}" y="{y - 30}" width="14" height="40" fill="{dark(color, 0.5)}"/>'
                  f'<path d="M{x},{y - h} L{x + 40},{y - 20} L{x - 40},{y - 20} Z" fill="{color}"/>'
                  f'<path d="M{x},{y - h - 30} L{x + 30},{y - h + 40} L{x - 30},{y - h + 40} Z" fill="{light(color, 0.1)}"/>')
        return s

    def buildings(y, color, seed, lit=None):
        rnd = random.Random(seed)
        s, x = "", 0
        while x < W:
            w = rnd.uniform(60, 110)
            h = rnd.uniform(120, 300)
            s += f'<rect x="{x}" y="{y - h}" width="{w - 6}" height="{h + 400}" fill="{color}"/>'
            if lit:
                for wy in range(int(y - h + 20), int(y), 36):
                    for wx in range(int(x + 10), int(x + w - 20), 24):
                        if rnd.random() < 0.55:
                            s += f'<rect x="{wx}" y="{wy}" width="12" height="16" fill="{lit}"/>'
            x += w
        return s

    def stars(seed, n=40):
        rnd = random.Random(seed)
        return "".join(f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(300, 800):.0f}" '
                       f'r="{rnd.uniform(1.5, 3.5):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.4, 1):.2f}"/>'
                       for _ in range(n))

    def flowers(y, seed, colors):
        rnd = random.Random(seed)
        s = ""
        for _ in range(30):
            x, yy = rnd.uniform(0, W), y + rnd.uniform(0, 150)
            c = rnd.choice(colors)
            s += f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="6" fill="{c}"/><circle cx="{x:.0f}" cy="{yy:.0f}" r="2.5" fill="#fff3a8"/>'
        return s

    def snow_hills():
        return (hills(880, "#dfeefa", 90, 11) + hills(960, "#ffffff", 70, 12)
                + "".join(snowflake(x, y, 8, "#ffffff", 2) for x, y in
                          [(260, 420), (520, 380), (380, 560), (600, 640), (230, 700), (480, 760)]))

    scenes = [
        # 1 a sunny meadow
        ("#7ec8f0", "#d8f2ff", lambda: sun(560, 470, 50, "#ffe066") + cloud(300, 430, 1.1) + cloud(520, 600, 0.8)
         + hills(880, "#8fd16a", 80, 1) + hills(960, "#6cbf4a", 60, 2) + flowers(980, 3, ["#ff6b8a", "#ffffff", "#ffd43a"])),
        # 2 a pine forest
        ("#9fd8e8", "#e8f8f0", lambda: cloud(320, 460, 0.9) + hills(870, "#5aa05a", 60, 4)
         + trees(900, "#2f7a45", 5, 8) + hills(980, "#4a9448", 40, 6)),
        # 3 desert dunes with a cactus
        ("#ffcf7a", "#fff0c8", lambda: sun(300, 520, 60, "#fff3b0") + hills(860, "#f0c070", 100, 7, 160)
         + hills(950, "#e0a850", 80, 8, 200)
         + '<path d="M520,960 V820 Q520,800 540,800 Q560,800 560,820 V960 Z M520,880 H490 V840 Q490,828 500,828 Q510,828 510,840 V862 H520 Z M560,860 H590 V830 Q590,818 580,818 Q570,818 570,830 V846 H560 Z" fill="#4f9a4a" stroke="#2f6a30" stroke-width="4"/>'),
        # 4 a purple evening over the town
        ("#6a4a9a", "#f0a0b8", lambda: sun(400, 760, 70, "#ffd0a0") + buildings(920, "#4a3470", 9, "#ffd27a")),
        # 5 the seaside
        ("#7fd0ff", "#e0f6ff", lambda: sun(580, 460, 45, "#fff0a0") + cloud(280, 520, 1)
         + '<rect x="0" y="800" width="800" height="600" fill="#3a9ad9"/>'
         + "".join(f'<path d="M{x},{y} q20,-10 40,0 t40,0" stroke="#bfe8ff" stroke-width="4" fill="none"/>'
                   for x, y in [(220, 840), (420, 870), (300, 910), (520, 830), (560, 930)])
         + '<path d="M0,960 Q400,900 800,960 L800,1400 L0,1400 Z" fill="#f4dc9a"/>'
         + '<path d="M470,800 L470,720 L520,790 Z" fill="#ffffff" stroke="#5a5a6a" stroke-width="3"/><path d="M440,800 H540 L525,820 H455 Z" fill="#c0503a"/>'),
        # 6 sunset mountains
        ("#ff8a5a", "#ffd89a", lambda: sun(400, 700, 80, "#fff0b0")
         + '<path d="M0,900 L150,640 L260,760 L400,560 L560,780 L660,660 L800,860 L800,1400 L0,1400 Z" fill="#8a4a6a"/>'
         + '<path d="M400,560 L440,620 L410,610 L390,640 L365,610 Z" fill="#ffffff" fill-opacity="0.8"/>'
         + hills(940, "#5a3050", 60, 13)),
        # 7 the town at night, a full moon
        ("#1a2150", "#4a5a9a", lambda: stars(14) + sun(540, 480, 45, "#fff6d0") + buildings(940, "#141a38", 15, "#ffe27a")),
        # 8 a garden fence
        ("#a8dcff", "#f0fbff", lambda: cloud(330, 480, 1) + cloud(560, 420, 0.7) + hills(900, "#8fd16a", 30, 16)
         + "".join(f'<path d="M{x},{990} V{860} L{x + 18},{840} L{x + 36},{860} V{990} Z" fill="#ffffff" stroke="#c8b89a" stroke-width="3"/>'
                   for x in range(0, 800, 46))
         + '<rect x="0" y="880" width="800" height="14" fill="#f0e6d0"/><rect x="0" y="940" width="800" height="14" fill="#f0e6d0"/>'
         + flowers(990, 17, ["#ff6b8a", "#b366e6", "#ffd43a"])),
        # 9 autumn hills
        ("#f5c89a", "#fff2e0", lambda: cloud(300, 460, 0.8, "#fff8f0") + hills(860, "#d9823a", 70, 18)
         + trees(910, "#c0502a", 19, 6) + hills(970, "#b86a30", 50, 20)),
        # 10 a rainy grey town
        ("#7a8090", "#c8ccd8", lambda: cloud(300, 420, 1.4, "#9aa0ae") + cloud(540, 480, 1.2, "#8a90a0")
         + "".join(f'<path d="M{x},{y} l-10,28" stroke="#dfe6f5" stroke-width="3" stroke-opacity="0.7"/>'
                   for x, y in [(220, 560), (300, 640), (380, 580), (460, 700), (540, 600), (600, 720), (260, 760), (420, 800)])
         + buildings(950, "#5a6070", 21, "#f0e0a0")),
        # 11 snowy hills
        ("#bfe2ff", "#f4fbff", snow_hills),
        # 12 candy land
        ("#ffc8e8", "#fff0f8", lambda: cloud(320, 460, 1, "#ffffff") + hills(880, "#ff9ec8", 70, 22) + hills(960, "#c89eff", 50, 23)
         + "".join(f'<rect x="{x - 6}" y="{y}" width="12" height="120" fill="#ffffff" stroke="#e0e0e0" stroke-width="2"/>'
                   f'<circle cx="{x}" cy="{y}" r="34" fill="{c}" stroke="#ffffff" stroke-width="6"/>'
                   f'<path d="M{x - 20},{y} A20,20 0 0 1 {x + 20},{y}" stroke="#ffffff" stroke-width="6" fill="none"/>'
                   for x, y, c in [(250, 820, "#ff6b8a"), (560, 800, "#52c8ff"), (420, 860, "#ffd43a")])),
        # 13 mountains under the stars
        ("#0f1430", "#2a3a6a", lambda: stars(24, 60)
         + '<path d="M0,920 L180,660 L300,800 L440,600 L600,820 L720,700 L800,800 L800,1400 L0,1400 Z" fill="#1c2450"/>'
         + '<path d="M440,600 L478,656 L450,648 L432,672 L408,650 Z" fill="#dfe8ff"/>'
         + hills(960, "#141a3a", 50, 25)),
    ]
    for n, (top, bottom, scene) in enumerate(scenes, start=1):
        body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>' + scene()
        # drawn in 800 x 1400 units, rasterised at half that (the sprite's 50 pixels a unit)
        put(f"BackGround_{n}", "backgrounds", f"BackGround_{n}",
            svg(W // 2, H // 2, body, view=f"0 0 {W} {H}", defs=sky(top, bottom)))

    # ------------------------------------------------------------ the ground
    gw, gh = 1325, 280  # the view's width and a unit to spare, by the floor's depth
    ground = (f'<rect width="{gw}" height="{gh}" fill="url(#dirt)"/>'
              + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6}" fill="#6a4a2a" fill-opacity="0.5"/>'
                        for x, y, r in [(80, 120, 12), (240, 180, 9), (420, 140, 14), (600, 200, 10), (700, 110, 8), (330, 240, 11), (860, 150, 12), (1010, 210, 10), (1180, 130, 13)])
              + f'<path d="M0,0 H{gw} V34 ' + " ".join(f"Q{x - 10},{52} {x - 20},{34}" for x in range(gw, 0, -20)) + ' Z" fill="#5cb85c"/>'
              + f'<rect width="{gw}" height="10" fill="#7fd36a"/>')
    put("Field/Ground", "field", "Ground",
        svg(gw, gh, ground, defs=lin("dirt", 0, 0, 0, gh, [(0, "#9a6a3a", 1), (1, "#6a4424", 1)])))

    # ------------------------------------------------------------ the machine: a launcher
    # 500 x 500, barrel pointing up (its up is the launch direction); its number sits at the middle.
    m = (f'<ellipse cx="250" cy="300" rx="150" ry="150" fill="url(#hub)" stroke="{INK}" stroke-width="14"/>'
         f'<path d="M170,300 L190,20 Q250,0 310,20 L330,300 Z" fill="url(#barrel)" stroke="{INK}" stroke-width="14" stroke-linejoin="round"/>'
         f'<rect x="168" y="8" width="164" height="56" rx="20" fill="#e23b3b" stroke="{INK}" stroke-width="12"/>'
         f'<rect x="182" y="120" width="136" height="30" rx="10" fill="#ffd43a" stroke="{INK}" stroke-width="8"/>'
         f'<path d="M208,80 L212,280" stroke="#ffffff" stroke-width="14" stroke-opacity="0.45" stroke-linecap="round"/>'
         f'<circle cx="250" cy="300" r="86" fill="#262c4a" stroke="{INK}" stroke-width="10"/>'  # under the white number
         + "".join(f'<circle cx="{250 + 122 * math.cos(math.radians(a)):.0f}" cy="{300 + 122 * math.sin(math.radians(a)):.0f}" r="10" fill="#c8ccd8" stroke="{INK}" stroke-width="4"/>'
                   for a in range(0, 360, 45))
         + f'<path d="M120,440 L380,440 L420,494 L80,494 Z" fill="#6a7088" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>')
    put("Machine", "machines", "Machine", svg(500, 500, m, defs=(
        lin("barrel", 170, 0, 330, 0, [(0, "#5a6a9a", 1), (0.45, "#9aaee0", 1), (1, "#3a4670", 1)])
        + rad("hub", 220, 260, 170, [(0, "#8fa0d0", 1), (1, "#3a4670", 1)]))))
    put("MachineHandle", "machines", "MachineHandle", svg(300, 300, (
        f'<circle cx="150" cy="150" r="130" fill="#f08c33" stroke="{INK}" stroke-width="14"/>'
        f'<circle cx="150" cy="150" r="70" fill="#ffd43a" stroke="{INK}" stroke-width="10"/>'
        '<path d="M150,40 V90 M150,210 V260 M40,150 H90 M210,150 H260" stroke="#2b2233" stroke-width="14" stroke-linecap="round"/>')))
    put("PosMarker", "machines", "PosMarker", svg(20, 20, (
        '<circle cx="10" cy="10" r="8" fill="#ffd43a" stroke="#2b2233" stroke-width="2.5"/><circle cx="10" cy="10" r="3" fill="#2b2233"/>')))

    # ------------------------------------------------------------ bosses
    def boss(body, horn, mark):
        return (f'<path d="M14,20 L6,2 L24,14 Z M50,20 L58,2 L40,14 Z" fill="{horn}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<circle cx="32" cy="36" r="26" fill="{body}" stroke="{INK}" stroke-width="3"/>'
                f'<ellipse cx="24" cy="28" rx="9" ry="6" fill="#ffffff" fill-opacity="0.25"/>'
                '<ellipse cx="22" cy="34" rx="7" ry="8" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
                '<ellipse cx="42" cy="34" rx="7" ry="8" fill="#ffffff" stroke="#2b2233" stroke-width="2"/>'
                '<circle cx="24" cy="36" r="3.5" fill="#2b2233"/><circle cx="40" cy="36" r="3.5" fill="#2b2233"/>'
                f'<path d="M13,24 L29,30 M51,24 L35,30" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M18,48 Q32,42 46,48 Q32,58 18,48 Z" fill="#5a1020" stroke="{INK}" stroke-width="2"/>'
                '<path d="M22,47 l3,5 l3,-5 M36,47 l3,5 l3,-5" fill="#ffffff"/>' + mark)
    put("Boss_1", "boss", "Boss_1", svg(64, 64, boss("#8c4dbf", "#ffd43a", "")))
    put("Boss_2", "boss", "Boss_2", svg(64, 64, boss(
        "#bf4d66", "#e0e0e8",
        f'<path d="M18,10 L22,2 L27,9 L32,1 L37,9 L42,2 L46,10 Z" fill="#ffd43a" stroke="{INK}" stroke-width="2"/>')))

    # ------------------------------------------------------------ effects on the field
    def shards():
        rnd = random.Random(31)
        s = ""
        for i in range(9):
            a = math.radians(i * 40 + rnd.uniform(-10, 10))
            r0, r1 = 22, rnd.uniform(50, 66)
            x0, y0 = 70 + r0 * math.cos(a), 70 + r0 * math.sin(a)
            x1, y1 = 70 + r1 * math.cos(a), 70 + r1 * math.sin(a)
            px, py = -math.sin(a) * 7, math.cos(a) * 7
            s += (f'<path d="M{x0 + px:.0f},{y0 + py:.0f} L{x1:.0f},{y1:.0f} L{x0 - px:.0f},{y0 - py:.0f} Z" '
                  'fill="#dff6ff" fill-opacity="0.9" stroke="#5fa8d0" stroke-width="2"/>')
        return s
    put("Effect/Shards", "effects", "Shards", svg(140, 140, shards()))
    put("Effect/Blast", "effects", "Blast", svg(250, 250, (
        f'<polygon points="{star_points(125, 125, 120, 70, 12)}" fill="#ff6a1a"/>'
        f'<polygon points="{star_points(125, 125, 90, 55, 10, -70)}" fill="#ffb020"/>'
        '<circle cx="125" cy="125" r="48" fill="#fff3a8"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#5a5a60" fill-opacity="0.7"/>'
                  for x, y, r in [(60, 70, 16), (190, 80, 12), (200, 180, 14), (70, 190, 11)]))))
    put("Effect/Frost", "effects", "Frost", svg(120, 120, (
        '<circle cx="60" cy="60" r="50" fill="#bfeaff" fill-opacity="0.5"/>'
        + snowflake(60, 60, 46, "#ffffff", 7) + snowflake(60, 60, 46, "#7fc8f0", 3))))
    bolt = "M70,4 L24,108 L58,108 L40,196 L100,76 L64,76 L88,4 Z"
    put("Effect/Flash", "effects", "Flash", svg(120, 200, (
        f'<path d="{bolt}" fill="#fff7a0" stroke="#ffb020" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M70,20 L40,100" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')))
    put("Effect/LightingMark", "effects", "LightingMark", svg(60, 60, (
        '<circle cx="30" cy="30" r="27" fill="#2b2233" fill-opacity="0.6"/>'
        '<path d="M34,6 L16,34 H28 L22,54 L44,24 H32 L40,6 Z" fill="#ffe94d" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>')))
    put("Effect/Glow", "effects", "Glow", svg(190, 260, (
        '<ellipse cx="95" cy="130" rx="95" ry="130" fill="url(#glow)"/>'),
        defs=rad("glow", 95, 130, 130, [(0, "#ffffff", 0.9), (0.6, "#fff8d0", 0.45), (1, "#ffffff", 0)])))
    neon = ("M50,22 L66,22 L66,46 C66,56 104,62 104,88 L104,160 C104,172 96,178 84,178 L32,178 "
            "C20,178 12,172 12,160 L12,88 C12,62 50,56 50,46 Z")
    put("Effect/NeonTube", "effects", "NeonTube", svg(115, 185, (
        f'<path d="{neon}" fill="none" stroke="#33ffff" stroke-width="12" stroke-opacity="0.35"/>'
        f'<path d="{neon}" fill="none" stroke="#7ffcff" stroke-width="5"/>'
        f'<path d="{neon}" fill="none" stroke="#ffffff" stroke-width="1.5"/>'), view="0 0 115 185"))
    put("InBottle/BoomFlash", "effects", "BoomFlash", svg(400, 400, (
        '<circle cx="200" cy="200" r="200" fill="url(#bf)"/>'
        f'<polygon points="{star_points(200, 200, 190, 90, 14)}" fill="#fff3a8" fill-opacity="0.7"/>'),
        defs=rad("bf", 200, 200, 200, [(0, "#ffffff", 1), (0.5, "#ffe080", 0.7), (1, "#ff8020", 0)])))
    rnd = random.Random(41)
    puffs = "".join(f'<circle cx="{rnd.uniform(120, 980):.0f}" cy="{rnd.uniform(150, 650):.0f}" '
                    f'r="{rnd.uniform(90, 170):.0f}" fill="#e8eaf0" fill-opacity="0.55"/>' for _ in range(22))
    put("InBottle/Fog", "effects", "Fog", svg(1100, 800, puffs))
