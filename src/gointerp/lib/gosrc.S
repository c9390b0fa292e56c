// The Go half of the packages written here in Go (src/gointerp/lib/<path>),
// as bytes of the library.
#if defined(__APPLE__)
#define SYM(x) _##x
        .const
#else
#define SYM(x) x
        .section .rodata
#endif

#define GOFILE(name, file)          \
        .globl SYM(name##_begin);   \
        .globl SYM(name##_end);     \
SYM(name##_begin):                  \
        .incbin file;               \
SYM(name##_end):                    \
        .byte 0

GOFILE(gointerp_reflect, GOINTERP_REFLECT_FILE)
GOFILE(gointerp_gobuild, GOINTERP_GOBUILD_FILE)
GOFILE(gointerp_goroot, GOINTERP_GOROOT_FILE)

#if defined(__linux__) && defined(__ELF__)
        .section .note.GNU-stack,"",%progbits
#endif
