// Package net: IP addresses, masks, networks and hardware addresses as byte
// slices, with Go's methods. Parsing and the address text are core::IP's.
// Connections, listeners, dialing and the resolver are in net_sock.cpp.
#include <string>

#include "core/ip.h"
#include "gointerp/lib/gofiles.h"
#include "gointerp/lib/net_internal.h"
#include "gointerp/lib/std.h"
#include "gointerp/lib/util.h"

namespace gointerp::lib {

namespace {

std::span<const uint8_t> Bytes(const Slot* s) {
  std::string_view v = ByteSlice(s);
  return {reinterpret_cast<const uint8_t*>(v.data()), v.size()};
}

void SetIP(Task* t, Slot* dst, const core::IP& ip) {
  SetBytes(t, dst, {reinterpret_cast<const char*>(ip.data()), ip.size()});
}

void IPString(Task* t, Slot* args, Slot* res, const void*) { SetStr(t, res, core::IPString(Bytes(args))); }

void ParseIP(Task* t, Slot* args, Slot* res, const void*) {
  std::optional<core::IP> ip = core::IP::Parse(Str(args));
  if (!ip) return;  // nil
  SetIP(t, res, *ip->To16());
}

// The address comes in its 16-byte form, the network in the address's own
// length, as Go's ParseCIDR gives them.
void ParseCIDR(Task* t, Slot* args, Slot* res, const void*) {
  std::optional<core::ParsedCIDR> c = core::ParseCIDR(Str(args));
  if (!c) return;
  SetIP(t, res, *c->ip.To16());
  SetIP(t, res + 4, c->net.ip);
  SetIP(t, res + 8, c->net.mask);
  res[12].u = 1;
}

}  // namespace

native::Package NetPackage() {
  std::vector<native::Fn> fns = {
      {"ipString", IPString, 4, 3}, {"parseIP", ParseIP, 3, 4}, {"parseCIDR", ParseCIDR, 3, 13}};
  for (native::Fn& f : netpkg::SockNatives()) fns.push_back(std::move(f));
  return {"net", std::string(GoFile("net/net.go")), std::move(fns)};
}

}  // namespace gointerp::lib
