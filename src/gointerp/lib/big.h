// gointerp/lib/big.h: math/big's numbers (a nat, the []Word of an Int's
// magnitude) to and from libcrypto's BIGNUMs, for the natives of math/big
// and of the public-key packages.
#pragma once

#include <openssl/bn.h>

#include <memory>

#include "gointerp/lib/util.h"

namespace gointerp::lib {

struct BnFree {
  void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
struct BnCtxFree {
  void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using BnCtx = std::unique_ptr<BN_CTX, BnCtxFree>;

// The magnitude held by the nat at `nat` (its four slots).
Bn NatToBn(const Slot* nat);
// A new normalized nat (no zero top word; nil for zero) holding |b|, into
// the four slots at `dst`.
void SetNat(Task* t, Slot* dst, const BIGNUM* b);

}  // namespace gointerp::lib
