# Sourced by the web scripts: Debian's emscripten with a writable cache of our own.
# Debian ships the cache frozen; we copy it once and point a config of ours at the copy.
export PURRLO_WEB_CACHE="${PURRLO_WEB_CACHE:-$HOME/.cache/purrlo-web}"
# The prefix is named after the libraries' build options (scripts/web/deps.sh): a change
# to them takes a new name, so a checkout from before keeps the libraries it was built with.
export PURRLO_WEB_PREFIX="$PURRLO_WEB_CACHE/prefix-2"
mkdir -p "$PURRLO_WEB_CACHE"
if [ ! -f "$PURRLO_WEB_CACHE/emcache/sysroot_install.stamp" ]; then
  rm -rf "$PURRLO_WEB_CACHE/emcache"
  cp -al /usr/share/emscripten/cache "$PURRLO_WEB_CACHE/emcache" 2>/dev/null ||
    cp -a /usr/share/emscripten/cache "$PURRLO_WEB_CACHE/emcache"
fi
sed -e "s|^FROZEN_CACHE.*|FROZEN_CACHE = False|" /usr/share/emscripten/.emscripten >"$PURRLO_WEB_CACHE/emscripten.config"
printf "\nCACHE = '$PURRLO_WEB_CACHE/emcache'\n" >>"$PURRLO_WEB_CACHE/emscripten.config"
export EM_CONFIG="$PURRLO_WEB_CACHE/emscripten.config"
# The optimiser's JS passes need the acorn modules Debian keeps here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export PKG_CONFIG_LIBDIR="$PURRLO_WEB_PREFIX/lib/pkgconfig:$PURRLO_WEB_PREFIX/share/pkgconfig"
unset PKG_CONFIG_PATH
