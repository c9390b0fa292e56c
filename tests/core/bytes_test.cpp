/*
 * Tests the Bytes handle: nil differs from empty, while sub-views and View share the owning buffer
 * and keep it alive. Copy makes an independent buffer, FromVector adopts the vector's storage, and
 * Make zeroes memory that MakeUninit leaves raw. The lifetime checks take a view inside an inner
 * scope and use it after the handle it came from is gone, relying on a sanitizer build to flag any
 * dangling access.
 */
#include "core/bytes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(Bytes, NilAndEmptyDiffer) {
  struct Case {
    const char* name;
    core::Bytes b;
    bool nil;
  };
  const core::Bytes some = core::Bytes::Copy(std::string_view("abc"));
  // Only a default-constructed handle and a Sub of one are nil; every factory, even with size 0 or
  // a null pointer, gives a non-nil empty value.
  const Case cases[] = {
      {"default", core::Bytes(), true},
      {"Empty", core::Bytes::Empty(), false},
      {"Copy of empty", core::Bytes::Copy(std::string_view()), false},
      {"Make(0)", core::Bytes::Make(0), false},
      {"FromVector of empty", core::Bytes::FromVector({}), false},
      {"Sub of nil", core::Bytes().Sub(0, 0), true},
      {"empty Sub of data", some.Sub(3), false},
      {"View of null pointer", core::Bytes::View(nullptr, nullptr, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.b.IsNil(), c.nil) << c.name;
    EXPECT_EQ(c.b.size(), 0u) << c.name;
    EXPECT_TRUE(c.b.empty()) << c.name;
    EXPECT_TRUE(core::Equal(c.b, core::Bytes())) << c.name << ": nil equals empty in content";
  }
}

TEST(Bytes, ViewsKeepTheBufferAlive) {
  core::Bytes sub;
  {
    core::Bytes whole = core::Bytes::FromVector(std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'});
    sub = whole.Sub(1, 4);
  }  // the only other reference is gone; the sanitizer build catches a dangling view
  EXPECT_EQ(sub.view(), "ell");
  EXPECT_EQ(sub.Sub(1).view(), "ll");

  std::weak_ptr<const void> watch;
  {
    auto owner = std::make_shared<std::string>("payload");
    watch = owner;
    // The view holds a shared reference to owner, so the string survives owner.reset() until the
    // view leaves scope, which the weak_ptr observes.
    core::Bytes view = core::Bytes::View(owner, reinterpret_cast<const uint8_t*>(owner->data()) + 3, 4);
    owner.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(view.str(), "load");
  }
  EXPECT_TRUE(watch.expired());
}

TEST(Bytes, SubSharesAndCopyDoesNot) {
  core::Bytes b = core::Bytes::Copy(std::string_view("abcdef"));
  core::Bytes s = b.Sub(2, 4);
  core::Bytes c = core::Bytes::Copy(b.span());
  // Writing through the sub-view shows up in b at offset 2, but not in the separate copy.
  s.mutable_data()[0] = 'X';
  EXPECT_EQ(b.view(), "abXdef");
  EXPECT_EQ(c.view(), "abcdef");
  EXPECT_EQ(s.owner(), b.owner());
  EXPECT_EQ(s.data(), b.data() + 2);
}

TEST(Bytes, FromVectorTakesTheStorage) {
  std::vector<uint8_t> v(100, 7);
  const uint8_t* p = v.data();
  core::Bytes b = core::Bytes::FromVector(std::move(v));
  // The same data pointer shows the vector's buffer was moved in, not copied.
  EXPECT_EQ(b.data(), p);
  EXPECT_EQ(b.size(), 100u);
}

TEST(Bytes, MakeIsZeroed) {
  core::Bytes b = core::Bytes::Make(16);
  for (uint8_t x : b.span()) EXPECT_EQ(x, 0);
}

TEST(Bytes, Equal) {
  EXPECT_TRUE(core::Equal(core::Bytes::Copy(std::string_view("ab")), core::Bytes::Copy(std::string_view("ab"))));
  EXPECT_FALSE(core::Equal(core::Bytes::Copy(std::string_view("ab")), core::Bytes::Copy(std::string_view("abc"))));
  EXPECT_FALSE(core::Equal(core::Bytes::Copy(std::string_view("ab")), core::Bytes::Copy(std::string_view("ac"))));
}

}  // namespace

// New buffers hold every one of their bytes (the sanitizer build catches a
// byte outside the allocation), whatever the size around their first word,
// and live as long as any view.
TEST(Bytes, NewBuffersHoldEveryByte) {
  // The sizes around 8, 16 and 64, plus one large size, probe allocation edges; tail keeps only
  // the last byte and must stay readable after made, copy and raw are gone.
  for (size_t n : {1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 100, 4097}) {
    SCOPED_TRACE(n);
    std::string src(n, '\0');
    for (size_t i = 0; i < n; ++i) src[i] = static_cast<char>('a' + i % 26);
    core::Bytes tail;
    {
      core::Bytes made = core::Bytes::Make(n);
      ASSERT_EQ(made.size(), n);
      EXPECT_TRUE(std::all_of(made.span().begin(), made.span().end(), [](uint8_t x) { return x == 0; }));
      core::Bytes copy = core::Bytes::Copy(src);
      EXPECT_EQ(copy.view(), src);
      core::Bytes raw = core::Bytes::MakeUninit(n);
      std::memset(raw.mutable_data(), 0xAB, n);
      EXPECT_EQ(raw[n - 1], 0xAB);
      tail = copy.Sub(n - 1);
    }
    EXPECT_EQ(tail.view(), src.substr(n - 1));
  }
}
