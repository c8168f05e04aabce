# Tests of the automation module.
target_sources(munchvale_tests PRIVATE)
