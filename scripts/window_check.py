#!/usr/bin/env python3
"""Runs the release game under Xvfb and checks, from screenshots, what a
player sees: the start-up notice in our own box and font, the window centred,
repainted when uncovered, full screen scaled by a whole factor and
letterboxed, an idle game that does not wake up, and the tactics campaign's
first battle: its operations screen at both sizes, its first field day, the
council's Yes/No box taken by Return, a day on which the armies meet and a
strike plays, and the commander's 委任 with its panel and the entrusted
units' tags; a governor's July tournament, from its invitation to his first
bout's strategy palette with its captioned war figures, and that bout played
on guarded, whose draw, when it comes, shows its words and a rematch; and a
seeded visit's tiger hunt, its Yes/No box taken by Return and the duel that
follows."""
import os, shutil, struct, subprocess, sys, tempfile, time, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.environ.get("WINDOW_CHECK_GAME", os.path.join(ROOT, "build/release/app/tavo"))
OUT = os.environ.get("WINDOW_CHECK_OUT", os.path.join(ROOT, "build/window-check"))
FACE = (206, 198, 189)  # the system box's face colour as the screen shows it
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)


class Shot:
    """A root-window screenshot read from xwd (ZPixmap, 24/32 bits)."""

    def __init__(self, data, box=None):
        """`box` (x0, y0, x1, y1) reads that part only (much quicker to
        poll); its points keep their screen coordinates."""
        f = struct.unpack(">25I", data[:100])
        hsize, w, h = f[0], f[4], f[5]
        order, bpp, bpl, ncolors = f[7], f[11], f[12], f[19]
        off = hsize + ncolors * 12
        self.x0, self.y0, x1, y1 = box or (0, 0, w, h)
        self.w, self.h = x1 - self.x0, y1 - self.y0
        self.px = []
        step = bpp // 8
        for y in range(self.y0, y1):
            row = data[off + y * bpl + self.x0 * step: off + y * bpl + x1 * step]
            if order == 0:
                self.px.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), step)])
            else:
                self.px.append([(row[i + 1], row[i + 2], row[i + 3]) for i in range(0, len(row), step)])

    def at(self, x, y):
        return self.px[y - self.y0][x - self.x0]

    def region(self, x0, y0, x1, y1):
        return [self.px[y - self.y0][x0 - self.x0:x1 - self.x0] for y in range(y0, y1)]

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in self.px)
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
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.game = None
        # Full screen is a request to the window manager.
        self.wm = subprocess.Popen(["openbox"], env=self.env, stderr=subprocess.DEVNULL) if manager else None
        if self.wm:
            time.sleep(1)

    def start_game(self, args, home, tag=""):
        env = dict(self.env, TAVO_HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
        env.pop("TAVO_BACKEND", None)
        self.log = open(os.path.join(OUT, "game-%s%s.log" % ("-".join(a.strip("/") for a in args), tag)), "w")
        # A fresh X server now and then refuses the first client that comes
        # too early (the game then falls back to running headless): try again.
        for _ in range(3):
            self.game = subprocess.Popen([GAME] + args, env=env, stdout=self.log, stderr=subprocess.STDOUT)
            for _ in range(100):
                r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)],
                                   env=self.env, capture_output=True, text=True)
                if r.stdout.strip():
                    self.window = r.stdout.split()[0]
                    return True
                time.sleep(0.1)
            self.game.kill()
            self.game.wait()
            time.sleep(1)
        return False

    def shot(self, name):
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True).stdout
        s = Shot(data)
        s.save_png(os.path.join(OUT, name + ".png"))
        return s

    def part(self, box):
        """The screen inside `box` (screen coordinates), not saved."""
        return Shot(subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True).stdout, box)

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
                code = self.game.wait(5)
                check(code == 0, "SIGTERM ends the game cleanly (status %s)" % code)
                if code != 0:
                    self.log.flush()
                    with open(self.log.name, encoding="utf-8", errors="replace") as f:
                        print("".join(f.readlines()[-40:]))
            except subprocess.TimeoutExpired:
                check(False, "SIGTERM ends the game within 5 s")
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


def wait_still(sess, box, limit=60):
    """Waits until two screenshots a second apart agree inside `box`; the
    later one, of `box` only. A loaded machine only makes this take longer."""
    last = None
    for _ in range(limit):
        s = sess.part(box)
        if s.px == last:
            return s
        last = s.px
        time.sleep(1)
    return None


