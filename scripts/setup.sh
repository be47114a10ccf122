#!/usr/bin/env bash
# Installs what Vantel needs to build, run and test on Debian 12, skipping what is already there.
# Runs as root, or through sudo when it is available.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-svg-dev qt6-websockets-dev qt6-multimedia-dev
  qt6-qpa-plugins qtkeychain-qt6-dev libgl-dev
  libssl-dev libicu-dev
  libevdev-dev libudev-dev libxkbcommon-dev libxkbcommon-x11-dev
  libpulse-dev libx11-dev libx11-xcb-dev libxrandr-dev libxrender-dev libxss-dev libxi-dev libxtst-dev libxext-dev libxfixes-dev
  libwayland-dev wayland-protocols  # the compositor's idle notifications on a Wayland session
  xvfb xauth xdotool openbox dbus dbus-x11 dbus-user-session pulseaudio pulseaudio-utils gnome-keyring
  polkitd  # owner confirmation before a profile file is saved
  weston xwayland  # a Wayland session for the end-to-end tests, XWayland's X11 apps in it
  at-spi2-core  # the accessibility bus the end-to-end tests read the running app through
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm lld
  fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk  # the scripts of Arabic, Hindi, Bengali, Japanese, Korean and Chinese
  fonts-noto-color-emoji  # the emoji in notes and names ("hi! 👋"), drawn as a box without it
  qt6-image-formats-plugins
  desktop-file-utils appstream lintian man-db  # the install tests: the entry, the metainfo, the package, the manual
  file dpkg-dev  # cpack's Debian package: the file utility and dpkg-shlibdeps find what the program links
  ca-certificates  # the system's trust for a Vantel server; the quit test binds its own over /etc/ssl/certs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "setup: run as root or install sudo" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The action the app asks polkit about before it saves a profile file: the user's own password,
# every time (auth_self, never kept). `cmake --install` installs it with the program; the
# development build runs from build/, so it is put in place here.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
policy="$here/../resources/polkit/com.tesk.Vantel.policy"
target=/usr/share/polkit-1/actions/com.tesk.Vantel.policy
if ! cmp -s "$policy" "$target" 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo install -D -m 0644 "$policy" "$target"
fi
