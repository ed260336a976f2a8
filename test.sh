#!/usr/bin/env bash
# Installs what is missing, builds, runs every test headless, then the end-to-end tests of the
# real program (label e2e, each under Xvfb of its own), checks that every C++ file is formatted,
# then makes the Debian package and checks it (scripts/check-package.sh). Fails if any of them
# fails. Arguments go to both ctest runs (e.g. -R Options).
source "$(dirname "$0")/scripts/common.sh"
install_missing_packages
build_all
export QT_QPA_PLATFORM=offscreen
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" -LE e2e "$@") || status=$?
(cd "$BUILD_DIR" && ctest --output-on-failure -L e2e "$@") || status=$?
"$STEPWICK_ROOT/scripts/format.sh" --check || status=1
"$STEPWICK_ROOT/scripts/check-package.sh" "$BUILD_DIR" || status=1
exit $status
