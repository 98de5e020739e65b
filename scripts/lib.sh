# What the scripts share. Sourcing this moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '\n== %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# How long to wait for the package manager while another program holds it, as a new machine's own update often does
# just after it starts.
readonly package_lock_wait=300

# Runs apt-get as root, waiting while another program holds its lock. apt-get's own DPkg::Lock::Timeout covers only
# dpkg's lock, and not the lock of the package lists that an update takes, so the waiting is done here.
apt_get() {
    local as_root=() errors deadline=$((SECONDS + package_lock_wait)) said=
    ((EUID == 0)) || as_root=(sudo)
    until errors=$("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" 2>&1 >/dev/null); do
        if [[ $errors != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            printf '%s\n' "$errors" >&2
            return 1
        fi
        [[ $said ]] || printf 'Another program is using the package manager: waiting for it, for up to %d minutes.\n' \
            $((package_lock_wait / 60))
        said=1
        sleep 5
    done
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=()
    command -v dpkg-query >/dev/null || fail "this is not a Debian system; the packages needed are: $*"
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; } ||
        fail "cannot install the packages. As root, run: apt-get install ${missing[*]}"
}
