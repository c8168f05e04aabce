# Tests of the frontend module.
target_sources(munchvale_tests PRIVATE)
