#include "gointerp/loader/policy.h"

#include <algorithm>

namespace gointerp::loader {

namespace {

constexpr Policy N = Policy::Native;
constexpr Policy S = Policy::Source;
constexpr Policy O = Policy::SourceOverrides;

// Sorted by path.
constexpr PackagePolicy kTable[] = {
    // Built with syscall's system: its stat fields are Linux's.
    {"archive/tar", S, "amd64", "linux"},
    {"archive/zip", S},
    {"bufio", S},
    {"bytes", N},
    {"compress/bzip2", S},
    // matchLen is native: the match search's byte compare.
    {"compress/flate", O},
    {"compress/gzip", S},
    {"compress/lzw", S},
    {"compress/zlib", S},
    {"container/heap", S},
    {"container/list", S},
    {"container/ring", S},
    {"context", N},
    {"crypto", S},
    // Go's declarations and key schedule; the block and its modes are
    // libcrypto's.
    {"crypto/aes", O, "amd64"},
    // Go's modes; the XOR of byte runs is native (an assembly stub).
    {"crypto/cipher", O, "amd64"},
    {"crypto/des", N},
    {"crypto/dsa", S},
    {"crypto/ecdsa", S},
    {"crypto/ed25519", S},
    // Go's source; the named curves are libcrypto's.
    {"crypto/elliptic", O},
    {"crypto/hmac", S},
    // Never reached without a bound crypto library: Go's file (through
    // unsafe) stands aside for one copying the words.
    {"crypto/internal/boring/bbig", O},
    // Assembly stubs: markers that do nothing.
    {"crypto/internal/boring/sig", O, "amd64"},
    // Whether slices overlap (through unsafe in Go): natives.
    {"crypto/internal/subtle", O},
    // Go's digests with libcrypto's compression functions and one-shot sums.
    {"crypto/md5", O, "amd64"},
    {"crypto/rand", N},
    {"crypto/rc4", N},
    {"crypto/rsa", S},
    {"crypto/sha1", O, "amd64"},
    {"crypto/sha256", O, "amd64"},
    {"crypto/sha512", O, "amd64"},
    // ConstantTimeCompare is native.
    {"crypto/subtle", O},
    {"crypto/tls", S},
    {"crypto/x509", S},
    {"crypto/x509/pkix", S},
    {"encoding", S},
    {"encoding/ascii85", S},
    {"encoding/asn1", S},
    {"encoding/base32", S},
    {"encoding/base64", S},
    // Go's source; the reflection walk of Read and Write is native.
    {"encoding/binary", O},
    {"encoding/csv", S},
    {"encoding/gob", S},
    {"encoding/hex", S},
    {"encoding/json", N},
    {"encoding/pem", S},
    {"encoding/xml", S},
    {"errors", N},
    {"expvar", S},
    {"flag", S},
    {"fmt", N},
    {"go/ast", S},
    // Go's source, with a file of ours for the gc toolchain's own (its tool
    // directory under GOROOT).
    {"go/build", O},
    {"go/build/constraint", S},
    {"go/constant", S},
    {"go/doc", S},
    {"go/doc/comment", S},
    {"go/format", S},
    {"go/importer", S},
    // Its hook into go/types, linked by name.
    {"go/internal/srcimporter", O},
    {"go/parser", S},
    {"go/printer", S},
    {"go/scanner", S},
    {"go/token", S},
    {"go/types", S},
    // X25519 (ScalarMult) is libcrypto's: Go's field arithmetic interpreted
    // took 45 ms a key exchange.
    {"golang.org/x/crypto/curve25519", O},
    {"hash", S},
    {"hash/adler32", S},
    // Go's source; the updates of the IEEE and Castagnoli polynomials (Go's
    // assembly paths) are natives.
    {"hash/crc32", O, "amd64"},
    {"hash/crc64", S},
    {"hash/fnv", S},
    // Go's source; the runtime's seeded hash of bytes and its random words
    // are natives.
    {"hash/maphash", O},
    {"html", N},
    {"html/template", S},
    {"image", S},
    {"image/color", S},
    {"image/color/palette", S},
    {"image/draw", S},
    {"image/gif", S},
    {"image/jpeg", S},
    {"image/png", S},
    {"index/suffixarray", S},
    // FuncPCABI0 and FuncPCABIInternal (compiler intrinsics in Go) are
    // natives.
    {"internal/abi", O, "amd64"},
    // Its assembly routines are natives.
    {"internal/bytealg", O, "amd64"},
    // Assembly stubs and CPU features: the interpreter's "processor" is a
    // plain amd64 one, whatever the host.
    {"internal/cpu", O, "amd64"},
    // Ours: whether GOROOT's tree has a package.
    {"internal/goroot", N},
    {"io", N},
    // Source: os's FileMode, FileInfo, DirEntry and PathError are its own.
    {"io/fs", S},
    {"io/ioutil", N},
    {"log", S},
    {"log/syslog", S},
    // Go's amd64 results on every host (its assembly stubs are natives).
    {"math", O, "amd64"},
    // Go's portable source; its word loops, exponentiation and primality
    // test are natives.
    {"math/big", O},
    {"math/bits", S},
    {"math/cmplx", S},
    {"math/rand", S},
    {"mime", S},
    // net/textproto's header reader, linked in by name: a native handing
    // its calls to that function.
    {"mime/multipart", O},
    {"mime/quotedprintable", S},
    {"net", N},
    {"net/http", S},
    {"net/http/cgi", S},
    {"net/http/cookiejar", S},
    {"net/http/fcgi", S},
    {"net/http/httptest", S},
    {"net/http/httptrace", S},
    {"net/http/httputil", S},
    {"net/http/pprof", S},
    {"net/mail", S},
    {"net/rpc", S},
    {"net/rpc/jsonrpc", S},
    {"net/smtp", S},
    {"net/textproto", S},
    {"net/url", S},
    {"os", N},
    {"os/exec", N},
    {"os/user", N},
    {"path", S},
    {"path/filepath", S},
    // Types and values over the runtime's own descriptors.
    {"reflect", N},
    {"regexp", N},
    {"regexp/syntax", S},
    {"runtime", N},
    // Go's source; the runtime's hooks are natives (no collector settings).
    {"runtime/debug", O},
    // Go's source; the runtime's profile hooks are natives (CPU profiles
    // refused, no labels per goroutine).
    {"runtime/pprof", O},
    // Go's source; no trace is recorded (runtime.StartTrace refuses).
    {"runtime/trace", O},
    // Go's source; the slice access of Slice and its kin (through reflection
    // in Go) and Ints are natives.
    {"sort", O},
    {"strconv", N},
    {"strings", N},
    {"sync", N},
    {"sync/atomic", N},
    // Linux's on every host (the other systems reach the kernel through a
    // trampoline per call): the raw system calls are natives that answer
    // ENOSYS, so no program reaches the kernel through it; the environment
    // hooks read the host's environment and change only the program's.
    {"syscall", O, "amd64", "linux"},
    {"text/scanner", S},
    {"text/tabwriter", S},
    {"text/template", S},
    {"text/template/parse", S},
    {"time", N},
    {"unicode", N},
    {"unicode/utf16", S},
    {"unicode/utf8", N},
    // A published library (its files packed by the libraries' list): its
    // file locks through a native of the system's flock call.
    {"varnetta/lib/flock", O},
};

}  // namespace

std::span<const PackagePolicy> Policies() { return kTable; }

const PackagePolicy* FindPolicy(std::string_view path) {
  auto it = std::lower_bound(std::begin(kTable), std::end(kTable), path,
                             [](const PackagePolicy& p, std::string_view s) { return p.path < s; });
  return it != std::end(kTable) && it->path == path ? it : nullptr;
}

}  // namespace gointerp::loader
