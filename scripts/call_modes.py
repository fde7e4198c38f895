#!/usr/bin/env python3
"""Lists every call that hands a mode, a flag, a wait code, a placement or a
mask to a function whose callers are meant to agree on it, and holds the
rule where there is one.

The rule: an ability's experience is added with report mode 0 (a rise of a
player's officer's base ability is told), so every call of `AddWarExp`,
`AddIntelligenceExp`, `AddPoliticsExp`, `AddCharismaExp`, `CBushou::AddExp`
and `CGroupCommandAction::AddExperience` passes 0, unless the table
PART_MODES below gives the call another mode (the one its own rule
states): a row names the function and the call's very text, and excuses
that one call. A call that gives another number needs a reason on the call
itself: a comment on the call's lines or in the comment block just above
them that names the mode it passes as the one given ("report mode 2",
"mode 2") and says why. A comment that names no mode, another one beside it
or in its place, or the mode as the one not given or as a fault ("not
mode 2", "instead of mode 2", "mode 2 is wrong", "passing mode 2 here is a
fault"), excuses nothing; nor does a reason, or a row, that would excuse two
calls. A value the script cannot read at the call (an expression, a
variable, a template argument, a macro's parameter) and the function's
address (its calls go through a pointer to it or to the member, a
`std::function`, a bind) are faults whatever the comment says: no reason can
be held against a value that cannot be read, so the call passes a number or
a constant the script reads, or goes through a helper that passes its own
parameter on (below).

A function that passes its own parameter on in that place is a helper under
another name, and its calls are held to the rule in turn (so at any depth).
Names are matched by name, so a helper's name another function shares is
held too; a qualified call (`CBushou::AddCharismaExp(`, `ns::Gain(`,
`b->CBushou::AddWarExp(`) and a call after a `case N:` or `default:` label
are calls like any other. A named constant, a macro and an enumerator are
read through to their number where the call can see it: one defined in the
same file (in the same function when it stands in one) or in a header the
file includes, and not hidden by a parameter, a local or a member of that
name.

The other kinds have no one value: `--list` prints each call with its
argument (through the wrappers and the helpers that pass a wait code or a
mask on), and `--count` how many calls give each value, so that they can be
held against what each event should do.

Exit status 1 when a call breaks the rule, or a row of PART_MODES matches no
call.
"""
import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cppscan import blank_comments, fold  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = ("tests", "bench", "fuzz", "build", "scripts", "resources", "data", ".git", "docs")
EXTENSIONS = (".cpp", ".cc", ".cxx", ".h", ".hh", ".hpp", ".inc", ".ipp", ".tcc")

# name -> (index of the argument, the value every call gives unless
# PART_MODES says otherwise)
RULES = {
    "AddWarExp": (1, 0),
    "AddIntelligenceExp": (1, 0),
    "AddPoliticsExp": (1, 0),
    "AddCharismaExp": (1, 0),
    "AddExp": (2, 0),
    "AddExperience": (3, 0),
}

# The calls whose own rule gives a mode other than 0: (file, calling
# function as its definition names it, the call's text from the called name
# to its closing parenthesis) -> (mode, what the rule says). A row excuses
# the one call of that text in that function: a second call there, of the
# same text or another, or one in a function of the same name, is held to
# the rule, and a row whose text stands twice excuses neither.
_WAR_REPORT = "the war adds the experience silently and reports a rise through its own report level"
_LESSON = "the lesson's gain is added silently and reported once the lesson is over"
PART_MODES = {
    ("war/WarProcess.cpp", "CWarProcess::RaiseBuryoku", "AddWarExp(exp, 2)"): (2, _WAR_REPORT),
    ("war/WarProcess.cpp", "CWarProcess::RaiseChiryoku", "AddIntelligenceExp(exp, 2)"): (2, _WAR_REPORT),
    **{("commands/actions/TanrenAction.cpp", "CTanrenAction::AddGain", f"{name}(amount, 2)"): (2, _LESSON)
       for name in ("AddWarExp", "AddIntelligenceExp", "AddPoliticsExp", "AddCharismaExp")},
    ("events/MonthlyContests.cpp", "CPoetryContestPhase::Spectate", "GainLetters(b, 2)"):
        (2, "a spectator of the poetry contest gains experience with kind 2"),
    ("commands/actions/DomesticActions.cpp", "CDomesticAction::ExecuteParticipant",
     "AddExperience(p, amount, w.experienceCode, 2)"):
        (2, "a participant's merit and fame are stored and told with the whole work's result"),
}

