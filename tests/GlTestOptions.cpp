// Mesa and D-Bus leak at exit; under AddressSanitizer, GL test binaries skip the
// leak check (the environment is read before main, so it is set here).
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
