# Shared by the project's scripts: finds or prepares the build environment and runs commands in it.
#
# On a host that already has Qt >= 6.8 (with private headers), SDL3 >= 3.2, CMake, Ninja and a
# C++20 compiler, commands run directly. Elsewhere (Debian 12) they run inside a Debian 13 build
# root kept in a cache folder outside the repository, in a private mount namespace with /proc, /dev,
# /tmp and the repository's parent folder bound at their own paths.

VEXLO_CACHE=${VEXLO_CACHE:-/var/cache/vexlo}
VEXLO_BUILDROOT=${VEXLO_BUILDROOT:-$VEXLO_CACHE/buildroot}
VEXLO_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
VEXLO_REPO=$(dirname "$VEXLO_SCRIPTS")
VEXLO_PACKAGES=$VEXLO_SCRIPTS/packages.txt

vexlo_log() { printf 'vexlo: %s\n' "$*" >&2; }

vexlo_host_is_ready() {
    [ "${VEXLO_FORCE_BUILDROOT:-0}" = 1 ] && return 1
    command -v cmake >/dev/null && command -v ninja >/dev/null && command -v g++ >/dev/null \
        && command -v pkg-config >/dev/null && command -v Xvfb >/dev/null || return 1
    pkg-config --atleast-version=6.8 Qt6Gui 2>/dev/null || return 1
    pkg-config --atleast-version=3.2 sdl3 2>/dev/null || return 1
    local includes version
    includes=$(pkg-config --variable=includedir Qt6Gui)
    version=$(pkg-config --modversion Qt6Gui)
    [ -f "$includes/QtGui/$version/QtGui/private/qguiapplication_p.h" ]
}

# The Debian mirror the host itself uses, from its apt sources (deb822 or one-line form).
vexlo_host_mirror() {
    local uri
    uri=$(awk '
        /^[[:space:]]*$/ { if (uris != "" && suites !~ /security/ && enabled) { print uris; exit } uris=""; suites=""; enabled=1; next }
        /^URIs:/ { uris=$2 }
        /^Suites:/ { suites=$0 }
        /^Enabled:[[:space:]]*no/ { enabled=0 }
        BEGIN { enabled=1 }
        END { if (uris != "" && suites !~ /security/ && enabled) print uris }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 -v '^$')
    if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
        uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { if ($(i+1) !~ /security/) { print $i; exit } break } }' /etc/apt/sources.list)
    fi
    [ -n "$uri" ] || { vexlo_log "no Debian mirror found in the host's apt sources"; return 1; }
    printf '%s\n' "$uri"
}

vexlo_package_list() { grep -v '^[[:space:]]*#' "$VEXLO_PACKAGES" | grep -v '^[[:space:]]*$'; }

# Variables that reach commands run inside the build root; everything else of the host is dropped.
VEXLO_PASSED_VARIABLES="CI DISPLAY XAUTHORITY TERM QT_QPA_PLATFORM QT_QPA_FONTDIR QT_LOGGING_RULES QT_FILE_SELECTORS
    QT_QUICK_BACKEND ZEREZUZA_DEBUG CTEST_PARALLEL_LEVEL CTEST_OUTPUT_ON_FAILURE CMAKE_BUILD_PARALLEL_LEVEL
    CCACHE_DISABLE"
# The set-up's own variables name places on the host and mean nothing inside the build root.
VEXLO_HOST_VARIABLES="VEXLO_CACHE VEXLO_BUILDROOT VEXLO_FORCE_BUILDROOT"

# The names of the variables passed into the build root: the fixed list and every exported VEXLO_*
# variable of the project's own (test options such as VEXLO_UNDO_SEEDS).
vexlo_passed_variable_names() {
    local name
    printf '%s\n' $VEXLO_PASSED_VARIABLES
    for name in $(compgen -e); do
        case $name in
        VEXLO_*) [[ " $VEXLO_HOST_VARIABLES " == *" $name "* ]] || printf '%s\n' "$name" ;;
        esac
    done
}

