// A library that loads but has no trelmane_main: the engine must refuse it by the symbol's name.
extern "C" __attribute__((visibility("default"))) int trelmane_test_unrelated_function()
{
  return 42;
}
