// The Go half of the packages written here in Go (src/gointerp/lib/<path>),
// as bytes of the library: each file between the symbols
// gointerp_<name>_begin and gointerp_<name>_end (a NUL byte follows).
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

        .globl SYM(gointerp_sort_begin)
        .globl SYM(gointerp_sort_end)
SYM(gointerp_sort_begin):
        .incbin GOINTERP_SORT_FILE
SYM(gointerp_sort_end):
        .byte 0
#if defined(__linux__) && defined(__ELF__)
        .section .note.GNU-stack,"",%progbits
#endif
