# Tests of the day module.
target_sources(munchvale_tests PRIVATE)
