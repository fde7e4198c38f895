#!/usr/bin/env python3
"""Two random draws in one expression.

C++ leaves the order of the operands of `+`, `*`, `<` ... and of a call's
arguments to the compiler: in `a(RandomInt(6)) + b(RandomInt(6))` clang
draws for a first and g++ may draw for b first, so one seed plays two games.
Each draw goes in a statement of its own, in the order the code reads.

    scripts/randomdraws.py [--all]

lists every full expression of the game's sources and the kit's (not tests/,
bench/ or fuzz/) that holds two or more calls drawing from a random stream
whose order the language does not fix. A call draws when it is one of the
streams' own (RandomInt, RandomPercent, their second-stream twins, Random15,
RandomNext), of the kit's KitRandom held by value, reference, pointer or as
a member, of a standard engine or distribution, or of a function, lambda or
macro that calls one that draws; an object-like macro that draws is a draw
where its name stands, and a function whose default argument draws draws
wherever it is called. Macros' bodies are read as code of their own.

The names are matched, not resolved: a call is taken for the definitions
of its name in its own file and that file's header or source when there
are any (a file's own helper, which a namesake elsewhere that does not draw
cannot hide). Otherwise a plain call (`Bonus(4)`) draws when any
definition it can reach draws: one another source keeps to itself (static,
or in a namespace without a name) it cannot reach, and a namesake that
draws nothing does not hide one that draws. A call through an object
(`u->Bonus(4)`) draws when every definition of its name does, or, for a
name of chance (Random, Chance, Roll, Keyed, Choose ...), when one does (a
keyed draw that falls back on the stream, say): a member's name is shared
by classes too many to hold one against all. A lambda counts as a function
of the name it is stored in, and one called where it stands counts as a
draw in that expression. A draw behind a virtual call of a common name is
not seen.

A name bound to a drawing function draws where it is called: a pointer to
it or to the member (`auto roll = &RandomInt;`, `int (*roll)(int) = Bonus;`,
`roll = &CDice::Roll;`), a `std::function` or a `std::bind` holding it. An
object of a class whose call operator draws (a functor) draws where it is
called, and so does the class's name (`Dice()(6)`); the objects are found by
their declarations (`Dice d;`, `const Dice& d`). A call that names its template arguments
(`Pick<int>(3)`, an explicit instantiation's) is a call of its name. Not
seen: a drawing function handed to another function as an argument (the
callee calls its parameter), a call through a pointer to member
(`(u->*roll)(6)`), a functor's object declared with `auto` (but
`auto d = Dice{}`, a name bound as above) or made by a factory, and a draw behind a
pointer whose target is chosen at run time from a table.

Draws on the two sides of `&&`, `||`, `?:`, a comma between declarations or
in braces, one inside another's arguments, and draws in separate
conditions and statements are ordered by the language and pass; the
operator must stand at the level of the innermost bracket that holds both
draws (in `MaxInt(RandomInt(3), x) + RandomInt(2)` the comma orders nothing). Draws on the
two sides of an assignment (`a[RandomInt(3)] = RandomInt(4)`, the right one
first) are listed too: the order is fixed, but not the one the code reads.

The script fails while a place is listed that ALLOWED does not hold, or a
piece of ALLOWED holds no listed expression or more than one (each entry
names the one expression it excuses). --all prints the passing places too."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = [
    "app", "commands", "duel", "editor", "engine", "events", "mainmap", "missions", "startup", "tools", "turn",
    "ui", "war", "wiring", "world",
]
# The streams' own draws (engine/Random.h), and the kit's generator's
# (tools/KitWorld.h) and a standard engine's, found by the names they go by.
SEEDS = {"RandomInt", "RandomPercent", "RandomIntAlt", "RandomPercentAlt", "Random15", "RandomNext",
         "KitRandom"}
# What a call of the kit's generator or of a standard engine counts as.
GENERATOR = "KitRandom"
CHANCE_NAME = re.compile(r"Random|Chance|Roll|Keyed|Shuffle|Weather|Choose|Draw[A-Z]\w*(?<!Item)(?<!Text)(?<!Frame)"
                         r"(?<!Label)(?<!Mark)(?<!Piece)(?<!Whole)(?<!Picture)(?<!Focus)$")
# path -> [(a piece of the expression, why it stays)]: places judged sound.
ALLOWED = {}
# Places another change mends: listed, never failing, and dropped from here
# once they are gone.
ELSEWHERE = {}

KEYWORDS = {"if", "while", "for", "switch", "catch", "return", "sizeof", "alignof", "decltype", "static_assert",
            "new", "delete", "throw", "else", "case", "do", "co_return", "defined", "operator"}
# A call, with the template arguments it may name (`Pick<int>(3)`).
CALL = re.compile(r"\b([A-Za-z_]\w*)\s*(?:<[^<>;(){}]*(?:<[^<>;(){}]*>[^<>;(){}]*)*>\s*)?\(")
# A name bound to a function rather than to its result (a pointer to it, a
# `std::function`, a bind): `auto roll = &RandomInt;`, `int (*roll)(int) =
# Bonus;`, `std::function<int()> roll{std::bind(RandomInt, 6)}`; and later
# assigned so: `roll = &CDice::Roll;`. The name then draws as what it holds.
BOUND_INIT = re.compile(r"[=({]\s*(?:std\s*::\s*(?:bind|ref|cref|function\s*<[^;{}]*?>)\s*[({]\s*)?&?\s*"
                        r"(?:[A-Za-z_]\w*\s*::\s*)*([A-Za-z_]\w*)\s*(?=[;,)}])")
BOUND_BEFORE = {
    # A name, or a pointer to a function (`int (*roll)(int) =`).
    "=": re.compile(r"()\b([A-Za-z_]\w*)\s*$|()\(\s*\*\s*([A-Za-z_]\w*)\s*\)\s*\([^()]*\)\s*$"),
    # A declaration that takes it in brackets: a type (or `>`, `*`, `&`)
    # before the name; or a pointer to a function.
    "(": re.compile(r"(\w+|[>*&])\s*[*&]*\s*\b([A-Za-z_]\w*)\s*$|()\(\s*\*\s*([A-Za-z_]\w*)\s*\)\s*\([^()]*\)\s*$"),
}
BOUND_BEFORE["{"] = BOUND_BEFORE["("]


def bound_names(s):
    """(the name bound, the word before it, the function it is bound to) of each BOUND form in s."""
    for m in BOUND_INIT.finditer(s):
        b = BOUND_BEFORE[s[m.start()]].search(s, max(0, m.start() - 120), m.start())
        if b:
            yield (b.group(2) or b.group(4)), (b.group(1) or ""), m.group(1)


# A functor: a class whose call operator draws makes each object of it a
# name that draws (`Dice d; d(6)`), and the class's name itself (`Dice{}(6)`).
CALL_OPERATOR = re.compile(r"\boperator\s*\(\s*\)\s*\([^()]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?"
                           r"(?:->[^{;]*)?\{")
CLASS_HEAD = re.compile(r"\b(?:struct|class)\s+([A-Za-z_]\w*)\b[^;{()]*\{")
DEFINITION_TAIL = re.compile(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?"
                             r"(?:->\s*[\w:<>\*& ]+)?\s*(?::[^{;]*)?\{")
# Where a `[` opens a lambda rather than an index: after an operator, an
# opening bracket, a comma or `return`.
LAMBDA_BEFORE = re.compile(r"(?:[=(,{?:!&|+\-*/<>]|\breturn)\s*$")
LAMBDA_NAME = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=|\{|\()\s*$")
CONTROL = re.compile(r"\s*(?:(?:else|do|try)\b|(?:case\b[^:;]*|default)\s*:(?!:)|"
                     r"(?:if|while|for|switch)\s*(?:constexpr\s*)?(?=\())")


def strip(src):
    return cppscan.blank_comments(src, blank_literals=True)


# The kit's generator held by value, reference or pointer, or as a member,
# wherever it is declared; a standard engine or distribution called as a function.
KIT_NAME = re.compile(r"\bKitRandom\s*(?:const\s*)?[&\*]*\s*(?:const\s+)?([A-Za-z_]\w*)\s*[;,)({=\[]")
STD_NAME = re.compile(r"\bstd::(?:mt19937(?:_64)?|minstd_rand0?|default_random_engine|ranlux\w+|knuth_b|"
                      r"\w+_distribution\s*<[^<>;]*>|\w+_distribution)\s*[&\*]*\s*([A-Za-z_]\w*)\s*[;,)({=]")


def generators(files):
    """stem -> a pattern of the generators' calls in the files of that stem
    (a .h and its .cpp): rnd.Int(...), rnd->Next(), engine(), die(engine)."""
    kit, std = {}, {}
    for rel, s in files.items():
        kit.setdefault(stem(rel), set()).update(KIT_NAME.findall(s))
        std.setdefault(stem(rel), set()).update(STD_NAME.findall(s))
    out = {}
    for where in kit:
        k, d = kit[where] - {"operator"}, std[where] - {"operator"}
        parts = []
        if k:
            parts.append(r"\b(?:" + "|".join(sorted(k)) + r")\s*(?:\.|->)\s*(?:Next|Int|Range|Chance)")
        if d:
            parts.append(r"(?<![\w.>:])(?:" + "|".join(sorted(d)) + r")")
        out[where] = re.compile(r"(?:" + "|".join(parts) + r")\s*\(") if parts else None
    return out


def calls_in(text, generator):
    """The names a piece of code calls, the generators' calls as GENERATOR."""
    names = {member_mark(text, m) + m.group(1) for m in CALL.finditer(text)}
    if generator and generator.search(text):
        names.add(GENERATOR)
    return names


