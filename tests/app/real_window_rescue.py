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
SKIP, STICK_KNOB, GAS, GET_IN, ANSWER = (1080, 30, 1240, 80), (130, 545, 180, 595), (1135, 520, 1230, 660), (915, 410, 1045, 510), (960, 530, 1210, 600)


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


def ring_centre(screen):
    points = screen.find((240, 150, 1100, 720), RING, 14, 4)
    if len(points) < 6:
        return None
    return sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points)


FEET = (640, 610)


def board():
    """Walks the rescuer into the ring at the ambulance's door and gets in."""
    end = time.time() + 60
    while time.time() < end:
        screen = look()
        if seen(screen, GET_IN, orange):
            release()
            keep(screen, "door")
            press("e")
            until(lambda s: seen(s, GAS, green), 10, "the driving controls")
            return
        ring = ring_centre(screen)
        if ring is None:
            hold("w", True)
            time.sleep(0.3)
            continue
        dx, dy = ring[0] - FEET[0], FEET[1] - ring[1]
        hold("d", dx > 40)
        hold("a", dx < -40)
        hold("w", dy > 20)
        hold("s", dy < -60)
        time.sleep(0.25)
        release()
    raise RuntimeError("never reached the door")


def first_start():
    screen = until(lambda s: seen(s, (660, 485, 900, 545), orange), 60, "the consent")
    keep(screen, "consent")
    xdotool("mousemove", 780, 515, "click", 1)
    time.sleep(1.5)
    screen = look()
    keep(screen, "privacy")
    press("Return")


def play(mode_key):
    first_start()
    open_level(mode_key)
    pass_film()
    board()
    keep(look(), "driving")


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    play(sys.argv[1])
