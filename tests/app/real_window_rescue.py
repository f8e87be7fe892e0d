"""Plays a rescue game in a real window as a person would: it looks at the screen, waits a moment, and acts with the
mouse and the keys that the screen shows. usage: real_window_rescue.py MODE_KEY SHOTS_FOLDER"""
import math
import os
import struct
import subprocess
import sys
import time
import zlib

REACTION = 0.5  # Seconds between looking at the screen and acting on it.
SHOTS = sys.argv[2] if len(sys.argv) > 2 else "."


class Screen:
    """One look at the whole display."""

    def __init__(self):
        data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        header = struct.unpack(">25I", data[:100])
        self.width, self.height, self.line = header[4], header[5], header[12]
        self.pixels = data[header[0] + header[19] * 12:]

    def at(self, x, y):
        i = y * self.line + x * 4
        return self.pixels[i + 2], self.pixels[i + 1], self.pixels[i]

    def like(self, x, y, colour, tolerance=24):
        return all(abs(a - b) <= tolerance for a, b in zip(self.at(x, y), colour))

    def find(self, box, colour, tolerance=16, step=4):
        """The points of a box (left, top, right, bottom) whose colour is near the given one."""
        left, top, right, bottom = box
        return [(x, y) for y in range(top, bottom, step) for x in range(left, right, step)
                if self.like(x, y, colour, tolerance)]

    def save(self, path):
        rows = bytearray()
        for y in range(self.height):
            row = self.pixels[y * self.line:y * self.line + self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            rows += b"\0" + rgb

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 1))
                      + chunk(b"IEND", b""))


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def look():
    screen = Screen()
    time.sleep(REACTION)
    return screen


shot_count = 0


def keep(screen, name):
    global shot_count
    shot_count += 1
    screen.save(os.path.join(SHOTS, "%03d-%s.png" % (shot_count, name)))


held = set()


def hold(key, down):
    if down and key not in held:
        xdotool("keydown", key)
        held.add(key)
    elif not down and key in held:
        xdotool("keyup", key)
        held.discard(key)


def release():
    for key in list(held):
        hold(key, False)


def press(key):
    xdotool("key", key)


RING = (41, 197, 246)  # The glowing ring at the ambulance's door.


# The kinds of colour that the screen's buttons and panels show.
def orange(c):
    return c[0] > 200 and 100 < c[1] < 175 and c[2] < 100


def green(c):
    return c[1] > 100 and c[1] - c[0] > 50 and c[1] - c[2] > 20


def red(c):
    return c[0] > 190 and c[1] < 110 and c[2] < 100


def dark(c):
    return max(c) < 70


def whitish(c):
    return min(c) > 200


def share(screen, box, test, step=6):
    left, top, right, bottom = box
    points = [(x, y) for y in range(top, bottom, step) for x in range(left, right, step)]
    return sum(1 for x, y in points if test(screen.at(x, y))) / len(points)


def seen(screen, box, test, at_least=0.3):
    return share(screen, box, test) >= at_least


# Where things stand on the 1280x720 screen, as boxes (left, top, right, bottom).
ADVERT_CLOSE, ADVERT_CLOCK = (1200, 40, 1240, 80), (900, 40, 960, 80)
PANEL_CLOSE, UNLOCK = (978, 125, 1010, 155), (500, 525, 780, 585)
CORNER_BUTTON, START = (970, 620, 1240, 685), (510, 465, 780, 525)
SKIP, STICK_KNOB, GAS, ANSWER = (1080, 30, 1240, 80), (130, 545, 180, 595), (1135, 520, 1230, 660), (960, 530, 1210, 600)


def in_the_way(screen):
    """Deals with an advert or an offer that covers the game. True if there was one."""
    if seen(screen, ADVERT_CLOSE, red) and seen(screen, (30, 42, 170, 76), dark, 0.5):
        if not seen(screen, ADVERT_CLOCK, dark, 0.5):
            press("Escape")
        return True
    if seen(screen, PANEL_CLOSE, red):
        if seen(screen, UNLOCK, green):
            keep(screen, "unlock")
        press("Return" if seen(screen, UNLOCK, green) else "Escape")
        return True
    return False