# name -> (index of the argument, or {count of arguments: index} where
# overloads place it apart, or None for a wrapper that fixes it itself;
# negative from the end, what it is); listed, not ruled.
LISTED = {
    "ShowMessage": (1, "wait code"),
    "DoShowMessage": (1, "wait code"),
    "ShowPictureMessage": ({3: 2, 4: 3}, "wait code"),
    "ShowSoldierText": (1, "portrait"),
    "ShowBushouSpeech": ((2, 3), "wait code and placement"),
    "ShowNamedSpeech": ((3, 4), "wait code and placement"),
    "PlaySceneEx": (2, "mode"),
    "PlayScene": (2, "mode"),
    "AddHistory": ({5: 2, 4: 3}, "status mask"),
    "AddPlayerHistory": (3, "status mask"),
    "AddPlayerOfficerHistory": (-1, "status mask"),
    "AddHistoryNow": (-1, "status mask"),
    "AddHistoryOf": (-1, "status mask"),
    "AddHistoryTo": (-1, "status mask"),
    "AddCityHistory": (None, "status mask"),
    "DefeatButai": ((3, 4, 5, 6), "announce, merit-cut, horse-escape and keep-morale flags"),
    "ReportBushouChange": (-1, "wait code"),
    "ReportBushouPairChange": (-1, "wait code"),
    "ReportStoredChange": (-1, "wait code"),
    "ReportStoredChanges": (-1, "wait code"),
    "ReportObjectChange": (-1, "wait code"),
    "ReportToshiChange": (-1, "wait code"),
    "ReportRelationChange": (-1, "wait code"),
    "ReportIntimacy": (0, "wait code"),
    "RaiseBuryoku": (2, "war report mode"),
    "RaiseChiryoku": (2, "war report mode"),
    "RaiseButaiBuryoku": (2, "war report mode"),
    "RaiseButaiChiryoku": (2, "war report mode"),
}

INTEGER = r"-?(?:0[xX][0-9A-Fa-f]+|0[bB][01]+|\d+)"
CONSTANT = re.compile(
    r"(?:constexpr|const)\s+(?:static\s+)?(?:inline\s+)?(?:unsigned\s+)?(?:int|short|long|BYTE|WORD|DWORD|UINT|"
    r"std::u?int\d+_t|auto)\s+(\w+)\s*(?:=\s*|\{\s*)\(?(" + INTEGER + r")[uUlL]*\)?\s*\}?\s*;")
DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+\(?(" + INTEGER + r")[uUlL]*\)?[ \t]*$", re.M)
ENUMERATOR = re.compile(r"[{,]\s*(\w+)\s*=\s*(" + INTEGER + r")[uUlL]*\s*(?=[,}])")
NUMBER = re.compile(r"^" + INTEGER + r"[uUlL]*$")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
# Words after which a name and its `(` are a call, not a declaration.
NOT_A_TYPE = {"return", "else", "case", "default", "co_return", "co_yield", "co_await", "throw", "new", "delete",
              "do", "sizeof", "not", "and", "or"}
# One parameter of a declaration: a type and a name, or a lone type.
PARAMETER = re.compile(
    r"^\s*(?:(?:const|volatile|struct|class|enum|unsigned|signed|long|short)\s+)*[A-Za-z_][\w:]*\s*(?:<[^()]*>)?"
    r"\s*(?:const\s*)?[\s*&]+\s*(?:const\s*)?[A-Za-z_]\w*\s*(?:\[[^\]]*\])?\s*(?:=.*)?$|"
    r"^\s*(?:const\s+)?(?:void|bool|BOOL|char|int|short|long|unsigned|float|double|BYTE|WORD|DWORD|UINT|"
    r"[A-Z]\w*)\s*[*&]*\s*$", re.S)
QUALIFIER = re.compile(r"(?:(?:\b\w+\s*(?:<[^<>;{}()]*>)?\s*)?::\s*)+$")
# A reason that names a mode: "mode 2", "report mode 0", "reporting mode 2".
NAMES_A_MODE = re.compile(r"\bmode\s+(-?\d+)\b", re.I)
# Beside the mode, a reason says why in at least this many words.
REASON_WORDS = 4


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIPPED:
            dirs[:] = []
            continue
        for name in sorted(files):
            if name.endswith(EXTENSIONS):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def arguments(code, start):
    """The arguments of the call whose `(` is at `start`, split at the top
    level, and the offset just past the closing `)`."""
    depth, args, current, i = 0, [], [], start
    while i < len(code):
        c = code[i]
        if c in "([{":
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current))
                return [a for a in args if a.strip() or len(args) > 1], i + 1
            current.append(c)
        elif c == "," and depth == 1:
            args.append("".join(current))
            current = []
        else:
            current.append(c)
        i += 1
    return args, i


