# Sourced by the scripts, with $root set: configures build/<preset> from
# CMakePresets.json. A folder that an older set-up configured with another
# generator is configured afresh rather than refused.
configure_preset() {
    local cache="$root/build/$1/CMakeCache.txt" fresh=()
    if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
        fresh=(--fresh)
    fi
    (cd "$root" && cmake --preset "$1" "${fresh[@]}" >/dev/null)
}
