#!/usr/bin/env bash
# Prints the folder of the real Delphi units that the benchmark and the tests read.
set -euo pipefail
dpkg-query -L fpc-source-3.2.2 | grep '/packages/winunits-jedi$'
