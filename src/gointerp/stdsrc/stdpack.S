// The pack of standard package sources (stdsrc.gopack, made by
// gointerp_gopack), as bytes of the program.
#if defined(__APPLE__)
#define SYM(x) _##x
        .const
#else
#define SYM(x) x
        .section .rodata
#endif
        .globl SYM(gointerp_stdpack_begin)
        .globl SYM(gointerp_stdpack_end)
        .p2align 4
SYM(gointerp_stdpack_begin):
        .incbin GOINTERP_STDPACK_FILE
SYM(gointerp_stdpack_end):
        .byte 0
#if defined(__linux__) && defined(__ELF__)
        .section .note.GNU-stack,"",%progbits
#endif
