"""The command line. The compiler proper is imported only when there is work, which keeps an idle run quick."""
import argparse
import os
import sys
from pathlib import Path

from .errors import BuildFailed, Report, describe
from .stamps import Stamp

ROOT = Path(__file__).resolve().parents[2]
SHOWN_WARNINGS = 5


def load(report):
    from .build import Project
    return Project(ROOT, report)


def check_text(report):
    from . import text
    text.check_literals(ROOT, text.load(ROOT, report), report)


def check_code(report, project=None):
    """What the code and the tables must agree on, beyond the names that the headers give."""
    from .started import check_started
    check_started(ROOT, (project or load(report)).content(), report)


def build(options, report):
    tools, content = ROOT / "tools/content", ROOT / "content"
    project = None

    def stale(step, inputs, outputs):
        stamp = Stamp(step, [tools, *inputs], outputs, (report.lenient, options.finished))
        return stamp if stamp.stale else None

    modules = [content / "art", content / "sound"]
    if options.headers and (stamp := stale("headers", modules, [options.headers.resolve()])):
        project = load(report)
        project.write_headers(options.headers)
        stamp.renew()
    if options.assets and (stamp := stale("assets", [content], [options.assets.resolve() / "Data"])):
        (project or load(report)).write_assets(options.assets)
        if options.finished:
            for where, text in report.placeholders:
                report.error(where, text)
        elif report.placeholders:
            print(f"{len(report.placeholders)} placeholders; `python3 -m tools.content placeholders` lists them")
        report.stop_on_errors()
        stamp.renew()
    if options.literals and (stamp := stale("literals", [content / "text", content / "tables", ROOT / "src"], [])):
        check_text(report)
        check_code(report)
        report.stop_on_errors()
        stamp.renew()


def check(options, report):
    from . import text
    project = load(report)
    try:
        project.content().entries()
        check_code(report, project)
    finally:
        text.check_literals(ROOT, text.load(ROOT, report), report)


def placeholders(options, report):
    load(report).content()
    for where, text in report.placeholders:
        print(describe(where, text, "placeholder"))


def header_names(options, report):
    from .art.catalogue import ARCHIVES
    from .tables.compiler import INSTALL, LISTED
    modules = [path.stem for path in (ROOT / "tools/content/schemas").glob("[a-z]*.py")]
    print(*sorted({*(f"res_{name}" for name in ARCHIVES), *LISTED, INSTALL, *modules}), sep=";", end="")


def show_table(options, report):
    content = load(report).content()
    if options.name not in content.tables:
        raise BuildFailed(f"the tables are {', '.join(content.tables)}")
    print(content.tables[options.name].text(content[options.name]))


def show_sources(options, report):
    from .schemas.reach import CHECKED, reach
    content = load(report).content()
    for table in options.tables or CHECKED:
        if table not in CHECKED:
            raise BuildFailed(f"the tables are {', '.join(CHECKED)}")
        print(*reach(content).describe(table), sep="\n")


def preview(options, report):
    from .art.preview import write
    load(report)
    paths = write(options.names, options.out, report, options.scale, options.background, options.silhouette,
                  options.animate, options.wearing)
    if not paths:
        raise BuildFailed("nothing has such a name")
    print(*paths, sep="\n")


def sounds(options, report):
    from .sound import compiler, mixer, score
    load(report)
    chosen = [sound for sound in compiler.sounds() if sound.constant in score.compositions
              and (not options.names or any(name.lower() in sound.constant.lower() for name in options.names))]
    options.out.mkdir(parents=True, exist_ok=True)
    print(f"{'sound':20} {'kind':7} {'bars':>5} {'seconds':>8} {'loudness':>9} {'peak':>6} {'join':>5}")
    for sound, ogg in zip(chosen, compiler.coded(chosen)):
        (options.out / f"{sound.name}.ogg").write_bytes(ogg)
        levels, bars = mixer.measure(ogg, sound.kind), float(score.compositions[sound.constant][2])
        print(f"{sound.name:20} {sound.kind:7} {bars:5.1f} {levels.seconds:8.2f} {levels.loudness:9.1f}",
              f"{levels.peak:6.1f}", f"{levels.join:5.2f}" if sound.kind == score.LOOP else "")


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m tools.content", description="See docs/content.md.")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(name, run, summary):
        subparser = commands.add_parser(name, help=summary, description=summary)
        subparser.set_defaults(run=run)
        return subparser.add_argument

    option = command("build", build, "write the headers, the assets, or both")
    option("--headers", type=Path, metavar="DIR")
    option("--assets", type=Path, metavar="DIR")
    option("--literals", action="store_true", help="fail on a Japanese literal in src/ that has no English")
    option("--finished", action="store_true", help="fail on a placeholder")
    command("check", check, "report every fault and warning that needs no painting")
    command("placeholders", placeholders, "list the labelled boxes, silent sounds and empty tables")
    command("header-names", header_names, "for CMake: every header that a build may write")
    command("table", show_table, "print a table as the game reads it")("name")
    option = command("sources", show_sources, "print how a new game comes to each area, creature, item and the rest")
    option("tables", nargs="*", metavar="TABLE")
    option = command("preview", preview, "write contact sheets")
    option("names", nargs="+", metavar="NAME", help="com, com/new, 'chip/oak*', '*'")
    option("--out", type=Path, default=ROOT / "build/preview", metavar="DIR")
    option("--scale", type=int, default=3)
    option("--background", default="grass2", metavar="COLOUR")
    option("--silhouette", action="store_true", help="only the outline of each first frame or cell")
    option("--animate", action="store_true", help="also write a GIF of each animation")
    option("--wearing", metavar="IMAGE", help="the image to show in region() sprites, such as enemy/kit")
    option = command("sounds", sounds, "write the composed sounds and measure their levels")
    option("names", nargs="*", metavar="NAME")
    option("--out", type=Path, default=ROOT / "build/preview", metavar="DIR")
    return parser.parse_args()


def main():
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # The arrays are tiny, and the work is parallel already.
    options, report = parse_arguments(), Report(lenient=os.environ.get("ORVANTA_LENIENT") == "1")
    failure = None
    try:
        options.run(options, report)
        report.stop_on_errors()
    except BuildFailed as error:
        failure = "\n".join(dict.fromkeys(report.errors)) or str(error)
    warnings = list(dict.fromkeys(report.warnings))
    if options.run is not check and len(warnings) > SHOWN_WARNINGS:
        warnings = [f"{len(warnings)} warnings; `python3 -m tools.content check` lists them"]
    for line in warnings:
        print(line, file=sys.stderr)
    return failure


if __name__ == "__main__":
    sys.exit(main())