def until(test, seconds, what):
    """Looks until `test` holds for the screen, clearing adverts and offers on the way, and gives that screen."""
    end = time.time() + seconds
    while time.time() < end:
        screen = look()
        if in_the_way(screen):
            time.sleep(0.5)
            continue
        if test(screen):
            return screen
        time.sleep(0.3)
    keep(Screen(), "lost-" + what)
    raise RuntimeError("never saw " + what)


def open_level(mode_key):
    """From the first start or the main menu, through the mode, ambulance and hero to level 1 of a mode."""
    screen = until(lambda s: seen(s, (940, 600, 1240, 680), orange), 90, "the main menu")
    keep(screen, "menu")
    press("Return")
    until(lambda s: not seen(s, (940, 600, 1240, 680), orange), 10, "the modes")
    time.sleep(1)
    press(mode_key)
    for what in ("mode", "ambulance", "hero"):
        screen = until(lambda s: seen(s, CORNER_BUTTON, orange), 40, what)
        keep(screen, what)
        press("Return")
        time.sleep(1.5)
    screen = until(lambda s: seen(s, (375, 350, 470, 440), lambda c: c[2] > 120 and c[0] < 120), 20, "the levels")
    xdotool("mousemove", 422, 397, "click", 1)
    time.sleep(0.5)
    screen = look()
    keep(screen, "levels")
    press("Return")


def pass_film():
    """Skips the film, or answers its call, and starts from the instruction."""
    screen = until(lambda s: seen(s, SKIP, green) or seen(s, ANSWER, green), 60, "the film")
    keep(screen, "film")
    press("Escape" if seen(screen, SKIP, green) else "Return")
    screen = until(lambda s: seen(s, START, orange), 60, "the instruction")
    keep(screen, "instruction")
    press("Return")
    until(lambda s: seen(s, STICK_KNOB, whitish), 20, "the rescuer")


HERO = (570, 330, 710, 640)  # Where the rescuer stands on the screen; its lights are the ring's colour.
BUTTONS = (950, 390, 1280, 720)  # The on-foot buttons, whose icons are that colour too.


def within(box, x, y):
    return box[0] <= x < box[2] and box[1] <= y < box[3]


def ring_centre(screen):
    """The foot of the glowing ring in sight, or None."""
    points = [(x, y) for x, y in screen.find((270, 150, 1100, 700), RING, 14, 4)
              if not within(HERO, x, y) and not within(BUTTONS, x, y)]
    if len(points) < 6:
        return None
    x, y = middle(points)
    return x, (y + max(y for _, y in points)) / 2


FEET = (640, 610)
END_ON = 20  # Pixels between the dart's head and fins below which it is seen end on.


# The dart's colours, lit or in shade.
def yellow(c):
    return c[0] > 160 and c[1] > 0.72 * c[0] and c[2] < 0.45 * c[0]


def fin_red(c):
    return c[0] > 150 and c[1] < 0.45 * c[0] and c[2] < 0.45 * c[0]


def dart(screen):
    """Where the guide dart over the rescuer's head points on the screen, as (right, down) from its fins to its head,
    or None out of sight. Its head hides its fins when it points towards the view."""
    box = (540, 200, 740, 350)
    head = [p for p in grid(box) if yellow(screen.at(*p))]
    fins = [p for p in grid(box) if fin_red(screen.at(*p))]
    if len(head) < 4:
        return None
    if len(fins) < 2:
        return 0, 1
    (hx, hy), (fx, fy) = middle(head), middle(fins)
    if math.hypot(hx - fx, hy - fy) < END_ON:
        return 0, -1
    return hx - fx, hy - fy


def grid(box, step=4):
    left, top, right, bottom = box
    return [(x, y) for y in range(top, bottom, step) for x in range(left, right, step)]


def middle(points):
    return sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points)


# The minimap: it turns with the view, and the arrow at its middle shows where the ambulance heads in that view.
MAP_CENTRE = (115.5, 187.5)
ROUTE_OUT = (255, 138, 31)  # The line of the way to the casualty.
LOOK_AHEAD, FAR_AHEAD = (30, 22, 40, 14), 52  # Pixels from the middle of the map; the map shows 1.3 of them a metre.


