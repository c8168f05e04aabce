# Tests of the kit module.
target_sources(munchvale_tests PRIVATE)
