// The Go source of the packages only the test runner offers: testing and
// internal/testenv (src/gointerp/lib/...), as bytes of the program.
#if defined(__APPLE__)
#define SYM(x) _##x
        .const
#else
#define SYM(x) x
        .section .rodata
#endif
        .globl SYM(gotest_testing_begin)
        .globl SYM(gotest_testing_end)
        .globl SYM(gotest_testenv_begin)
        .globl SYM(gotest_testenv_end)
SYM(gotest_testing_begin):
        .incbin GOTEST_TESTING_FILE
SYM(gotest_testing_end):
        .byte 0
SYM(gotest_testenv_begin):
        .incbin GOTEST_TESTENV_FILE
SYM(gotest_testenv_end):
        .byte 0
#if defined(__linux__) && defined(__ELF__)
        .section .note.GNU-stack,"",%progbits
#endif
