# munchvale::sanitize: the sanitizers of the build, as one target that the libraries,
# the executable, the tests, the benchmarks and the fuzzers link (the asset generators
# do not: they only write files the tests then check). The libraries link it PUBLIC, so
# whatever links the game is compiled and linked with the same sanitizers.
#   MUNCHVALE_SANITIZE       AddressSanitizer and UndefinedBehaviorSanitizer (scripts/test)
#   MUNCHVALE_BUILD_FUZZERS  the same, with libFuzzer's coverage everywhere (scripts/fuzz);
#                            the fuzz targets add -fsanitize=fuzzer at their own link
add_library(munchvale_sanitize INTERFACE)
add_library(munchvale::sanitize ALIAS munchvale_sanitize)
if(MUNCHVALE_BUILD_FUZZERS)
  target_compile_options(munchvale_sanitize INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(munchvale_sanitize INTERFACE -fsanitize=address,undefined)
elseif(MUNCHVALE_SANITIZE)
  # GCC leaves float-cast-overflow out of "undefined": a number cast to an int it does not fit.
  target_compile_options(munchvale_sanitize INTERFACE -fsanitize=address,undefined,float-cast-overflow
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(munchvale_sanitize INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