def bearing(dx, dy):
    """Degrees clockwise from the top of the screen."""
    return math.degrees(math.atan2(dx, -dy))


def turn(angle):
    return (angle + 180) % 360 - 180


def on_map(angle, radius):
    a = math.radians(angle)
    return round(MAP_CENTRE[0] + radius * math.sin(a)), round(MAP_CENTRE[1] - radius * math.cos(a))


def inside(point, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    signs = side(point, a, b), side(point, b, c), side(point, c, a)
    return all(s >= 0 for s in signs) or all(s <= 0 for s in signs)


def arrow_shape():
    """The points round the middle of the map, each with whether the map's arrow covers it when it points up."""
    tip, left, right, notch = (0, -10), (-10.5, 10), (10.5, 10), (0, 6)
    points = [(x + 0.5, y + 0.5) for y in range(-14, 14) for x in range(-14, 14)]
    return [(p, inside(p, tip, left, right) and not inside(p, left, notch, right))
            for p in points if p[0] ** 2 + p[1] ** 2 <= 13 ** 2]


ARROW = arrow_shape()


def heading(screen):
    """Where the ambulance heads on the map, in degrees from its top: the turn of the arrow that best fits."""
    def fit(angle):
        s, c = math.sin(math.radians(angle)), math.cos(math.radians(angle))
        return sum(1 for (x, y), covered in ARROW
                   if covered == whitish(screen.at(int(MAP_CENTRE[0] + x * c - y * s + 0.5),
                                                   int(MAP_CENTRE[1] + x * s + y * c + 0.5))))
    coarse = max(range(-180, 180, 6), key=fit)
    fits = {angle: fit(angle) for angle in range(coarse - 9, coarse + 10)}
    best = [angle for angle, score in fits.items() if score >= max(fits.values()) - 1]
    return turn(sum(best) / len(best))


def crossings(screen, colour, radius):
    """The middles, in degrees, of the stretches where a line of the colour crosses a circle round the map's middle."""
    step = max(2, round(240 / radius))
    hits = [a for a in range(-180, 180, step) if screen.like(*on_map(a, radius), colour, 40)]
    runs = []
    for a in hits:
        if runs and a - runs[-1][-1] <= step:
            runs[-1].append(a)
        else:
            runs.append([a])
    if len(runs) > 1 and runs[0][0] == -180 and runs[-1][-1] + step >= 180:
        runs[0] = [a - 360 for a in runs.pop()] + runs[0]
    return [turn(sum(run) / len(run)) for run in runs]


def route_ahead(screen, colour, facing):
    """The bearing on the map of the route a little ahead, and whether it bends farther on; None off the route."""
    for radius in LOOK_AHEAD:
        ahead = [a for a in crossings(screen, colour, radius) if abs(turn(a - facing)) < 120]
        if ahead:
            near = min(ahead, key=lambda a: abs(turn(a - facing)))
            far = crossings(screen, colour, FAR_AHEAD)
            bends = not far or min(abs(turn(a - near)) for a in far) > 25
            return near, bends
    return None, False


def on_map_where(screen, colour, tolerance=30):
    """The bearing and the distance in pixels of the middle of the spots of a colour on the map, or None."""
    points = [(x - MAP_CENTRE[0], y - MAP_CENTRE[1])
              for y in range(100, 276, 2) for x in range(28, 204, 2)
              if (x - MAP_CENTRE[0]) ** 2 + (y - MAP_CENTRE[1]) ** 2 < 86 ** 2 and screen.like(x, y, colour, tolerance)]
    if len(points) < 12:
        return None
    dx, dy = sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)
    return bearing(dx, dy), math.hypot(dx, dy)


def nearest_on_map(screen, colour):
    """The bearing of the nearest bit of a line of the colour on the map, or None."""
    for radius in range(16, 86, 6):
        found = crossings(screen, colour, radius)
        if found:
            return found[0]
    return None


