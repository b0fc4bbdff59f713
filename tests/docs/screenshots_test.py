#!/usr/bin/python3
"""The README's pictures are what the game shows now, as far as the processor that draws them lets them be.

    tests/docs/screenshots_test.py BUILD
"""
import importlib.machinery
import importlib.util
import random
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageDraw

SOURCE = Path(__file__).resolve().parent.parent.parent
KEPT = SOURCE / "docs" / "screenshots"


def load_the_maker():
    loader = importlib.machinery.SourceFileLoader("make_screenshots", str(SOURCE / "tools" / "make-screenshots"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


MAKER = load_the_maker()
BUILD = None


def strayed(picture, pixels, levels, seed=1):
    """The picture with so many pixels, chosen at random, moved by so many levels in each colour."""
    chosen = random.Random(seed)
    strayed = picture.copy()
    for _ in range(pixels):
        place = (chosen.randrange(picture.width), chosen.randrange(picture.height))
        strayed.putpixel(place, tuple(min(255, max(0, value + chosen.choice((-levels, levels))))
                                      for value in picture.getpixel(place)))
    return strayed


class TheMargin(unittest.TestCase):
    """Between a processor's rounding and a change that one can see."""

    def setUp(self):
        with Image.open(KEPT / "game.png") as kept:
            self.kept = kept.convert("RGB")

    def test_a_processors_rounding_is_within_it(self):
        for pixels, levels in ((0, 0), (90, 8), (400, 3)):
            with self.subTest(pixels=pixels, levels=levels):
                self.assertIsNone(MAKER.how_it_changed(strayed(self.kept, pixels, levels), self.kept))

    def test_a_change_that_shows_is_beyond_it(self):
        word = self.kept.copy()
        ImageDraw.Draw(word).text((200, 40), "300", fill=(44, 55, 70))
        faint = self.kept.copy()
        patch = (100, 300, 200, 400)
        faint.paste(self.kept.crop(patch).point(lambda value: max(0, value - 6)), patch[:2])
        moved = Image.new("RGB", self.kept.size)
        moved.paste(self.kept, (1, 0))
        for what, changed in (("a word written", word), ("a faint patch", faint), ("all moved by a pixel", moved),
                              ("another size", self.kept.resize((540, 959)))):
            with self.subTest(what):
                self.assertIsNotNone(MAKER.how_it_changed(strayed(changed, 90, 8), self.kept))


class TheKeptPictures(unittest.TestCase):
    def test_are_what_the_game_shows(self):
        with tempfile.TemporaryDirectory() as fresh:
            stale = [f"{picture.name}: {why}" for picture in MAKER.shoot(Path(BUILD).resolve(), Path(fresh))
                     if (why := MAKER.changes(picture, KEPT / picture.name))]
        self.assertFalse(stale, "stale pictures in docs/screenshots/; tools/make-screenshots makes them again")


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    unittest.main()