MEMBER_ACCESS = re.compile(r"(?:\.|->)\s*(?:template\s+)?$")


def member_mark(text, m):
    """'.' for a call through an object (`x.Name(`, `p->Name(`), '' for a
    plain one: a plain call is resolved by the definitions its file can
    reach, a member's by its name alone."""
    return "." if MEMBER_ACCESS.search(text, max(0, m.start() - 20), m.start()) else ""


def close_of(s, i, o, c):
    depth = 0
    for j in range(i, len(s)):
        if s[j] == o:
            depth += 1
        elif s[j] == c:
            depth -= 1
            if depth == 0:
                return j
    return -1


def lambda_end(s, i):
    """For a `[` at i that opens a lambda: the index of its body's opening
    brace and of its closing one; None when it is no lambda."""
    close = close_of(s, i, "[", "]")
    if close < 0:
        return None
    j = close + 1
    n = len(s)
    while j < n and s[j].isspace():
        j += 1
    if s.startswith("<", j):  # template parameters
        depth = 0
        while j < n:
            depth += {"<": 1, ">": -1}.get(s[j], 0)
            j += 1
            if depth == 0:
                break
    while j < n and s[j].isspace():
        j += 1
    if s.startswith("(", j):
        j = close_of(s, j, "(", ")")
        if j < 0:
            return None
        j += 1
    # Specifiers and a trailing return type, up to the body.
    m = re.compile(r"(?:\s|mutable\b|constexpr\b|consteval\b|static\b|noexcept\b(?:\s*\([^)]*\))?|"
                   r"->[^{;]*?(?=\{))*").match(s, j)
    j = m.end()
    if not s.startswith("{", j):
        return None
    end = close_of(s, j, "{", "}")
    return (j, end) if end > 0 else None


