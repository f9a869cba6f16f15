#!/usr/bin/env python3
"""Damages content files one at a time and checks that a message names the file.

For each chosen file and each damage (empty, truncated, a wrong type, garbage bytes), the file is damaged in a
private copy of content/, and then `playtest content` runs and the game is started up to its title screen. A
case passes when each run that complains names the file by its path below content/. One that names only other
files (those that use the damaged one) is listed as "elsewhere", one that names no file at all as "unnamed", and
one that no run complains about as "silent": some damages leave a file that is still sound.

    tools/content-sweep.py build/release/playtest [--jobs 3] [--only REGEX] [--every N]

The exit status is 1 when any case is unnamed.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
GARBAGE = bytes(range(256)) * 2
NAMED_FILE = re.compile(r"[\w/]+\.(yaml|tsv|svg|png|json|ogv)\b")


def damages(path: Path, data: bytes):
    """The damaged versions of a file, by name."""
    yield "empty", b""
    if len(data) > 1:
        yield "truncated", data[: len(data) // 2]
    wrong = {
        ".yaml": b"- 1\n- [2, 3]\n",
        ".json": b"[1, 2, 3]\n",
        ".tsv": b"ID\tEnglish\n\xef\xbb\xbfonly one cell\n",
        ".svg": b'<svg xmlns="http://www.w3.org/2000/svg" width="-3" height="x"><path d="Q"/></svg>\n',
    }.get(path.suffix)
    if wrong:
        yield "wrongtype", wrong
    yield "garbage", GARBAGE


def chosen_files(only: str, every: int):
    files = sorted(p for p in CONTENT.rglob("*") if p.is_file())
    if only:
        files = [p for p in files if re.search(only, str(p.relative_to(CONTENT)))]
    # Pictures are many and alike: take one in `every`, but every other kind in full.
    kept, seen = [], {}
    for p in files:
        if p.suffix in (".svg", ".png"):
            count = seen.get(p.suffix, 0)
            seen[p.suffix] = count + 1
            if count % every:
                continue
        kept.append(p)
    return kept


class Worker:
    """A copy of the game and its content in which one file at a time is damaged."""

    def __init__(self, playtest: Path):
        self.root = Path(tempfile.mkdtemp(prefix="content-sweep-"))
        # The game finds content/ above itself, its sounds beside itself, and playtest the sources beside content/.
        folder = self.root / "build"
        folder.mkdir()
        self.playtest = folder / "playtest"
        shutil.copy2(playtest, self.playtest)
        shutil.copytree(playtest.parent / "Sound", folder / "Sound")
        (self.root / "src").symlink_to(ROOT / "src")
        shutil.copytree(CONTENT, self.root / "content")

    def run(self, args, stdin=""):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        data = self.root / "data"
        shutil.rmtree(data, ignore_errors=True)
        try:
            done = subprocess.run([str(self.playtest), "--data-dir", str(data), *args], input=stdin, env=env,
                                  capture_output=True, text=True, errors="replace", timeout=120)
            return done.returncode, done.stdout + done.stderr
        except subprocess.TimeoutExpired:
            return -1, "timed out"

    def check(self, relative: str, damage: str, data: bytes):
        target = self.root / "content" / relative
        original = target.read_bytes()
        target.write_bytes(data)
        try:
            content_rc, content_out = self.run(["content"])
            start_rc, start_out = self.run(["run"], "until MainMenu\nstate\n")
        finally:
            target.write_bytes(original)
        start_failed = start_rc != 0 or '"errors":0' not in start_out
        if content_rc == 0 and not start_failed:
            return "silent", ""
        for failed, run, output in ((start_failed, "start", start_out), (content_rc != 0, "content", content_out)):
            if failed and relative not in output:
                # Blaming the file that uses the damaged one is less wrong than naming no file at all.
                verdict = "elsewhere" if NAMED_FILE.search(output) else "unnamed"
                return verdict, f"{run}: {last_lines(output)}"
        return "pass", ""

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


def last_lines(text: str, count: int = 4) -> str:
    lines = [line for line in text.splitlines() if line.strip() and "Advertising ID" not in line]
    return " | ".join(lines[-count:])[:600]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest", type=Path)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", default="")
    parser.add_argument("--every", type=int, default=10, help="take one picture in this many")
    options = parser.parse_args()

    cases = []
    for path in chosen_files(options.only, options.every):
        for damage, data in damages(path, path.read_bytes()):
            cases.append((str(path.relative_to(CONTENT)), damage, data))

    local = threading.local()
    workers = []
    lock = threading.Lock()

    def one(case):
        if not hasattr(local, "worker"):
            local.worker = Worker(options.playtest.resolve())
            with lock:
                workers.append(local.worker)
        return case, local.worker.check(*case)

    counts = {"pass": 0, "unnamed": 0, "elsewhere": 0, "silent": 0}
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            for (relative, damage, _), (verdict, detail) in pool.map(one, cases):
                counts[verdict] += 1
                if verdict != "pass":
                    print(f"{verdict} {relative} ({damage}){': ' + detail if detail else ''}", flush=True)
    finally:
        for worker in workers:
            worker.close()
    print(f"{len(cases)} cases: " + ", ".join(f"{count} {verdict}" for verdict, count in counts.items()), flush=True)
    return 1 if counts["unnamed"] else 0


if __name__ == "__main__":
    sys.exit(main())
