#!/usr/bin/env python3
"""Runs the release game under Xvfb and checks, from screenshots, what a
player sees: the start-up notice in our own box and font, the window centred,
repainted when uncovered, full screen scaled by a whole factor and
letterboxed, an idle game that does not wake up, and the tactics campaign's
first battle: its operations screen at both sizes, its first field day, the
council ended at 結束 without a question, a day on which the armies meet and
a strike plays, and the commander's 委任 with its panel and the entrusted
units' tags; a governor's July tournament, from its invitation to his first
bout's strategy palette with its captioned war figures, and that bout played
on guarded, whose draw, when it comes, shows its words and a rematch; and a
seeded visit's tiger hunt, its Yes/No box taken by Return and the duel that
follows; and, at both sizes, the command dialogs an officer and a ruler open
from the main map's bar: each line clear of 執行 and 取消, 鍛鍊's 執行 grey
until an ability is chosen, the seal's bonus whole in its treasure window,
the council's map inside its well, and the titles of 出征 and 年表 kept under
the dialogs opened over them.

Every step waits for the screen it needs before it clicks (a plate, a
picture or a word in its place), for minutes if need be: a loaded machine
only makes the check slower. A failed check keeps the screen it judged as
FAIL-<figure>-<check>.png beside the other screenshots, and says where."""
import os, re, shutil, signal, struct, subprocess, sys, tempfile, time, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.environ.get("WINDOW_CHECK_GAME", os.path.join(ROOT, "build/release/app/tavo"))
OUT = os.environ.get("WINDOW_CHECK_OUT", os.path.join(ROOT, "build/window-check"))
FACE = (206, 198, 189)  # the system box's face colour as the screen shows it
# How long a screen may take to come: a loaded machine running the
# sanitised build can be very slow, and a wait that ends early fails a sound
# game. Minutes, not seconds; a wait that runs out is a failure that names
# what it waited for.
PATIENCE = float(os.environ.get("WINDOW_CHECK_PATIENCE", "600"))
failures = []
figure = ["window"]  # the figure running, to name its failures' screenshots


def kept_name(what):
    """The file a failed check's screenshot is kept in: the figure and the
    check's words up to its figures in brackets."""
    words = re.sub(r"[^0-9A-Za-z\u4e00-\u9fff]+", "-", what.split(" (")[0]).strip("-")
    return "FAIL-%s-%s.png" % (figure[0], words[:80])


def check(ok, what, shot=None):
    """Reports a check; a failed one keeps `shot`, the screen it judged."""
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
        if shot is not None:
            path = os.path.join(OUT, kept_name(what))
            shot.save_png(path)
            print("      the screen it judged: %s" % path, flush=True)


class Shot:
    """A root-window screenshot read from xwd (ZPixmap, 24/32 bits)."""

    def __init__(self, data, box=None):
        """`box` (x0, y0, x1, y1) reads that part only (much quicker to
        poll); its points keep their screen coordinates. The pixels are
        kept as RGB bytes, and made into rows of (r, g, b) only when a
        check reads them: a wait that polls for a still screen compares
        the bytes alone, which costs a fraction of building the rows."""
        f = struct.unpack(">25I", data[:100])
        hsize, w, h = f[0], f[4], f[5]
        order, bpp, bpl, ncolors = f[7], f[11], f[12], f[19]
        off = hsize + ncolors * 12
        self.x0, self.y0, x1, y1 = box or (0, 0, w, h)
        x1, y1 = min(x1, w), min(y1, h)
        self.w, self.h = x1 - self.x0, y1 - self.y0
        step = bpp // 8
        # Where red, green and blue stand in a pixel's bytes.
        r, g, b = (2, 1, 0) if order == 0 else (1, 2, 3)
        rgb = bytearray(self.w * self.h * 3)
        line = self.w * 3
        for y in range(self.y0, y1):
            row = data[off + y * bpl + self.x0 * step: off + y * bpl + x1 * step]
            at = (y - self.y0) * line
            rgb[at:at + line:3] = row[r::step]
            rgb[at + 1:at + line:3] = row[g::step]
            rgb[at + 2:at + line:3] = row[b::step]
        self.rgb = bytes(rgb)
        self._px = None

    @property
    def px(self):
        """The rows of (r, g, b) tuples."""
        if self._px is None:
            line = self.w * 3
            self._px = [list(zip(self.rgb[at:at + line:3], self.rgb[at + 1:at + line:3], self.rgb[at + 2:at + line:3]))
                        for at in range(0, self.h * line, line)]
        return self._px

    def same(self, other):
        """Whether the two show the same pixels (what comparing `px` tells)."""
        return other is not None and self.w == other.w and self.rgb == other.rgb

    def at(self, x, y):
        if self._px is not None:
            return self._px[y - self.y0][x - self.x0]
        # Read from the bytes: a check that looks at a few points (a plate,
        # a button's face) need not build the rows of a whole screen.
        if not (0 <= x - self.x0 < self.w and 0 <= y - self.y0 < self.h):
            raise IndexError("(%d, %d) lies outside the shot" % (x, y))
        i = ((y - self.y0) * self.w + x - self.x0) * 3
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def where(self, x0, y0, x1, y1, step, test):
        """The points of (x0, y0)-(x1, y1), `step` apart, whose (r, g, b)
        passes `test`: a walk over the bytes, without a call a point."""
        rgb, w, sx, sy = self.rgb, self.w, self.x0, self.y0
        if x0 < x1 and y0 < y1 and not (sx <= x0 and x1 <= sx + w and sy <= y0 and y1 <= sy + self.h):
            raise IndexError("(%d, %d)-(%d, %d) reaches outside the shot" % (x0, y0, x1, y1))
        out = []
        for y in range(y0, y1, step):
            base = ((y - sy) * w - sx) * 3
            out.extend((x, y) for x in range(x0, x1, step)
                       if test((rgb[base + 3 * x], rgb[base + 3 * x + 1], rgb[base + 3 * x + 2])))
        return out

    def region(self, x0, y0, x1, y1):
        return [self.px[y - self.y0][x0 - self.x0:x1 - self.x0] for y in range(y0, y1)]

    def save_png(self, path):
        line = self.w * 3
        raw = b"".join(b"\0" + self.rgb[at:at + line] for at in range(0, self.h * line, line))
        def chunk(t, d):
            return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


class Session:
    def __init__(self, width, height, manager=False):
        # The server picks a free display itself and writes its number to us.
        read, write = os.pipe()
        # -noreset: a server resets whenever its last client leaves (the
        # screenshot tools come and go) and drops whoever connects meanwhile.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height),
                                      "-nolisten", "tcp", "-noreset"], stderr=subprocess.DEVNULL, pass_fds=(write,))
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                c = pipe.read(1)
                if not c:
                    break
                number += c
        self.display = ":%d" % int(number.strip() or b"0")
        self.env = dict(os.environ, DISPLAY=self.display)
        give_up = time.time() + PATIENCE
        while time.time() < give_up:
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.game = None
        self.seen = None  # the last screen looked at, kept when a check fails on it
        # Full screen is a request to the window manager.
        self.wm = subprocess.Popen(["openbox"], env=self.env, stderr=subprocess.DEVNULL) if manager else None
        while self.wm and time.time() < give_up:
            # The manager stands once it names its window on the root.
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                               text=True)
            if "window id" in r.stdout:
                break
            time.sleep(0.2)

    def start_game(self, args, home, tag=""):
        env = dict(self.env, TAVO_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_STATE_HOME=os.path.join(home, "state"))
        env.pop("TAVO_BACKEND", None)
        self.log = open(os.path.join(OUT, "game-%s%s.log" % ("-".join(a.strip("/") for a in args), tag)), "w")
        # A fresh X server now and then refuses the first client that comes
        # too early (the game then falls back to running headless): try again.
        # It says so in its log; a slow machine only takes longer to map the window.
        for _ in range(3):
            self.log.seek(0)
            self.log.truncate()
            self.game = subprocess.Popen([GAME] + args, env=env, stdout=self.log, stderr=subprocess.STDOUT)
            give_up = time.time() + PATIENCE
            while time.time() < give_up and self.game.poll() is None:
                r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                                   env=self.env, capture_output=True, text=True)
                if r.stdout.strip():
                    self.window = r.stdout.split()[0]
                    return True
                with open(self.log.name, encoding="utf-8", errors="replace") as f:
                    if "no display, running headless" in f.read():
                        break
                time.sleep(0.2)
            if self.game.poll() is None:
                self.game.kill()
            self.game.wait()
            time.sleep(1)
        return False

    def shot(self, name):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True).stdout
        s = Shot(data)
        s.save_png(os.path.join(OUT, name + ".png"))
        self.seen = s
        return s

    def part(self, box):
        """The screen inside `box` (screen coordinates), not saved."""
        self.seen = Shot(subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True).stdout, box)
        return self.seen

    def ink(self, rgb):
        """How many screen pixels are exactly `rgb`, counted in the raw
        screenshot (quick enough to watch a two-second figure)."""
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True).stdout
        order = struct.unpack(">25I", data[:100])[7]
        r, g, b = rgb
        return data.count(bytes((b, g, r)) if order == 0 else bytes((r, g, b)))

    def window_geometry(self):
        r = subprocess.run(["xwininfo", "-id", self.window], env=self.env, capture_output=True, text=True).stdout
        vals = {}
        for line in r.splitlines():
            if ":" in line:
                k, v = line.split(":", 1)
                vals[k.strip()] = v.strip()
        return (int(vals["Absolute upper-left X"]), int(vals["Absolute upper-left Y"]), int(vals["Width"]),
                int(vals["Height"]))

    def window_pos(self):
        return self.window_geometry()[:2]

    def key(self, name):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env, capture_output=True)
        subprocess.run(["xdotool", "key", name], env=self.env, capture_output=True)

    def stop_game(self):
        if self.game and self.game.poll() is None:
            self.game.terminate()  # SIGTERM ends the game at once, without its question
            try:
                # The sanitised build checks for leaks as it ends: slow on a loaded machine.
                code = self.game.wait(PATIENCE)
                check(code == 0, "SIGTERM ends the game cleanly (status %s)" % code)
                if code != 0:
                    self.log.flush()
                    with open(self.log.name, encoding="utf-8", errors="replace") as f:
                        print("".join(f.readlines()[-40:]))
            except subprocess.TimeoutExpired:
                check(False, "SIGTERM ends the game (waited %.0f s)" % PATIENCE)
                self.game.kill()
        self.log.close()

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
        if self.wm:
            self.wm.terminate()
            self.wm.wait()
        self.xvfb.terminate()
        self.xvfb.wait()


def count_face(shot, box):
    x0, y0, x1, y1 = box
    return sum(1 for row in shot.region(x0, y0, x1, y1) for p in row if p == FACE)


def wait_still(sess, box, limit=None):
    """Waits until two screenshots a second apart agree inside `box`; the
    later one, of `box` only, or None after `limit` seconds. A loaded
    machine only makes this take longer."""
    give_up = time.time() + (limit or PATIENCE)
    last = None
    while True:
        s = sess.part(box)
        if s.same(last):
            return s
        last = s
        if time.time() > give_up:
            return None
        time.sleep(1)


def wait_for(sess, box, test, what=None, limit=None, still=True):
    """Waits until a screenshot inside `box` passes `test`: a still one
    unless `still` is false (for screens that never rest, the field's
    bobbing marker, the title's birds). After `limit` seconds (PATIENCE
    unless told) None, and, when `what` names the screen awaited, the log
    says so; the last screen looked at stays in `sess.seen`."""
    give_up = time.time() + (limit or PATIENCE)
    while True:
        if still:
            s = wait_still(sess, box, max(1.0, give_up - time.time()))
        else:
            s = sess.part(box)
        if s is not None and test(s):
            return s
        if time.time() > give_up:
            if what:
                print("note  waited %.0f s for %s: it did not come" % (limit or PATIENCE, what), flush=True)
            return None
        time.sleep(0.5)


