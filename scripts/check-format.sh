#!/bin/sh
# Fails when a C++ file of the tree differs from what clang-format makes of it with the committed
# .clang-format.
set -eu
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "every C++ file is formatted"