def before_name(code, at):
    """The code before a name with its qualification (`A::`, `::`, `ns::A<T>::`)
    taken off, right-stripped."""
    before = code[max(0, at - 400):at]
    m = QUALIFIER.search(before)
    if m:
        before = before[:m.start()]
    return before.rstrip()


def is_declaration(code, at, args):
    """Whether the name at `at`, followed by `(` and `args`, declares or
    defines the function rather than calls it: a type stands before it."""
    prev = before_name(code, at)
    if not prev or prev.endswith(("->", ".")):
        return not prev
    c = prev[-1]
    if c.isalnum() or c == "_":
        word = re.search(r"\w+$", prev).group(0)
        return word not in NOT_A_TYPE and not word[0].isdigit()
    if c in "*&>":
        # A pointer, a reference or a template return type, or an operator:
        # the parameters tell.
        return all(PARAMETER.match(a) for a in args if a.strip())
    return c == "~"


def takes_address(code, at):
    """Whether the name at `at`, not followed by `(`, is taken as a value."""
    prev = before_name(code, at)
    return bool(re.search(r"(?:[&=(,{?]|\breturn|[^:]:)$", prev))


def comment_texts(src):
    """For each line holding a comment, the comment's text on it (its blanked
    span; a literal that looks like one stays), and whether the line holds
    nothing else."""
    kept = blank_comments(src)
    found = {}
    for n, (a, b) in enumerate(zip(src.split("\n"), kept.split("\n"))):
        if a == b:
            continue
        diff = [i for i, (x, y) in enumerate(zip(a, b)) if x != y]
        found[n] = (a[diff[0]:diff[-1] + 1], not b.strip())
    return found


def reason_lines(comments, first, last):
    """The lines of the comments on the call's lines and of the block of
    comment-only lines just above them."""
    lines = [n for n in range(first, last + 1) if n in comments]
    n = first - 1
    while n in comments and comments[n][1]:
        lines.insert(0, n)
        n -= 1
    return lines


def reason_at(comments, first, last):
    """The text of the comments on the call's lines and of the block of
    comment-only lines just above them."""
    texts = [comments[n][0] for n in reason_lines(comments, first, last)]
    return " ".join(re.sub(r"^\s*(?://+|/\*+|\*+)\s*|\s*\*+/\s*$", "", t) for t in texts).strip()


# A mode named as the one not given: "not mode 2", "instead of report mode 2",
# "rather than mode 2", "never mode 2"; or called a fault in its own clause
# (up to the next stop, colon or semicolon): "mode 2 would be wrong",
# "passing mode 2 here is a fault", "mode 2 is a bug we keep".
DENIED_BEFORE = re.compile(r"\b(?:not|never|no|nor|instead\s+of|rather\s+than|than|isn't|wrong|should|ought|must)"
                           r"\W+(?:\w+[ \t]+){0,2}$", re.I)
DENIED_IN_CLAUSE = re.compile(r"\b(?:wrong|mistaken?|faults?|faulty|bugs?|buggy|errors?|erroneous|incorrect|"
                              r"not|never|isn't|aren't|wasn't|shouldn't|mustn't|instead|rather)\b", re.I)
CLAUSE_END = re.compile(r"[.;:!?]|\)")


def clause_of(text, m):
    """The clause holding the mode's mention `m`: from the last stop, colon
    or semicolon before it to the next one after it."""
    start = max([0] + [c.end() for c in CLAUSE_END.finditer(text, 0, m.start())])
    after = CLAUSE_END.search(text, m.end())
    return text[start:m.start()] + " " + text[m.end():after.start() if after else len(text)]