# Runs a command inside the build root, in the given working directory.
vexlo_in_root() {
    local workdir=$1; shift
    local parent name
    local passed=()
    parent=$(dirname "$VEXLO_REPO")
    for name in $(vexlo_passed_variable_names); do
        [ -n "${!name+set}" ] && passed+=("$name=${!name}")
    done
    unshare --mount --propagation private -- /bin/bash -euc '
        root=$1 parent=$2 workdir=$3 repo=$4; shift 4
        passed=()
        while [ "$1" != -- ]; do passed+=("$1"); shift; done
        shift
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mkdir -p "$root/tmp" "$root$parent"
        mount --bind /tmp "$root/tmp"
        mount --bind "$parent" "$root$parent"
        cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" /usr/bin/env -i \
            PATH=/usr/lib/ccache:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
            HOME=/root LANG=C.UTF-8 CCACHE_DIR=/var/cache/ccache CCACHE_BASEDIR="$repo" CCACHE_NOHASHDIR=1 \
            DEBIAN_FRONTEND=noninteractive "${passed[@]}" \
            /bin/bash -c "cd \"\$0\" && exec \"\$@\"" "$workdir" "$@"
    ' vexlo-root "$VEXLO_BUILDROOT" "$parent" "$workdir" "$VEXLO_REPO" "${passed[@]}" -- "$@"
}

vexlo_create_buildroot() {
    if ! command -v debootstrap >/dev/null; then
        vexlo_log "installing debootstrap on the host"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
    fi
    local mirror staging
    mirror=$(vexlo_host_mirror) || return 1
    staging=$VEXLO_BUILDROOT.partial
    rm -rf "$staging"
    vexlo_log "creating the Debian 13 build root in $VEXLO_BUILDROOT (a few minutes, once)"
    debootstrap --variant=minbase trixie "$staging" "$mirror" >"$VEXLO_CACHE/debootstrap.log" 2>&1 \
        || { vexlo_log "debootstrap failed, see $VEXLO_CACHE/debootstrap.log"; return 1; }
    printf 'deb %s trixie main\ndeb %s trixie-updates main\n' "$mirror" "$mirror" >"$staging/etc/apt/sources.list"
    mv "$staging" "$VEXLO_BUILDROOT"
}

vexlo_install_packages() {
    vexlo_packages_are_current && return 0
    vexlo_log "installing the build root's packages"
    # shellcheck disable=SC2046
    vexlo_in_root / /bin/bash -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
        apt $(vexlo_package_list) || { vexlo_log "package installation failed"; return 1; }
    vexlo_package_list | sha256sum | cut -d' ' -f1 >"$VEXLO_BUILDROOT/.vexlo-packages"
}

vexlo_packages_are_current() {
    [ -f "$VEXLO_BUILDROOT/.vexlo-packages" ] \
        && [ "$(cat "$VEXLO_BUILDROOT/.vexlo-packages")" = "$(vexlo_package_list | sha256sum | cut -d' ' -f1)" ]
}

# True when a set-up would have nothing to do.
vexlo_setup_is_current() {
    vexlo_host_is_ready || { [ -x "$VEXLO_BUILDROOT/usr/bin/apt-get" ] && vexlo_packages_are_current; }
}

# Makes sure the environment exists; prints what it did only when it had work to do.
vexlo_setup() {
    if vexlo_host_is_ready; then
        VEXLO_MODE=direct
        return 0
    fi
    VEXLO_MODE=buildroot
    [ "$(id -u)" = 0 ] || { vexlo_log "building in the Debian 13 build root needs root (chroot, mounts)"; return 1; }
    mkdir -p "$VEXLO_CACHE"
    exec 9>"$VEXLO_CACHE/lock"
    flock 9
    [ -x "$VEXLO_BUILDROOT/usr/bin/apt-get" ] || vexlo_create_buildroot || return 1
    vexlo_install_packages || return 1
    flock -u 9
}

# Runs a command in the prepared environment, in the current working directory.
vexlo_run() {
    if [ "$VEXLO_MODE" = direct ]; then
        CCACHE_DIR=${CCACHE_DIR:-$VEXLO_CACHE/ccache} CCACHE_BASEDIR=$VEXLO_REPO CCACHE_NOHASHDIR=1 "$@"
    else
        vexlo_in_root "$PWD" "$@"
    fi
}