MAP_GRID = [(x, y) for y in range(102, 274, 4) for x in range(30, 202, 4)
            if 15 ** 2 < (x - MAP_CENTRE[0]) ** 2 + (y - MAP_CENTRE[1]) ** 2 < 86 ** 2]


def map_sample(screen):
    return [screen.at(x, y) for x, y in MAP_GRID]


def still(before, after):
    """Whether two looks at the map show the same place, so that the ambulance has not moved."""
    moved = sum(1 for b, a in zip(before, after) if sum(abs(p - q) for p, q in zip(b, a)) > 40)
    return moved < 0.02 * len(before)


class Speed:
    """What the driver makes of the ambulance's speed from what the pedals have done: the van picks up 9 m/s each
    second at first, coasts down by 3 and brakes by 16."""
    TOP, PICK_UP, COASTING, BRAKING = 24, 9, 3, 16

    def __init__(self):
        self.value, self.since = 0.0, time.time()

    def run(self, pedal, seconds):
        seconds = max(0.0, seconds)
        if pedal == "w":
            self.value += self.PICK_UP * (1 - (self.value / self.TOP) ** 3) * seconds
        else:
            self.value = max(0.0, self.value - (self.BRAKING if pedal == "s" else self.COASTING) * seconds)

    def pressed(self, pedal, start, seconds):
        """Brings the reckoning up to now, the pedal having been down for `seconds` from `start`."""
        self.run(None, start - self.since)
        self.run(pedal, seconds)
        self.since = time.time()
        self.run(None, self.since - start - seconds)
        return self.value

    def now(self):
        return self.pressed(None, time.time(), 0)


STRAIGHT_SPEED, CORNER_SPEED = 16, 7  # m/s
STEERING_RATE = 75  # Degrees a second that the ambulance turns with the wheel held over.
LONGEST_TAP = 0.6


def tap(keys):
    """Presses each key for its seconds, all at once."""
    speed_keys = sorted(keys.items(), key=lambda k: k[1])
    for key, _ in speed_keys:
        xdotool("keydown", key)
    start = time.time()
    for key, seconds in speed_keys:
        time.sleep(max(0.0, start + seconds - time.time()))
        xdotool("keyup", key)


CASUALTY_ICON = (240, 69, 58)
GOAL_NEAR = 45  # Pixels: nearer than this the driver heads straight for the place on the map.


def drive(colour, goal_icon, name, seconds=150):
    """Drives along the route of the colour on the minimap until the ambulance has arrived and the controls go. Near
    the end it heads for the icon of the place on the map."""
    speed, last_map, stuck_looks, shots, goal_distances = Speed(), None, 0, 0, []
    log = open(os.path.join(SHOTS, "drive.log"), "a")
    end = time.time() + seconds
    while time.time() < end:
        screen = Screen()
        if not driving(screen):
            speed.now()
            return screen
        if time.time() > shots:
            keep(screen, name)
            shots = time.time() + 8
        facing = heading(screen)
        aim, bends = route_ahead(screen, colour, facing)
        goal = on_map_where(screen, goal_icon)
        # Heading for a place that comes no nearer look after look: something stands in the way.
        goal_distances = (goal_distances + [goal[1]])[-4:] if goal and goal[1] < GOAL_NEAR else []
        if len(goal_distances) == 4 and goal_distances[0] - goal_distances[-1] < 2:
            stuck_looks, goal_distances = 2, []
        if goal and goal[1] < GOAL_NEAR:
            aim, bends = goal[0], True
        elif aim is None:
            aim, bends = nearest_on_map(screen, colour), True
        if aim is None and goal:
            aim = goal[0]
        sample = map_sample(screen)
        if last_map and still(last_map, sample) and speed.value > 2:
            stuck_looks += 1
        elif stuck_looks < 2:
            stuck_looks = 0
        last_map = sample
        time.sleep(REACTION)
        v = speed.now()
        if stuck_looks >= 2:
            away = "a" if aim is not None and turn(aim - facing) > 0 else "d"
            tap({"s": 1.2, away: 1.2})
            tap({"w": 0.6, "d" if away == "a" else "a": 0.6})
            speed.value, speed.since, stuck_looks = 3.0, time.time(), 0
            continue
        error = turn(aim - facing) if aim is not None else 0
        keys = {}
        if abs(error) > 4:
            keys["d" if error > 0 else "a"] = min(LONGEST_TAP, abs(error) / STEERING_RATE)
        wanted = CORNER_SPEED if bends or abs(error) > 30 else STRAIGHT_SPEED
        pedal = None
        if v < wanted:
            pedal, keys["w"] = "w", min(LONGEST_TAP, (wanted - v) / Speed.PICK_UP + 0.1)
        elif v > wanted + 2:
            pedal, keys["s"] = "s", min(LONGEST_TAP, (v - wanted) / Speed.BRAKING)
        start = time.time()
        tap(keys)
        speed.pressed(pedal, start, keys.get(pedal, 0))
        log.write("%s %.1f heading %d route %s bends %s speed %.1f keys %s\n" % (
            name, start, facing, aim, bends, v, " ".join("%s%.2f" % k for k in keys.items())))
    raise RuntimeError("never got there by the " + name)


