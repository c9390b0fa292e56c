// Package os/user: accounts and groups through the system's lookups
// (getpwnam_r and its kin, so directory services answer as they do for
// every program), run without the program lock, with Go's error types and
// texts.
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/error.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"
#include "gointerp/runtime/sched.h"

namespace gointerp::lib {

namespace {

// Runs `call(buf, size)` (a *_r lookup returning an errno) with a buffer
// grown while it answers ERANGE.
template <typename F>
int WithBuffer(F call) {
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  size_t size = hint > 0 ? static_cast<size_t>(hint) : 1024;
  for (;;) {
    std::vector<char> buf(size);
    int e = call(buf.data(), buf.size());
    if (e != ERANGE || size >= (1u << 26)) return e;
    size *= 2;
  }
}

void GetUid(Task*, Slot*, Slot* r, const void*) { r[0].i = static_cast<int64_t>(::getuid()); }

// lookupPasswd(byName bool, name string, id int) (uid, gid int, username,
// gecos, home string, found bool, errText string)
void LookupPasswd(Task* t, Slot* a, Slot* r, const void*) {
  const bool byName = a[0].u != 0;
  const std::string name(Str(a + 1));
  const auto id = static_cast<uid_t>(a[4].i);
  bool found = false;
  int64_t uid = 0, gid = 0;
  std::string user, gecos, home;
  int e;
  {
    runtime::Sched::Blocking unlocked(t);
    e = WithBuffer([&](char* buf, size_t size) {
      passwd pw{};
      passwd* res = nullptr;
      int err = byName ? ::getpwnam_r(name.c_str(), &pw, buf, size, &res) : ::getpwuid_r(id, &pw, buf, size, &res);
      if (err == 0 && res != nullptr) {
        found = true;
        uid = res->pw_uid, gid = res->pw_gid;
        user = res->pw_name != nullptr ? res->pw_name : "";
        gecos = res->pw_gecos != nullptr ? res->pw_gecos : "";
        home = res->pw_dir != nullptr ? res->pw_dir : "";
      }
      return err;
    });
  }
  r[0].i = uid;
  r[1].i = gid;
  SetStr(t, r + 2, user);
  SetStr(t, r + 5, gecos);
  SetStr(t, r + 8, home);
  r[11].u = found;
  SetStr(t, r + 12, e == 0 ? std::string() : core::ErrnoText(e));
}

// lookupGroup(byName bool, name string, id int) (gid int, gname string,
// found bool, errText string)
void LookupGroup(Task* t, Slot* a, Slot* r, const void*) {
  const bool byName = a[0].u != 0;
  const std::string name(Str(a + 1));
  const auto id = static_cast<gid_t>(a[4].i);
  bool found = false;
  int64_t gid = 0;
  std::string gname;
  int e;
  {
    runtime::Sched::Blocking unlocked(t);
    e = WithBuffer([&](char* buf, size_t size) {
      group gr{};
      group* res = nullptr;
      int err = byName ? ::getgrnam_r(name.c_str(), &gr, buf, size, &res) : ::getgrgid_r(id, &gr, buf, size, &res);
      if (err == 0 && res != nullptr) {
        found = true;
        gid = res->gr_gid;
        gname = res->gr_name != nullptr ? res->gr_name : "";
      }
      return err;
    });
  }
  r[0].i = gid;
  SetStr(t, r + 1, gname);
  r[4].u = found;
  SetStr(t, r + 5, e == 0 ? std::string() : core::ErrnoText(e));
}

// groupList(username string, gid int) (gids []int, ok bool): the groups
// the user is a member of, gid among them; false for more than 2048.
void GroupList(Task* t, Slot* a, Slot* r, const void*) {
  const std::string name(Str(a));
  const auto gid = static_cast<gid_t>(a[3].i);
  std::vector<int64_t> out;
  bool ok = false;
  {
    runtime::Sched::Blocking unlocked(t);
    for (int n = 256; n <= 2048 && !ok; n *= 2) {
      std::vector<gid_t> groups(static_cast<size_t>(n));
      int got = n;
#ifdef __APPLE__
      ok = ::getgrouplist(name.c_str(), static_cast<int>(gid), reinterpret_cast<int*>(groups.data()), &got) >= 0;
#else
      ok = ::getgrouplist(name.c_str(), gid, groups.data(), &got) >= 0;
#endif
      if (ok) out.assign(groups.begin(), groups.begin() + got);
    }
  }
  for (int i = 0; i < 4; ++i) r[i].u = 0;
  r[4].u = ok;
  if (!ok) return;
  runtime::Object* o = t->heap.NewData(t->types.Basic(runtime::Kind::Int), out.size());
  for (size_t i = 0; i < out.size(); ++i) o->slots()[i].i = out[i];
  r[0].p = o->slots();
  r[1].u = out.size();
  r[2].u = out.size();
  r[3].p = o;
}

}  // namespace

native::Package UserPackage() {
  return {"os/user",
          std::string(GoFile("os/user/user.go")),
          {
              {"getuid", GetUid, 0, 1},
              {"lookupPasswd", LookupPasswd, 5, 15},
              {"lookupGroup", LookupGroup, 5, 8},
              {"groupList", GroupList, 4, 5},
          }};
}

}  // namespace gointerp::lib