def lift_lambdas(s, lambdas, base=0):
    """The text with each lambda written as a name of its own (`__lambdaN`,
    padded so that every offset keeps its line); the lambdas' bodies are
    appended to `lambdas` as (name it is stored in or None, offset of the
    body in the file, the body's text, itself lifted alike)."""
    out = list(s)
    i = 0
    while True:
        i = s.find("[", i)
        if i < 0:
            break
        if not LAMBDA_BEFORE.search(s[max(0, i - 80):i]):
            i += 1
            continue
        span = lambda_end(s, i)
        if not span:
            i += 1
            continue
        body, end = span
        named = LAMBDA_NAME.search(s[max(0, i - 80):i])
        label = f"__lambda{len(lambdas)}"
        entry = [named.group(1) if named else None, label, base + body, None]
        lambdas.append(entry)
        entry[3] = lift_lambdas(s[body:end + 1], lambdas, base + body)
        piece = label + "".join("\n" if c == "\n" else " " for c in s[i + len(label):end + 1])
        out[i:end + 1] = list(piece[:end + 1 - i])
        i = end + 1
    return "".join(out)


PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
MACRO = re.compile(r"#\s*define\s+([A-Za-z_]\w*)(\([^)]*\))?([\s\S]*)")


def read_sources(root):
    """path -> the source with comments and literals blanked and its
    preprocessor lines blanked (lines kept); the macros: [(path, name,
    whether it takes arguments, its body, its offset)]; and the generators'
    calls by stem."""
    raw = {}
    for folder in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h", ".inc")):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        raw[os.path.relpath(path, root)] = strip(f.read())
    files, macros = {}, []
    for rel, s in raw.items():
        def blank(m, rel=rel):
            d = MACRO.match(m.group(0), m.group(0).index("#"))
            if d:
                body = d.group(3).replace("\\\n", " \n")
                macros.append((rel, d.group(1), bool(d.group(2)), body, m.start() + d.start(3)))
            return re.sub(r"[^\n]", " ", m.group(0))
        files[rel] = PREPROCESSOR.sub(blank, s)
    return files, macros, generators(files)


