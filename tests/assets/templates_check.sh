#!/bin/sh
# The interface templates are made by tools/templates/gen_*.py: each generator run again over a
# copy of the tree must give the very files committed, so a change to a generator that was not
# run (or a template edited by hand where a generator owns it) is caught.
set -eu
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tools"
cp -R "$src/tools/templates" "$work/tools/templates"
cp -R "$src/assets" "$work/assets"
for g in "$work"/tools/templates/gen_*.py; do
  python3 "$g" > /dev/null
done
if ! diff -r "$src/assets/templates" "$work/assets/templates" > "$work/diff.txt"; then
  echo "templates differ from what their generators make (run tools/templates/gen_*.py):"
  head -40 "$work/diff.txt"
  exit 1
fi