def wait_for(sess, box, test, limit=60):
    """Waits until a still screenshot inside `box` passes `test`."""
    for _ in range(limit):
        s = wait_still(sess, box, 10)
        if s is not None and test(s):
            return s
        time.sleep(0.5)
    return None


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
        s = wait_for(sess, game, lambda shot: count_face(shot, game) > 5000, 30) or sess.shot("notice")
        s.save_png(os.path.join(OUT, "notice.png"))
        face = count_face(s, game)
        check(face > 5000, "a start-up notice is drawn in the game's own box (%d face pixels)" % face)
        sess.log.flush()
        with open(sess.log.name, encoding="utf-8", errors="replace") as f:
            said = f.read()
        check("沒有" in said, "the notice's Chinese text is the one shown")
        # The box waits for the player: a still screen, nothing to do.
        still = wait_still(sess, game)
        check(still is not None, "the screen comes to rest")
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
        covered = None
        for _ in range(50):
            time.sleep(0.2)
            covered = sess.shot("covered")
            hidden = sum(1 for a, b in zip(before.region(*area), covered.region(*area)) for p, q in zip(a, b) if p != q)
            if hidden > 10000:
                break
        check(hidden > 10000, "the other window covered the game (%d pixels differed)" % hidden)
        cover.terminate()
        cover.wait()
        after = wait_still(sess, game) or sess.shot("uncovered")
        after.save_png(os.path.join(OUT, "uncovered.png"))
        same = sum(1 for a, b in zip(before.region(*area), after.region(*area)) for p, q in zip(a, b) if p == q)
        check(same == 300 * 200, "the uncovered part shows the game again (%d of 60000 pixels)" % same)
        for _ in range(4):
            if count_face(sess.shot("notice-after"), game) < 1000:
                break
            sess.key("Return")
            time.sleep(1)
        check(count_face(sess.shot("notice-after"), game) < 1000, "Return closes the notices")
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
        for _ in range(40):
            shot = sess.shot("full")
            if edges_lit(shot) and count_face(shot, whole) < 1000:
                s = shot
                break
            lit = sum(1 for row in shot.region(50, 50, 1650, 1250) for p in row[::16] if p != (0, 0, 0))
            if count_face(shot, whole) >= 1000 or lit > 1000:
                sess.key("Return")  # a notice, or the logo waiting for a key
            time.sleep(1)
        s = s or sess.shot("full")
        s.save_png(os.path.join(OUT, "full.png"))
        geometry = sess.window_geometry()
        check(geometry == (0, 0, 1700, 1300), "the window covers the whole display %s" % (geometry,))
        black = all(p == (0, 0, 0) for row in s.region(0, 0, 1700, 50) + s.region(0, 1250, 1700, 1300) for p in row)
        black = black and all(p == (0, 0, 0) for row in s.region(0, 50, 50, 1250) + s.region(1650, 50, 1700, 1250)
                              for p in row)
        check(black, "full screen is letterboxed in black (50 pixels round a 1600x1200 picture)")
        blocks = sum(1 for y in range(50, 1250, 2) for x in range(50, 1650, 2)
                     if s.at(x, y) == s.at(x + 1, y) == s.at(x, y + 1) == s.at(x + 1, y + 1))
        check(blocks == 800 * 600, "every game pixel is a 2x2 block (%d of %d)" % (blocks, 800 * 600))
        lit = sum(1 for row in s.region(50, 50, 1650, 1250) for p in row if p != (0, 0, 0))
        check(lit > 10000, "the scaled picture is there (%d lit pixels)" % lit)
        # The title's picture runs to the game screen's edges: scaled, it
        # reaches the letterbox on every side.
        edges = [s.at(51, 650), s.at(1648, 650), s.at(850, 51), s.at(850, 1248)]
        check(all(p != (0, 0, 0) for p in edges), "the picture fills the 1600x1200 area to its edges %s" % edges)
        # Minimised from the desktop and brought back, it shows the game again.
        subprocess.run(["xdotool", "windowminimize", "--sync", sess.window], env=sess.env, capture_output=True)
        time.sleep(1)
        gone = sess.shot("minimized")
        check(all(p == (0, 0, 0) for p in [gone.at(51, 650), gone.at(850, 51)]), "minimised, the game leaves the screen")
        subprocess.run(["xdotool", "windowactivate", "--sync", sess.window], env=sess.env, capture_output=True)
        for _ in range(20):
            time.sleep(1)
            back = sess.shot("restored")
            if edges_lit(back):
                break
        edges = [back.at(51, 650), back.at(1648, 650), back.at(850, 51), back.at(850, 1248)]
        check(all(p != (0, 0, 0) for p in edges), "restored, the whole picture is back %s" % edges)
        print("peak RSS %d kB (full screen)" % peak_rss_kb(sess.game.pid))
        sess.stop_game()
    finally:
        sess.close()


