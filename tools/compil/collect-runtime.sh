#!/usr/bin/env bash
# Collects what the player needs to run where the editor is not installed:
# the Qt plugins for the X11 and Wayland displays, pictures, input methods and
# sound, and every shared library that the player and those plugins load,
# except the ones any Debian 12 desktop has (the C library, the X11 and
# display-server client libraries, OpenGL, fonts, GLib, sound). The list is
# read from ldd at build time, so a newer Qt brings its own dependencies.
#
#   collect-runtime.sh <output folder> <Qt plugin folder> <program>...
#
# With "-" for the plugin folder it collects the programs' libraries alone.
#
# The output folder gets lib/ and plugins/<group>/; it is built beside and
# swapped in whole, so a failed run leaves the last good one.
set -euo pipefail

out=$1
qt_plugins=$2
shift 2
[ $# -gt 0 ] || { echo "collect-runtime.sh: no program given" >&2; exit 1; }

PLUGINS=(
  platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so
  platforms/libqoffscreen.so
  'xcbglintegrations/*.so'
  'wayland-decoration-client/*.so' 'wayland-graphics-integration-client/*.so'
  'wayland-shell-integration/*.so'
  'platforminputcontexts/*.so'
  'imageformats/*.so' 'iconengines/*.so'
  multimedia/libgstreamermediaplugin.so
)

# Debian packages a desktop system has. The graphics and display libraries
# must be the machine's own: they go with its drivers and its display server.
BASE_PACKAGES=(
  libc6 libgcc-s1 libstdc++6
  zlib1g libzstd1 liblzma5 libbz2-1.0 liblz4-1 libbrotli1 libcap2 libcap-ng0 libattr1 libacl1
  libsystemd0 libudev1 libselinux1 libpcre2-8-0 libmount1 libblkid1 libuuid1 libffi8
  libgcrypt20 libgpg-error0 libexpat1 libbsd0 libmd0 libssl3 libicu72 libxml2
  libglib2.0-0 libdbus-1-3 libgssapi-krb5-2 libkrb5-3 libk5crypto3 libkrb5support0
  libcom-err2 libkeyutils1 libdw1 libelf1 libunwind8 libgudev-1.0-0
  libx11-6 libx11-xcb1 libxau6 libxdmcp6 libice6 libsm6 libxext6 libxrender1 libxi6 libxfixes3 libxrandr2
  libxcursor1 libxinerama1 libxkbcommon0
  libxcb1 libxcb-render0 libxcb-shm0 libxcb-xfixes0 libxcb-randr0 libxcb-sync1 libxcb-present0
  libxcb-dri2-0 libxcb-dri3-0 libxcb-glx0 libxcb-shape0 libxcb-xkb1 libxshmfence1 libxxf86vm1
  libgl1 libglx0 libegl1 libgles2 libopengl0 libglvnd0 libglx-mesa0 libegl-mesa0 libgbm1
  libglapi-mesa libdrm2 libdrm-amdgpu1 libdrm-intel1 libdrm-nouveau2 libdrm-radeon1
  libwayland-client0 libwayland-cursor0 libwayland-egl1 libwayland-server0
  libfontconfig1 libfreetype6 libpng16-16 libharfbuzz0b libgraphite2-3
  libgstreamer1.0-0 libgstreamer-plugins-base1.0-0 libgstreamer-gl1.0-0 liborc-0.4-0 libasound2 libpulse0
  libsndfile1 libogg0 libvorbis0a libvorbisenc2 libflac12 libopus0 libmpg123-0 libmp3lame0
  libasyncns0 libapparmor1 libwrap0 libnsl2 libtirpc3
  libjpeg62-turbo libtiff6 libwebp7 libwebpdemux2 libwebpmux3 libjbig0 libdeflate0 liblerc4
  libgdk-pixbuf-2.0-0 libgtk-3-0 libcairo2 libpango-1.0-0
)

is_base() {
  local package=$1 base
  for base in "${BASE_PACKAGES[@]}"; do
    [ "$package" = "$base" ] && return 0
  done
  return 1
}

building="$out.building"
rm -rf "$building"
mkdir -p "$building/lib" "$building/plugins"

scanned=("$@")
shopt -s nullglob
[ "$qt_plugins" = "-" ] && PLUGINS=()
for pattern in "${PLUGINS[@]}"; do
  for plugin in "$qt_plugins"/$pattern; do
    group=$(basename "$(dirname "$plugin")")
    mkdir -p "$building/plugins/$group"
    cp -L "$plugin" "$building/plugins/$group/"
    scanned+=("$plugin")
  done
done
[ "$qt_plugins" = "-" ] || [ -e "$building/plugins/platforms/libqxcb.so" ] ||
  { echo "collect-runtime.sh: no X11 platform plugin in $qt_plugins" >&2; exit 1; }

# Every library the programs and plugins load, by the name they ask for.
declare -A library=()
missing=()
for file in "${scanned[@]}"; do
  while read -r name arrow path _; do
    [ "$arrow" = "=>" ] || continue
    if [ "$path" = "not" ]; then
      missing+=("$name ($file)")
    else
      library[$name]=$path
    fi
  done < <(ldd "$file")
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'collect-runtime.sh: library not found: %s\n' "${missing[@]}" >&2
  exit 1
fi

# The package of each file, asked for all at once: dpkg reads its whole
# database for every question. A merged /usr lists a library under /lib or
# /usr/lib, whichever its package names.
paths=()
for name in "${!library[@]}"; do
  path=${library[$name]}
  real=$(readlink -f "$path")
  paths+=("$path" "$real" "${real#/usr}")
done
declare -A owner=()
while IFS= read -r line; do
  owner[${line#*: }]=${line%%:*}
done < <(dpkg-query -S "${paths[@]}" 2>/dev/null || true)

for name in "${!library[@]}"; do
  path=${library[$name]}
  real=$(readlink -f "$path")
  package=${owner[$path]:-${owner[$real]:-${owner[${real#/usr}]:-}}}
  is_base "$package" || cp -L "$path" "$building/lib/$name"
done

echo "collect-runtime.sh: $(find "$building" -type f | wc -l) files," \
  "$(du -sb "$building" | cut -f1) bytes in $out"
rm -rf "$out"
mv "$building" "$out"
