#!/bin/sh
# How often the external tangents of two circles are lost: by the construction in whole pixels
# alone, and now that the rounded touching points stand in where it fails; and how near their
# lines come to the rims. Seeded pairs on the surface (radii 4 to 280) and near touching from
# inside (radii up to 2,828,427); see bench/TangentSweep.cpp. Builds the release preset.
#   scripts/measure-tangent-failures.sh [PAIRS] [SEED]    (3,600,000 pairs, seed 27)
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target tangent_sweep >/dev/null
build/release/bench/tangent_sweep "${1:-3600000}" "${2:-27}"
