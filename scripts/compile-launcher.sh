#!/bin/sh
# The compiler launcher of run.sh and test.sh: ccache when it is installed. (Warnings are errors
# through the CMake option STEPWICK_WERROR, which CI=true turns on: see scripts/common.sh.)
if command -v ccache >/dev/null 2>&1; then
  exec ccache "$@"
fi
exec "$@"
