#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build release
run_tests release