def gives_reason(text, value):
    """A reason that names the mode passed as the one given, no other mode
    and none as the one not given or as a fault, and says why in more words
    than the mode's. A value the script cannot read (a variable, a template
    argument, a pointer to member, a `std::function`, a macro's parameter)
    has no reason that can be held against it: nothing excuses it."""
    if value is None:
        return False
    found = list(NAMES_A_MODE.finditer(text))
    named = {int(m.group(1)) for m in found}
    if named != {value}:
        return False
    for m in found:
        before = text[max(0, m.start() - 40):m.start()]
        if DENIED_BEFORE.search(before) or DENIED_IN_CLAUSE.search(clause_of(text, m)):
            return False
    rest = NAMES_A_MODE.sub(" ", text)
    return len(re.findall(r"[A-Za-z\u0080-\uffff]+", rest)) >= REASON_WORDS


def call_text(code, start, end):
    """A call's text from its name to its closing parenthesis, its spaces folded."""
    return fold(code[start:end])


TRAILING = re.compile(r"(?:\s*\b(?:const|noexcept|override|final)|\s*->\s*[\w:<>*&\s]+?)$")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof"}


def header(text):
    """The name, parameter text and name as written (`CClass::name`) of a
    function header that ends `text` (`name(params) const override`), or
    None."""
    text = text.rstrip()
    arrow = text.rfind("->")
    if arrow > text.rfind(")"):
        text = text[:arrow].rstrip()
    while True:
        m = TRAILING.search(text[-12:])
        if not m or not m.group(0).strip() or m.group(0).strip().startswith("->"):
            break
        text = text[:len(text) - len(m.group(0))].rstrip()
    if not text.endswith(")"):
        return None
    depth, i = 0, len(text) - 1
    while i >= 0:
        if text[i] == ")":
            depth += 1
        elif text[i] == "(":
            depth -= 1
            if depth == 0:
                break
        i -= 1
    m = re.search(r"((?:\w+\s*::\s*)*(~?\w+))\s*$", text[:max(i, 0)])
    return (m.group(2), text[i + 1:-1], re.sub(r"\s+", "", m.group(1))) if m and i >= 0 else None


def enclosing_functions(code):
    """For each '{' that opens a function body: (start, end, name, parameter
    names, name as written); a body is found by its header, a name and its
    parameters."""
    bodies, stack = [], []
    for i, c in enumerate(code):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            start = stack.pop()
            found = header(code[max(0, start - 400):start])
            if found and found[0] not in NOT_FUNCTIONS:
                params = []
                for p in found[1].split(","):
                    w = re.findall(r"\w+", p.split("=")[0])
                    params.append(w[-1] if w else "")
                bodies.append((start, i, found[0], params, found[2]))
    return bodies


def declared(name):
    """A declaration of `name` as a variable, a parameter or a member."""
    return re.compile(r"(?:\b(?!(?:" + "|".join(NOT_A_TYPE) + r")\b)[A-Za-z_][\w:]*(?:<[^;{}()]*>)?[\s*&]+)"
                      + re.escape(name) + r"\s*(?:[=;{(,)\[]|:(?!:))")