def first_start():
    screen = until(lambda s: seen(s, (660, 485, 900, 545), orange), 60, "the consent")
    keep(screen, "consent")
    xdotool("mousemove", 780, 515, "click", 1)
    time.sleep(1.5)
    screen = look()
    keep(screen, "privacy")
    press("Return")


DEED, HOLD_BAR = (935, 415, 1025, 505), (440, 90, 840, 130)  # The button of the step at hand; the bar of a held one.
JUMP = (1150, 570, 1180, 610)  # The arrow on the jump button.
FAILED, RETRY = (330, 140, 950, 200), (545, 440, 840, 515)


def deed_colour(c):
    return c[0] > 170 and 90 < c[1] < 170 and c[2] < 80 and c[0] - c[1] > 60


def driving(screen):
    return seen(screen, GAS, green)


def on_foot(screen):
    return (seen(screen, JUMP, whitish, 0.2) and not driving(screen)
            and not seen(screen, DEED, deed_colour, 0.5))


def lost(screen):
    return seen(screen, FAILED, red, 0.5) and seen(screen, RETRY, orange, 0.4)


def stick_toward(ring):
    """The keys that push the stick toward a place on the screen."""
    dx, dy = ring[0] - FEET[0], FEET[1] - ring[1]
    keys = {"d"} if dx > 40 else {"a"} if dx < -40 else set()
    if dy > 20:
        keys.add("w")
    elif dy < -60:
        keys.add("s")
    return keys


def stick_along(way):
    """The keys that push the stick the way the dart points on the screen."""
    dx, dy = way
    keys = {"w" if dy < 0 else "s"}
    if abs(dx) > abs(dy) * 0.4:
        keys.add("d" if dx > 0 else "a")
    return keys


WALKING_KEYS = ("w", "a", "s", "d", "shift")
BLOCKED_LOOKS = 2  # Looks with the stick held and the view unchanged before the rescuer tries to one side.
SIDESTEP_LOOKS = 3  # Looks spent stepping to one side of what blocks the way.
CLOSE, NUDGE = 260, 0.25  # Pixels from the feet to a ring within which the rescuer walks in pushes of NUDGE seconds.


def view_sample(screen):
    return [screen.at(x, y) for x, y in grid((200, 150, 1080, 560), 16)
            if not within(HERO, x, y)]


def view_still(before, after):
    """Whether two looks show much the same view, so that the rescuer has not got on."""
    moved = sum(1 for b, a in zip(before, after) if sum(abs(p - q) for p, q in zip(b, a)) > 40)
    return moved < 0.15 * len(before)


