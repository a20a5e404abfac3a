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

# rcc writes SOURCE_DATE_EPOCH into the compiled-in resources, but nothing
# tells ninja that it changed: a build for another commit makes them anew.
renew_resources_for_epoch() {
    local build=$1 stamp="$1/source-date-epoch"
    if [[ $(cat "$stamp" 2>/dev/null) != "$SOURCE_DATE_EPOCH" ]]; then
        find "$build" -name 'qrc_*.cpp' -delete
        echo "$SOURCE_DATE_EPOCH" >"$stamp"
    fi
}
