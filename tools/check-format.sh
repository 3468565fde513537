#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format
# says; prints the files that are not. Run tools/check-format.sh --fix to
# format them. New files count before they are added to git (ignored ones,
# such as build folders, do not).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c')
if [[ ${1:-} == --fix ]]; then
    clang-format -i "${files[@]}"
    exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as .clang-format says"
