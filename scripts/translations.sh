#!/usr/bin/env bash
# Brings translations/nubito_*.ts up to date with the texts in src/.
#   scripts/translations.sh             every language
#   scripts/translations.sh de fr       only these
#   scripts/translations.sh --add nl    start a new language (then translate it in Qt Linguist)
#   scripts/translations.sh --missing   name the texts each language still lacks (changes nothing)
# New texts arrive unfinished. A text that moved to another class keeps its translation: it is
# carried over from wherever the same English text (and comment) was already translated, and
# texts gone from the sources are dropped. Needs lupdate (qt6-l10n-tools) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt 6's own lupdate first: a lupdate on the PATH may be Qt 5's.
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate-qt6 || command -v lupdate || true)
[ -x "$lupdate" ] || { echo "lupdate is missing: install qt6-l10n-tools" >&2; exit 1; }
scan=("$lupdate" -silent -locations none -extensions cpp,h src)

if [ "${1:-}" = --missing ]; then
  shift
  files=()
  for language in "$@"; do files+=("translations/nubito_$language.ts"); done
  (($#)) || files=(translations/nubito_*.ts)
  exec python3 scripts/carry-translations.py --missing "${files[@]}"
fi

if [ "${1:-}" = --add ]; then
  language=${2:?"--add needs a language code such as nl or pt_BR"}
  file=translations/nubito_$language.ts
  [ -e "$file" ] && { echo "$file already exists" >&2; exit 1; }
  "${scan[@]}" -target-language "$language" -ts "$file"
  echo "Started $file"
  exit 0
fi

files=()
if (($#)); then
  for language in "$@"; do files+=("translations/nubito_$language.ts"); done
else
  files=(translations/nubito_*.ts)
fi
for file in "${files[@]}"; do
  [ -e "$file" ] || { echo "$file does not exist (use --add)" >&2; exit 1; }
  # Keep what vanished for one pass, so that the carry-over can find it, then drop it.
  "${scan[@]}" -ts "$file"
  python3 scripts/carry-translations.py "$file"
  "${scan[@]}" -no-obsolete -ts "$file"
done
python3 scripts/carry-translations.py --report "${files[@]}"