class Walker:
    """Runs the rescuer toward the ring of the next work, or where the dart points, and steps to one side of what
    blocks the way."""

    def __init__(self):
        self.last, self.still_looks, self.sidestep, self.sidesteps = None, 0, 0, 0

    def step(self, screen):
        if not on_foot(screen):
            release()
            self.last = None
            return
        sample = view_sample(screen)
        pushing = any(key in held for key in "wasd")
        self.still_looks = self.still_looks + 1 if pushing and self.last and view_still(self.last, sample) else 0
        self.last = sample
        if self.still_looks >= BLOCKED_LOOKS and not self.sidestep:
            self.sidestep, self.sidesteps = SIDESTEP_LOOKS, self.sidesteps + 1
        ring, way = ring_centre(screen), dart(screen)
        if ring is not None and not self.sidestep and math.dist(ring, FEET) < CLOSE:
            # Close by, short pushes, so as not to run through the ring before the button shows.
            release()
            tap({key: NUDGE for key in stick_toward(ring)})
            return
        if self.sidestep:
            self.sidestep -= 1
            keys = {"a" if self.sidesteps % 2 else "d"}
        elif ring is not None:
            keys = stick_toward(ring)
        elif way is not None:
            keys = stick_along(way)
        else:
            keys = {"w"}
        if not ("a" in keys or "d" in keys):
            keys.add("shift")  # Runs only straight on, so as not to swing past the way.
        for key in WALKING_KEYS:
            hold(key, key in keys)


def held_step(screen):
    """Whether the bar of a held step shows, dark round its fill, over its still shown button."""
    return seen(screen, HOLD_BAR, dark, 0.4) and seen(screen, DEED, deed_colour, 0.5)


def do_step(screen, steps, end):
    """Presses the button of a step; holds it while the bar of a held one fills."""
    keep(screen, "step-%d" % steps)
    xdotool("keydown", "e")
    time.sleep(REACTION)
    while held_step(Screen()) and time.time() < end:
        time.sleep(0.2)
    xdotool("keyup", "e")


def board():
    """Walks the rescuer into the ring at the ambulance's door and gets in."""
    walker, end = Walker(), time.time() + 60
    while time.time() < end:
        screen = look()
        if seen(screen, DEED, deed_colour, 0.5):
            release()
            keep(screen, "door")
            press("e")
            time.sleep(1)
            if driving(look()):
                return
            walker = Walker()  # Run past the door: back to it.
        else:
            walker.step(screen)
    raise RuntimeError("never reached the door")


def give_first_aid(seconds=150):
    """Does each step as the screen shows it, until the driving controls come back. False if the level is lost."""
    walker, end, steps = Walker(), time.time() + seconds, 0
    while time.time() < end:
        screen = look()
        if driving(screen) or lost(screen):
            release()
            keep(screen, "lost" if lost(screen) else "aid-done")
            return driving(screen)
        if seen(screen, DEED, deed_colour, 0.5):
            release()
            steps += 1
            do_step(screen, steps, end)
            walker = Walker()
        else:
            walker.step(screen)
    release()
    raise RuntimeError("never got through the first aid")


TRIES = 3
ROUTE_BACK = (165, 216, 63)  # The line of the way to the hospital.
GOAL_FLAG = ROUTE_OUT  # The flag at the bay where the way ends; the hospital's own icon marks the building beyond.


WON_TITLE, RESULT_PANEL = (340, 100, 940, 155), (340, 175, 940, 195)


def navy(c):
    return c[2] > 70 and c[2] > c[0] + 40 and max(c) < 110


def won(screen):
    """The result panel: a green title over a navy panel."""
    return seen(screen, WON_TITLE, green, 0.4) and seen(screen, RESULT_PANEL, navy, 0.8)


def try_level():
    """One go at a level from its film to its end. True if it is won."""
    pass_film()
    board()
    keep(look(), "driving")
    keep(drive(ROUTE_OUT, CASUALTY_ICON, "to-casualty"), "arrived")
    if not give_first_aid():
        return False
    keep(look(), "back-at-the-wheel")
    keep(drive(ROUTE_BACK, GOAL_FLAG, "to-hospital"), "at-hospital")
    screen = until(lambda s: won(s) or lost(s), 60, "the end of the level")
    keep(screen, "won" if won(screen) else "lost")
    return won(screen)


def play(mode_key):
    first_start()
    open_level(mode_key)
    for attempt in range(1, TRIES + 1):
        if try_level():
            print("won at try %d" % attempt)
            return
        press("Return")
    raise RuntimeError("lost %d times" % TRIES)


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    play(sys.argv[1])
