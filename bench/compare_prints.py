#!/usr/bin/python3
"""Measures how closely the viewer's sheets of each drawing match its author's print, a page to a sheet.

Both are made 1400 pixels wide, and ink is whatever is darker than grey 215. "found" is the share of the print's ink
within 3 pixels of ours, "true" the share of ours within 3 pixels of the print's. The status is 1 when a median is
below 0.95 or a sheet below 0.80.

Needs pdftoppm (poppler-utils), NumPy, SciPy and Pillow.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy
from PIL import Image
from scipy import ndimage

WIDTH = 1400
INK_BELOW = 215
REACH = 3
LEAST_MEDIAN = 0.95
LEAST_SHEET = 0.80


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return next(int(line.split()[1]) for line in info.splitlines() if line.startswith("Pages:"))


def sheet_count(viewer, drawing):
    report = subprocess.run([viewer, drawing, "--json"], capture_output=True, text=True).stdout
    return len(json.loads(report).get("sheets", [])) if report else 0


def page(pdf, number, folder):
    stem = folder / "page"
    subprocess.run(["pdftoppm", "-png", "-singlefile", "-f", str(number), "-scale-to-x", str(WIDTH), "-scale-to-y",
                    "-1", pdf, stem], check=True, stderr=subprocess.DEVNULL)
    return Image.open(stem.with_suffix(".png")).convert("RGB")


def our_sheet(viewer, drawing, sheet, form, folder):
    output = folder / f"sheet.{form}"
    subprocess.run([viewer, drawing, "--sheet", str(sheet), "-o", output], check=True, stdout=subprocess.DEVNULL)
    return page(output, 1, folder) if form == "pdf" else Image.open(output).convert("RGB")


def ink(picture):
    return numpy.asarray(picture.convert("L")) < INK_BELOW


def strays(own, other):
    """The ink of `own` that is out of reach of the ink of `other`."""
    return own & (ndimage.distance_transform_edt(~other) > REACH)


def save_comparison(path, printed, ours, missed, extra):
    """The print, our sheet, and below them what only the print has in red and what only we have in blue."""
    marks = numpy.full((*missed.shape, 3), 255, numpy.uint8)
    marks[ink(printed) | ink(ours)] = (200, 200, 200)
    marks[missed] = (255, 0, 0)
    marks[extra] = (0, 0, 255)
    picture = Image.new("RGB", (2 * WIDTH, 2 * printed.height), "white")
    picture.paste(printed, (0, 0))
    picture.paste(ours, (WIDTH, 0))
    picture.paste(Image.fromarray(marks), (WIDTH // 2, printed.height))
    picture.save(path)


def compare(arguments, pdf, sheet, name, folder):
    printed = page(pdf, sheet, folder)
    ours = our_sheet(arguments.viewer, pdf.with_suffix(".slddrw"), sheet, arguments.format, folder)
    ours = ours.resize(printed.size, Image.LANCZOS)
    missed, extra = strays(ink(printed), ink(ours)), strays(ink(ours), ink(printed))
    if arguments.pictures:
        arguments.pictures.mkdir(parents=True, exist_ok=True)
        save_comparison(arguments.pictures / f"{name}.png", printed, ours, missed, extra)
    return 1 - missed.sum() / max(ink(printed).sum(), 1), 1 - extra.sum() / max(ink(ours).sum(), 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("viewer", type=Path, help="the program drevanox-viewer")
    parser.add_argument("corpus", type=Path, help="a folder with NAME.slddrw and NAME.pdf")
    parser.add_argument("--format", choices=["png", "pdf"], default="png", help="the viewer's output to measure")
    parser.add_argument("--pictures", type=Path, help="a folder for pictures of each pair and its differences")
    arguments = parser.parse_args()

    prints = sorted(pdf for pdf in arguments.corpus.glob("*.pdf") if pdf.with_suffix(".slddrw").exists())
    if not prints:
        parser.error(f"no drawing in {arguments.corpus} has a print")
    print("found   true")
    figures = []
    with tempfile.TemporaryDirectory() as folder:
        for pdf in prints:
            pages = min(page_count(pdf), sheet_count(arguments.viewer, pdf.with_suffix(".slddrw")))
            for sheet in range(1, pages + 1):
                name = pdf.stem if pages == 1 else f"{pdf.stem}-{sheet}"
                figures.append(compare(arguments, pdf, sheet, name, Path(folder)))
                print("{:.3f}  {:.3f}  {}".format(*figures[-1], name))
    medians = [statistics.median(column) for column in zip(*figures)]
    print("{:.3f}  {:.3f}  median".format(*medians))
    return 0 if min(medians) >= LEAST_MEDIAN and min(map(min, figures)) >= LEAST_SHEET else 1


if __name__ == "__main__":
    sys.exit(main())