class Sources:
    """The sources blanked, their function bodies, what each includes and the
    constants each defines."""

    def __init__(self, root):
        self.root = root
        self.paths = list(sources(root))
        self.raw = {p: read(p) for p in self.paths}
        self.codes = {p: blank_comments(self.raw[p], blank_literals=True) for p in self.paths}
        self.bodies = {p: enclosing_functions(self.codes[p]) for p in self.paths}
        self.comments = {p: comment_texts(self.raw[p]) for p in self.paths}
        self.includes = {p: self._includes(p) for p in self.paths}
        self.defined = {p: self._constants(p) for p in self.paths}
        self._seen = {}
        self._outside = {}

    def _includes(self, path):
        found = []
        for m in INCLUDE.finditer(self.raw[path]):
            for base in (os.path.dirname(path), self.root):
                candidate = os.path.normpath(os.path.join(base, m.group(1)))
                if candidate in self.raw:
                    found.append(candidate)
                    break
        return found

    def _constants(self, path):
        """(name, value, where it stands, the function holding it or None)."""
        code = self.codes[path]
        found = []
        for pattern in (CONSTANT, DEFINE, ENUMERATOR):
            for m in pattern.finditer(code):
                inner = [b for b in self.bodies[path] if b[0] < m.start() < b[1]]
                scope = max(inner)[:2] if inner and pattern is CONSTANT else None
                found.append((m.group(1), int(m.group(2), 0), m.span(), scope))
        return found

    def seen_from(self, path):
        """The file and every file it includes, at any depth."""
        if path not in self._seen:
            seen, todo = [], [path]
            while todo:
                p = todo.pop()
                if p not in seen:
                    seen.append(p)
                    todo.extend(self.includes[p])
            self._seen[path] = seen
        return self._seen[path]

    def value_of(self, arg, path, at):
        """The number an argument gives, or None when it cannot be read here."""
        a = arg.strip()
        while a.startswith("(") and a.endswith(")"):
            a = a[1:-1].strip()
        if NUMBER.match(a):
            return int(a.rstrip("uUlL"), 0)
        m = re.fullmatch(r"(?:::)?(?:\w+::)*(\w+)", a)
        if not m:
            return None
        name = m.group(1)
        values, places = set(), set()
        for p in self.seen_from(path):
            for n, v, span, scope in self.defined[p]:
                if n == name and (scope is None or (p == path and scope[0] < at < scope[1])):
                    values.add(v)
                    places.add((p, span))
        if len(values) != 1 or self._hidden(name, path, at, places):
            return None
        return next(iter(values))

    def _hidden(self, name, path, at, constants):
        """Whether a parameter, a local or a member of that name stands where
        the call can see it, beside the constants."""
        pattern = declared(name)
        inner = [b for b in self.bodies[path] if b[0] < at < b[1]]
        for start, _, _, params, _ in inner:
            if name in params:
                return True
        if inner:
            start = min(inner)[0]
            for m in pattern.finditer(self.codes[path], start, at):
                if not own_definition(path, m.start(), constants):
                    return True
        key = (name, path)
        if key not in self._outside:
            self._outside[key] = any(
                not any(b[0] < m.start() < b[1] for b in self.bodies[p]) and not own_definition(p, m.start(), constants)
                for p in self.seen_from(path) for m in pattern.finditer(self.codes[p]))
        return self._outside[key]


def own_definition(path, at, constants):
    """Whether a declaration found at `at` is one of the constants' own."""
    return any(p == path and span[0] <= at < span[1] for p, span in constants)


Call = collections.namedtuple("Call", "file line name text value ruled ok why")


def check(root):
    """Every call listed or ruled, as `Call`s, and the rows of PART_MODES
    that match no call.

    A function that passes its own parameter on as a ruled or listed
    argument is a helper under another name: its callers are held to the
    rule, or listed, in that parameter's place, and the call inside it needs
    no reason."""
    src = Sources(root)
    rules, listed = dict(RULES), dict(LISTED)
    while True:
        found = list(scan_with(src, rules, listed))
        new_rules = {k: v for f in found for k, v in f[1].items() if k not in rules}
        new_listed = {k: v for f in found for k, v in f[2].items() if k not in listed and k not in rules}
        if not new_rules and not new_listed:
            break
        rules.update(new_rules)
        listed.update(new_listed)
    calls = [f[0] for f in found]
    # One exception, one call: a row of PART_MODES, or a reason's comment,
    # that would excuse two calls excuses neither.
    by_row = collections.defaultdict(list)
    by_reason = collections.defaultdict(list)
    for i, f in enumerate(found):
        if f[3]:
            by_row[f[3]].append(i)
        if f[4]:
            by_reason[(f[0].file, f[4])].append(i)
    for key, hits in by_row.items():
        if len(hits) > 1:
            for i in hits:
                calls[i] = calls[i]._replace(ok=False, why=f"one of {len(hits)} calls of the text its row of "
                                                          f"PART_MODES names in {key[1]}: a row excuses one call")
    for (file, lines), hits in by_reason.items():
        if len(hits) > 1:
            for i in hits:
                calls[i] = calls[i]._replace(ok=False, why=f"one of {len(hits)} calls excused by the one reason of "
                                                          f"line {lines[0] + 1}: give each call its own")
    return calls, sorted(set(PART_MODES) - set(by_row))


def scan(root):
    return check(root)[0]


def fixed_value(src, name, kind):
    """What a wrapper that takes no such argument passes itself: the
    arguments of the listed calls of that kind in its body."""
    texts = []
    for path in src.paths:
        code = src.codes[path]
        for start, end, fn, _, _ in src.bodies[path]:
            if fn != name:
                continue
            for other, (index, what) in LISTED.items():
                if what != kind or index is None:
                    continue
                for m in re.finditer(r"\b" + other + r"\s*\(", code[start:end]):
                    args, _ = arguments(code, start + m.end() - 1)
                    i = index.get(len(args), len(args)) if isinstance(index, dict) else index
                    if isinstance(i, int):
                        i = len(args) + i if i < 0 else i
                        if 0 <= i < len(args):
                            texts.append(args[i].strip())
    return ", ".join(sorted(set(texts))) + " (its own)" if texts else None


