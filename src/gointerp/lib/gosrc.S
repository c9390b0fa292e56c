// The Go halves of the packages written here partly in Go
// (src/gointerp/lib/<path>): reflect, runtime, runtime/pprof and runtime/debug, as bytes
// of the library.
#if defined(__APPLE__)
#define SYM(x) _##x
        .const
#else
#define SYM(x) x
        .section .rodata
#endif
        .globl SYM(gointerp_reflect_begin)
        .globl SYM(gointerp_reflect_end)
SYM(gointerp_reflect_begin):
        .incbin GOINTERP_REFLECT_FILE
SYM(gointerp_reflect_end):
        .byte 0
        .globl SYM(gointerp_runtime_begin)
        .globl SYM(gointerp_runtime_end)
SYM(gointerp_runtime_begin):
        .incbin GOINTERP_RUNTIME_FILE
SYM(gointerp_runtime_end):
        .byte 0
        .globl SYM(gointerp_pprof_begin)
        .globl SYM(gointerp_pprof_end)
SYM(gointerp_pprof_begin):
        .incbin GOINTERP_PPROF_FILE
SYM(gointerp_pprof_end):
        .byte 0
        .globl SYM(gointerp_debug_begin)
        .globl SYM(gointerp_debug_end)
SYM(gointerp_debug_begin):
        .incbin GOINTERP_DEBUG_FILE
SYM(gointerp_debug_end):
        .byte 0
#if defined(__linux__) && defined(__ELF__)
        .section .note.GNU-stack,"",%progbits
#endif