def pieces(files, gens, macros=()):
    """(path, offset, text) of every piece of code to read apart: each
    file with its lambdas lifted out, each lambda's body and each macro's;
    and the lambdas' own definitions as (path, name or None, label, calls)."""
    out, lambda_defs = [(rel, offset, body) for rel, _, _, body, offset in macros], []
    for rel, s in files.items():
        lambdas = []
        out.append((rel, 0, lift_lambdas(s, lambdas)))
        for name, label, offset, body in lambdas:
            out.append((rel, offset, body))
            calls = calls_in(body, gens.get(stem(rel)))
            lambda_defs.append((rel, label, calls))
            if name:
                lambda_defs.append((rel, name, calls))
    return out, lambda_defs


def stem(rel):
    return os.path.splitext(rel)[0]


DECLARATION_TAIL = re.compile(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?"
                              r"(?:=\s*(?:0|default|delete)\s*)?;")


def default_calls(params):
    """The names called in a parameter list's default arguments."""
    calls, depth, start = set(), 0, 0
    for i, ch in enumerate(params + ","):
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        elif ch == "," and depth == 0:
            m = re.search(r"(?<![=!<>])=(?!=)", params[start:i])
            if m:
                calls.update(CALL.findall(params[start + m.end():i]))
            start = i + 1
    return calls