def scan_with(src, rules, listed):
    wanted = sorted(set(rules) | set(listed), key=len, reverse=True)
    mention = re.compile(r"\b(" + "|".join(wanted) + r")\b")
    fixed = {}
    for path in src.paths:
        rel = os.path.relpath(path, src.root).replace(os.sep, "/")
        code = src.codes[path]
        comments = src.comments[path]
        for m in mention.finditer(code):
            name = m.group(1)
            line = code.count("\n", 0, m.start())
            after = re.match(r"\s*\(", code[m.end():])
            ruled = name in rules
            inner = [b for b in src.bodies[path] if b[0] < m.start() < b[1]]
            caller = max(inner)[2] if inner else ""
            if not after:
                # The function's address: its calls go through a pointer.
                if ruled and takes_address(code, m.start()):
                    ok = gives_reason(reason_at(comments, line, line), None)
                    why = "" if ok else "its address taken without a reason naming the mode"
                    anchor = tuple(reason_lines(comments, line, line)) if ok else None
                    yield Call(rel, line + 1, name, "&" + name, None, True, ok, why), {}, {}, None, anchor
                continue
            args, end = arguments(code, m.end() + after.end() - 1)
            if is_declaration(code, m.start(), args):
                continue
            last = code.count("\n", 0, end)
            index = (rules.get(name) or listed.get(name))[0]
            if index is None:
                if name not in fixed:
                    fixed[name] = fixed_value(src, name, listed[name][1])
                yield Call(rel, line + 1, name, fixed[name], None, False, True, ""), {}, {}, None, None
                continue
            if isinstance(index, dict):
                index = index.get(len(args), len(args))
            if isinstance(index, int) and index < 0:
                index = len(args) + index
            if isinstance(index, tuple):
                text = ", ".join(args[i].strip() for i in index if i < len(args)) or None
                value = None
            else:
                text = args[index].strip() if 0 <= index < len(args) else None
                value = src.value_of(text, path, m.start()) if text is not None else None
            ok, why, new_rules, new_listed, anchor = True, "", {}, {}, None
            passed_on = (value is None and text and inner and text in max(inner)[3] and caller != name
                         and isinstance(index, int))
            key = (rel, max(inner)[4] if inner else "", call_text(code, m.start(), end))
            key = key if ruled and key in PART_MODES else None
            if ruled:
                expected = PART_MODES[key][0] if key else rules[name][1]
                if passed_on:
                    new_rules[caller] = (max(inner)[3].index(text), rules[name][1])
                elif value != expected:
                    ok = gives_reason(reason_at(comments, line, last), value)
                    if ok:
                        anchor = tuple(reason_lines(comments, line, last))
                    else:
                        given = "a value it cannot read" if value is None else f"mode {value}"
                        why = (f"given {text if text is not None else '(default)'} ({given}) where its rule gives "
                               f"{expected}, without a reason at the call that names the mode passed as the one "
                               f"given (and no other) and says why")
            elif passed_on:
                new_listed[caller] = (max(inner)[3].index(text), listed[name][1])
            yield Call(rel, line + 1, name, text, value, ruled, ok, why), new_rules, new_listed, key, anchor


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print every call with its argument")
    parser.add_argument("--count", action="store_true", help="print how many calls give each value")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    faults, counts, total = [], collections.Counter(), collections.Counter()
    ruled_calls = 0
    calls, stale = check(args.root)
    for call in calls:
        total[call.name] += 1
        ruled_calls += call.ruled
        shown = call.text if call.text is not None else "(default)"
        counts[(call.name, shown if call.value is None else str(call.value))] += 1
        if args.list:
            value = "" if call.value is None or str(call.value) == shown else f" = {call.value}"
            print(f"{call.file}:{call.line}: {call.name}: {shown}{value}")
        if not call.ok:
            faults.append(f"{call.file}:{call.line}: {call.name} {call.why}")
    for file, caller, name in stale:
        faults.append(f"{file}: no call of {name} in {caller}, which PART_MODES names: mend the row")
    if args.count:
        for (name, shown), n in sorted(counts.items()):
            print(f"{name} {shown}: {n}")
    for f in faults:
        print(f)
    print(f"{sum(total.values())} calls listed, {ruled_calls} under the report-mode rule, {len(faults)} against it")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