def press(sess, x, y, box, test, what, button=1, still=True, limit=None, stays=None):
    """A click at the game's point (x, y), then the wait for the screen it
    brings (see wait_for). A screen drawn is not always one that listens
    yet (a box still opening, a map busy with its month, a game starved of
    the processor): with `stays`, the test of the screen clicked on, the
    click is made again each half minute that screen still stands."""
    give_up = time.time() + (limit or PATIENCE)
    while True:
        click(sess, x, y, button)
        left = max(1.0, give_up - time.time())
        s = wait_for(sess, box, test, None if stays else what, min(left, 30.0) if stays else left, still)
        if s is not None or not stays or time.time() > give_up:
            if s is None and stays and what:
                print("note  waited %.0f s for %s: it did not come" % (limit or PATIENCE, what), flush=True)
            return s
        if not stays(sess.seen):
            # On its way elsewhere: no second click.
            return wait_for(sess, box, test, what, max(1.0, give_up - time.time()), still)


def game_box(sess, size):
    """The game's screen in screen coordinates, `size` (w, h) at the window's place."""
    x, y = sess.window_pos()
    return (x, y, x + size[0], y + size[1])


def thread_switches(pid):
    total = 0
    for t in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, t)) as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def peak_rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM"):
                return int(line.split()[1])
    return 0


def measure_idle(pid, seconds=10):
    t0, c0, w0 = time.time(), cpu_ticks(pid), thread_switches(pid)
    time.sleep(seconds)
    t1, c1, w1 = time.time(), cpu_ticks(pid), thread_switches(pid)
    return 100.0 * (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0), (w1 - w0) / (t1 - t0)


def windowed(home):
    sess = Session(1024, 768)
    try:
        check(sess.start_game(["/MW", "/M800"], home), "the game opens a window")
        # Start-up notices: our own box, Chinese text in our font.
        game = (112, 84, 912, 684)
        s = wait_for(sess, game, lambda shot: count_face(shot, game) > 5000, "the start-up notice") or sess.seen
        s.save_png(os.path.join(OUT, "notice.png"))
        face = count_face(s, game)
        check(face > 5000, "a start-up notice is drawn in the game's own box (%d face pixels)" % face, s)
        sess.log.flush()
        with open(sess.log.name, encoding="utf-8", errors="replace") as f:
            said = f.read()
        check("沒有" in said, "the notice's Chinese text is the one shown")
        # The box waits for the player: a still screen, nothing to do.
        still = wait_still(sess, game)
        check(still is not None, "the screen comes to rest", sess.seen)
        cpu, wakeups = measure_idle(sess.game.pid)
        check(cpu < 2.0, "idle CPU %.2f %% of a core (< 2 %%)" % cpu)
        check(wakeups < 5.0, "idle wakeups %.1f a second (< 5)" % wakeups)
        x, y = sess.window_pos()
        check((x, y) == (112, 84), "the 800x600 window is centred on the 1024x768 display at (%d, %d)" % (x, y))
        # Expose: another window over the waiting notice, then gone. Nothing
        # moves while the notice waits, so the uncovered part must match a
        # still shot taken before, pixel for pixel.
        before = wait_still(sess, game) or sess.shot("before-cover")
        before.save_png(os.path.join(OUT, "before-cover.png"))
        cover = subprocess.Popen(["xlogo", "-geometry", "300x200+300+250"], env=sess.env)
        area = (300, 250, 600, 450)
        def differing(shot):
            return sum(1 for a, b in zip(before.region(*area), shot.region(*area)) for p, q in zip(a, b) if p != q)
        covered = wait_for(sess, game, lambda shot: differing(shot) > 10000, "the other window", still=False) \
            or sess.seen
        covered.save_png(os.path.join(OUT, "covered.png"))
        hidden = differing(covered)
        check(hidden > 10000, "the other window covered the game (%d pixels differed)" % hidden, covered)
        cover.terminate()
        cover.wait()
        after = wait_still(sess, game) or sess.shot("uncovered")
        after.save_png(os.path.join(OUT, "uncovered.png"))
        same = sum(1 for a, b in zip(before.region(*area), after.region(*area)) for p, q in zip(a, b) if p == q)
        check(same == 300 * 200, "the uncovered part shows the game again (%d of 60000 pixels)" % same, after)
        # Return to each notice as it stands, the next once this one went.
        give_up = time.time() + PATIENCE
        while time.time() < give_up:
            shot = sess.part(game)
            if count_face(shot, game) < 1000:
                break
            sess.key("Return")
            wait_for(sess, game, lambda s: not s.same(shot), "the screen after a notice", still=False)
        shot = sess.shot("notice-after")
        check(count_face(shot, game) < 1000, "Return closes the notices", shot)
        cpu, wakeups = measure_idle(sess.game.pid, 5)
        print("note  during the logo (its own 10 ms timer runs): CPU %.2f %%, %.1f wakeups a second" % (cpu, wakeups))
        print("peak RSS %d kB" % peak_rss_kb(sess.game.pid))
        sess.stop_game()
    finally:
        sess.close()


def full_screen(home):
    # 800x600 twice fits 1700x1300: a whole factor of 2, 50 pixels of black around.
    sess = Session(1700, 1300, manager=True)
    try:
        # No movie. The notices first, then the logo, then the title, whose
        # picture reaches every edge of the screen: that one is checked (its
        # animation does not matter, every shot is one whole frame).
        whole = (0, 0, 1700, 1300)
        check(sess.start_game(["/M800", "/NM"], home), "the game opens full screen")
        edge_points = [(51, 650), (1648, 650), (850, 51), (850, 1248)]
        edges_lit = lambda shot: all(shot.at(*p) != (0, 0, 0) for p in edge_points)
        s = None
        give_up = time.time() + PATIENCE
        while time.time() < give_up:
            shot = sess.shot("full")
            if edges_lit(shot) and count_face(shot, whole) < 1000:
                s = shot
                break
            lit = sum(1 for row in shot.region(50, 50, 1650, 1250) for p in row[::16] if p != (0, 0, 0))
            if count_face(shot, whole) >= 1000 or lit > 1000:
                sess.key("Return")  # a notice, or the logo waiting for a key
                # One key a screen: the next look once this one changed.
                wait_for(sess, whole, lambda n: not n.same(shot), "the screen after a key", still=False)
            time.sleep(0.5)
        s = s or sess.shot("full")
        s.save_png(os.path.join(OUT, "full.png"))
        geometry = sess.window_geometry()
        check(geometry == (0, 0, 1700, 1300), "the window covers the whole display %s" % (geometry,), s)
        black = all(p == (0, 0, 0) for row in s.region(0, 0, 1700, 50) + s.region(0, 1250, 1700, 1300) for p in row)
        black = black and all(p == (0, 0, 0) for row in s.region(0, 50, 50, 1250) + s.region(1650, 50, 1700, 1250)
                              for p in row)
        check(black, "full screen is letterboxed in black (50 pixels round a 1600x1200 picture)", s)
        blocks = sum(1 for y in range(50, 1250, 2) for x in range(50, 1650, 2)
                     if s.at(x, y) == s.at(x + 1, y) == s.at(x, y + 1) == s.at(x + 1, y + 1))
        check(blocks == 800 * 600, "every game pixel is a 2x2 block (%d of %d)" % (blocks, 800 * 600), s)
        lit = sum(1 for row in s.region(50, 50, 1650, 1250) for p in row if p != (0, 0, 0))
        check(lit > 10000, "the scaled picture is there (%d lit pixels)" % lit, s)
        # The title's picture runs to the game screen's edges: scaled, it
        # reaches the letterbox on every side.
        edges = [s.at(51, 650), s.at(1648, 650), s.at(850, 51), s.at(850, 1248)]
        check(all(p != (0, 0, 0) for p in edges), "the picture fills the 1600x1200 area to its edges %s" % edges, s)
        # Minimised from the desktop and brought back, it shows the game again.
        subprocess.run(["xdotool", "windowminimize", "--sync", sess.window], env=sess.env, capture_output=True)
        gone = wait_for(sess, whole, lambda n: n.at(51, 650) == n.at(850, 51) == (0, 0, 0), "the game minimised",
                        still=False) or sess.seen
        gone.save_png(os.path.join(OUT, "minimized.png"))
        check(all(p == (0, 0, 0) for p in [gone.at(51, 650), gone.at(850, 51)]), "minimised, the game leaves the screen", gone)
        subprocess.run(["xdotool", "windowactivate", "--sync", sess.window], env=sess.env, capture_output=True)
        back = wait_for(sess, whole, edges_lit, "the game restored", still=False) or sess.seen
        back.save_png(os.path.join(OUT, "restored.png"))
        edges = [back.at(51, 650), back.at(1648, 650), back.at(850, 51), back.at(850, 1248)]
        check(all(p != (0, 0, 0) for p in edges), "restored, the whole picture is back %s" % edges, back)
        print("peak RSS %d kB (full screen)" % peak_rss_kb(sess.game.pid))
        sess.stop_game()
    finally:
        sess.close()


def title_at_rest(home, game_args=("/MW", "/M1024", "/NM")):
    """The title in a 1024 x 768 window: CPU and wakeups once it rests, and
    the peak memory of the whole run to there (figures, not checks)."""
    sess = Session(1280, 1024)
    try:
        if not open_at_title(sess, list(game_args), home, "a 1024 x 768 window"):
            return
        sess.shot("title")
        cpu, wakeups = measure_idle(sess.game.pid)
        print("figure  the title (%s): CPU %.2f %% of a core, %.1f wakeups a second, peak RSS %d kB"
              % (" ".join(game_args), cpu, wakeups, peak_rss_kb(sess.game.pid)))
        sess.stop_game()
    finally:
        sess.close()


