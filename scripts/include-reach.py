#!/usr/bin/env python3
"""How far a header reaches: the .cpp files of src/, tests/ and bench/ that include it, directly or
through other headers. An edit to a header recompiles every file it reaches, so a header many files
include should stay small and include little.

    scripts/include-reach.py                      the headers of src/economy and src/friends, widest first
    scripts/include-reach.py src/economy/Inventory.h src/friends/ServerLink.h ...
    scripts/include-reach.py --folder src/ui --top 10
    scripts/include-reach.py --limit 0.1          fails when a listed header reaches more than a tenth
    scripts/include-reach.py --limit 0.1 --allow src/economy/Inventory.h=252
                                                  ... but lets Inventory.h reach up to 252 files

Only quoted includes count; they are found beside the including file, then under src/, tests/ and
bench/, as the build's include paths find them. A header the build generates (Version.h) has no
file here and is left out. A .cpp file counted includes the header through any of its includes,
whichever target builds it.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TREES = ["src", "tests", "bench"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources():
    for tree in TREES:
        for folder, _, files in os.walk(os.path.join(ROOT, tree)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def resolve(including, name, known):
    for base in [os.path.dirname(including)] + TREES:
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate in known:
            return candidate
    return None


def graph():
    files = sorted(sources())
    known = set(files)
    includes = {}
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        includes[path] = {r for r in (resolve(path, n, known) for n in INCLUDE.findall(text)) if r}
    return files, includes


def reaches(files, includes):
    """For each header, the .cpp files that include it through any path."""
    included_by = {f: set() for f in files}
    for path, targets in includes.items():
        for target in targets:
            included_by[target].add(path)
    reach = {}
    for header in files:
        if not header.endswith(".h"):
            continue
        seen, stack = {header}, [header]
        while stack:
            for parent in included_by[stack.pop()]:
                if parent not in seen:
                    seen.add(parent)
                    stack.append(parent)
        reach[header] = {f for f in seen if f.endswith(".cpp")}
    return reach


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("headers", nargs="*", help="headers to count (paths from the project's root)")
    parser.add_argument("--folder", action="append", help="count every header of this folder (repeatable)")
    parser.add_argument("--top", type=int, default=0, help="show only the widest N")
    parser.add_argument("--limit", type=float, help="fail when a header shown reaches more than this share")
    parser.add_argument("--allow", action="append", default=[], metavar="HEADER=COUNT",
                        help="a header still past the limit while it is being cut: it fails only past COUNT files")
    args = parser.parse_args()

    files, includes = graph()
    reach = reaches(files, includes)
    total = sum(1 for f in files if f.endswith(".cpp"))
    headers = [os.path.normpath(h) for h in args.headers]
    for folder in args.folder or ([] if headers else ["src/economy", "src/friends"]):
        folder = os.path.normpath(folder)
        headers += [h for h in reach if os.path.dirname(h) == folder]
    missing = [h for h in headers if h not in reach]
    if missing:
        sys.exit("not a header here: " + ", ".join(missing))
    allowed = {}
    for entry in args.allow:
        header, _, count = entry.rpartition("=")
        if not header or not count.isdigit():
            sys.exit(f"--allow takes HEADER=COUNT, not {entry}")
        allowed[os.path.normpath(header)] = int(count)
    rows = sorted(set(headers), key=lambda h: (-len(reach[h]), h))
    if args.top:
        rows = rows[: args.top]
    print(f"{total} .cpp files")
    over = []
    for h in rows:
        share = len(reach[h]) / total
        print(f"{len(reach[h]):5d}  {share:6.1%}  {h}")
        if args.limit is None or share <= args.limit:
            if h in allowed:
                print(f"note: {h} is within the limit now; its --allow can go")
        elif len(reach[h]) > allowed.get(h, -1):
            over.append(h + (f" (allowed {allowed[h]})" if h in allowed else ""))
    if over:
        sys.exit(f"reaching more than {args.limit:.0%}: " + ", ".join(over))


if __name__ == "__main__":
    main()