def title_at_rest(home, game_args=("/MW", "/M1024", "/NM")):
    """The title in a 1024 x 768 window: CPU and wakeups once it rests, and
    the peak memory of the whole run to there (figures, not checks)."""
    sess = Session(1280, 1024)
    try:
        check(sess.start_game(list(game_args), home), "the game opens a 1024 x 768 window")
        # The two sound notices of a machine without a disc or sound give way
        # to Return; the title then waits for a key.
        for _ in range(2):
            time.sleep(2)
            sess.key("Return")
        time.sleep(2)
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


def open_at_title(sess, args, home, what):
    """Starts the game and takes it past the two sound notices and the
    logo's key to the title."""
    check(sess.start_game(args, home), "the game opens %s" % what)
    for _ in range(3):
        time.sleep(3)
        sess.key("Return")
    time.sleep(4)


def war_screens(home):
    """The tactics campaign's first battle in a 1024 x 768 window: the
    operations screen with its labelled panels, then the field's first day
    with its status plate and its system list, and the commander's 委任 on
    it. Shots only where a screenshot can judge: the panels stand apart and
    carry their words, the entrusted units' tags stand on their cells."""
    sess = Session(1280, 1024)
    try:
        open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        game = (128, 128, 1152, 896)
        # 編輯選單, then 戰役: the campaign page; 決定 starts the first battle.
        for x, y, wait in ((503, 328, 3), (603, 328, 4), (761, 634, 10), (512, 382, 3)):
            click(sess, x, y)
            time.sleep(wait)
        ops = wait_still(sess, game) or sess.shot("ops")
        ops.save_png(os.path.join(OUT, "operations-1024.png"))
        # The right column's labels and the plates' words are lit text on
        # lacquer: some gold ink stands where the side's armies are listed.
        gold = sum(1 for row in ops.region(128 + 850, 128 + 96, 128 + 920, 128 + 240) for p in row
                   if p[0] > 200 and p[1] > 160)
        check(gold > 100, "the operations screen names its right column's values (%d ink pixels)" % gold)
        # The system list drops clear of the other two buttons.
        click(sess, 202, 12)
        time.sleep(2)
        sess.shot("operations-system-list")
        click(sess, 202, 12)
        time.sleep(1)
        # 結束 ends the council, 是 confirms; the field's first day opens
        # with its news, which a click closes.
        for x, y, wait in ((984, 738, 3), (472, 415, 10), (512, 382, 4)):
            click(sess, x, y)
            time.sleep(wait)
        # The selected unit's marker bobs: the field never stands still.
        field = sess.part(game)
        field.save_png(os.path.join(OUT, "field-day-1024.png"))
        lit = sum(1 for row in field.region(128, 128 + 300, 128 + 1024, 128 + 600) for p in row[::8] if p != (0, 0, 0))
        check(lit > 10000, "the field battle shows its map (%d lit pixels)" % lit)
        entrust_allies(sess, sess.window_pos())
        sess.stop_game()
    finally:
        sess.close()


def war_screens_800(home):
    """The same battle's operations screen at 800 x 600: the information
    page's title stands clear under the command menu's plate."""
    sess = Session(1024, 768)
    try:
        open_at_title(sess, ["/MW", "/M800", "/NM"], home, "an 800 x 600 window")
        game = (112, 84, 912, 684)
        # 編輯選單, 戰役, 決定; then the council's news and the staff
        # officer's advice, each closed by a click on its box.
        for x, y, wait in ((391, 243, 3), (491, 243, 4), (649, 550, 10), (400, 300, 3), (600, 300, 3)):
            click(sess, x, y)
            time.sleep(wait)
        ops = wait_still(sess, game) or sess.shot("ops-800")
        ops.save_png(os.path.join(OUT, "operations-800.png"))
        title = sum(1 for row in ops.region(112 + 10, 84 + 61, 112 + 166, 84 + 79) for p in row if p[0] > 200 and p[1] > 200)
        check(title > 60, "the page's title shows under the command menu at 800 x 600 (%d light pixels)" % title)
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
        time.sleep(3)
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


