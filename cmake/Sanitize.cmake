# TARVELL_SANITIZE builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any report ends the program with a failure, so a
# test that trips one fails instead of printing a warning nobody reads.
if(TARVELL_SANITIZE)
    set(tarvell_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${tarvell_sanitize_flags})
    add_link_options(${tarvell_sanitize_flags})
endif()
