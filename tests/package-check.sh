#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, checked as a maintainer and a school's administrator would: built by
# scripts/package.sh from a build folder, its fields and files (with their modes) read with
# dpkg-deb, lintian without an error or a warning, installed into a throw-away root (its own dpkg
# database; the machine's own packages stay as they are) and started from there by two players'
# accounts made for the test, one playing a whole game while the other looks at the board,
# installed over itself and removed again. Everything it made (the root, the accounts and their homes) is deleted at its
# end, by the trap, whatever the outcome.
#   tests/package-check.sh BUILD_DIR
# Root makes the accounts; run as another user it reports that and is skipped (status 77).
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
started=$SECONDS
fail() { echo "package-check: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
    echo "package-check: skipped: only root can make the two players' accounts"
    exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
players=() first=""
cleanup() {
    local player pid
    [ -z "$first" ] || { kill "$first" 2>/dev/null || true; wait "$first" 2>/dev/null || true; }
    for player in "${players[@]}"; do
        # Every process of an account made here is one this test started.
        for pid in /proc/[0-9]*; do
            [ "$(stat -c %U "$pid" 2>/dev/null)" = "$player" ] && kill -KILL "${pid#/proc/}" 2>/dev/null || true
        done
        userdel --force --remove "$player" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Built from the build folder as the README's command builds it.
deb=$("$source/scripts/package.sh" "$build" | sed -n 's/^Wrote //p')
[ -f "$deb" ] || fail "scripts/package.sh wrote no package"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(basename "$deb")" = "quillery_${version}_$(dpkg --print-architecture).deb" ] || fail "the package is called $(basename "$deb")"
echo "package: $deb, $(stat -c %s "$deb") bytes"

# The fields: the project's version, and what running needs, nothing of building.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillery ] && [ "$(field Version)" = "$version" ] && [ "$(field Section)" = games ] \
    || fail "the fields are wrong: $(field Package) $(field Version) $(field Section)"
# The changelog's latest entry is of this version: a new version needs its entry.
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quillery/changelog.gz | gzip -dc | head -n 1)
[[ $changelog == "quillery ($version) "* ]] || fail "the changelog's latest entry is not of $version: $changelog"
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for needed in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-noto-cjk; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed"
done
! grep -E -- '-dev$|^(gcc|g\+\+|cpp|clang|cmake|ninja-build|make)(-[0-9]+)?$' <<<"$names" || fail "Depends holds a package for building"

# The files and their modes: the program executable, every other file readable and written by
# root alone, all of them root's, nothing outside /usr.
dpkg-deb --contents "$deb" | awk '{ mode = $1; owner = $2; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print mode "\t" owner "\t" $0 }' >"$work/contents"
mode_of() { awk -F'\t' -v p="./usr/$1" '$3 == p { print $1 }' "$work/contents"; }
[ "$(mode_of games/quillery)" = -rwxr-xr-x ] || fail "usr/games/quillery: mode '$(mode_of games/quillery)'"
expected=(share/games/quillery/highscores.mdb share/games/quillery/marble1.bmp share/games/quillery/marble10.bmp
    share/games/quillery/splash.bmp share/games/quillery/sculpture.bmp share/games/quillery/quillery.png
    share/applications/org.quillery.Quillery.desktop share/metainfo/org.quillery.Quillery.metainfo.xml
    share/icons/hicolor/48x48/apps/org.quillery.Quillery.png share/man/man6/quillery.6.gz
    share/doc/quillery/copyright share/doc/quillery/changelog.gz)
# Every book text of the repository, the folders of other languages with them.
while IFS= read -r text; do
    expected+=("share/games/quillery/Text/${text#"$source/assets/Text/"}")
done < <(find "$source/assets/Text" -type f | sort)
for file in "${expected[@]}"; do
    [ "$(mode_of "$file")" = -rw-r--r-- ] || fail "usr/$file: mode '$(mode_of "$file")'"
done
awk -F'\t' '$2 != "root/root" || $3 !~ /^\.\/usr\// && $3 != "./" { print }' "$work/contents" | grep . \
    && fail "a file is not root's or lies outside /usr"
awk -F'\t' '$1 ~ /^d/ && $1 != "drwxr-xr-x" || $1 ~ /^-/ && $1 != "-rw-r--r--" && $3 != "./usr/games/quillery" { print }' "$work/contents" \
    | grep . && fail "a file or folder has another mode"
echo "contents: $(grep -c '^-' "$work/contents") files, modes as expected"

# lintian: no error and no warning (the root's own note that it runs as root is no tag).
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$status" = 0 ] || fail "lintian reports an error or a warning"
echo "lintian: no error, no warning"

# A throw-away root with a dpkg database of its own: the dependencies are the machine's.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --log=/dev/null --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install it"; }
program=$root/usr/games/quillery

# Two ordinary accounts, as on a school computer; their homes lie in the work folder.
for name in a b; do
    player="quillery-$name-$$"
    useradd --create-home --home-dir "$work/home-$name" --shell /bin/sh --user-group "$player"
    players+=("$player")
done
# What each player runs, copied where the accounts can read it.
mkdir "$work/scripts"
cp "$source/scripts/with-xvfb.sh" "$source/scripts/xvfb.sh" "$source/scripts/board.sh" "$source/tests/package-play.sh" "$work/scripts/"
chmod -R a+rX "$work/scripts"
as_player() {
    local player=$1
    shift
    runuser -u "$player" -- env -i PATH=/usr/bin:/bin HOME="$(getent passwd "$player" | cut -d: -f6)" \
        XDG_RUNTIME_DIR="$work/runtime-$player" QUILLERY_XVFB_SCREEN=1280x800x24 \
        "$work/scripts/with-xvfb.sh" matchbox "$@"
}
for player in "${players[@]}"; do
    install -d -m 700 -o "$player" -g "$player" "$work/runtime-$player"
done
# Both at the same time: the first plays a whole game, the second only starts and closes it.
as_player "${players[0]}" "$work/scripts/package-play.sh" "$program" play Anna &
first=$!
as_player "${players[1]}" "$work/scripts/package-play.sh" "$program" look
wait "$first" || { first=""; fail "the first player's game failed"; }
first=""

scores_of() { echo "$work/home-$1/.local/share/Quillery/highscores.mdb"; }
a=$(scores_of a) b=$(scores_of b)
# The first player's names and games are theirs alone.
[ "$(stat -c '%U %a' "$a")" = "${players[0]} 600" ] || fail "$a: $(stat -c '%U %a' "$a")"
[ "$(stat -c '%U %a' "$(dirname "$a")")" = "${players[0]} 700" ] || fail "$(dirname "$a"): $(stat -c '%U %a' "$(dirname "$a")")"
[ "$(sqlite3 "$a" "SELECT Name FROM highscores")" = Anna ] || fail "the first player's score is not in $a"
[ "$(sqlite3 "$a" "SELECT count(*) FROM games")" = 1 ] || fail "the first player's game is not in the history of $a"
# The second player's own copy of the empty file, with no score and no game.
[ "$(stat -c %U "$b")" = "${players[1]}" ] || fail "$b is not the second player's"
[ "$(sqlite3 "$b" "SELECT count(*) FROM highscores")" = 0 ] || fail "a score reached $b"
[ -z "$(sqlite3 "$b" "SELECT name FROM sqlite_schema WHERE name = 'games'")" ] || fail "a game reached $b"
# The installed files are as the package brought them: no player wrote there.
dpkg --root="$root" --verify quillery || fail "an installed file changed"
echo "players: a finished game in $a, none in $b"

# Installing over the installed package, as an upgrade does, and removing it leave each player's
# data; nothing of the package stays in the root.
dpkg --root="$root" --force-depends --log=/dev/null --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install it again"; }
[ "$(sqlite3 "$a" "SELECT Name FROM highscores")" = Anna ] || fail "installing again touched $a"
dpkg --root="$root" --log=/dev/null --remove quillery >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not remove it"; }
[ -z "$(find "$root/usr" -type f 2>/dev/null)" ] || fail "files stayed after the removal: $(find "$root/usr" -type f | head -3)"
[ "$(sqlite3 "$a" "SELECT Name FROM highscores")" = Anna ] || fail "the removal touched $a"
echo "== package checked in $((SECONDS - started)) s"