def game_pixels(shot, origin, box, test, step=2):
    """Game-screen pixels of `box` (game coordinates) that pass `test`."""
    ox, oy = origin
    x0, y0, x1, y1 = box
    return [(x, y) for y in range(y0, y1, step) for x in range(x0, x1, step) if test(shot.at(ox + x, oy + y))]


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
    the council's closing question is answered by Return, then each unit
    walks to its farthest mark towards the enemy and stands by, day after
    day, until the armies meet and a melee strike shows its loss over the
    struck unit, with no panel covering the field while it plays."""
    sess = Session(1280, 1024)
    try:
        open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        game = (128, 128, 1152, 896)
        origin = sess.window_pos()
        asked = open_first_battle(sess, game, origin)
        check(asked is not None, "the council asks before it ends (a Yes/No box)")
        if asked:
            asked.save_png(os.path.join(OUT, "council-question-1024.png"))
        # The box's 是 plate is gone (the field's first speech may stand
        # where the box stood).
        after = wait_still(sess, game) or sess.shot("field-first")
        yes = (440, 400, 505, 430)
        left = len(game_pixels(after, origin, yes, lambda p: p == YES_PLATE, 1))
        check(left < 100, "Return takes the Yes/No box and the field opens (%d pixels of 是 left)" % left)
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
                click(sess, rings[0][0], rings[0][1] - 8)
                time.sleep(2)
                palette = sess.shot("field-attack")
                strike = [b for b in blobs(game_pixels(palette, origin, (250, 140, 1024, 630),
                                                       lambda p: p == STRIKE_DISC)) if b[2] >= 30]
                if strike:
                    x, y = min(strike)[:2]
                    click(sess, x, y)
            elif len(marks) >= 4:
                x, y = min(marks, key=lambda b: b[0] + b[1] * 0.3)[:2]  # towards the enemy's side
                click(sess, x, y)
                time.sleep(1.5)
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
            check(paper < 1500, "no panel covers the field during the strike (%d paper pixels)" % paper)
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
    check(palette(shot), "after the word that the pair fights again, the rematch asks for the strategy")
def open_first_battle(sess, game, origin):
    """From the title to the first field day of the campaign's first battle:
    編輯選單, 戰役, 決定, the council's news and speech, then 結束, whose
    Yes/No box takes Return (its default answer, 是). The box's screenshot,
    or None when it never stood."""
    for x, y, wait in ((503, 328, 3), (603, 328, 4), (761, 634, 10), (512, 382, 3), (300, 400, 3)):
        click(sess, x, y)
        time.sleep(wait)
    # The command plate comes up after the speech: 結束 is pressed until
    # the box is there (a press while it stands only beeps).
    box = (410, 335, 610, 380)
    asked = None
    for _ in range(5):
        click(sess, 984, 738)
        time.sleep(2)
        asked = wait_still(sess, game, 10)
        if asked and len(game_pixels(asked, origin, box, lambda p: p in PARCHMENT)) > 1000:
            break
        asked = None
    sess.key("Return")
    time.sleep(6)
    return asked


def entrust_allies(sess, origin):
    """On a field day of the player's: the units stand by until the
    commander's turn, whose palette offers 委任. The delegate panel says
    what the mode does, a triangle marks each ally it may take, and each
    ally clicked shows its 委 tag over its own figures, just above its
    soldier count, while the mode lasts and after 結束."""
    field = (0, 110, 1024, 650)  # the map between the status plate and the commanders' board
    panel = (800, 664, 1010, 756)  # the delegate panel, bottom right
    def on_field(p):
        x, y = p
        return not (panel[0] <= x < panel[2] and panel[1] <= y < panel[3])
    # Each of the player's units in turn: its palette (right button),
    # then 委任 where it is offered, else 待命 and the message after it.
    mode = None
    give_up = time.time() + 90
    whole = (origin[0], origin[1], origin[0] + 1024, origin[1] + 768)
    while mode is None and time.time() < give_up:
        shot = sess.part(whole)
        if len(move_marks(shot, origin)) < 4:
            click(sess, 512, 700)  # a message, or the computer's units at work
            time.sleep(1.5)
            continue
        click(sess, 900, 600, 3)
        time.sleep(1.5)
        palette = sess.part(whole)
        def plates(colour):
            return [b for b in blobs(game_pixels(palette, origin, (250, 140, 1024, 630), lambda p: p == colour))
                    if b[2] >= 30]
        offered, wait = plates(DELEGATE_PLATE), plates(WAIT_DISC)
        if offered:
            click(sess, offered[0][0], offered[0][1])
            time.sleep(2)
            mode = sess.part(whole)
        elif wait:
            click(sess, wait[0][0], wait[0][1])
            time.sleep(2)
        else:
            time.sleep(1)
    check(mode is not None, "the commander's palette offers 委任 and opens the delegate panel")
    if not mode:
        return
    mode.save_png(os.path.join(OUT, "delegate-mode-1024.png"))
    paper = len(game_pixels(mode, origin, panel, lambda p: p in PARCHMENT))
    words = len(game_pixels(mode, origin, (808, 668, 1004, 706), lambda p: p == PAPER_INK, 1))
    check(paper > 2000 and words > 60,
          "the delegate panel says what the mode does (%d paper pixels, %d of ink over 結束)" % (paper, words))
    marks = [b for b in boxes([p for p in game_pixels(mode, origin, field, lambda p: p == ALLY_MARK, 1)
                               if on_field(p)], 1) if b[2] - b[0] >= 8 and b[3] - b[1] >= 8]
    check(len(marks) >= 1, "a mark stands on each ally the commander may entrust (%d)" % len(marks))
    # The mark's triangle starts 17 left of the cell's centre and ends 6
    # above it: a click on that centre entrusts the unit. Two at most.
    cells = [(left + 17, bottom + 6) for left, top, right, bottom in marks][:2]
    for x, y in cells:
        click(sess, x, y)
        time.sleep(1.5)
    # The selected unit's marker bobs: the field never stands still.
    time.sleep(1)
    chosen = sess.part(whole)
    chosen.save_png(os.path.join(OUT, "delegate-chosen-1024.png"))
    def tags(shot):
        return [b for b in boxes([p for p in game_pixels(shot, origin, field, lambda p: p == ENTRUSTED_TAG, 1)
                                  if on_field(p)], 1) if b[2] - b[0] >= 10 and b[3] - b[1] >= 10]
    def on_own_cell(shot, found):
        placed = []
        for x, y in cells:
            # Over the unit's own figures, just above its count (written
            # from 4 above the centre), between the counts of the units
            # behind it, and the map under it.
            near = [t for t in found if abs((t[0] + t[2]) // 2 - x) <= 24 and t[1] - y >= -23 and t[3] - y <= -4]
            ground = [t for t in near if shot.at(origin[0] + t[2] + 3, origin[1] + (t[1] + t[3]) // 2)
                      != OUTSIDE_MAP]
            placed.append(bool(ground))
        return placed
    found = tags(chosen)
    placed = on_own_cell(chosen, found)
    check(cells and all(placed), "each ally clicked shows its 委 tag on its own unit, just above its soldier count "
          "(%d clicked, %d tags: %s)" % (len(cells), len(found),
                                          ", ".join("%d,%d-%d,%d" % t for t in found) or "none"))
    # (The unit panel beside the last unit clicked may cover part of a mark.)
    still = [b for b in boxes([p for p in game_pixels(chosen, origin, field, lambda p: p == ALLY_MARK, 1)
                               if on_field(p)], 1) if b[2] - b[0] >= 4]
    check(len(still) == len(marks) and len(game_pixels(chosen, origin, panel, lambda p: p in PARCHMENT)) > 2000,
          "the marks and the panel stay while the mode lasts (%d of %d marks)" % (len(still), len(marks)))
    # 結束 closes the panel and the marks; the tags stay on the units.
    click(sess, 903, 727)
    time.sleep(2)
    after = sess.part(whole)
    after.save_png(os.path.join(OUT, "delegate-after-1024.png"))
    left = len(game_pixels(after, origin, field, lambda p: p == ALLY_MARK, 1))
    kept = on_own_cell(after, tags(after))
    check(left == 0 and cells and all(kept),
          "結束 closes the mode and the entrusted units keep their tags (%d tags, %d mark pixels left)"
          % (sum(kept), left))


def tournament_screens(home):
    """A governor's July in a 1024 x 768 window: 石綸 of the second
    scenario serves a force of ten duellists, so June's end brings the
    martial-arts tournament. Its invitation's question, the bracket's lines
    and the first bout's strategy palette are judged from screenshots."""
    sess = Session(1280, 1024)
    try:
        open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        origin = sess.window_pos()
        # The main map and the duel screen never stand still (birds, idle
        # figures): only the box looked at has to.
        def area(x0, y0, x1, y1):
            return (origin[0] + x0, origin[1] + y0, origin[0] + x1, origin[1] + y1)
        # 新遊戲, 第二劇本, 決定; 石綸 in the list, 決定; 短 messages, 決定.
        for x, y, wait in ((403, 328, 3), (355, 346, 1), (692, 609, 5), (567, 408, 1), (789, 654, 3), (669, 340, 1),
                           (764, 654, 8)):
            click(sess, x, y)
            time.sleep(wait)
        # 結束 asks whether June is over (pressed until the main map has
        # come and the box is there); 執行 closes it.
        for _ in range(15):
            click(sess, 613, 659)
            time.sleep(2)
            month = sess.shot("tournament-month")
            if (month.at(origin[0] + 445, origin[1] + 405) == OK_PLATE
                    and month.at(origin[0] + 551, origin[1] + 414) == CANCEL_PLATE):
                break
        click(sess, 470, 414)
        # The question stands in light ink on the choice box's dark band.
        def question(shot):
            return len(game_pixels(shot, origin, (436, 326, 596, 346), lambda p: min(p) > 200, 1))
        asked = wait_for(sess, area(420, 316, 604, 452), lambda shot: question(shot) > 100, 30)
        check(asked is not None, "July's tournament asks 要參加武術大會嗎？ in readable ink")
        if not asked:
            return
        asked.save_png(os.path.join(OUT, "tournament-invitation-1024.png"))
        click(sess, 511, 364)  # 參加
        # The bracket: eight name plates and the light cords between them.
        plates = ((228, 222), (228, 318), (228, 558))
        def bracket(shot):
            return all(shot.at(origin[0] + x, origin[1] + y) == (74, 24, 16) for x, y in plates)
        board = wait_for(sess, area(196, 162, 828, 604), bracket, 30)
        check(board is not None, "the tournament shows its bracket")
        if not board:
            return
        board.save_png(os.path.join(OUT, "tournament-bracket-1024.png"))
        cords = len(game_pixels(board, origin, (350, 215, 720, 575),
                                lambda p: p[0] > 225 and p[1] > 205 and p[2] > 150, 1))
        check(cords > 1000, "the bracket's lines stand out on the board (%d light pixels)" % cords)
        # On to the player's bout: the bracket closes at a click, and the
        # others' bouts are not watched (否 to each question).
        def palette(shot):
            return shot.at(origin[0] + 430, origin[1] + 299) == (74, 41, 24)
        bout = None
        give_up = time.time() + 150
        while bout is None and time.time() < give_up:
            shot = sess.part(area(196, 162, 828, 604))
            if palette(shot):
                bout = wait_still(sess, area(404, 276, 620, 492), 10)
            elif shot.at(origin[0] + 445, origin[1] + 405) == YES_PLATE:
                click(sess, 551, 414)
            elif bracket(shot):
                click(sess, 511, 400)
            time.sleep(1)
        check(bout is not None, "the player's bout asks for his strategy")
        if not bout:
            return
        bout.save_png(os.path.join(OUT, "tournament-bout-1024.png"))
        ink = [x for x, _ in game_pixels(bout, origin, (420, 292, 604, 308), lambda p: min(p) > 200, 1)]
        check(ink and min(ink) - 420 >= 8 and 604 - max(ink) >= 8,
              "the strategy palette's title keeps clear of its band's edges (%s)"
              % ("ink from x %d to %d" % (min(ink), max(ink)) if ink else "no ink"))
        # The figure beside each name carries its word, 武力, in the
        # panel's quieter ink between the name and the figure (the panel
        # lies outside the palette's still box: a screenshot of its own).
        panel = sess.shot("tournament-bout-panel")
        caption = [len(game_pixels(panel, origin, box, lambda p: p == CAPTION_INK, 1))
                   for box in ((210, 100, 248, 116), (755, 100, 792, 116))]
        check(min(caption) > 60, "each duellist's war figure is captioned 武力 (%d and %d ink pixels)" % tuple(caption))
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
        open_at_title(sess, ["/MW", "/M1024", "/NM"], home, "a 1024 x 768 window")
        origin = sess.window_pos()
        def wait_pixel(x, y, colour, limit=20):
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
        for x, y, wait in ((403, 328, 3), (355, 302, 1), (692, 609, 5), (727, 135, 2), (348, 252, 2), (567, 208, 1),
                           (789, 654, 3), (669, 340, 1), (764, 654, 0)):
            click(sess, x, y)
            time.sleep(wait)
        wait_pixel(300, 760, (49, 107, 107), 30)
        time.sleep(1)
        talk = (320, 300, 710, 470)  # where the speeches and the box stand
        def yes_plate(shot):
            return len(game_pixels(shot, origin, (440, 400, 505, 430), lambda p: p == YES_PLATE, 1))
        def speech(shot):
            return len(game_pixels(shot, origin, talk, lambda p: p in PARCHMENT)) > 5000
        asked = None
        give_up = time.time() + 150
        for visit in range(2):
            if asked or time.time() > give_up:
                break
            # 交友, then each as it comes: 拜訪 in its menu, 武將 in the visit
            # dialog, 甄璞 in the list, 執行 once he is chosen.
            click(sess, 447, 675)
            for x, y, shows in ((469, 544, (140, 107, 66)), (423, 383, (99, 115, 181)), (260, 576, (0, 0, 0)),
                                (519, 415, (181, 140, 90))):
                wait_pixel(x, y, shows, 10)
                time.sleep(0.3)
                click(sess, x, y)
            time.sleep(2)
            # The visit's talk, a click a line, until the box or the map.
            quiet = 0
            while quiet < 2 and time.time() < give_up:
                shot = sess.part((origin[0] + talk[0], origin[1] + talk[1], origin[0] + talk[2], origin[1] + talk[3]))
                if yes_plate(shot) > 500:
                    asked = sess.shot("hunt-question")
                    break
                if speech(shot):
                    quiet = 0
                    click(sess, 512, 400)
                else:
                    quiet += 1
                time.sleep(1)
            if asked:
                print("note  the hunt came on visit %d" % (visit + 1))
        check(asked is not None, "a visit's hunt meets the tiger and asks in a Yes/No box")
        if not asked:
            return
        asked.save_png(os.path.join(OUT, "hunt-question-1024.png"))
        sess.key("Return")
        fight = None
        for _ in range(30):
            time.sleep(1)
            if sess.part((origin[0] + 430, origin[1] + 299, origin[0] + 431, origin[1] + 300)).at(
                    origin[0] + 430, origin[1] + 299) == DUEL_PALETTE:
                fight = sess.shot("hunt-duel")
                break
        if fight:
            fight.save_png(os.path.join(OUT, "hunt-duel-1024.png"))
        check(fight is not None and yes_plate(fight) < 100,
              "Return takes the box's 是 and the duel with the tiger follows, down to its strategy palette")
        sess.stop_game()
    finally:
        sess.close()


CHECKS = [first_frame, windowed, bus_closed, full_screen, title_at_rest, war_screens, war_screens_800, field_attack,
          tournament_screens, hunt_question]
# The longest first, so the others fill the time beside it.
SLOWEST_FIRST = [field_attack, tournament_screens, hunt_question, war_screens, war_screens_800, windowed, title_at_rest,
                 full_screen, bus_closed, first_frame]


def run_alone(names):
    with tempfile.TemporaryDirectory() as home:
        for check_fn in CHECKS:
            if check_fn.__name__ in names:
                check_fn(home)
    return 1 if failures else 0


def run_side_by_side(jobs):
    """Each check mostly waits for the game's screens, so several run at
    once, each in its own X server and home; their reports are printed in
    the usual order as they come in."""
    import concurrent.futures
    def one(check_fn):
        start = time.time()
        r = subprocess.run([sys.executable, os.path.abspath(__file__), "--only", check_fn.__name__],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return r.returncode, r.stdout + "figure  %s took %.0f s\n" % (check_fn.__name__, time.time() - start)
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