def definitions(code, lambda_defs, macros=(), gens=None):
    """name -> [(the file's stem, the set of names the definition calls,
    whether only its own file can call it: a lambda)], and name -> the
    names its declarations' default arguments call, which every call of it
    runs where it stands, and name -> {(the file's stem, the function or
    functor class it is bound to)} of the names bound to one (BOUND, a
    functor's objects)."""
    defs, defaults, functors, bound = {}, {}, set(), {}
    for rel, label, calls in lambda_defs:
        defs.setdefault(label, []).append((stem(rel), calls, True))
    for rel, name, _, body, _ in macros:
        if "{" in body:
            continue  # statements or definitions, never part of an expression
        defs.setdefault(name, []).append((stem(rel), calls_in(body, (gens or {}).get(stem(rel))), False))
    for rel, base, s in code:
        for name, before, target in bound_names(s):
            if name not in KEYWORDS and before not in KEYWORDS:
                bound.setdefault(name, set()).add((stem(rel), target))
        for m in CALL_OPERATOR.finditer(s):
            end = close_of(s, m.end() - 1, "{", "}")
            owner = re.search(r"\b([A-Za-z_]\w*)\s*::\s*$", s[max(0, m.start() - 120):m.start()])
            klass = owner.group(1) if owner else None
            if not klass:
                heads = [h for h in CLASS_HEAD.finditer(s, 0, m.start())
                         if close_of(s, h.end() - 1, "{", "}") > m.start()]
                klass = heads[-1].group(1) if heads else None
            if klass and end > 0:
                defs.setdefault(klass, []).append((stem(rel), calls_in(s[m.end() - 1:end], (gens or {}).get(stem(rel))),
                                                   False))
                functors.add(klass)
        scopes = FileScopes(s) if base == 0 and not rel.endswith(".h") else None
        for m in CALL.finditer(s):
            name = m.group(1)
            before = s[max(0, m.start() - 120):m.start()].rstrip()
            if name in KEYWORDS or before.endswith((".", "->")):
                continue
            previous = re.search(r"([\w:>&\*~]+)\s*$", before)
            if not previous or previous.group(1) in KEYWORDS:
                continue
            close = close_of(s, m.end() - 1, "(", ")")
            if close < 0:
                continue
            tail = DEFINITION_TAIL.match(s, close + 1)
            if tail or DECLARATION_TAIL.match(s, close + 1):
                given = default_calls(s[m.end():close])
                if given:
                    defaults.setdefault(name, set()).update(given)
            if not tail:
                continue
            body = tail.end() - 1
            end = close_of(s, body, "{", "}")
            if end > 0:
                local = bool(scopes) and "::" not in previous.group(1) and scopes.file_local(m.start(), before)
                defs.setdefault(name, []).append((stem(rel), calls_in(s[body:end], (gens or {}).get(stem(rel))), local))
    if functors:
        # A functor's objects, wherever a file declares one.
        declared = re.compile(r"\b(%s)\s*(?:const\s*)?[&\*]*\s*(?:const\s+)?([A-Za-z_]\w*)\s*[;,=({)]"
                              % "|".join(sorted(functors)))
        for rel, _, s in code:
            for d in declared.finditer(s):
                if d.group(2) not in KEYWORDS:
                    bound.setdefault(d.group(2), set()).add((stem(rel), d.group(1)))
    return defs, defaults, bound


NAMESPACE = re.compile(r"\bnamespace\s*(\w+(?:\s*::\s*\w+)*)?\s*$")


class FileScopes:
    """The braces of a source read once, front to back: whether a function
    defined at a place is its file's own (static, or in a namespace without
    a name, outside any class), which no other file can call."""

    def __init__(self, s):
        self.s, self.at, self.stack = s, 0, []  # stack: whether each open brace is an unnamed namespace, or None

    def file_local(self, at, before):
        s = self.s
        for i in range(self.at, at):
            if s[i] == "{":
                m = NAMESPACE.search(s, max(0, i - 80), i)
                self.stack.append(None if not m else not m.group(1))
            elif s[i] == "}" and self.stack:
                self.stack.pop()
        self.at = at
        if any(kind is None for kind in self.stack):
            return False  # in a class or a function: a member or a local class's
        specifiers = re.split(r"[;{}]", before)[-1]
        return any(self.stack) or bool(re.search(r"\bstatic\b", specifiers))


