# Sourced by the other scripts.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of scripts/packages.txt that the machine lacks.
install_packages() {
  local package missing=() sudo=()
  for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  (cd "$root" && cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" ${1:+--target "$@"})
}

# run_tests PRESET
run_tests() {
  (cd "$root" && ctest --preset "$1" --parallel "$(nproc)")
}

# Sets $scratch to a new folder that is removed when the script ends.
make_scratch() {
  scratch=$(mktemp -d -t tavrel-XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
}
