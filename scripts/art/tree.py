"""The files the art generators own, and how a freshly made set differs from
the committed one: the generators write into an empty folder, and that folder
is compared with (or copied over) the repository's."""
import filecmp
import os
import shutil

DIFFERS = "differs from what the generators write"
MISSING = "missing (the generators write it)"
STALE = "not written by any generator"


def files(root, folders):
    """Every file under the given folders of `root`, as paths relative to `root`."""
    out = set()
    for folder in folders:
        for top, _, names in os.walk(os.path.join(root, folder)):
            out.update(os.path.relpath(os.path.join(top, n), root) for n in names)
    return out


def differences(made, repo, folders):
    """(path, what) for each file of the folders that is not as the generators
    made it in `made`, sorted by path."""
    new, old = files(made, folders), files(repo, folders)
    out = [(p, MISSING) for p in new - old]
    out += [(p, STALE) for p in old - new]
    out += [(p, DIFFERS) for p in new & old
            if not filecmp.cmp(os.path.join(made, p), os.path.join(repo, p), shallow=False)]
    return sorted(out)


def apply(made, repo, changes):
    """Brings the repository in line: copies what was made, removes what no generator makes."""
    for path, what in changes:
        target = os.path.join(repo, path)
        if what == STALE:
            os.remove(target)
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(made, path), target + ".tmp")
        os.replace(target + ".tmp", target)
