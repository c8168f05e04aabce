# Tests of the core module.
target_sources(munchvale_tests PRIVATE)
