#!/usr/bin/python3
"""The README's pictures are what the game shows now.

Mesa's rasteriser rounds a little differently from one processor to another (by up to 3 levels, seen with its
SSE2, SSE4.1 and AVX paths), so a pixel may stray that far; a changed look moves far more than that.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageChops

SOURCE = Path(__file__).resolve().parent.parent.parent
KEPT = SOURCE / "docs" / "screenshots"
MOST_STRAY = 8


def main(build):
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([SOURCE / "tools" / "make-screenshots", Path(build).resolve(), fresh], check=True)
        stale = []
        for picture in sorted(Path(fresh).iterdir()):
            with Image.open(picture) as new, Image.open(KEPT / picture.name) as kept:
                if new.size != kept.size:
                    stale.append(f"{picture.name}: {kept.size} kept, {new.size} shown")
                    continue
                bands = ImageChops.difference(new.convert("RGB"), kept.convert("RGB")).getextrema()
                if (most := max(high for _, high in bands)) > MOST_STRAY:
                    stale.append(f"{picture.name}: a pixel differs by {most} levels")
    if stale:
        print("Stale pictures in docs/screenshots/; tools/make-screenshots makes them again:", *stale, sep="\n    ")
        sys.exit(1)


if __name__ == "__main__":
    main(sys.argv[1])