class Draws:
    """Which calls draw: a name is taken for its definitions in the calling
    file's own pair (its .h and .cpp) when there are any, else for all of
    them, and draws when one of those does; a name whose default argument
    draws draws wherever it is called. An object-like macro that draws is
    a draw wherever its name stands."""

    def __init__(self, defs, defaults=None, bound=None, macros=(), gens=None):
        self.defs = defs
        # A name bound to a function draws in its file when the function
        # does; it adds a draw, and hides no definition of its name.
        self.bound = bound or {}
        self.bound_drawing = set()
        self.gens = gens or {}
        self.defaults = defaults or {}
        drawing = self.drawing = set()
        by_default = self.by_default = set()
        changed = True
        while changed:
            changed = False
            for name, bodies in defs.items():
                for i, (where, calls, _) in enumerate(bodies):
                    if (name, i) not in drawing and any(self.draws(c, where) for c in calls):
                        drawing.add((name, i))
                        changed = True
            for name, calls in self.defaults.items():
                if name not in by_default and any(self.draws(c, "") for c in calls):
                    by_default.add(name)
                    changed = True
            for name, targets in self.bound.items():
                for where, target in targets:
                    if (name, where) not in self.bound_drawing and self.draws(target, where):
                        self.bound_drawing.add((name, where))
                        changed = True
        objects = sorted({name for rel, name, takes, _, _ in macros if not takes and self.draws(name, stem(rel))})
        self.object_macro = re.compile(r"\b(?:" + "|".join(objects) + r")\b(?!\s*\()") if objects else None

    def draws(self, name, where):
        member = name.startswith(".")
        name = name.lstrip(".")
        if name in SEEDS or name in self.by_default or (not member and (name, where) in self.bound_drawing):
            return True
        bodies = self.defs.get(name)
        if not bodies:
            return False
        own = [i for i, (w, _, _) in enumerate(bodies) if w == where]
        if own:
            return any((name, i) in self.drawing for i in own)
        drawn = [(name, i) in self.drawing for i, (_, _, local) in enumerate(bodies) if not local]
        if not member:
            # A plain call may reach any definition its file can see: one
            # that draws is enough, whatever namesakes beside it do not.
            return any(drawn)
        return bool(drawn) and (all(drawn) or (bool(CHANCE_NAME.search(name)) and any(drawn)))

    def sites(self, p, where):
        """(start, end) of each draw in p: a call from its name to its
        opening parenthesis, or an object-like macro's name."""
        out = [(m.start(), m.end() - 1) for m in CALL.finditer(p) if self.draws(member_mark(p, m) + m.group(1), where)]
        if self.gens.get(where):
            out += [(m.start(), m.end() - 1) for m in self.gens[where].finditer(p)]
        if self.object_macro:
            out += [(m.start(), m.end() - 1) for m in self.object_macro.finditer(p)]
        return sorted(out)


def full_expressions(s):
    """(offset, text) of each full expression: statements, and the
    conditions of if, while, for and switch."""
    start = 0
    for i, ch in enumerate(s):
        if ch in ";{}":
            yield from without_control(s, start, i)
            start = i + 1
    yield from without_control(s, start, len(s))


def without_control(s, a, b):
    while True:
        m = CONTROL.match(s, a, b)
        if not m:
            break
        o = m.end() if s[m.end():m.end() + 1] == "(" else -1
        if o < 0:
            a = m.end()
            continue
        c = close_of(s, o, "(", ")")
        if c < 0 or c > b:
            break
        yield o + 1, s[o + 1:c]
        a = c + 1
    yield a, s[a:b]


def open_brackets(p, pos):
    # Only for two draws in one expression: the text is short.
    stack = []
    for i in range(pos):
        if p[i] in "([{":
            stack.append(i)
        elif p[i] in ")]}" and stack:
            stack.pop()
    return stack


