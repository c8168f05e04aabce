# munchvale::warnings: the compiler warnings of every target of the game, its tests, its
# benchmarks and its tools, which each link it PRIVATE (warnings are a target's own, not
# its users'). MUNCHVALE_WARNINGS_AS_ERRORS turns them into errors; CI builds with it.
# scripts/warning-count shows what a further flag would give, folder by folder.
option(MUNCHVALE_WARNINGS_AS_ERRORS "Turn compiler warnings into errors (CI builds with it)" OFF)

add_library(munchvale_warnings INTERFACE)
add_library(munchvale::warnings ALIAS munchvale_warnings)
# GCC 12 warns about a designated initialiser that leaves members to their defaults,
# which is how the engine's option records are meant to be filled ({.x = 100, .time = 1000}).
target_compile_options(munchvale_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers
                                                    $<$<BOOL:${MUNCHVALE_WARNINGS_AS_ERRORS}>:-Werror>)
# Conversions that may change a value, as GCC counts them (the CI build's compiler);
# clang's -Wconversion also takes in every change of sign and narrowing to 32 bits.
target_compile_options(munchvale_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wconversion>)
# At -O3 (Release) GCC 12 reports overlapping copies inside std::string's operator+ that
# cannot happen (three of them, all in libstdc++'s own code).
target_compile_options(munchvale_warnings INTERFACE $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)