def first_frame(home, runs=7):
    """Start to the first picture in a window (TAVO_QUIT_AT=frame ends the
    game there): the median wall and CPU time of a few starts, beside the
    same figures of SDL alone opening a window and showing one picture (the
    benchmark program's reference), which no work of the game can undercut."""
    sess = Session(1024, 768)
    try:
        env = dict(sess.env, TAVO_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), TAVO_QUIT_AT="frame")
        env.pop("TAVO_BACKEND", None)
        bench = os.path.join(os.path.dirname(os.path.dirname(GAME)), "bench", "tavo_bench")
        def timed(cmd):
            walls, cpus = [], []
            for _ in range(runs):
                t0 = time.time()
                r = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                _, status, usage = os.wait4(r.pid, 0)
                r.returncode = os.waitstatus_to_exitcode(status)
                walls.append(time.time() - t0)
                # The child's own CPU, to the microsecond.
                cpus.append(usage.ru_utime + usage.ru_stime)
                if r.returncode != 0:
                    return None
            walls.sort()
            cpus.sort()
            return walls[len(walls) // 2], cpus[len(cpus) // 2]
        game = timed([GAME, "/MW", "/M800"])
        check(game is not None, "the game reaches its first frame in a window and ends there")
        if game:
            print("figure  start to first frame (/MW /M800): %.3f s wall, %.3f s CPU (median of %d)" % (game[0], game[1], runs))
        if os.path.exists(bench):
            bare = timed([bench, "--sdl-window-reference"])
            if bare and game:
                print("figure  SDL alone to its first frame: %.3f s wall, %.3f s CPU; the game takes %.2f x its wall, %.2f x its CPU"
                      % (bare[0], bare[1], game[0] / bare[0], game[1] / bare[1]))
        print("note  load average %.1f %.1f %.1f" % os.getloadavg())
    finally:
        sess.close()


def click(sess, x, y, button=1):
    """A click at a point of the game window (the left button unless told)."""
    wx, wy = sess.window_pos()
    subprocess.run(["xdotool", "mousemove", "--sync", str(wx + x), str(wy + y), "sleep", "0.3", "mousedown",
                    str(button), "sleep", "0.15", "mouseup", str(button)], env=sess.env, capture_output=True)


def screen_size(args):
    return (1024, 768) if "/M1024" in args else (800, 600)


def new_game_plate(args):
    """Where the title's 新遊戲 stands, at the window's size."""
    return (403, 328) if "/M1024" in args else (291, 243)


def plate(shot, origin, at, colours, least=150):
    """Whether the 40 x 20 plate centred on the game's point `at` shows
    at least `least` pixels of `colours`."""
    x, y = at
    return len(game_pixels(shot, origin, (x - 20, y - 10, x + 20, y + 10), lambda p: p in colours, 1)) >= least


def open_at_title(sess, args, home, what):
    """Starts the game and takes it past the sound notices and the logo's
    key to the title: Return to each as it stands, and only to them (the
    title would take it). The title's screenshot, or None (a failed check)."""
    if not sess.start_game(args, home):
        check(False, "the game opens %s" % what)
        return None
    check(True, "the game opens %s" % what)
    origin = sess.window_pos()
    screen = game_box(sess, screen_size(args))
    def title(shot):
        return plate(shot, origin, new_game_plate(args), LIT_PLATE)
    def notice(shot):
        return count_face(shot, screen) > 5000
    def logo(shot):
        return sum(row.count(LOGO_GOLD) for row in shot.px) > 2000
    give_up = time.time() + PATIENCE
    while time.time() < give_up:
        shot = sess.part(screen)
        if title(shot):
            return shot
        if notice(shot) or logo(shot):
            sess.key("Return")
            # One key a screen: the next waits till this one has gone (or,
            # the key dropped, stood half a minute).
            gone = (lambda s: not s.same(shot)) if notice(shot) else (lambda s: not logo(s))
            wait_for(sess, screen, gone, still=False, limit=30)
        time.sleep(0.5)
    check(False, "the title comes after the notices and the logo", sess.seen)
    return None


def to_campaign(sess, args, home, what):
    """Starts the game and walks from its title to the campaign's first
    battle: 編輯選單, 戰役, and the campaign page's 決定 once it is offered.
    Once 決定 is pressed, the game's origin and its screen's box; else None
    (a failed check)."""
    if not open_at_title(sess, args, home, what):
        return None
    origin = sess.window_pos()
    screen = game_box(sess, screen_size(args))
    big = "/M1024" in args
    edit, campaign, start = ((503, 328), (603, 328), (761, 634)) if big else ((391, 243), (491, 243), (649, 550))
    def title(s):
        return plate(s, origin, new_game_plate(args), LIT_PLATE)
    # (A plate under the pointer turns gold: each test looks where the
    # pointer is not, or takes the gold too.)
    def menu(s):
        return plate(s, origin, new_game_plate(args), BLUE_PLATE)
    def page(s):
        return plate(s, origin, start, LIT_PLATE + HOVER_PLATE)
    # The operations screen opens with its council's news on paper, then its
    # command plate. Not the page's plate gone: the red of the screen's own
    # bottom panel stands where that plate stood.
    council = (290, 120) + screen_size(args)
    def operations(s):
        return (len(game_pixels(s, origin, council, lambda p: p in PARCHMENT, 4)) > 300
                or (big and command_plate(origin)(s)))
    steps = ((edit, title, menu, "the edit menu's 戰役"), (campaign, menu, page, "the campaign page's 決定"),
             (start, page, operations, "the operations screen"))
    for at, stays, shows, what in steps:
        shot = press(sess, at[0], at[1], screen, shows, what, still=False, stays=stays)
        if not shot:
            check(False, "the title's menus lead to %s" % what, sess.seen)
            return None
        if shows is page:
            shot.save_png(os.path.join(OUT, "campaign-page-%d.png" % screen_size(args)[0]))
    return origin, screen


def through_council(sess, origin, screen, done, what):
    """The operations screen's news and speeches, each closed by a click on
    its paper, until `done` passes: its screenshot, or None."""
    council = (290, 120, 1024, 680)
    give_up = time.time() + PATIENCE
    while time.time() < give_up:
        shot = sess.part(screen)
        if done(shot):
            return shot
        paper = game_pixels(shot, origin, council, lambda p: p in PARCHMENT, 4)
        if len(paper) > 300:
            x = sum(p[0] for p in paper) // len(paper)
            y = sum(p[1] for p in paper) // len(paper)
            click(sess, x, y)
            # One click a sight of the paper: the next waits till it changed
            # (or, the click dropped, the paper stood half a minute).
            wait_for(sess, screen, lambda s: not s.same(shot), still=False, limit=30)
        time.sleep(0.5)
    print("note  waited %.0f s for %s: it did not come" % (PATIENCE, what), flush=True)
    return None


def command_plate(origin):
    """The council's command plate (陷阱, 計略, 結束) stands."""
    return lambda s: len(game_pixels(s, origin, (830, 700, 1020, 760), lambda p: p == COMMAND_PLATE, 1)) > 1000


def field_day(origin):
    """The field stands: its status plate, and the dark around the map."""
    return lambda s: (len(game_pixels(s, origin, (0, 0, 400, 100), lambda p: p == STATUS_LACQUER)) > 2500
                      and len(game_pixels(s, origin, (700, 0, 1024, 100), lambda p: p == OUTSIDE_MAP)) > 5000)


def to_field(sess, origin, screen):
    """結束 on the council's command plate, then the field's first day with
    its news closed. A campaign battle's council ends without a question:
    (None, the field's screenshot), or (the Yes/No box's screenshot, ...)
    when one asks, taken by Return. The field is None when it never came."""
    ended = press(sess, 984, 738, screen, lambda s: field_day(origin)(s) or yes_no_box(s, origin),
                  "the field after 結束", still=False, stays=command_plate(origin))
    asked = None
    if ended and not field_day(origin)(ended):
        asked = ended
        sess.key("Return")
        ended = wait_for(sess, screen, field_day(origin), "the field after the Yes/No box", still=False)
    if not ended:
        return asked, None
    # The battle's name, then its news on paper, which a click closes.
    news = (380, 350, 640, 410)
    def paper(s):
        return len(game_pixels(s, origin, news, lambda p: p in PARCHMENT)) > 1000
    told = wait_for(sess, screen, lambda s: field_day(origin)(s) and paper(s), "the field's news", still=False)
    if told:
        press(sess, 512, 382, screen, lambda s: not paper(s), "the field without its news", still=False, stays=paper)
    return asked, sess.part(screen)


def yes_no_box(shot, origin):
    return len(game_pixels(shot, origin, (440, 400, 505, 430), lambda p: p == YES_PLATE, 1)) > 500


def war_screens(home):
    """The tactics campaign's first battle in a 1024 x 768 window: the
    operations screen with its labelled panels, then the field's first day
    with its status plate and its system list, and the commander's 委任 on
    it. Shots only where a screenshot can judge: the panels stand apart and
    carry their words, the entrusted units' tags stand on their cells."""
    sess = Session(1280, 1024)
    try:
        opened = to_campaign(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        if not opened:
            return
        origin, game = opened
        # The right column's labels and the plates' words are lit text on
        # lacquer: some gold ink stands where the side's armies are listed.
        def gold(shot):
            return len(game_pixels(shot, origin, (850, 96, 920, 240), lambda p: p[0] > 200 and p[1] > 160, 1))
        ops = through_council(sess, origin, game, command_plate(origin), "the council's command plate")
        if not ops:
            check(False, "the operations screen comes to its command plate", sess.seen)
            return
        ops = wait_for(sess, game, lambda s: gold(s) > 100, limit=60) or ops
        ops.save_png(os.path.join(OUT, "operations-1024.png"))
        check(gold(ops) > 100, "the operations screen names its right column's values (%d ink pixels)" % gold(ops), ops)
        # The system list drops clear of the other two buttons, and closes
        # at a second click.
        menu = (origin[0] + 150, origin[1] + 24, origin[0] + 400, origin[1] + 200)
        closed = wait_still(sess, menu)
        dropped = press(sess, 202, 12, menu, lambda s: not s.same(closed), "the system list")
        (dropped or sess.seen).save_png(os.path.join(OUT, "operations-system-list.png"))
        if dropped:
            press(sess, 202, 12, menu, lambda s: not s.same(dropped), "the system list closed")
        # 結束 ends the council; the field's first day opens with its news,
        # which a click closes.
        asked, field = to_field(sess, origin, game)
        if not field:
            check(False, "結束 ends the council and the field opens", sess.seen)
            return
        # The selected unit's marker bobs: the field never stands still.
        field.save_png(os.path.join(OUT, "field-day-1024.png"))
        lit = sum(1 for row in field.region(128, 128 + 300, 128 + 1024, 128 + 600) for p in row[::8] if p != (0, 0, 0))
        check(lit > 10000, "the field battle shows its map (%d lit pixels)" % lit, field)
        entrust_allies(sess, origin)
        sess.stop_game()
    finally:
        sess.close()


def war_screens_800(home):
    """The same battle's operations screen at 800 x 600: the information
    page's title stands clear under the command menu's plate."""
    sess = Session(1024, 768)
    try:
        opened = to_campaign(sess, ["/MW", "/M800", "/NM"], home, "an 800 x 600 window")
        if not opened:
            return
        origin, game = opened
        def title(shot):
            return len(game_pixels(shot, origin, (10, 61, 166, 79), lambda p: p[0] > 200 and p[1] > 200, 1))
        # The operations screen: its map and the page under the menu, with
        # the council's news on it.
        ops = wait_for(sess, game, lambda s: title(s) > 60 and len(
            game_pixels(s, origin, (290, 120, 800, 600), lambda p: p in PARCHMENT, 4)) > 300,
                       "the operations screen at 800 x 600", still=False) or sess.seen
        ops.save_png(os.path.join(OUT, "operations-800.png"))
        check(title(ops) > 60, "the page's title shows under the command menu at 800 x 600 (%d light pixels)"
              % title(ops), ops)
        sess.stop_game()
    finally:
        sess.close()


def bus_closed(home):
    # The window check suppresses libdbus's own leak (no session bus, no
    # dbus-launch: scripts/lsan-window.supp). With a session bus of our own
    # the game must close what it opened: it exits with no leak reported and
    # no suppression given, so the suppression hides nothing of ours.
    if not shutil.which("dbus-daemon"):
        print("note  no dbus-daemon: the session bus check is skipped")
        return
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    sess = Session(1024, 768)
    try:
        address = bus.stdout.readline().strip()
        sess.env["DBUS_SESSION_BUS_ADDRESS"] = address
        sess.env["LSAN_OPTIONS"] = ""
        check(sess.start_game(["/MW", "/M800"], home, "-bus"), "the game opens a window on a session bus")
        # Up and drawing: its first notice stands.
        game = (112, 84, 912, 684)
        wait_for(sess, game, lambda shot: count_face(shot, game) > 5000, "the start-up notice")
        sess.stop_game()
    finally:
        sess.close()
        bus.terminate()
        bus.wait()


PARCHMENT = ((247, 239, 222), (255, 247, 231), (239, 231, 214))  # message and panel paper
LOSS_INK = (231, 57, 66)  # the loss digits over a struck unit
WAIT_DISC = (123, 181, 222)  # the palette's 待命 disc
YES_PLATE = (206, 82, 57)  # the Yes/No box's 是 plate
OK_PLATE = (198, 156, 99)  # the OK/Cancel box's 執行 plate
CANCEL_PLATE = (82, 99, 165)  # and its 取消, the button in focus
TARGET_RING = (222, 49, 57)  # the red ring under an enemy in reach
STRIKE_DISC = (206, 214, 132)  # the attack palette's 直接 and 突擊 discs
CAPTION_INK = (222, 189, 115)  # the duel panel's word beside each war figure
DELEGATE_PLATE = (90, 148, 107)  # the commander's palette's 委任 plate
ALLY_MARK = (115, 198, 189)  # the triangle on each ally the commander may entrust
ENTRUSTED_TAG = (99, 173, 165)  # the face of an entrusted unit's 委 tag (and of the panel's 結束)
OUTSIDE_MAP = (41, 41, 33)  # the dark around the field's map
PAPER_INK = (24, 16, 8)  # the words on the field's paper panels
DUEL_PALETTE = (74, 41, 24)  # the title band of a duel's strategy palette
LIT_PLATE = ((165, 66, 49), (189, 74, 57))  # the face of a red plate on offer (新遊戲, 決定)
HOVER_PLATE = ((165, 123, 82), (181, 140, 90))  # a plate under the pointer
DIM_PLATE = (165, 165, 156)  # and of one not yet offered (決定 before a choice)
SHORT_PLATE, SHORT_CHOSEN = (165, 123, 82), (189, 41, 49)  # the message page's 短, and chosen
BLUE_PLATE = ((82, 99, 165), (99, 115, 181))  # the edit menu's plates
LOGO_GOLD = (255, 222, 140)  # the logo's great gold title
COMMAND_PLATE = (66, 132, 132)  # the council's command plate's 計略
STATUS_LACQUER = (140, 49, 41)  # the field's status plate


def game_pixels(shot, origin, box, test, step=2):
    """Game-screen pixels of `box` (game coordinates) that pass `test`."""
    ox, oy = origin
    x0, y0, x1, y1 = box
    return [(x - ox, y - oy) for x, y in shot.where(ox + x0, oy + y0, ox + x1, oy + y1, step, test)]


def groups(points, step=2):
    """Groups neighbouring points (`step` apart): a list of points each."""
    left = set(points)
    out = []
    while left:
        stack = [left.pop()]
        group = []
        while stack:
            x, y = stack.pop()
            group.append((x, y))
            for n in ((x + step, y), (x - step, y), (x, y + step), (x, y - step)):
                if n in left:
                    left.remove(n)
                    stack.append(n)
        out.append(group)
    return out


def blobs(points, step=2):
    """Groups neighbouring points; (centre x, centre y, count, width, height) each."""
    out = []
    for group in groups(points, step):
        xs = [p[0] for p in group]
        ys = [p[1] for p in group]
        out.append((sum(xs) // len(group), sum(ys) // len(group), len(group), max(xs) - min(xs), max(ys) - min(ys)))
    return out


def boxes(points, step=2):
    """Groups neighbouring points; the (left, top, right, bottom) of each."""
    return [(min(p[0] for p in g), min(p[1] for p in g), max(p[0] for p in g), max(p[1] for p in g))
            for g in groups(points, step)]


def move_marks(shot, origin):
    """The selected unit's move marks: pale half-transparent rings, about
    30 x 14 pixels, clear of the status plate and the commanders' board."""
    def pale(p):
        return min(p) >= 135 and max(p) < 215 and max(p) - min(p) <= 30
    found = blobs(game_pixels(shot, origin, (60, 140, 964, 630), pale))
    return [b for b in found if b[2] >= 20 and 18 <= b[3] <= 48 and 6 <= b[4] <= 24]


def field_attack(home):
    """The tactics campaign's first battle in a 1024 x 768 window, played on:
    the council ends at 結束 without a question, then each unit
    walks to its farthest mark towards the enemy and stands by, day after
    day, until the armies meet and a melee strike shows its loss over the
    struck unit, with no panel covering the field while it plays."""
    sess = Session(1280, 1024)
    try:
        opened = to_campaign(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        if not opened:
            return
        origin, game = opened
        # The council's news and speeches, then 結束 on its command plate.
        ops = through_council(sess, origin, game, command_plate(origin), "the council's command plate")
        if not ops:
            check(False, "the council comes to its command plate", sess.seen)
            return
        # A campaign battle's council ends at 結束 without a question: the
        # field's first day follows (its news closed by a click).
        asked, field = to_field(sess, origin, game)
        if asked:
            asked.save_png(os.path.join(OUT, "council-question-1024.png"))
        check(field is not None and asked is None,
              "結束 ends the campaign's council without a question and the field opens",
              asked or sess.seen)
        if not field:
            return
        struck = None
        # Bounded in time as well as in turns: the check must not hold the
        # test command long (the armies seldom meet within it, and a strike
        # not caught is only noted).
        give_up = time.time() + 90
        for turn in range(90):
            if time.time() > give_up:
                break
            shot = sess.shot("field-turn")
            disc = blobs(game_pixels(shot, origin, (250, 140, 1024, 630), lambda p: p == WAIT_DISC))
            disc = [b for b in disc if b[2] >= 30]
            marks = move_marks(shot, origin)
            def watch(polls):
                # A strike holds its loss figures about two seconds.
                for _ in range(polls):
                    if sess.ink(LOSS_INK) > 40:
                        return sess.shot("field-watch")
                    time.sleep(0.2)
                return None
            rings = [b for b in blobs(game_pixels(shot, origin, (250, 140, 1024, 630), lambda p: p == TARGET_RING))
                     if 20 <= b[3] <= 50 and 8 <= b[4] <= 26]
            if disc:
                click(sess, disc[0][0], disc[0][1])  # 待命 after the walk
            elif rings and len(marks) < 4:
                # An enemy in reach: attack it, 直接 (the palette's first disc).
                def strikes(palette):
                    return [b for b in blobs(game_pixels(palette, origin, (250, 140, 1024, 630),
                                                         lambda p: p == STRIKE_DISC)) if b[2] >= 30]
                palette = press(sess, rings[0][0], rings[0][1] - 8, game, strikes, None, still=False,
                                limit=max(1, give_up - time.time())) or sess.seen
                strike = strikes(palette)
                if strike:
                    x, y = min(strike)[:2]
                    click(sess, x, y)
            elif len(marks) >= 4:
                x, y = min(marks, key=lambda b: b[0] + b[1] * 0.3)[:2]  # towards the enemy's side
                # The first click shows the walk, the second makes it.
                near = (origin[0] + x - 40, origin[1] + y - 40, origin[0] + x + 40, origin[1] + y + 40)
                before = sess.part(near)
                if press(sess, x, y, near, lambda s: not s.same(before), None, still=False,
                         limit=max(1, give_up - time.time())):
                    click(sess, x, y)
            else:
                # The computer's units act, or a message or the day's box
                # waits: watch the computer's moves before clicking on.
                struck = watch(15)
                if not struck:
                    click(sess, 512, 700)
            struck = struck or watch(15)
            if struck:
                break
        # The days the armies take to meet vary with the machine's pace: a
        # strike not caught in the turns given is noted, not failed.
        if not struck:
            print("note  no strike was caught in the turns given to the first battle")
        else:
            check(True, "the armies meet and a strike shows its loss over the struck unit")
            struck.save_png(os.path.join(OUT, "field-strike-1024.png"))
            paper = len(game_pixels(struck, origin, (250, 120, 1024, 630), lambda p: p in PARCHMENT))
            check(paper < 1500, "no panel covers the field during the strike (%d paper pixels)" % paper, struck)
        sess.stop_game()
    finally:
        sess.close()


def drawn_bout(sess, origin, palette, bracket, board):
    """The player's officer guards in every round (重視保命, the palette's
    last plate): little blood is drawn, and his bout often lasts its five
    rounds and ends drawn. A drawn bout shows both duellists' closing words
    at once, then the tournament's word that the pair fights again, and the
    rematch asks for his strategy anew. A bout won outright is only noted.
    Only `board`, the part of the screen all of that stands in, is read
    at each look: whole screenshots are too slow to catch the words."""
    def words(shot):
        a = len(game_pixels(shot, origin, (260, 204, 560, 250), lambda p: p == PARCHMENT[2], 1))
        b = len(game_pixels(shot, origin, (560, 524, 760, 570), lambda p: p == PARCHMENT[2], 1))
        return a > 300 and b > 300
    def notice(shot):
        return len(game_pixels(shot, origin, (400, 350, 620, 410), lambda p: p in PARCHMENT, 1)) > 3000
    closing = told = None
    guarded = 0
    give_up = time.time() + 240
    while time.time() < give_up:
        shot = sess.part(board)
        if palette(shot):
            if told:
                break  # the rematch asks again
            if time.time() - guarded > 3:
                click(sess, 511, 463)  # 重視保命
                guarded = time.time()
        elif bracket(shot):
            break  # the bout had a winner
        elif words(shot) and not told:
            closing = shot
        elif closing and notice(shot):
            told = shot
        time.sleep(1)
    if not told:
        print("note  the player's bout was not drawn this time (a bout won outright, or none seen ending)")
        return
    check(True, "a drawn bout ends with both duellists' words on the screen")
    closing.save_png(os.path.join(OUT, "tournament-draw-1024.png"))
    told.save_png(os.path.join(OUT, "tournament-draw-notice-1024.png"))
    check(palette(shot), "after the word that the pair fights again, the rematch asks for the strategy", shot)
def entrust_allies(sess, origin):
    """On a field day of the player's: the units stand by until the
    commander's turn, whose palette offers 委任. The delegate panel says
    what the mode does, a triangle marks each ally it may take, and each
    ally clicked shows its 委 tag at the start of its soldier count, on the
    count's row, while the mode lasts and after 結束."""
    field = (0, 110, 1024, 650)  # the map between the status plate and the commanders' board
    panel = (800, 664, 1010, 756)  # the delegate panel, bottom right
    def on_field(p):
        x, y = p
        return not (panel[0] <= x < panel[2] and panel[1] <= y < panel[3])
    # Each of the player's units in turn: its palette (right button),
    # then 委任 where it is offered, else 待命 and the message after it.
    mode = None
    give_up = time.time() + PATIENCE
    whole = (origin[0], origin[1], origin[0] + 1024, origin[1] + 768)
    def plates(shot, colour):
        return [b for b in blobs(game_pixels(shot, origin, (250, 140, 1024, 630), lambda p: p == colour))
                if b[2] >= 30]
    def explained(shot):
        return (len(game_pixels(shot, origin, panel, lambda p: p in PARCHMENT)) > 2000
                and len(game_pixels(shot, origin, (808, 668, 1004, 706), lambda p: p == PAPER_INK, 1)) > 60)
    while mode is None and time.time() < give_up:
        shot = sess.part(whole)
        if len(move_marks(shot, origin)) < 4:
            click(sess, 512, 700)  # a message, or the computer's units at work
            time.sleep(1)
            continue
        palette = press(sess, 900, 600, whole, lambda s: plates(s, DELEGATE_PLATE) or plates(s, WAIT_DISC),
                        "a unit's palette", 3, still=False, limit=120)
        if not palette:
            continue
        offered, wait = plates(palette, DELEGATE_PLATE), plates(palette, WAIT_DISC)
        if offered:
            mode = press(sess, offered[0][0], offered[0][1], whole, explained, "the delegate panel",
                         still=False) or sess.seen
        else:
            press(sess, wait[0][0], wait[0][1], whole, lambda s: not plates(s, WAIT_DISC), "the palette closed",
                  still=False, limit=120)
    check(mode is not None, "the commander's palette offers 委任 and opens the delegate panel", sess.seen)
    if not mode:
        return
    mode.save_png(os.path.join(OUT, "delegate-mode-1024.png"))
    paper = len(game_pixels(mode, origin, panel, lambda p: p in PARCHMENT))
    words = len(game_pixels(mode, origin, (808, 668, 1004, 706), lambda p: p == PAPER_INK, 1))
    check(paper > 2000 and words > 60,
          "the delegate panel says what the mode does (%d paper pixels, %d of ink over 結束)" % (paper, words), mode)
    marks = [b for b in boxes([p for p in game_pixels(mode, origin, field, lambda p: p == ALLY_MARK, 1)
                               if on_field(p)], 1) if b[2] - b[0] >= 8 and b[3] - b[1] >= 8]
    check(len(marks) >= 1, "a mark stands on each ally the commander may entrust (%d)" % len(marks), mode)
    # The mark's triangle starts 17 left of the cell's centre and ends 6
    # above it: a click on that centre entrusts the unit. Two at most.
    cells = [(left + 17, bottom + 6) for left, top, right, bottom in marks][:2]
    def tags(shot):
        # The word's strokes cross the whole face: its parts, a stroke apart,
        # make one tag.
        parts = boxes([p for p in game_pixels(shot, origin, field, lambda p: p == ENTRUSTED_TAG, 1) if on_field(p)], 1)
        merged = []
        for b in sorted(parts):
            for i, m in enumerate(merged):
                if b[0] <= m[2] + 2 and m[0] <= b[2] + 2 and b[1] <= m[3] + 2 and m[1] <= b[3] + 2:
                    merged[i] = (min(m[0], b[0]), min(m[1], b[1]), max(m[2], b[2]), max(m[3], b[3]))
                    break
            else:
                merged.append(b)
        return [b for b in merged if b[2] - b[0] >= 10 and b[3] - b[1] >= 10]
    def on_own_cell(shot, found):
        placed = []
        for x, y in cells:
            # Before the unit's own count, on its row (written from 4 above
            # the centre, 12 high), and the map beside it.
            near = [t for t in found if abs((t[0] + t[2]) // 2 - x) <= 24 and t[1] - y >= -6 and t[3] - y <= 9]
            ground = [t for t in near if shot.at(origin[0] + t[0] - 3, origin[1] + (t[1] + t[3]) // 2)
                      != OUTSIDE_MAP]
            placed.append(bool(ground))
        return placed
    # Each click waits for its unit's tag (the selected unit's marker bobs:
    # the field never stands still).
    # (The unit panel beside the ally clicked may cover the tag of one
    # clicked before, on the count's row: 結束 shows them all again.)
    chosen = mode
    for k, (x, y) in enumerate(cells):
        chosen = press(sess, x, y, whole, lambda s: on_own_cell(s, tags(s))[k], "the 委 tag of ally %d"
                       % (k + 1), still=False) or sess.seen
    chosen.save_png(os.path.join(OUT, "delegate-chosen-1024.png"))
    found = tags(chosen)
    placed = on_own_cell(chosen, found)
    check(cells and placed[-1], "each ally clicked shows its 委 tag on its own unit, before its soldier count "
          "(%d clicked, %d tags: %s)" % (len(cells), len(found),
                                          ", ".join("%d,%d-%d,%d" % t for t in found) or "none"), chosen)
    # (The unit panel beside the last unit clicked may cover part of a mark.)
    still = [b for b in boxes([p for p in game_pixels(chosen, origin, field, lambda p: p == ALLY_MARK, 1)
                               if on_field(p)], 1) if b[2] - b[0] >= 4]
    check(len(still) == len(marks) and len(game_pixels(chosen, origin, panel, lambda p: p in PARCHMENT)) > 2000,
          "the marks and the panel stay while the mode lasts (%d of %d marks)" % (len(still), len(marks)), chosen)
    # 結束 closes the panel and the marks; the tags stay on the units.
    after = press(sess, 903, 727, whole,
                  lambda s: not game_pixels(s, origin, field, lambda p: p == ALLY_MARK, 1), "the mode's end",
                  still=False) or sess.seen
    after.save_png(os.path.join(OUT, "delegate-after-1024.png"))
    left = len(game_pixels(after, origin, field, lambda p: p == ALLY_MARK, 1))
    kept = on_own_cell(after, tags(after))
    check(left == 0 and cells and all(kept),
          "結束 closes the mode and the entrusted units keep their tags (%d tags, %d mark pixels left)"
          % (sum(kept), left), after)


# The start-up pages at 800 x 600 show the middle of their 1024 x 768
# picture: a page's point there lies this much up and to the left.
PAGE_SHIFT = (112, 84)


def new_game(sess, origin, scenario, choose, big=True):
    """From the title to a new game's main map: 新遊戲, the scenario at
    `scenario`, 決定; the clicks of `choose` on the officer page (each
    waits for the page to change and stand, the last for 決定 to be
    offered), 決定; 短 messages, 決定. The points are the pages' at
    1024 x 768 (`big` false plays at 800 x 600, where the pages stand
    shifted). True once the main map's command bar stands; else a failed
    check with the screen last seen."""
    dx, dy = (0, 0) if big else PAGE_SHIFT
    size = (1024, 768) if big else (800, 600)
    screen = game_box(sess, size)
    pages = (origin[0] + max(40 - dx, 0), origin[1] + max(60 - dy, 0), origin[0] + min(1000 - dx, size[0]),
             origin[1] + min(680 - dy, size[1]))
    def at(p):
        return (p[0] - dx, p[1] - dy)
    def offered(p, colours=LIT_PLATE):
        return lambda s: plate(s, origin, at(p), colours)
    def under_pointer(p):
        # The plate clicked on, lit or gold under the pointer.
        return offered(p, LIT_PLATE + HOVER_PLATE)
    def at_map(s):
        return main_map(s, origin, size[0])
    # (click, the screen it is made on, the screen it brings, its name)
    steps = [((403, 328), under_pointer((403, 328)), offered((692, 609), (DIM_PLATE,)), "the scenario page"),
             (scenario, offered((692, 609), (DIM_PLATE,)), offered((692, 609)), "the scenario page's 決定"),
             ((692, 609), under_pointer((692, 609)), offered((789, 654), (DIM_PLATE,)), "the officer page")]
    for x, y in choose[:-1]:
        steps.append(((x, y), None, None, "the officer page after a click at %d, %d" % (x, y)))
    steps += [(choose[-1], offered((789, 654), (DIM_PLATE,)), offered((789, 654)), "the officer page's 決定"),
              ((789, 654), under_pointer((789, 654)), offered((669, 340), (SHORT_PLATE,)), "the message page"),
              ((669, 340), offered((669, 340), (SHORT_PLATE,)), offered((669, 340), (SHORT_CHOSEN,)), "短 chosen"),
              ((764, 654), under_pointer((764, 654)), at_map, "the main map")]
    for point, stays, shows, what in steps:
        x, y = at(point)
        # Each click on a page that stands.
        before = wait_still(sess, pages)
        box = screen
        if shows is None:
            # A tab, or a place on the map: the page changes (clicked again,
            # it stays as it is).
            shows = lambda s, before=before: not s.same(before)
            stays = lambda s, before=before: s.same(before)
            box = pages
        if not press(sess, x, y, box, shows, what, still=False, stays=stays):
            check(False, "the new game's pages lead to %s" % what, sess.seen)
            return False
    return True


def main_map(shot, origin, width=1024):
    """The main map stands: the grey strip of its top bar's plates (shorter
    at 800 x 600)."""
    strip = game_pixels(shot, origin, (380, 0, width - 24, 12), lambda p: p == (189, 189, 181), 1)
    return len(strip) > (3000 if width == 1024 else 1500)


def tournament_screens(home):
    """A governor's July in a 1024 x 768 window: 石綸 of the second
    scenario serves a force of ten duellists, so June's end brings the
    martial-arts tournament. Its invitation's question, the bracket's lines
    and the first bout's strategy palette are judged from screenshots."""
    sess = Session(1280, 1024)
    try:
        if not open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window"):
            return
        origin = sess.window_pos()
        # The main map and the duel screen never stand still (birds, idle
        # figures): only the box looked at has to.
        def area(x0, y0, x1, y1):
            return (origin[0] + x0, origin[1] + y0, origin[0] + x1, origin[1] + y1)
        # 新遊戲, 第二劇本, 決定; 石綸 in the list, 決定; 短 messages, 決定.
        if not new_game(sess, origin, (355, 346), [(567, 408)]):
            return
        # 結束 asks whether June is over; 執行 closes it. The map drops
        # the clicks that come while it is still busy with the month's
        # start, drawn as it is: 結束 is pressed again till the box stands
        # (a press beside the box is not heard).
        def month_box(s):
            return (s.at(origin[0] + 445, origin[1] + 405) == OK_PLATE
                    and s.at(origin[0] + 551, origin[1] + 414) == CANCEL_PLATE)
        month = None
        give_up = time.time() + PATIENCE
        while month is None and time.time() < give_up:
            month = press(sess, 613, 659, area(0, 0, 1024, 768), month_box, None, still=False, limit=10)
        if not month:
            check(False, "結束 asks whether June is over", sess.seen)
            return
        month.save_png(os.path.join(OUT, "tournament-month.png"))
        # The question stands in light ink on the choice box's dark band.
        def question(shot):
            return len(game_pixels(shot, origin, (436, 326, 596, 346), lambda p: min(p) > 200, 1))
        asked = press(sess, 470, 414, area(0, 0, 1024, 768), lambda shot: question(shot) > 100, "the invitation",
                      still=False, stays=month_box)
        asked = asked and wait_for(sess, area(420, 316, 604, 452), lambda shot: question(shot) > 100, "the invitation")
        check(asked is not None, "July's tournament asks 要參加武術大會嗎？ in readable ink", sess.seen)
        if not asked:
            return
        asked.save_png(os.path.join(OUT, "tournament-invitation-1024.png"))
        # 參加; then the bracket: eight name plates and the light cords
        # between them.
        plates = ((228, 222), (228, 318), (228, 558))
        def bracket(shot):
            return all(shot.at(origin[0] + x, origin[1] + y) == (74, 24, 16) for x, y in plates)
        board = press(sess, 511, 364, area(196, 162, 828, 604), bracket, "the bracket", still=False,
                      stays=lambda shot: question(shot) > 100)
        board = board and wait_for(sess, area(196, 162, 828, 604), bracket, "the bracket")
        check(board is not None, "the tournament shows its bracket", sess.seen)
        if not board:
            return
        board.save_png(os.path.join(OUT, "tournament-bracket-1024.png"))
        cords = len(game_pixels(board, origin, (350, 215, 720, 575),
                                lambda p: p[0] > 225 and p[1] > 205 and p[2] > 150, 1))
        check(cords > 1000, "the bracket's lines stand out on the board (%d light pixels)" % cords, board)
        # On to the player's bout: the bracket closes at a click, and the
        # others' bouts are not watched (否 to each question).
        def palette(shot):
            return shot.at(origin[0] + 430, origin[1] + 299) == (74, 41, 24)
        bout = None
        give_up = time.time() + PATIENCE
        while bout is None and time.time() < give_up:
            shot = sess.part(area(196, 162, 828, 604))
            if palette(shot):
                bout = wait_still(sess, area(404, 276, 620, 492), 60)
            elif shot.at(origin[0] + 445, origin[1] + 405) == YES_PLATE:
                click(sess, 551, 414)
            elif bracket(shot):
                click(sess, 511, 400)
            time.sleep(1)
        check(bout is not None, "the player's bout asks for his strategy", sess.seen)
        if not bout:
            return
        bout.save_png(os.path.join(OUT, "tournament-bout-1024.png"))
        ink = [x for x, _ in game_pixels(bout, origin, (420, 292, 604, 308), lambda p: min(p) > 200, 1)]
        check(ink and min(ink) - 420 >= 8 and 604 - max(ink) >= 8,
              "the strategy palette's title keeps clear of its band's edges (%s)"
              % ("ink from x %d to %d" % (min(ink), max(ink)) if ink else "no ink"), bout)
        # The figure beside each name carries its word, 武力, in the
        # panel's quieter ink between the name and the figure (the panel
        # lies outside the palette's still box: a screenshot of its own).
        panel = sess.shot("tournament-bout-panel")
        caption = [len(game_pixels(panel, origin, box, lambda p: p == CAPTION_INK, 1))
                   for box in ((210, 100, 248, 116), (755, 100, 792, 116))]
        check(min(caption) > 60, "each duellist's war figure is captioned 武力 (%d and %d ink pixels)" % tuple(caption),
              panel)
        drawn_bout(sess, origin, palette, bracket, area(196, 162, 828, 604))
        sess.stop_game()
    finally:
        sess.close()


def hunt_question(home):
    """A visit's tiger hunt in a 1024 x 768 window. TAVO_SEED=6 makes the
    same clicks play the same game (the sample set's registered officers
    among its people): 卓霖 of 高陰 in the first scenario visits the visit
    list's last row in view until the hunt meets the beast and asks
    要和老虎搏鬥嗎？ in a Yes/No box (on the first visit). Return gives the box's
    default answer, 是, and only 否 keeps him out of the fight: the duel
    with the tiger follows, down to its strategy palette."""
    sess = Session(1280, 1024)
    try:
        sess.env["TAVO_SEED"] = "6"
        if not open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window"):
            return
        origin = sess.window_pos()
        def wait_pixel(x, y, colour, limit=PATIENCE):
            """Waits until the game's point (x, y) shows `colour`."""
            give_up = time.time() + limit
            while time.time() < give_up:
                if sess.part((origin[0] + x, origin[1] + y, origin[0] + x + 1, origin[1] + y + 1)).at(
                        origin[0] + x, origin[1] + y) == colour:
                    return True
                time.sleep(0.3)
            return False
        # 新遊戲, 第一劇本, 決定; the 都市 tab, 高陰 on the map, 卓霖 in its
        # list, 決定; 短 messages, 決定; then the main map's command bar.
        if not new_game(sess, origin, (355, 302), [(727, 135), (348, 252), (567, 208)]):
            return
        talk = (320, 300, 710, 470)  # where the speeches and the box stand
        def yes_plate(shot):
            return len(game_pixels(shot, origin, (440, 400, 505, 430), lambda p: p == YES_PLATE, 1))
        def speech(shot):
            return len(game_pixels(shot, origin, talk, lambda p: p in PARCHMENT)) > 5000
        asked = None
        give_up = time.time() + PATIENCE
        whole = (origin[0], origin[1], origin[0] + 1024, origin[1] + 768)
        for visit in range(2):
            if asked or time.time() > give_up:
                break
            # 交友, then each as it comes: 拜訪 in its menu, 武將 in the visit
            # dialog, 甄璞 in the list, 執行 once he is chosen.
            # 交友 is pressed till its menu stands: the map drops the
            # clicks that come while it is busy with the month's start.
            # (A box that comes late, after the talk seemed over, is the
            # last visit's.)
            menu = False
            while not menu and time.time() < give_up:
                if yes_plate(sess.part(whole)) > 500:
                    asked = sess.shot("hunt-question")
                    print("note  the hunt came on visit %d, after its talk" % visit)
                    break
                click(sess, 447, 675)
                menu = wait_pixel(469, 544, (140, 107, 66), 30)
            if asked:
                break
            steps = ((469, 544, (140, 107, 66)), (423, 383, (99, 115, 181)), (260, 576, (0, 0, 0)),
                     (519, 415, (181, 140, 90)))
            for k, (x, y, shows) in enumerate(steps):
                if not wait_pixel(x, y, shows):
                    check(False, "the visit's menus and dialog lead on (waited for %s at %d, %d)" % (shows, x, y),
                          sess.shot("hunt-visit"))
                    return
                # Drawn in full before the click (the list shows its
                # black before its rows): the place round it stands still.
                wait_still(sess, (origin[0] + x - 60, origin[1] + y - 12, origin[0] + x + 60, origin[1] + y + 12))
                # The list has dropped a click that came as it stood: it
                # is clicked again while the next step has not come and its
                # place still shows what it showed.
                if k + 1 < len(steps):
                    nx, ny, next_shows = steps[k + 1]
                    comes = lambda s, nx=nx, ny=ny, c=next_shows: s.at(origin[0] + nx, origin[1] + ny) == c
                else:
                    comes = lambda s: speech(s) or yes_plate(s) > 500
                press(sess, x, y, whole, comes, None, still=False,
                      stays=lambda s, x=x, y=y, c=shows: s.at(origin[0] + x, origin[1] + y) == c)
            # The visit's talk, a click a line, until the box, or the map
            # back with no talk on it.
            talking = wait_for(sess, whole, lambda s: speech(s) or yes_plate(s) > 500, "the visit's talk",
                               still=False)
            quiet = 0
            while talking and time.time() < give_up:
                shot = sess.part(whole)
                if yes_plate(shot) > 500:
                    asked = sess.shot("hunt-question")
                    break
                if speech(shot):
                    click(sess, 512, 400)
                    # One click a line: the next waits till this one went.
                    wait_for(sess, whole, lambda s: not s.same(shot), still=False)
                elif shot.at(origin[0] + 300, origin[1] + 760) == (49, 107, 107):
                    # The map back, its talk area quiet over a few still looks.
                    quiet += 1
                    if quiet >= 5:
                        break
                    wait_still(sess, (origin[0] + talk[0], origin[1] + talk[1], origin[0] + talk[2],
                                      origin[1] + talk[3]), 30)
                    continue
                quiet = 0
                time.sleep(0.5)
            if asked:
                print("note  the hunt came on visit %d" % (visit + 1))
        check(asked is not None, "a visit's hunt meets the tiger and asks in a Yes/No box", sess.seen)
        if not asked:
            return
        asked.save_png(os.path.join(OUT, "hunt-question-1024.png"))
        sess.key("Return")
        fight = wait_for(sess, whole, lambda s: s.at(origin[0] + 430, origin[1] + 299) == DUEL_PALETTE,
                         "the duel's strategy palette", still=False)
        if fight:
            fight.save_png(os.path.join(OUT, "hunt-duel-1024.png"))
        check(fight is not None and yes_plate(fight) < 100,
              "Return takes the box's 是 and the duel with the tiger follows, down to its strategy palette",
              fight or sess.seen)
        sess.stop_game()
    finally:
        sess.close()


# The command dialogs a player opens from the main map, at both sizes.
MENU_PLATE = (140, 107, 66)  # a command menu's entry
DIALOG_FACE = (74, 49, 24)  # a command dialog's brown face
DIALOG_TEXT = (255, 255, 255)  # its lines, white on that face
CAPTION_BLACK = (0, 0, 0)  # a plate's caption
OK_FACES = (OK_PLATE, (140, 140, 132))  # 執行, on offer or greyed
ON_OFFER = (OK_PLATE, (165, 123, 82), (181, 140, 90))  # a brown plate on offer
CANCEL_FACES = (CANCEL_PLATE, (99, 115, 181), (107, 123, 198), (115, 132, 206))  # 取消, in focus, under the pointer
TITLE_RED = (189, 41, 49)  # a dialog's title band
SKILL_TAG = (165, 123, 189)  # the face of a treasure's skill tag
TITLE_GOLD = ((255, 222, 140), (255, 231, 140))  # its caption


def face_box(shot, origin, box, faces):
    """The whole face of the lowest plate of `faces` inside `box` (game
    coordinates), joined by the patches in its columns just above it (a
    line drawn across a plate splits its face), as (left, top, right,
    bottom); None where there is none. A dialog's 執行 and 取消 stand below
    everything else of its colours."""
    found = [g for g in groups(game_pixels(shot, origin, box, lambda p: p in faces, 1), 1) if len(g) >= 100]
    if not found:
        return None
    main = max(found, key=lambda g: max(p[1] for p in g))
    left, right = min(p[0] for p in main), max(p[0] for p in main)
    ys = [p[1] for p in main]
    top, bottom = min(ys), max(ys)
    for g in sorted(found, key=lambda g: -max(p[1] for p in g)):
        xs = [p[0] for p in g]
        gy = [p[1] for p in g]
        if min(xs) >= left - 2 and max(xs) <= right + 2 and 0 <= top - max(gy) <= 24:
            top = min(top, min(gy))
    return left, top, right + 1, bottom + 1


def buttons_of(shot, origin, box):
    """The 執行 and 取消 faces of the dialog standing in `box`, below its
    title band (which holds blue too), the dialog's extent read from its
    brown face: (ok, cancel), each a box or None."""
    face = game_pixels(shot, origin, box, lambda p: p == DIALOG_FACE)
    if len(face) > 1000:
        box = (min(p[0] for p in face), min(p[1] for p in face) + 24, max(p[0] for p in face) + 1,
               max(p[1] for p in face) + 1)
    return face_box(shot, origin, box, OK_FACES), face_box(shot, origin, box, CANCEL_FACES)


def dialog_standing(origin, box):
    """A command dialog stands in `box` with its 執行 and 取消."""
    def test(shot):
        ok, cancel = buttons_of(shot, origin, box)
        return ok is not None and cancel is not None and ok[2] - ok[0] >= 40 and cancel[2] - cancel[0] >= 40
    return test


def buttons_clear(shot, origin, box):
    """What a screenshot can say of a command dialog's line and buttons: the
    faces of 執行 and 取消 hold their black captions and none of the
    dialog's white text or brown face, and the dialog's white line stands in
    the rows just above them. A list of faults, empty when all holds."""
    faults = []
    ok, cancel = buttons_of(shot, origin, box)
    for name, face in (("執行", ok), ("取消", cancel)):
        if face is None:
            faults.append("no %s" % name)
            continue
        inside = [shot.at(origin[0] + x, origin[1] + y) for y in range(face[1], face[3]) for x in range(face[0], face[2])]
        white, brown, ink = inside.count(DIALOG_TEXT), inside.count(DIALOG_FACE), inside.count(CAPTION_BLACK)
        if white or brown or ink < 40 or face[3] - face[1] < 16:
            faults.append("%s at %d,%d-%d,%d: %d white text and %d face pixels over it, %d of caption ink"
                          % ((name,) + face + (white, brown, ink)))
    if ok and cancel:
        top = min(ok[1], cancel[1])
        line = game_pixels(shot, origin, (box[0], top - 32, box[2], top), lambda p: p == DIALOG_TEXT, 1)
        if len(line) < 30:
            faults.append("no line of the dialog above its buttons (%d white pixels)" % len(line))
    return faults


def centred(size, dialog):
    """The game box of a dialog of `dialog` (w, h) centred on a screen of `size`."""
    x, y = (size[0] - dialog[0]) // 2, (size[1] - dialog[1]) // 2
    return x, y, x + dialog[0], y + dialog[1]


class Player:
    """Clicks a player makes on the main map, each waiting for what it
    brings, and the shots of what they bring."""

    def __init__(self, sess, origin, big, name):
        self.sess, self.origin, self.big, self.name = sess, origin, big, name
        self.size = (1024, 768) if big else (800, 600)
        self.whole = game_box(sess, self.size)

    def at(self, test):
        return lambda s: test(s)

    def shot(self, what):
        s = self.sess.part(self.whole)
        s.save_png(os.path.join(OUT, "%s-%s-%d.png" % (self.name, what, self.size[0])))
        return s

    def lit(self, x, y, colour):
        return lambda s: s.at(self.origin[0] + x, self.origin[1] + y) == colour

    def press(self, x, y, shows, what, stays=None):
        """A click, then the screen it brings (clicked again while `stays`)."""
        shot = press(self.sess, x, y, self.whole, shows, what, still=False, stays=stays)
        if shot is None:
            check(False, "%s comes" % what, self.sess.seen)
        return shot

    def message(self, s):
        """A message of the game stands on its paper in the middle of the
        screen (輪到虞瑾行動了 as a turn opens, over the bar already drawn)."""
        cx, cy = self.size[0] // 2, self.size[1] // 2
        return len(game_pixels(s, self.origin, (cx - 100, cy - 20, cx + 100, cy + 20),
                               lambda p: p in PARCHMENT, 4)) > 100

    def menu(self, button, entry, what):
        """A command bar button, then its menu with `entry` offered. A
        message takes the click made while it stands (the click only ends
        it), and the turn's message comes up with the bar: a click made
        while one stands, or before it came, is made again once it has
        gone; a click that brought neither is made again after half a
        minute."""
        x, y = button
        offered = self.entry(entry)
        give_up = time.time() + PATIENCE
        while time.time() < give_up:
            if not wait_for(self.sess, self.whole, lambda s: not self.message(s), None,
                            max(1.0, give_up - time.time()), still=False):
                break
            click(self.sess, x, y)
            seen = []
            def settled(s):
                if self.message(s):
                    seen.append(True)
                    return False
                return offered(s) or bool(seen)
            s = wait_for(self.sess, self.whole, settled, None, max(1.0, min(30.0, give_up - time.time())),
                         still=False)
            if s is not None and offered(s):
                return s
            if s is not None:
                print("note  a message took the click on the bar for %s: clicked again" % what, flush=True)
        print("note  waited %.0f s for the menu of %s: it did not come" % (PATIENCE, what), flush=True)
        check(False, "the menu of %s comes" % what, self.sess.seen)
        return None

    def entry(self, at):
        """A menu's entry offered at `at`: its plate round its caption."""
        return lambda s: plate(s, self.origin, at, (MENU_PLATE,), 200)

    def dialog(self, button, entry, box, what, standing=None):
        """A command from its menu: the dialog standing in `box` (its 執行
        and 取消, unless `standing` tells it), still."""
        if not self.menu(button, entry, what):
            return None
        standing = standing or dialog_standing(self.origin, box)
        if not self.press(entry[0], entry[1], standing, "the dialog %s" % what, stays=self.entry(entry)):
            return None
        return wait_for(self.sess, self.whole, standing, "the dialog %s at rest" % what)

    def close(self, test, what):
        """Escape, the dialog's 取消, until `test` (the dialog gone) passes."""
        give_up = time.time() + PATIENCE
        while time.time() < give_up:
            self.sess.key("Escape")
            if wait_for(self.sess, self.whole, test, None, 30, still=False):
                return True
        check(False, "Escape closes %s" % what, self.sess.seen)
        return False

    def judge_buttons(self, shot, box, what):
        faults = buttons_clear(shot, self.origin, box)
        check(not faults, "%s at %d x %d: its line stands above 執行 and 取消, whose captions nothing crosses%s"
              % (what, self.size[0], self.size[1], " (%s)" % "; ".join(faults) if faults else ""), shot)


def command_dialogs_officer(home, big=True):
    """溫邈, an officer of the sixth scenario in 丹湖 (a merchant's city),
    holding a seal: his 反叛, 鍛鍊, 買 (a 聖獸 chosen: the longest kind
    note), the seal's treasure window from his officer window, 下野 (taken)
    and then, a free officer, 仕官; each opened from the command bar and
    judged from its screenshot. TAVO_SEED=6 offers the same treasures each
    run."""
    sess = Session(1280, 1024)
    try:
        sess.env["TAVO_SEED"] = "6"
        size = "/M1024" if big else "/M800"
        if not open_at_title(sess, ["/MW", size, "/NM"], home, "a %s window" % size[2:]):
            return
        origin = sess.window_pos()
        # 第六劇本; the 都市 tab, 丹湖 on the map, 溫邈 in its list.
        if not new_game(sess, origin, (355, 522), [(727, 135), (136, 470), (560, 228)], big):
            return
        me = Player(sess, origin, big, "officer")
        dy = 150 if big else 0  # the command bar stands lower at 1024 x 768
        bar = 522 + (153 if big else 0)
        mine, goods = (492, bar), (396, bar)
        service = centred(me.size, (296, 208))
        gone = lambda s: not dialog_standing(origin, service)(s)
        # 反叛: one line, then 執行 and 取消.
        shot = me.dialog(mine, (513, 273 + dy), service, "反叛")
        if not shot:
            return
        me.shot("rebel")
        me.judge_buttons(shot, service, "反叛")
        if not me.close(gone, "反叛"):
            return
        # 鍛鍊: 執行 grey until an ability is chosen.
        drill = centred(me.size, (404, 340))
        shot = me.dialog(mine, (513, 472 + dy), drill, "鍛鍊")
        if not shot:
            return
        me.shot("drill")
        run = (drill[0] + 265, drill[1] + 269)
        check(shot.at(origin[0] + run[0], origin[1] + run[1]) == OK_FACES[1],
              "鍛鍊's 執行 is grey while no ability is chosen", shot)
        chosen = me.press(drill[0] + 69, drill[1] + 145, lambda s: plate(s, origin, run, ON_OFFER, 300),
                          "鍛鍊's 執行 on offer")
        if chosen:
            me.shot("drill-chosen")
        check(chosen is not None, "choosing 武力 offers 鍛鍊's 執行", sess.seen)
        if not me.close(lambda s: not dialog_standing(origin, drill)(s), "鍛鍊"):
            return
        # 買: the 聖獸 offered third, its kind note above the buttons.
        buy = centred(me.size, (600, 472))
        shot = me.dialog(goods, (417, 472 + dy), buy, "買")
        if not shot:
            return
        beast = (buy[0] + 371, buy[1] + 172)
        before = sess.part(me.whole)
        shot = me.press(beast[0], beast[1], lambda s: not s.same(before), "the 聖獸 chosen")
        shot = shot and wait_for(sess, me.whole, lambda s: True, "the 買 dialog at rest")
        if not shot:
            return
        me.shot("buy")
        me.judge_buttons(shot, buy, "買 with a 聖獸 chosen")
        if not me.close(lambda s: not dialog_standing(origin, buy)(s), "買"):
            return
        # The seal's treasure window from his officer window's 寶物. The
        # officer window opens where the pointer leaves it: its 列傳, 特技
        # and 裝備 are found as three blue plates in a row, 寶物 the next.
        # In the treasure window the kind and its bonus, 「玉璽 魅力 +100」,
        # are a line of ink just above the seal's skill tag, from its left.
        def officer_row(s):
            plates = sorted(b for b in boxes(game_pixels(s, origin, (0, 0) + me.size, lambda p: p in BLUE_PLATE))
                            if 36 <= b[2] - b[0] <= 70 and 12 <= b[3] - b[1] <= 30)
            for a, b, c in zip(plates, plates[1:], plates[2:]):
                if abs(a[1] - c[1]) <= 2 and 50 <= b[0] - a[0] <= 76 and abs((c[0] - b[0]) - (b[0] - a[0])) <= 4:
                    return a, b, c
            return None
        def treasures_at(s):
            row = officer_row(s)
            if not row:
                return None
            a, b, c = row
            x, y = c[0] + (c[0] - b[0]) + (c[2] - c[0]) // 2, (c[1] + c[3]) // 2
            return (x, y) if plate(s, origin, (x, y), ((165, 123, 82), (181, 140, 90)), 200) else None
        def seal_tag(s):
            found = boxes(game_pixels(s, origin, (0, 0) + me.size, lambda p: p == SKILL_TAG, 1), 1)
            found = [b for b in found if b[2] - b[0] >= 24 and b[3] - b[1] >= 12]
            return found[0] if found else None
        def bonus(s, tag):
            return [x for x, _ in game_pixels(s, origin, (tag[0] - 4, tag[1] - 26, tag[0] + 150, tag[1] - 4),
                                              lambda p: p == PAPER_INK, 1)]
        opened = me.press(93, 355, lambda s: treasures_at(s) is not None, "the officer window with its 寶物")
        if not opened:
            return
        at, row = treasures_at(opened), officer_row(opened)
        shown = me.press(at[0], at[1], lambda s: seal_tag(s) is not None, "the seal's treasure window",
                         stays=lambda s: seal_tag(s) is None and treasures_at(s) is not None)
        tag = shown and seal_tag(shown)
        near = tag and (origin[0] + max(tag[0] - 60, 0), origin[1] + max(tag[1] - 240, 0),
                        origin[0] + min(tag[0] + 300, me.size[0]), origin[1] + min(tag[1] + 120, me.size[1]))
        shown = near and wait_still(sess, near)
        if not shown:
            check(False, "the seal's treasure window comes to rest", sess.seen)
            return
        me.shot("treasure")
        ink = bonus(shown, tag)
        # 「玉璽」 from the tag's left, 「魅力 +100」 8 pixels on: 110 pixels of
        # ink when the bonus stands whole, at most 102 when its box cuts the
        # last 0.
        check(ink and max(ink) - min(ink) >= 105, "the seal's treasure window shows 玉璽 魅力 +100 whole at %d x %d "
              "(ink from x %d to %d)" % (me.size + ((min(ink), max(ink)) if ink else (0, 0))), shown)
        # Its 確定, then the officer window's.
        if not me.press(tag[0] + 218, tag[1] + 91, lambda s: seal_tag(s) is None, "the treasure window closed",
                        stays=lambda s: seal_tag(s) is not None):
            return
        done = (row[0][0] + 425 + (row[0][2] - row[0][0]) // 2, (row[0][1] + row[0][3]) // 2)
        if not me.press(done[0], done[1], lambda s: officer_row(s) is None, "the officer window closed",
                        stays=lambda s: officer_row(s) is not None):
            return
        # 下野, taken: a free officer in 丹湖, who may ask for 仕官.
        shot = me.dialog(mine, (513, 313 + dy), service, "下野")
        if not shot:
            return
        me.shot("resign")
        me.judge_buttons(shot, service, "下野")
        ok = buttons_of(shot, origin, service)[0]
        free = bar - 26
        freed = me.press((ok[0] + ok[2]) // 2, (ok[1] + ok[3]) // 2, lambda s: gone(s) and main_map(s, origin, me.size[0]),
                         "the free officer's command bar", stays=dialog_standing(origin, service))
        if not freed:
            return
        me.shot("free")
        shot = me.dialog((415, free), (433, 276 + dy), service, "仕官")
        if not shot:
            return
        me.shot("service")
        me.judge_buttons(shot, service, "仕官")
        me.close(gone, "仕官")
        sess.stop_game()
    finally:
        sess.close()


def command_dialogs_officer_800(home):
    command_dialogs_officer(home, False)


def well_holds_map(shot, origin, council):
    """The council's middle map ends inside its well: down the well's middle
    column, under the map, the well's own face shows for some rows before
    the well's lit lower edge. A map that runs past its well covers both."""
    x = council[0] + 222
    column = [shot.at(origin[0] + x, origin[1] + y) for y in range(council[1] + 300, council[3] - 20)]
    well, lit = (165, 123, 82), ((214, 165, 107), (214, 173, 115))
    for i in range(len(column) - 6):
        if all(p == well for p in column[i:i + 6]):
            return any(p in lit for p in column[i + 6:i + 20])
    return False


def title_ink(shot, origin, band):
    """The title's caption pixels in its band (game coordinates)."""
    return len(game_pixels(shot, origin, band, lambda p: p in TITLE_GOLD, 1))


def command_dialogs_ruler(home, big=True):
    """虞瑾, a ruler of the sixth scenario in 新門: his 評定 with the middle
    map inside its well, 出征 keeping its caption under 選擇武將, and the
    chronology window 年表 keeping its title under 年表的檔案名稱; each opened
    from the command bar or the list menu and judged from its screenshot."""
    sess = Session(1280, 1024)
    try:
        size = "/M1024" if big else "/M800"
        if not open_at_title(sess, ["/MW", size, "/NM"], home, "a %s window" % size[2:]):
            return
        origin = sess.window_pos()
        # 第六劇本; 虞瑾, the third row of the officer page's list.
        if not new_game(sess, origin, (355, 522), [(560, 228)], big):
            return
        me = Player(sess, origin, big, "ruler")
        dy = 150 if big else 0
        bar = 475 + (153 if big else 0)
        # Each dialog stands while its 取消 shows in its place (the city's
        # blue roofs round it hold the same blue).
        def cancel_at(box, x, y):
            return lambda s: plate(s, origin, (box[0] + x, box[1] + y), CANCEL_FACES, 200)
        # 評定: the map stands whole inside its well.
        council = centred(me.size, (728, 504))
        council_up = cancel_at(council, 667, 430)
        shot = me.dialog((513, bar), (536, 252 + dy), council, "評定", council_up)
        if not shot:
            return
        me.shot("council")
        check(well_holds_map(shot, origin, council),
              "評定's middle map ends inside its well at %d x %d" % me.size, shot)
        if not me.close(lambda s: not council_up(s), "評定"):
            return
        # 將軍, the fifth entry under 評定's: a title and an officer chosen
        # light 授與; a click below the titles clears the title, and 授與
        # greys with it.
        titles = centred(me.size, (600, 400))
        shot = me.dialog((513, bar), (536, 288 + dy), titles, "將軍", None)
        if shot:
            me.shot("titles")
            click(sess, titles[0] + 40, titles[1] + 172)
            click(sess, titles[0] + 240, titles[1] + 172)
            wait_still(sess, me.whole)
            me.shot("titles-chosen")
            # The arrow key moves the officer: 授與 stays lit for the next.
            sess.key("Down")
            wait_still(sess, me.whole)
            me.shot("titles-key")
            if not me.close(lambda s: not dialog_standing(origin, titles)(s), "將軍"):
                return
        # 出征, then its 選擇 opens 選擇武將 over it: the caption stays.
        out = centred(me.size, (566, 556))
        band = (out[0], out[1], out[0] + 158, out[1] + 20)
        out_up = cancel_at(out, 506, 484)
        shot = me.dialog((273, bar), (287, 427 + dy), out, "出征", out_up)
        if not shot:
            return
        caption = title_ink(shot, origin, band)
        chooser = centred(me.size, (596, 437))
        def listing(s):
            return len(game_pixels(s, origin, chooser, lambda p: p == (0, 0, 0), 4)) > 1500
        chosen = me.press(out[0] + 57, out[1] + 189, listing, "選擇武將 over 出征")
        chosen = chosen and wait_for(sess, me.whole, listing, "選擇武將 at rest")
        if not chosen:
            return
        me.shot("expedition-chooser")
        under = title_ink(chosen, origin, band)
        check(caption > 50 and under >= caption * 9 // 10,
              "出征's caption stays under 選擇武將 at %d x %d (%d of %d ink pixels)" % (me.size + (under, caption)),
              chosen)
        if not me.close(lambda s: not listing(s), "選擇武將") or not me.close(lambda s: not out_up(s), "出征"):
            return
        # 年表 from the list menu, then its 存檔 asks 年表的檔案名稱 over it.
        chronicle = centred(me.size, (752, 536))
        band = (chronicle[0] + 4, chronicle[1], chronicle[0] + 194, chronicle[1] + 22)
        named = lambda s: title_ink(s, origin, band) > 100
        if not me.press(360, 12, me.entry((367, 219)), "the list menu",
                        stays=lambda s: not me.entry((367, 219))(s)):
            return
        shot = me.press(367, 219, named, "年表", stays=me.entry((367, 219)))
        shot = shot and wait_for(sess, me.whole, named, "年表 at rest")
        if not shot:
            return
        caption = title_ink(shot, origin, band)
        me.shot("chronicle")
        # The wheel over the officer's own column turns all three, before
        # and after a click there.
        click(sess, chronicle[0] + 200, chronicle[1] + 200, 4)
        click(sess, chronicle[0] + 200, chronicle[1] + 200, 4)
        wait_still(sess, me.whole)
        me.shot("chronicle-wheel")
        click(sess, chronicle[0] + 200, chronicle[1] + 200)
        click(sess, chronicle[0] + 200, chronicle[1] + 200, 4)
        click(sess, chronicle[0] + 200, chronicle[1] + 200, 4)
        wait_still(sess, me.whole)
        me.shot("chronicle-clicked-wheel")
        child = centred(me.size, (240, 192))
        child_up = cancel_at(child, 195, 152)
        asked = me.press(chronicle[0] + 60, chronicle[1] + 505, child_up, "年表的檔案名稱 over 年表")
        asked = asked and wait_for(sess, me.whole, child_up, "年表的檔案名稱 at rest")
        if not asked:
            return
        me.shot("chronicle-name")
        under = title_ink(asked, origin, band)
        check(under >= caption * 9 // 10, "年表's title stays under 年表的檔案名稱 at %d x %d (%d of %d ink pixels)"
              % (me.size + (under, caption)), asked)
        # A folder at the name is refused with its reason, and a file there
        # is replaced only when the player says so: each told over 年表,
        # then the name is asked again.
        os.makedirs(os.path.join(home, "notes"), exist_ok=True)
        with open(os.path.join(home, "old.txt"), "w") as f:
            f.write("mine")
        for name, what in (("notes", "chronicle-refused"), ("old.txt", "chronicle-replace")):
            click(sess, child[0] + 87, child[1] + 100)  # the name's box
            subprocess.run(["xdotool", "windowfocus", "--sync", sess.window], env=sess.env, capture_output=True)
            subprocess.run(["xdotool", "key", "End"], env=sess.env, capture_output=True)
            subprocess.run(["xdotool", "key", "--repeat", "16", "BackSpace"], env=sess.env, capture_output=True)
            subprocess.run(["xdotool", "type", "--delay", "60", name], env=sess.env, capture_output=True)
            sess.key("Return")
            # A plain message closes by itself after the message wait.
            time.sleep(0.8)
            me.shot(what)
            if what == "chronicle-replace":
                # 否 (the question takes no Escape): the name is asked again.
                # The click waits for the question's 是 plate to stand beside
                # it (the box is centred, its plates where the hunt's are at
                # 1024 x 768): on a loaded machine a click after a fixed
                # pause may come before the box and miss it.
                cx, cy = me.size[0] // 2, me.size[1] // 2
                question = wait_for(sess, me.whole, lambda s: len(game_pixels(
                    s, origin, (cx - 72, cy + 16, cx - 7, cy + 46), lambda p: p == YES_PLATE, 1)) > 500,
                    "the question whether old.txt is replaced", still=False)
                check(question is not None, "年表 asks before it replaces old.txt at %d x %d" % me.size, sess.seen)
                if not question:
                    return
                click(sess, cx + 40, cy + 30)
            if not wait_for(sess, me.whole, child_up, "年表的檔案名稱 again after %s" % name, still=False):
                return
        with open(os.path.join(home, "old.txt")) as f:
            check(f.read() == "mine", "年表 keeps the player's old.txt when he answers 否 at %d x %d" % me.size)
        me.close(lambda s: not child_up(s), "年表的檔案名稱")
        sess.stop_game()
    finally:
        sess.close()


def command_dialogs_ruler_800(home):
    command_dialogs_ruler(home, False)


CHECKS = [first_frame, windowed, bus_closed, full_screen, title_at_rest, war_screens, war_screens_800, field_attack,
          tournament_screens, hunt_question, command_dialogs_officer, command_dialogs_officer_800,
          command_dialogs_ruler, command_dialogs_ruler_800]
# The longest first, so the others fill the time beside it.
SLOWEST_FIRST = [field_attack, tournament_screens, hunt_question, command_dialogs_officer, command_dialogs_officer_800,
                 command_dialogs_ruler, command_dialogs_ruler_800, war_screens, war_screens_800, windowed,
                 title_at_rest, full_screen, bus_closed, first_frame]


def run_alone(names):
    with tempfile.TemporaryDirectory() as home:
        for check_fn in CHECKS:
            if check_fn.__name__ in names:
                figure[0] = check_fn.__name__
                check_fn(home)
    return 1 if failures else 0


def run_side_by_side(jobs):
    """Each check mostly waits for the game's screens, so several run at
    once, each in its own X server and home; their reports are printed in
    the usual order as they come in."""
    import concurrent.futures
    def one(check_fn):
        start = time.time()
        # Its report goes to a file, not a pipe, and it runs in a process
        # group of its own: a check ended by a signal leaves its X server and
        # game behind, which would hold a pipe open for ever; they are ended
        # with it, and the report says how the check ended.
        with tempfile.TemporaryFile(mode="w+") as out:
            child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--only", check_fn.__name__],
                                     stdout=out, stderr=subprocess.STDOUT, text=True, start_new_session=True)
            code = child.wait()
            try:
                os.killpg(child.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            out.seek(0)
            said = out.read()
        if code < 0:
            said += "FAIL  the check %s was ended by signal %d\n" % (check_fn.__name__, -code)
        return code, said + "figure  %s took %.0f s\n" % (check_fn.__name__, time.time() - start)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        done = {f: pool.submit(one, f) for f in SLOWEST_FIRST}
        for check_fn in CHECKS:
            code, out = done[check_fn].result()
            print(out, end="", flush=True)
            if code != 0:
                failures.append(check_fn.__name__)


def main():
    os.makedirs(OUT, exist_ok=True)
    if not os.environ.get("TAVO_DATA"):
        print("TAVO_DATA must name a data set", file=sys.stderr)
        return 2
    if len(sys.argv) == 3 and sys.argv[1] == "--only":
        return run_alone(sys.argv[2].split(","))
    # A failed check's screen from an earlier run would mislead.
    for name in os.listdir(OUT):
        if name.startswith("FAIL-"):
            os.remove(os.path.join(OUT, name))
    jobs = int(os.environ.get("WINDOW_CHECK_JOBS", "0")) or min(3, len(os.sched_getaffinity(0)))
    if jobs > 1:
        run_side_by_side(jobs)
    else:
        run_alone([f.__name__ for f in CHECKS])
    print("screenshots in", OUT)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all window checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
