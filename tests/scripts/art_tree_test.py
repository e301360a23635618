"""How scripts/gen_art tells a freshly made art folder from the committed one,
and brings the committed one in line."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))

from art import tree  # noqa: E402

OWNED = ["content/art/spa", "scripts/promo"]


def write(root, files):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as fh:
            fh.write(text)


def read_all(root):
    return {p: open(os.path.join(root, p)).read() for p in tree.files(root, [""])}


class ArtTree(unittest.TestCase):
    def setUp(self):
        self.made = tempfile.TemporaryDirectory()
        self.repo = tempfile.TemporaryDirectory()
        write(self.made.name, {"content/art/spa/same.svg": "<svg/>", "content/art/spa/new.svg": "<svg a/>",
                               "content/art/spa/deep/changed.svg": "<svg b/>", "scripts/promo/link.txt": "x"})
        write(self.repo.name, {"content/art/spa/same.svg": "<svg/>", "content/art/spa/old.svg": "<svg/>",
                               "content/art/spa/deep/changed.svg": "<svg c/>", "scripts/promo/link.txt": "x",
                               # not in a folder the generators own: never theirs to judge
                               "content/art/ads/banner.svg": "<svg/>", "content/scenes/a.json": "{}"})

    def tearDown(self):
        self.made.cleanup()
        self.repo.cleanup()

    def test_names_every_file_that_is_not_as_made_and_nothing_else(self):
        self.assertEqual(tree.differences(self.made.name, self.repo.name, OWNED), [
            ("content/art/spa/deep/changed.svg", tree.DIFFERS),
            ("content/art/spa/new.svg", tree.MISSING),
            ("content/art/spa/old.svg", tree.STALE),
        ])

    def test_applying_the_differences_leaves_the_owned_folders_as_made_and_the_rest_alone(self):
        tree.apply(self.made.name, self.repo.name, tree.differences(self.made.name, self.repo.name, OWNED))
        self.assertEqual(tree.differences(self.made.name, self.repo.name, OWNED), [])
        repo = read_all(self.repo.name)
        self.assertEqual(repo["content/art/spa/deep/changed.svg"], "<svg b/>")
        self.assertEqual(repo["content/art/ads/banner.svg"], "<svg/>")
        self.assertIn("content/scenes/a.json", repo)
        self.assertFalse(any(p.endswith(".tmp") for p in repo))

    def test_a_folder_the_generators_own_but_nobody_committed_yet_counts_as_missing(self):
        made = tempfile.TemporaryDirectory()
        write(made.name, {"content/art/spa/only.svg": "<svg/>"})
        empty = tempfile.TemporaryDirectory()
        self.assertEqual(tree.differences(made.name, empty.name, OWNED), [("content/art/spa/only.svg", tree.MISSING)])
        made.cleanup()
        empty.cleanup()


if __name__ == "__main__":
    unittest.main()