def order(p, a, b):
    """How the draw at a (start, its open parenthesis or last letter) and the
    later one at b are ordered: 'fixed', 'unfixed' or 'assignment'. What
    orders them is an operator between them at the level of the innermost
    bracket that holds both: a `?` or a comma inside a call around the first
    orders nothing for the second."""
    a_close = close_of(p, a[1], "(", ")") if p[a[1]] == "(" else a[1]
    if a_close < 0 or b[0] < a_close:
        return "fixed"  # b is inside a's arguments: it runs first
    common = []
    a_open = open_brackets(p, a[0])
    for x, y in zip(a_open, open_brackets(p, b[0])):
        if x != y:
            break
        common.append(x)
    depth, assigned = len(a_open) - len(common), False
    for i in range(a_close + 1, b[0]):
        ch = p[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0:
            if p[i:i + 2] in ("&&", "||") or ch == "?":
                return "fixed"
            if ch == ":" and p[i + 1:i + 2] != ":" and p[i - 1] != ":":
                return "fixed"
            if ch == ",":
                if not common or p[common[-1]] == "{":
                    return "fixed"
                before = p[:common[-1]].rstrip()
                if p[common[-1]] == "(" and not re.search(r"[\w>\]]$", before):
                    return "fixed"  # the comma operator
            if ch == "=" and p[i + 1:i + 2] != "=" and p[i - 1] not in "=!<>":
                assigned = True
    return "assignment" if assigned else "unfixed"


def places(files, code, draws):
    for rel, base, s in sorted(code):
        where = stem(rel)
        for offset, p in full_expressions(s):
            calls = draws.sites(p, where)
            if len(calls) < 2:
                continue
            kinds = {order(p, calls[i], calls[j]) for i in range(len(calls)) for j in range(i + 1, len(calls))}
            kinds.discard("fixed")
            line = files[rel].count("\n", 0, base + offset + calls[0][0]) + 1
            text = re.sub(r"__lambda\d+", "[]{...}", " ".join(p.split()))
            yield rel, line, text, sorted(kinds)


def scan(root):
    """(path, line, expression, kinds) of every expression with two draws."""
    files, macros, gens = read_sources(root)
    code, lambda_defs = pieces(files, gens, macros)
    draws = Draws(*definitions(code, lambda_defs, macros, gens), macros=macros, gens=gens)
    return list(places(files, code, draws)), draws


def judge(found, allowed, elsewhere):
    """(the places in no fixed order that no entry holds, the places another
    change mends, what is wrong with the tables): a piece of an entry holds
    the one listed expression of its file that holds it."""
    unfixed = [(rel, line, text, []) for rel, line, text, kinds in found if kinds]
    excused, left, faults = cppscan.tie_pieces(unfixed, {p: [piece for piece, _ in e] for p, e in allowed.items()})
    later, left, later_faults = cppscan.tie_pieces(left, {p: [piece for piece, _ in e] for p, e in elsewhere.items()})
    # A place another change mends may be gone already; one entry for two is
    # still one too many.
    faults += [f for f in later_faults if f[2]]
    return left, later, [cppscan.untied(f) for f in faults], excused


def main():
    show_all = "--all" in sys.argv[1:]
    found, draws = scan(ROOT)
    left, later, faults, excused = judge(found, ALLOWED, ELSEWHERE)
    kinds_of = {(rel, line): kinds for rel, line, _, kinds in found}
    for rel, line, text, kinds in found:
        if not kinds and show_all:
            print(f"ordered {rel}:{line}: {text}")
        elif (rel, line) in excused and show_all:
            why = dict(ALLOWED[rel])[excused[(rel, line)]]
            print(f"allowed {rel}:{line}: {text} ({why})")
        elif (rel, line) in later:
            why = dict(ELSEWHERE[rel])[later[(rel, line)]]
            print(f"left to another change {rel}:{line}: {text} ({why})")
    for rel, line, text, _ in left:
        print(f"{'/'.join(kinds_of[(rel, line)])} {rel}:{line}: {text}")
    for f in faults:
        print("allowed but not tied to one place: " + f)
    print(f"{len({n for n, _ in draws.drawing})} names draw; {len(left)} expressions with draws in no fixed order, "
          f"{len(faults)} entries tied to no one place")
    return 1 if left or faults else 0


if __name__ == "__main__":
    sys.exit(main())
