# shellcheck shell=bash
# Sourced by the scripts, with $root set: configures build/<preset> from
# CMakePresets.json. A folder that an older set-up configured with another
# generator is configured afresh rather than refused.
configure_preset() {
    # shellcheck disable=SC2154 # $root is the sourcing script's
    local cache="$root/build/$1/CMakeCache.txt" fresh=()
    if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        fresh=(--fresh)
    fi
    (cd "$root" && cmake --preset "$1" "${fresh[@]}" >/dev/null)
}
