#!/usr/bin/env python3
"""Generates random well-typed Go 1.19 programs whose output is deterministic,
for running under gointerp and under Go and comparing the two byte for byte.

  python3 gen.py SEED [--prefix P] [--no-FEATURE ...]

prints one program. With --prefix every package-level name but main is
prefixed by P and the program registers its entry in `progs` (see run.py's
batch driver) instead of declaring main.

What a program does is fixed by its seed alone (Python's random.Random).
Output stays deterministic: no map is printed by iteration order (fmt sorts
map keys; ranges over maps only fold values with commutative operations), no
address is printed (values whose printing would show a pointer are printed
field by field or not at all), goroutines hand results over through channels
and WaitGroups, and no expression mixes a call with a run-time check whose
order relative to it the language leaves open.

Features can be turned off one by one (--no-NAME); FEATURES lists them.
"""
import random
import sys

# Each switch turns a family of constructs on; run.py passes --no-NAME for
# those switched off.
FEATURES = {
    "iface_multi_assign": "v, ok = m[k] / x.(T) / f() into existing interface variables",
    "index_opassign_call": "a[f()] op= x, a[f()]++, a[f()] = g() with a side-effecting index; p.f op= x with a"
                           " right side that may panic",
    "embedded_ptr_local": "fields and methods promoted through an embedded pointer on a local struct",
    "method_value_local": "method values of addressable locals with pointer receivers",
    "defer_iface_method": "defer of an interface method call",
    "defer_builtin": "defer/go of builtins (println, copy, delete)",
    "panic_nil": "panic(nil)",
    "goroutines": "goroutines with channels and WaitGroups",
    "floats": "float32/float64 arithmetic",
    "exit": "os.Exit and uncaught panics at the end of a program",
    "runtime_panics": "operations that may fail at run time",
    "println": "the println builtin (standard error)",
    "string_range_again": "a range over a string run again (inside another loop)",
    "int8_fields": "int8 struct fields (stored through pointers to address-taken locals)",
}

INTS = {
    "int": (64, True), "int8": (8, True), "int16": (16, True), "int32": (32, True), "int64": (64, True),
    "uint": (64, False), "uint8": (8, False), "uint16": (16, False), "uint32": (32, False),
    "uint64": (64, False),
}
FLOATS = ["float64", "float32"]


class T:
    """A Go type. kind: int kinds, float kinds, string, bool, named, slice,
    array, map, ptr, struct, iface, func, chan."""

    def __init__(self, kind, **kw):
        self.kind = kind
        self.name = None
        self.methods = []  # (name, ptr_receiver, params, result)
        self.__dict__.update(kw)

    def go(self):
        k = self.kind
        if self.name:
            return self.name
        if k in INTS or k in FLOATS or k in ("string", "bool"):
            return k
        if k == "slice":
            return "[]" + self.elem.go()
        if k == "array":
            return "[%d]%s" % (self.n, self.elem.go())
        if k == "map":
            return "map[%s]%s" % (self.key.go(), self.elem.go())
        if k == "ptr":
            return "*" + self.elem.go()
        if k == "chan":
            return "chan " + self.elem.go()
        if k == "func":
            r = self.result.go() if self.result else ""
            return "func(%s) %s" % (", ".join(p.go() for p in self.params), r)
        if k == "iface":
            return "interface{}"
        raise ValueError(k)

    def under(self):
        return self.base if self.kind == "named" else self

    def is_int(self):
        return self.under().kind in INTS

    def is_float(self):
        return self.under().kind in FLOATS

    def is_num(self):
        return self.is_int() or self.is_float()

    def comparable(self):
        u = self.under()
        if u.kind in ("slice", "map", "func"):
            return False
        if u.kind == "array":
            return u.elem.comparable()
        if u.kind == "struct":
            return all(f[1].comparable() for f in u.fields)
        return True

    def printable(self):
        """fmt prints it without any address, at any depth."""
        u = self.under()
        if u.kind in ("ptr", "func", "chan"):
            return False
        if u.kind == "iface":
            return u.deep_ok
        if u.kind in ("slice", "array"):
            return u.elem.printable()
        if u.kind == "map":
            return u.key.printable() and u.elem.printable()
        if u.kind == "struct":
            return all(f[1].printable() for f in u.fields)
        return True

    def top_printable(self):
        """fmt prints it without an address when it is an operand itself."""
        u = self.under()
        if u.kind == "ptr" and u.elem.under().kind == "struct":
            return u.elem.printable()
        if u.kind == "iface":
            return u.top_ok
        return self.printable()


def basic(k):
    return T(k)


class Scope:
    def __init__(self, parent=None):
        self.parent = parent
        self.vars = []  # (name, type)

    def all(self):
        s, out = self, []
        while s:
            out += s.vars
            s = s.parent
        return out


class E:
    """An expression: code, type, whether it is a constant, whether it has a
    call (C) and whether it has a run-time check that may panic (P)."""

    __slots__ = ("code", "t", "const", "call", "risk", "addr")

    def __init__(self, code, t, const=False, call=False, risk=False, addr=False):
        self.code, self.t, self.const, self.call, self.risk, self.addr = code, t, const, call, risk, addr


def mixable(parts):
    """Go leaves open whether a call runs before or after another operand's
    run-time check (an index, a division...), and the order of two checks;
    such mixes are not made."""
    for i, a in enumerate(parts):
        for j, b in enumerate(parts):
            if i != j and (a.call or a.risk) and b.risk:
                return False
    return True


class Gen:
    def __init__(self, seed, prefix="", off=()):
        self.r = random.Random(seed)
        self.P = prefix
        self.off = set(off)
        self.out = []
        self.n = 0
        self.types = []  # declared named types
        self.funcs = []  # (name, params, result) pure functions usable in expressions
        self.procs = []  # (name, params) statement-level functions
        self.ifaces = []
        self.structs = []
        self.named = []
        self.errtype = None
        self.depth = 0
        self.readonly = set()  # loop counters: never assigned, so loops end
        self.has_exit = False

    def on(self, f):
        return f not in self.off

    def fresh(self, base="v"):
        self.n += 1
        return "%s%d" % (base, self.n)

    def chance(self, p):
        return self.r.random() < p

    def pick(self, xs):
        return self.r.choice(xs)

    # ---- types -------------------------------------------------------------
    def basic_type(self):
        ks = list(INTS) + ["string", "string", "bool", "int", "int"]
        if self.on("floats"):
            ks += FLOATS
        return T(self.pick(ks))

    def rand_type(self, depth=0, comparable=False, printable=False):
        r = self.r.random()
        if depth > 1 or r < 0.45:
            return self.basic_type()
        if r < 0.55 and self.named:
            return self.pick(self.named)
        if r < 0.65 and self.structs:
            st = self.pick(self.structs)
            if (not comparable or st.comparable()) and (not printable or st.printable()):
                return st
        if r < 0.7 and not comparable:
            return T("slice", elem=self.rand_type(depth + 1, printable=printable))
        if r < 0.8:
            return T("array", n=self.r.randint(1, 4), elem=self.rand_type(depth + 1, comparable, printable))
        if r < 0.9 and not comparable:
            return T("map", key=self.key_type(), elem=self.rand_type(depth + 1, printable=printable))
        if r < 0.95 and self.ifaces and not printable:
            return self.pick(self.ifaces)
        return self.basic_type()

    def key_type(self):
        return T(self.pick(["int", "string", "int8", "uint16", "bool", "string"]))

    def decl_types(self):
        P = self.P
        # Named basic types with methods.
        for i in range(self.r.randint(1, 2)):
            base = T(self.pick(["int", "int32", "uint8", "string", "int64"]))
            t = T("named", name="%sN%d" % (P, i), base=base)
            self.out.append("type %s %s\n" % (t.name, base.go()))
            conv = "int(n)" if base.kind != "string" else "len(n)"
            self.out.append("func (n %s) Get() int { return %s * %d }\n" % (t.name, conv, self.r.randint(1, 9)))
            if base.kind != "string":
                self.out.append("func (n *%s) Inc(d int) { *n += %s(d) }\n" % (t.name, t.name))
            else:
                self.out.append("func (n *%s) Inc(d int) { *n += %s(fmt.Sprint(d)) }\n" % (t.name, t.name))
            self.out.append("func (n %s) String() string { return fmt.Sprintf(\"N%d(%%d)\", n.Get()) }\n" % (t.name, i))
            t.methods = [("Get", False), ("Inc", True), ("String", False)]
            self.named.append(t)
        # An error type.
        et = T("struct", name=P + "Err", fields=[("Code", T("int")), ("Msg", T("string"))], embeds=[])
        self.out.append("type %sErr struct { Code int; Msg string }\n" % P)
        self.out.append("func (e %sErr) Error() string { return fmt.Sprintf(\"err %%d: %%s\", e.Code, e.Msg) }\n" % P)
        et.methods = [("Error", False)]
        self.errtype = et
        # Structs, later ones embedding earlier ones.
        for i in range(self.r.randint(2, 4)):
            name = "%sS%d" % (P, i)
            fields, embeds, lines = [], [], []
            for j in range(self.r.randint(1, 3)):
                ft = self.rand_type(1)
                if ft.under().kind == "iface":
                    ft = T("int")
                if not self.on("int8_fields") and "int8" in ft.go().replace("uint8", ""):
                    ft = T("int16")
                fields.append(("F%d" % j, ft))
                lines.append("F%d %s" % (j, ft.go()))
            cands = self.named + self.structs
            if cands and self.chance(0.7):
                emb = self.pick(cands)
                ptr = emb.kind == "struct" and self.chance(0.4)
                et2 = T("ptr", elem=emb) if ptr else emb
                fname = emb.name.split(".")[-1]
                if not any(f[0] == fname for f in fields):
                    fields.append((fname, et2))
                    embeds.append((fname, emb, ptr))
                    lines.append(("*" if ptr else "") + emb.name)
            st = T("struct", name=name, fields=fields, embeds=embeds)
            self.out.append("type %s struct {\n\t%s\n}\n" % (name, "\n\t".join(lines)))
            # Methods: a value method Sum and a pointer method Set.
            body = " + ".join(self.int_of("s." + f, t) for f, t in fields[:3] if self.int_of("s." + f, t)) or "0"
            self.out.append("func (s %s) Sum() int { return %s }\n" % (name, body))
            f0, t0 = fields[0]
            if t0.is_int():
                self.out.append("func (s *%s) Set(v int) { s.%s = %s(v) }\n" % (name, f0, t0.go()))
            else:
                self.out.append("func (s *%s) Set(v int) { _ = v; s.%s = s.%s }\n" % (name, f0, f0))
            st.methods = [("Sum", False), ("Set", True)]
            if self.chance(0.3):
                self.out.append("func (s %s) String() string { return fmt.Sprint(\"<%s \", s.Sum(), \">\") }\n"
                                % (name, "S%d" % i))
                st.methods.append(("String", False))
            self.structs.append(st)
        # Interfaces.
        i0 = T("iface", name=P + "Getter", imethods=["Get() int"])
        i1 = T("iface", name=P + "Summer", imethods=["Sum() int"])
        i2 = T("iface", name=P + "SumSetter", imethods=["Sum() int", "Set(int)"])
        self.out.append("type %sGetter interface { Get() int }\n" % P)
        self.out.append("type %sSummer interface { Sum() int }\n" % P)
        self.out.append("type %sSumSetter interface {\n\t%sSummer\n\tSet(int)\n}\n" % (P, P))
        anyt = T("iface", name="any", imethods=[])
        errt = T("iface", name="error", imethods=["Error() string"])
        self.ifaces = [i0, i1, i2, anyt, errt]
        for it in self.ifaces:
            it.deep_ok = False
            it.top_ok = True
        # Which concrete types implement what: (type expr, type) pairs.
        self.impl = {}
        for it in self.ifaces:
            self.impl[it.name] = []
        for nt in self.named:
            self.impl[i0.name].append((nt, False))
            self.impl[i0.name].append((T("ptr", elem=nt), True))
        for st in self.structs:
            self.impl[i1.name].append((st, False))
            self.impl[i2.name].append((T("ptr", elem=st), True))
            self.impl[i1.name].append((T("ptr", elem=st), True))
            if self.getter_promoted(st):
                self.impl[i0.name].append((st, False))
        self.impl["error"] = [(et, False)]
        for it in self.ifaces:
            # The interface prints without an address if all its dynamic
            # types do at the top.
            it.top_ok = all(t.top_printable() for t, _ in self.impl[it.name]) if it.name != "any" else True

    def getter_promoted(self, st):
        for fname, emb, ptr in st.embeds:
            if emb.kind == "named":
                return True
            if emb.kind == "struct" and not ptr and self.getter_promoted(emb):
                return True
        return False

    def int_of(self, code, t):
        if t.is_int():
            return "int(%s)" % code
        if t.under().kind == "string":
            return "len(%s)" % code
        if t.under().kind in ("slice", "map", "array"):
            return "len(%s)" % code
        return None

    # ---- literals ------------------------------------------------------------
    def int_lit(self, t):
        bits, signed = INTS[t.under().kind]
        lo, hi = (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if signed else (0, (1 << bits) - 1)
        v = self.pick([0, 1, 2, 3, 5, 7, 10, 100, -1, -2, -7, lo, hi, hi - 1, lo + 1,
                       self.r.randint(lo, hi), self.r.randint(-20, 20)])
        v = max(lo, min(hi, v))
        return "(%d)" % v if v < 0 else str(v)

    def float_lit(self):
        return self.pick(["0.0", "1.5", "-2.25", "3.0", "1e10", "0.1", "-0.5", "1e-7", "123.456", "7.0"])

    def str_lit(self):
        return self.pick(['""', '"a"', '"hello"', '"héllo"', '"日本語"', '"a\\tb"', '"x\\x00y"', '"\\xff\\xfe"',
                          '"Go"', '"ab cd ef"', '"€"', '"\\u00e9t\\u00e9"', '`raw\\n`', '"12"', '"-3"', '"true"'])

    def zero_lit(self, t):
        u = t.under()
        if u.kind in INTS or u.kind in FLOATS:
            return t.go() + "(0)"
        if u.kind == "string":
            return '""' if not t.name else t.go() + '("")'
        if u.kind == "bool":
            return "false"
        if u.kind in ("slice", "map", "ptr", "func", "chan", "iface"):
            return "%s(nil)" % t.go() if u.kind != "iface" else "nil"
        return t.go() + "{}"

    # ---- expressions ---------------------------------------------------------
    def vars_of(self, scope, pred):
        return [(n, t) for n, t in scope.all() if pred(t)]

    def same(self, a, b):
        return a.go() == b.go()

    def typed(self, e):
        """A constant with its type written out, so that it does not take
        its default type where it meets an interface."""
        if e.const and not e.t.name:
            return E("%s(%s)" % (e.t.go(), e.code), e.t, const=True)
        return e

    def nonconst(self, e):
        if not e.const:
            return e
        # The identity function has no effect and cannot fail: not a call
        # whose order matters.
        return E("%sid_%s(%s)" % (self.P, self.idname(e.t), e.code), e.t)

    def idname(self, t):
        self.ids.add(t.go())
        return t.go().replace("[", "").replace("]", "").replace(".", "_")

    def expr(self, t, sc, d=0):
        for _ in range(8):
            e = self._expr(t, sc, d)
            if e is not None:
                return e
        return self.leaf(t, sc)

    def leaf(self, t, sc):
        vs = self.vars_of(sc, lambda x: self.same(x, t))
        if vs and self.chance(0.7):
            return E(self.pick(vs)[0], t, addr=True)
        return self.lit(t, sc)

    def lit(self, t, sc):
        u = t.under()
        k = u.kind
        if k in INTS:
            c = self.int_lit(t)
            return E(c if not t.name else "%s(%s)" % (t.name, c), t, const=True)
        if k in FLOATS:
            return E("%s(%s)" % (t.go(), self.float_lit()) if self.chance(0.5) or t.name else self.float_lit(), t,
                     const=True)
        if k == "string":
            c = self.str_lit()
            return E(c if not t.name else "%s(%s)" % (t.name, c), t, const=True)
        if k == "bool":
            return E(self.pick(["true", "false"]), t, const=True)
        if k == "slice":
            if self.chance(0.15):
                return E("%s(nil)" % t.go(), t)
            if self.chance(0.2):
                n = self.r.randint(0, 4)
                return E("make(%s, %d, %d)" % (t.go(), n, n + self.r.randint(0, 3)), t)
            els = [self.expr(u.elem, sc, 3) for _ in range(self.r.randint(0, 4))]
            if not mixable(els):
                els = [self.lit(u.elem, sc) for _ in els]
            return E("%s{%s}" % (t.go(), ", ".join(x.code for x in els)), t, call=any(x.call for x in els),
                     risk=any(x.risk for x in els))
        if k == "array":
            els = [self.expr(u.elem, sc, 3) for _ in range(self.r.randint(0, u.n))]
            if not mixable(els):
                els = [self.lit(u.elem, sc) for _ in els]
            return E("%s{%s}" % (t.go(), ", ".join(x.code for x in els)), t, call=any(x.call for x in els),
                     risk=any(x.risk for x in els))
        if k == "map":
            if self.chance(0.15):
                return E("%s(nil)" % t.go(), t)
            if self.chance(0.15):
                return E("make(%s)" % t.go(), t)
            keys = set()
            parts = []
            for _ in range(self.r.randint(0, 4)):
                kc = self.lit(u.key, sc).code
                if kc in keys:
                    continue
                keys.add(kc)
                parts.append("%s: %s" % (kc, self.lit(u.elem, sc).code))
            return E("%s{%s}" % (t.go(), ", ".join(parts)), t)
        if k == "struct":
            if self.chance(0.2):
                return E(t.go() + "{}", t)
            parts = []
            for f, ft in u.fields:
                if self.chance(0.75):
                    if ft.kind == "ptr":
                        parts.append("%s: &%s" % (f, self.lit(ft.elem, sc).code))
                    else:
                        parts.append("%s: %s" % (f, self.lit(ft, sc).code))
            return E("%s{%s}" % (t.go(), ", ".join(parts)), t)
        if k == "ptr":
            if u.elem.under().kind == "struct":
                return E("&" + self.lit(u.elem, sc).code, t)
            return E("new(%s)" % u.elem.go(), t)
        if k == "iface":
            return self.iface_val(t, sc, 3)
        if k == "func":
            return E("%s(nil)" % t.go(), t)
        if k == "chan":
            return E("make(%s, 4)" % t.go(), t)
        raise ValueError(k)

    def iface_val(self, t, sc, d):
        cands = self.impl.get(t.name, [])
        if t.name == "any":
            ct = self.rand_type(1, printable=True)
            e = self.typed(self.expr(ct, sc, d + 1))
            return E("any(%s)" % e.code, t, call=e.call, risk=e.risk)
        if not cands or self.chance(0.1):
            return E("%s(nil)" % t.go() if t.name not in ("error", "any") else "error(nil)", t)
        ct, isptr = self.pick(cands)
        if isptr:
            inner = self.lit(ct.elem, sc).code
            if ct.elem.kind == "struct":
                return E("%s(&%s)" % (t.go(), inner), t)
            return E("%s(func() *%s { v := %s; return &v }())" % (t.go(), ct.elem.go(), inner), t)
        e = self.expr(ct, sc, d + 1)
        return E("%s(%s)" % (t.go(), e.code), t, call=e.call, risk=e.risk)

    def _expr(self, t, sc, d):
        u = t.under()
        k = u.kind
        r = self.r.random()
        if d >= 3 or r < 0.15:
            return self.leaf(t, sc)
        if r < 0.25:
            return self.lit(t, sc)
        # calls of pure functions
        if r < 0.32:
            fs = [f for f in self.funcs if self.same(f[2], t)]
            if fs:
                name, params, res = self.pick(fs)
                args = [self.expr(p, sc, d + 1) for p in params]
                if not mixable(args):
                    return None
                return E("%s(%s)" % (name, ", ".join(a.code for a in args)), t, call=True,
                         risk=any(a.risk for a in args))
        if r < 0.36 and d < 2:
            # An immediately called closure with a little control flow.
            c = self.expr(T("bool"), sc, d + 1)
            a = self.expr(t, sc, d + 1)
            b = self.expr(t, sc, d + 1)
            if not mixable([c, a, b]):
                return None
            return E("func() %s {\n\tif %s {\n\t\treturn %s\n\t}\n\treturn %s\n}()" % (t.go(), c.code, a.code, b.code),
                     t, call=True, risk=c.risk or a.risk or b.risk)
        if r < 0.45:
            e = self.element_of(t, sc, d)
            if e is not None:
                return e
        if k in INTS:
            return self.int_expr(t, sc, d)
        if k in FLOATS:
            return self.float_expr(t, sc, d)
        if k == "string":
            return self.str_expr(t, sc, d)
        if k == "bool":
            return self.bool_expr(t, sc, d)
        if k == "slice" and self.chance(0.5):
            s = self.expr(t, sc, d + 1)
            if self.chance(0.5):
                x = self.expr(u.elem, sc, d + 1)
                if not mixable([s, x]):
                    return None
                return E("append(%s, %s)" % (s.code, x.code), t, call=s.call or x.call, risk=s.risk or x.risk)
            if not self.on("runtime_panics"):
                return None
            lo, hi = self.r.randint(0, 2), self.r.randint(0, 4)
            if s.call:
                return None
            return E("%s[%d:%d]" % (s.code, lo, max(lo, hi)), t, risk=True)
        if k == "iface":
            return self.iface_val(t, sc, d)
        return self.leaf(t, sc)

    def element_of(self, t, sc, d):
        """An element, field or method result of a variable in scope."""
        opts = []
        for n, vt in sc.all():
            vu = vt.under()
            if vu.kind in ("slice", "array") and self.same(vu.elem, t) and self.on("runtime_panics"):
                opts.append(("idx", n, vt))
            elif vu.kind == "map" and self.same(vu.elem, t):
                opts.append(("map", n, vt))
            elif vu.kind == "struct":
                for f, ft in self.all_fields(vu):
                    if self.same(ft, t):
                        opts.append(("field", n + "." + f, vt))
            elif vu.kind == "ptr" and vu.elem.under().kind == "struct":
                for f, ft in self.all_fields(vu.elem.under()):
                    if self.same(ft, t):
                        opts.append(("pfield", n + "." + f, vt))
            elif vu.kind == "iface" and vt.name == "any" and self.on("runtime_panics") and t.comparable():
                opts.append(("assert", n, vt))
        if t.kind == "int":
            for n, vt in sc.all():
                if vt.kind in ("named", "struct") or (vt.kind == "ptr" and vt.elem.kind in ("named", "struct")):
                    meths = vt.methods if vt.kind != "ptr" else vt.elem.methods
                    if vt.kind == "struct":
                        meths = meths + [("Get", False)] * self.getter_promoted(vt)
                    for m, ptr in meths:
                        if m in ("Get", "Sum") and not ptr:
                            opts.append(("meth", n + "." + m + "()", vt))
                if vt.kind == "iface" and vt.name.endswith(("Getter", "Summer", "SumSetter")):
                    opts.append(("imeth", n, vt))
        if not opts:
            return None
        kind, code, vt = self.pick(opts)
        if kind == "idx":
            i = self.nonconst(self.expr(T("int"), sc, d + 1))
            if i.call:
                return None
            return E("%s[%s]" % (code, i.code), t, risk=True, addr=vt.under().kind == "slice" or True)
        if kind == "map":
            kx = self.expr(vt.under().key, sc, d + 1)
            return E("%s[%s]" % (code, kx.code), t, call=kx.call, risk=kx.risk)
        if kind == "field":
            # A field promoted through an embedded pointer is read through it
            # (nil in a zero value): a check like any other.
            return E(code, t, addr=True, risk=code.rsplit(".", 1)[1] in self.ptr_promoted(vt.under()))
        if kind == "pfield":
            return E(code, t, risk=True, addr=True)
        if kind == "assert":
            if self.chance(0.5):
                # gc checks an assertion where it calls functions: its order
                # against the operands' other checks is its own.
                return E("%s.(%s)" % (code, t.go()), t, risk=True, call=True)
            return E("func() %s { v, _ := %s.(%s); return v }()" % (t.go(), code, t.go()), t, call=True)
        if kind == "meth":
            return E(code, t, call=True, risk=vt.kind == "ptr")
        if kind == "imeth":
            m = "Get" if vt.name.endswith("Getter") else "Sum"
            return E("%s.%s()" % (code, m), t, call=True, risk=True)
        return None

    def all_fields(self, st, depth=0):
        out = list(st.fields)
        if depth < 2:
            for fname, emb, ptr in st.embeds:
                if ptr and not self.on("embedded_ptr_local"):
                    continue
                if emb.kind == "struct":
                    for f, ft in self.all_fields(emb, depth + 1):
                        if not any(f == g for g, _ in out):
                            out.append((f, ft))
        # Fields promoted from two embeddings at the same depth are ambiguous;
        # keep only names that appear once.
        names = [f for f, _ in out]
        return [(f, ft) for f, ft in out if names.count(f) == 1]

    def ptr_promoted(self, st, depth=0):
        """The names all_fields gives for st that are reached through an
        embedded pointer."""
        out = set()
        if depth < 2:
            for fname, emb, ptr in st.embeds:
                if ptr and not self.on("embedded_ptr_local"):
                    continue
                if emb.kind == "struct":
                    names = [f for f, _ in self.all_fields(emb, depth + 1)]
                    out |= set(names) if ptr else self.ptr_promoted(emb, depth + 1)
        return out

    def binop(self, t, sc, d, ops):
        op = self.pick(ops)
        a = self.expr(t, sc, d + 1)
        b = self.expr(t, sc, d + 1)
        if a.const and b.const:
            b = self.nonconst(b)
        if op in ("/", "%"):
            if b.const:
                if b.code.strip("()").lstrip("-") in ("0", "0.0") or b.code.endswith("(0)") or b.code == "0":
                    b = E("1", t, const=True)
            elif self.on("runtime_panics") and t.is_int():
                b.risk = True
            elif t.is_int():
                b = E("(%s | 1)" % b.code, t, call=b.call, risk=b.risk)
        if not mixable([a, b]):
            return None
        return E("(%s %s %s)" % (a.code, op, b.code), t, call=a.call or b.call, risk=a.risk or b.risk)

    def int_expr(self, t, sc, d):
        r = self.r.random()
        if r < 0.45:
            return self.binop(t, sc, d, ["+", "-", "*", "/", "%", "&", "|", "^", "&^", "+", "-", "*"])
        if r < 0.55:
            a = self.nonconst(self.expr(t, sc, d + 1))
            return E("(%s%s)" % (self.pick(["-", "^", "+"]), a.code), t, call=a.call, risk=a.risk)
        if r < 0.65:
            a = self.expr(t, sc, d + 1)
            if self.chance(0.5) or not self.on("runtime_panics"):
                ct = T(self.pick(["uint", "uint8", "uint32", "uint64"]))
                c = self.expr(ct, sc, d + 1)
                if c.const:
                    c = E(str(self.r.randint(0, 70)), ct, const=True)
            else:
                c = self.expr(T(self.pick(["int", "int8", "int64"])), sc, d + 1)
                if c.const:
                    c = E(str(self.r.randint(0, 9)), c.t, const=True)
                else:
                    c.risk = True
            if a.const:
                a = self.nonconst(a)
            if not mixable([a, c]):
                return None
            return E("(%s %s %s)" % (a.code, self.pick(["<<", ">>"]), c.code), t, call=a.call or c.call,
                     risk=a.risk or c.risk)
        if r < 0.8:
            # Conversion from another numeric type: wraps, truncates.
            src = T(self.pick(list(INTS) + (["float64"] if False else [])))
            a = self.nonconst(self.expr(src, sc, d + 1))
            return E("%s(%s)" % (t.go(), a.code), t, call=a.call, risk=a.risk)
        if r < 0.87 and t.kind == "int":
            x = self.expr(self.pick([T("string"), T("slice", elem=T("int")), T("map", key=T("string"), elem=T("int"))]),
                          sc, d + 1)
            x = self.nonconst(x)
            return E("len(%s)" % x.code, t, call=x.call, risk=x.risk)
        if r < 0.92 and t.kind == "uint8" and self.on("runtime_panics"):
            s = self.expr(T("string"), sc, d + 1)
            i = self.expr(T("int"), sc, d + 1)
            if s.call or i.call:
                return None
            return E("%s[%s]" % (s.code, self.nonconst(i).code), t, risk=True)
        if r < 0.96 and t.kind == "int32":
            s = self.expr(T("string"), sc, d + 1)
            return E("func() (r rune) {\n\tfor _, c := range %s {\n\t\tr += c\n\t}\n\treturn\n}()" % s.code, t,
                     call=True, risk=s.risk)
        if t.kind == "int":
            s = self.expr(T("string"), sc, d + 1)
            return E("%sstrings.Count(%s, \"%s\")" % ("", s.code, self.pick(["a", "", "l", "é"])), t, call=True,
                     risk=s.risk)
        return self.leaf(t, sc)

    def float_expr(self, t, sc, d):
        r = self.r.random()
        if r < 0.6:
            return self.binop(t, sc, d, ["+", "-", "*", "/"])
        if r < 0.8:
            src = T(self.pick(["int", "int8", "uint32", "int64", "float32", "float64"]))
            a = self.nonconst(self.expr(src, sc, d + 1))
            return E("%s(%s)" % (t.go(), a.code), t, call=a.call, risk=a.risk)
        a = self.nonconst(self.expr(t, sc, d + 1))
        return E("(-%s)" % a.code, t, call=a.call, risk=a.risk)

    def str_expr(self, t, sc, d):
        r = self.r.random()
        named = t.name is not None
        if r < 0.35:
            a, b = self.expr(t, sc, d + 1), self.expr(t, sc, d + 1)
            if not mixable([a, b]):
                return None
            return E("(%s + %s)" % (a.code, b.code), t, const=a.const and b.const, call=a.call or b.call,
                     risk=a.risk or b.risk)
        if named:
            a = self.expr(T("string"), sc, d + 1)
            return E("%s(%s)" % (t.go(), a.code), t, const=a.const, call=a.call, risk=a.risk)
        if r < 0.45:
            a = self.expr(T("int32"), sc, d + 1)
            return E("string(rune(%s))" % self.nonconst(a).code, t, call=a.call, risk=a.risk)
        if r < 0.55:
            a = self.expr(T("slice", elem=T(self.pick(["uint8", "int32"]))), sc, d + 1)
            return E("string(%s)" % a.code, t, call=a.call, risk=a.risk)
        if r < 0.62 and self.on("runtime_panics"):
            a = self.nonconst(self.expr(t, sc, d + 1))
            if a.call:
                return None
            lo = self.r.randint(0, 3)
            return E("%s[%d:]" % (a.code, lo), t, risk=True)
        if r < 0.85:
            pt = self.rand_type(1, printable=True)
            a = self.typed(self.expr(pt, sc, d + 1))
            fn = self.pick(["fmt.Sprint(%s)", "fmt.Sprintf(\"%%v|%%+v\", %s, %s)", "fmt.Sprintf(\"%%T\", %s)",
                            "fmt.Sprintf(\"%%#v\", %s)"])
            if fn.count("%s") == 2:
                code = fn % (a.code, a.code)
                if a.call:
                    return None
            else:
                code = fn % a.code
            return E(code, t, call=True, risk=a.risk)
        if r < 0.9:
            a = self.expr(T("int"), sc, d + 1)
            return E("strconv.Itoa(%s)" % a.code, t, call=True, risk=a.risk)
        a = self.expr(t, sc, d + 1)
        fn = self.pick(["strings.ToUpper(%s)", "strings.Repeat(%s, 2)", "strings.TrimSpace(%s)",
                        "strconv.Quote(%s)", "strings.Join(strings.Fields(%s), \",\")"])
        return E(fn % a.code, t, call=True, risk=a.risk)

    def bool_expr(self, t, sc, d):
        r = self.r.random()
        if r < 0.3:
            ct = self.pick([T("int"), T("string"), T("int8"), T("uint64"), T("float64"), T("bool")]
                           + [s for s in self.structs if s.comparable()] + self.named)
            if ct.is_float() and not self.on("floats"):
                ct = T("int")
            a, b = self.expr(ct, sc, d + 1), self.expr(ct, sc, d + 1)
            if a.const and b.const:
                b = self.nonconst(b)
            if not mixable([a, b]):
                return None
            ops = ["==", "!="]
            if ct.under().kind not in ("bool", "struct"):
                ops += ["<", "<=", ">", ">="]
            return E("(%s %s %s)" % (a.code, self.pick(ops), b.code), t, call=a.call or b.call, risk=a.risk or b.risk)
        if r < 0.5:
            a, b = self.expr(t, sc, d + 1), self.expr(t, sc, d + 1)
            if not mixable([a, b]):
                return None
            return E("(%s %s %s)" % (a.code, self.pick(["&&", "||"]), b.code), t, const=a.const and b.const,
                     call=a.call or b.call, risk=a.risk or b.risk)
        if r < 0.6:
            a = self.expr(t, sc, d + 1)
            return E("!%s" % a.code, t, const=a.const, call=a.call, risk=a.risk)
        if r < 0.75:
            # Interface comparisons, which panic for uncomparable dynamic types.
            ivs = self.vars_of(sc, lambda x: x.kind == "iface" and x.name == "any")
            if ivs:
                n = self.pick(ivs)[0]
                other = self.expr(T("any") if False else self.ifaces[3], sc, d + 1)
                if other.call:
                    return None
                return E("(%s == %s)" % (n, other.code), t, risk=True)
        if r < 0.85:
            vs = self.vars_of(sc, lambda x: x.under().kind in ("slice", "map", "ptr", "iface"))
            if vs:
                return E("(%s %s nil)" % (self.pick(vs)[0], self.pick(["==", "!="])), t)
        s = self.expr(T("string"), sc, d + 1)
        fn = self.pick(["strings.HasPrefix(%s, \"a\")", "strings.Contains(%s, \"l\")"])
        return E(fn % s.code, t, call=True, risk=s.risk)

    # ---- statements ------------------------------------------------------------
    def emit(self, lines, ind, s):
        for ln in s.split("\n"):
            lines.append("\t" * ind + ln)

    def use(self, lines, ind, name):
        self.emit(lines, ind, "_ = %s" % name)

    def printable_vars(self, sc):
        return [(n, t) for n, t in sc.all() if t.top_printable()]

    def print_stmt(self, lines, ind, sc):
        vs = self.printable_vars(sc)
        r = self.r.random()
        if not vs or r < 0.2:
            t = self.rand_type(1, printable=True)
            e = self.typed(self.expr(t, sc, 1))
            if not t.top_printable():
                return
            self.emit(lines, ind, "fmt.Println(%s)" % e.code)
            return
        picks = [self.pick(vs) for _ in range(self.r.randint(1, 3))]
        if r < 0.6:
            self.emit(lines, ind, "fmt.Println(%s)" % ", ".join(n for n, _ in picks))
        elif r < 0.85:
            verbs = []
            for n, t in picks:
                u = t.under()
                opts = ["%v", "%+v"]
                if u.kind in INTS:
                    opts += ["%d", "%x", "%5d", "%-4d|", "%o", "%b", "%c" if u.kind in ("int32", "uint8") else "%d"]
                if u.kind in FLOATS:
                    opts += ["%f", "%.3f", "%g", "%e", "%8.2f"]
                if u.kind == "string":
                    opts += ["%q", "%s", "%x", "%10s|"]
                if u.kind == "bool":
                    opts += ["%t"]
                if t.printable():
                    opts += ["%#v"]
                opts += ["%T"]
                verbs.append(self.pick(opts))
            self.emit(lines, ind, "fmt.Printf(\"%s\\n\", %s)" % (" ".join(verbs), ", ".join(n for n, _ in picks)))
        elif r < 0.93 and self.on("println"):
            ok = [n for n, t in picks if t.under().kind in list(INTS) + ["string", "bool"] + FLOATS]
            if ok:
                self.emit(lines, ind, "println(%s)" % ", ".join(ok))
        else:
            n, t = picks[0]
            self.emit(lines, ind, "fmt.Print(%s, \"\\n\")" % n)

    def target(self, sc, t=None):
        """An assignable place: (code, type, side-effecting index?)."""
        opts = []
        for n, vt in sc.all():
            if n in self.readonly:
                continue
            vu = vt.under()
            opts.append((n, vt, False))
            if vu.kind in ("slice", "array") and self.on("runtime_panics"):
                opts.append(("idx", n, vt))
            if vu.kind == "map":
                opts.append(("map", n, vt))
            if vu.kind == "struct":
                for f, ft in self.all_fields(vu):
                    opts.append((n + "." + f, ft, False))
            if vu.kind == "ptr" and vu.elem.under().kind == "struct":
                for f, ft in self.all_fields(vu.elem.under()):
                    opts.append((n + "." + f, ft, False))
        if t is not None:
            opts = [o for o in opts if (o[0] in ("idx", "map") and self.same(o[2].under().elem, t))
                    or (o[0] not in ("idx", "map") and self.same(o[1], t))]
        if not opts:
            return None
        o = self.pick(opts)
        if o[0] == "idx":
            return ("%s[%s]" % (o[1], self.index_code(sc)), o[2].under().elem, True)
        if o[0] == "map":
            kt = o[2].under().key
            kc = self.lit(kt, sc).code
            if kt.kind == "int" and self.chance(0.4):
                kc = "%sat(%s)" % (self.P, kc)
            return ("%s[%s]" % (o[1], kc), o[2].under().elem, "at(" in kc)
        return o

    def index_code(self, sc):
        r = self.r.random()
        if r < 0.4:
            return "%sat(%d)" % (self.P, self.r.randint(0, 3))
        ivs = self.vars_of(sc, lambda x: x.kind == "int")
        if ivs and r < 0.7:
            return self.pick(ivs)[0]
        self.ids.add("int")
        return "%sid_int(%d)" % (self.P, self.r.randint(0, 3))

    def assign_stmt(self, lines, ind, sc):
        tg = self.target(sc)
        if tg is None:
            return
        code, t, sidx = tg
        e = self.expr(t, sc, 1)
        if sidx and (e.risk and not e.call):
            return
        if sidx and e.call and not self.on("index_opassign_call"):
            return
        r = self.r.random()
        if t.is_num() and r < 0.35:
            ops = ["+=", "-=", "*="]
            if t.is_int():
                ops += ["<<=", ">>=", "|=", "&=", "^="]
            op = self.pick(ops)
            if (sidx or e.risk or e.call) and not self.on("index_opassign_call"):
                # gc evaluates the right side before it checks the left
                # side's pointer.
                return
            if op in ("<<=", ">>="):
                e = E(str(self.r.randint(0, 9)), T("uint"), const=True)
            self.emit(lines, ind, "%s %s %s" % (code, op, e.code))
        elif t.is_num() and r < 0.45:
            if sidx and not self.on("index_opassign_call"):
                return
            self.emit(lines, ind, "%s%s" % (code, self.pick(["++", "--"])))
        elif t.under().kind == "string" and r < 0.5:
            if sidx and not self.on("index_opassign_call"):
                return
            self.emit(lines, ind, "%s += %s" % (code, e.code))
        else:
            self.emit(lines, ind, "%s = %s" % (code, e.code))

    def decl_stmt(self, lines, ind, sc):
        t = self.rand_type()
        n = self.fresh()
        e = self.expr(t, sc, 0)
        r = self.r.random()
        if r < 0.2:
            self.emit(lines, ind, "var %s %s" % (n, t.go()))
        elif r < 0.5 or e.const:
            self.emit(lines, ind, "var %s %s = %s" % (n, t.go(), e.code))
        else:
            self.emit(lines, ind, "%s := %s" % (n, e.code))
        self.use(lines, ind, n)
        sc.vars.append((n, t))

    def multi_stmt(self, lines, ind, sc):
        r = self.r.random()
        if r < 0.3:
            # swap
            a = self.target(sc)
            if a is None or a[2]:
                return
            b = self.target(sc, a[1])
            if b is None or b[2] and not self.on("index_opassign_call"):
                return
            self.emit(lines, ind, "%s, %s = %s, %s" % (a[0], b[0], b[0], a[0]))
            return
        if r < 0.55:
            # comma-ok forms into new or existing variables
            ms = self.vars_of(sc, lambda x: x.under().kind == "map")
            anys = self.vars_of(sc, lambda x: x.kind == "iface")
            if ms and self.chance(0.5):
                mn, mt = self.pick(ms)
                kc = self.lit(mt.under().key, sc).code
                vt = mt.under().elem
                tv = self.vars_of(sc, lambda x: x.kind == "iface" and x.name == "any")
                okv = self.vars_of(sc, lambda x: x.kind == "bool")
                if tv and okv and self.on("iface_multi_assign") and self.chance(0.5):
                    self.emit(lines, ind, "%s, %s = %s[%s]" % (tv[0][0], okv[0][0], mn, kc))
                    return
                v, ok = self.fresh(), self.fresh("ok")
                self.emit(lines, ind, "%s, %s := %s[%s]" % (v, ok, mn, kc))
                self.emit(lines, ind, "fmt.Println(\"comma-ok\", %s)" % ok)
                self.use(lines, ind, v)
                sc.vars.append((v, vt))
                return
            if anys:
                an, at = self.pick(anys)
                ct = self.pick([T("int"), T("string"), self.errtype] + self.structs + self.named
                               + [T("ptr", elem=s) for s in self.structs] + [i for i in self.ifaces if i.name != "any"])
                if at.name == "any" or ct.kind == "iface" or ct in [c for c, _ in self.impl.get(at.name, [])]:
                    v, ok = self.fresh(), self.fresh("ok")
                    anyv = self.vars_of(sc, lambda x: x.kind == "iface" and x.name == "any")
                    if anyv and self.on("iface_multi_assign") and self.chance(0.4):
                        okb = self.vars_of(sc, lambda x: x.kind == "bool")
                        if okb:
                            self.emit(lines, ind, "%s, %s = %s.(%s)" % (anyv[0][0], okb[0][0], an, ct.go()))
                            return
                    self.emit(lines, ind, "%s, %s := %s.(%s)" % (v, ok, an, ct.go()))
                    self.emit(lines, ind, "fmt.Println(\"assert\", %s)" % ok)
                    if ct.top_printable():
                        self.emit(lines, ind, "fmt.Println(%s)" % v)
                    self.use(lines, ind, v)
                    sc.vars.append((v, ct))
            return
        # a multi-value call into new or existing variables
        fs = [f for f in self.procs if f[2] is not None]
        if not fs:
            return
        name, params, res = self.pick(fs)
        args = [self.expr(p, sc, 1) for p in params]
        if not mixable(args):
            return
        v, err = self.fresh(), self.fresh("err")
        anyv = self.vars_of(sc, lambda x: x.kind == "iface" and x.name == "any")
        errv = self.vars_of(sc, lambda x: x.kind == "iface" and x.name == "error")
        if anyv and errv and self.on("iface_multi_assign") and self.chance(0.5):
            self.emit(lines, ind, "%s, %s = %s(%s)" % (anyv[0][0], errv[0][0], name, ", ".join(a.code for a in args)))
            return
        self.emit(lines, ind, "%s, %s := %s(%s)" % (v, err, name, ", ".join(a.code for a in args)))
        self.emit(lines, ind, "if %s != nil {\n\tfmt.Println(\"error:\", %s)\n}" % (err, err))
        self.use(lines, ind, v)
        sc.vars.append((v, res))
        sc.vars.append((err, self.ifaces[4]))

    def block(self, lines, ind, sc, n, depth, fn_res=None, loop=False, labels=()):
        sc = Scope(sc)
        for _ in range(n):
            self.stmt(lines, ind, sc, depth, fn_res, loop, labels)

    def stmt(self, lines, ind, sc, depth, fn_res, loop, labels):
        r = self.r.random()
        if r < 0.16:
            self.decl_stmt(lines, ind, sc)
        elif r < 0.34:
            self.assign_stmt(lines, ind, sc)
        elif r < 0.46:
            self.print_stmt(lines, ind, sc)
        elif r < 0.52:
            self.multi_stmt(lines, ind, sc)
        elif r < 0.58 and depth < 3:
            c = self.expr(T("bool"), sc, 1)
            self.emit(lines, ind, "if %s {" % c.code)
            self.block(lines, ind + 1, sc, self.r.randint(1, 3), depth + 1, fn_res, loop, labels)
            if self.chance(0.5):
                self.emit(lines, ind, "} else {")
                self.block(lines, ind + 1, sc, self.r.randint(1, 2), depth + 1, fn_res, loop, labels)
            self.emit(lines, ind, "}")
        elif r < 0.65 and depth < 3:
            self.loop_stmt(lines, ind, sc, depth, fn_res, labels, loop)
        elif r < 0.70 and depth < 3:
            self.switch_stmt(lines, ind, sc, depth, fn_res, loop, labels)
        elif r < 0.74 and depth < 3:
            self.type_switch(lines, ind, sc, depth)
        elif r < 0.78:
            self.method_stmt(lines, ind, sc)
        elif r < 0.81:
            self.defer_stmt(lines, ind, sc)
        elif r < 0.84 and self.on("goroutines") and depth < 2:
            self.go_stmt(lines, ind, sc)
        elif r < 0.87:
            self.container_stmt(lines, ind, sc)
        elif r < 0.89 and loop:
            lab = self.pick(list(labels) + [""])
            c = self.expr(T("bool"), sc, 2)
            self.emit(lines, ind, "if %s {\n\t%s %s\n}" % (c.code, self.pick(["break", "continue"]), lab))
        elif r < 0.91 and self.on("runtime_panics"):
            self.panic_stmt(lines, ind, sc)
        elif r < 0.94:
            self.proc_call(lines, ind, sc)
        else:
            self.closure_stmt(lines, ind, sc, depth)

    def proc_call(self, lines, ind, sc):
        if not self.procs:
            return
        name, params, res = self.pick(self.procs)
        args = [self.expr(p, sc, 1) for p in params]
        if not mixable(args):
            return
        if res is None:
            self.emit(lines, ind, "%s(%s)" % (name, ", ".join(a.code for a in args)))
        else:
            self.emit(lines, ind, "_, _ = %s(%s)" % (name, ", ".join(a.code for a in args)))

    def loop_stmt(self, lines, ind, sc, depth, fn_res, labels, in_loop=False):
        lab = ""
        if self.chance(0.3):
            lab = self.fresh("L")
        r = self.r.random()
        inner = Scope(sc)
        def label():
            if lab:
                self.emit(lines, ind, "%s:" % lab)
        if r < 0.4:
            label()
            i = self.fresh("i")
            self.emit(lines, ind, "for %s := 0; %s < %d; %s++ {" % (i, i, self.r.randint(0, 4), i))
            inner.vars.append((i, T("int")))
            self.readonly.add(i)
        elif r < 0.75:
            kinds = ("slice", "array", "string", "map")
            if in_loop and not self.on("string_range_again"):
                kinds = ("slice", "array", "map")
            cs = self.vars_of(sc, lambda x: x.under().kind in kinds)
            if not cs:
                label()
                self.emit(lines, ind, "for range %s {" % (self.str_lit() if not in_loop else "[]int{1, 2}"))
                if lab:
                    self.emit(lines, ind + 1, "continue %s" % lab)
                self.emit(lines, ind, "}")
                return
            n, t = self.pick(cs)
            u = t.under()
            k, v = self.fresh("k"), self.fresh("e")
            if u.kind == "map":
                # The order is random: fold the values commutatively only.
                acc = self.fresh("n")
                self.emit(lines, ind, "%s := 0" % acc)
                self.emit(lines, ind, "for range %s {\n\t%s++\n}" % (n, acc))
                self.emit(lines, ind, "fmt.Println(\"len\", %s)" % acc)
                label()
                self.emit(lines, ind, "for %s := range %s {" % (k, n))
                self.emit(lines, ind + 1, "_ = %s" % k)
                if lab:
                    self.emit(lines, ind + 1, "continue %s" % lab)
                self.emit(lines, ind, "}")
                return
            kt = T("int")
            et = u.elem if u.kind != "string" else T("int32")
            label()
            self.emit(lines, ind, "for %s, %s := range %s {" % (k, v, n))
            self.emit(lines, ind + 1, "_, _ = %s, %s" % (k, v))
            inner.vars += [(k, kt), (v, et)]
        else:
            c = self.fresh("c")
            label()
            self.emit(lines, ind, "for %s := %d; ; %s-- {" % (c, self.r.randint(0, 3), c))
            self.emit(lines, ind + 1, "if %s <= 0 {\n\tbreak\n}" % c)
            inner.vars.append((c, T("int")))
            self.readonly.add(c)
        labs = tuple(labels) + ((lab,) if lab else ())
        self.block(lines, ind + 1, inner, self.r.randint(1, 4), depth + 1, fn_res, True, labs)
        if lab:
            self.emit(lines, ind + 1, "if %s {\n\tcontinue %s\n}" % (self.pick(["true", "false"]), lab))
        self.emit(lines, ind, "}")

    def switch_stmt(self, lines, ind, sc, depth, fn_res, loop, labels):
        t = self.pick([T("int"), T("string"), T("int8")])
        e = self.expr(t, sc, 1)
        self.emit(lines, ind, "switch %s {" % e.code)
        seen = set()
        cases = []
        for i in range(self.r.randint(1, 4)):
            vals = []
            for _ in range(self.r.randint(1, 2)):
                c = self.lit(t, sc).code
                if c not in seen:
                    seen.add(c)
                    vals.append(c)
            if vals:
                cases.append(vals)
        has_default = self.chance(0.6)
        for i, vals in enumerate(cases):
            self.emit(lines, ind, "case %s:" % ", ".join(vals))
            self.block(lines, ind + 1, sc, self.r.randint(0, 2), depth + 1, fn_res, loop, labels)
            self.emit(lines, ind + 1, "fmt.Println(\"case\", %s)" % self.str_lit())
            if (i < len(cases) - 1 or has_default) and self.chance(0.3):
                self.emit(lines, ind + 1, "fallthrough")
        if has_default:
            self.emit(lines, ind, "default:")
            self.emit(lines, ind + 1, "fmt.Println(\"default\")")
        self.emit(lines, ind, "}")

    def type_switch(self, lines, ind, sc, depth):
        ivs = self.vars_of(sc, lambda x: x.kind == "iface")
        if not ivs:
            return
        n, t = self.pick(ivs)
        v = self.fresh("x")
        self.emit(lines, ind, "switch %s := %s.(type) {" % (v, n))
        cands = [T("int"), T("string"), T("float64"), self.errtype, T("slice", elem=T("int"))] + self.structs + \
            self.named + [T("ptr", elem=s) for s in self.structs] + [i for i in self.ifaces if i.name != "any"]
        if t.name != "any":
            cands = [c for c, _ in self.impl[t.name]] + [i for i in self.ifaces if i.name not in ("any",)]
        seen = set()
        for _ in range(self.r.randint(1, 4)):
            c = self.pick(cands)
            if c.go() in seen:
                continue
            seen.add(c.go())
            self.emit(lines, ind, "case %s:" % c.go())
            if c.top_printable():
                self.emit(lines, ind + 1, "fmt.Println(\"is %s\", %s)" % (c.go(), v))
            else:
                self.emit(lines, ind + 1, "fmt.Println(\"is %s\")\n_ = %s" % (c.go(), v))
        if self.chance(0.5):
            self.emit(lines, ind, "case nil:\n\tfmt.Println(\"nil\", %s)" % v)
        self.emit(lines, ind, "default:\n\tfmt.Printf(\"other %%T\\n\", %s)" % v)
        self.emit(lines, ind, "}")

    def method_stmt(self, lines, ind, sc):
        opts = []
        for n, t in sc.all():
            if t is self.errtype or t.kind == "ptr" and t.elem is self.errtype:
                continue
            if t.kind in ("named", "struct"):
                opts.append((n, t, False))
            if t.kind == "ptr" and t.elem.kind in ("named", "struct"):
                opts.append((n, t.elem, True))
            if t.kind == "iface" and t.name.endswith("SumSetter"):
                opts.append((n, t, None))
        if not opts:
            return
        n, t, isptr = self.pick(opts)
        if isptr is None:
            self.emit(lines, ind, "%s.Set(%s)" % (n, self.expr(T("int"), sc, 2).code))
            self.emit(lines, ind, "fmt.Println(\"sum\", %s.Sum())" % n)
            return
        if isptr:
            self.emit(lines, ind, "if %s != nil {" % n)
            ind += 1
        m = "Inc" if t.kind == "named" else "Set"
        r = self.r.random()
        if r < 0.4:
            self.emit(lines, ind, "%s.%s(%s)" % (n, m, self.expr(T("int"), sc, 2).code))
        elif r < 0.6 and (isptr or self.on("method_value_local")):
            f = self.fresh("mv")
            self.emit(lines, ind, "%s := %s.%s\n%s(%d)" % (f, n, m, f, self.r.randint(-5, 5)))
        elif r < 0.75:
            g = "Get" if t.kind == "named" else "Sum"
            f = self.fresh("me")
            self.emit(lines, ind, "%s := %s.%s\nfmt.Println(\"method expr\", %s(%s%s))"
                      % (f, t.go(), g, f, "*" if isptr else "", n))
        else:
            g = "Get" if t.kind == "named" else "Sum"
            f = self.fresh("mv")
            self.emit(lines, ind, "%s := %s.%s\nfmt.Println(\"method value\", %s())" % (f, n, g, f))
        if isptr:
            self.emit(lines, ind - 1, "}")

    def defer_stmt(self, lines, ind, sc):
        r = self.r.random()
        vs = self.printable_vars(sc)
        if r < 0.4 and vs:
            n, t = self.pick(vs)
            # Arguments are evaluated now, the closure reads the variable later.
            self.emit(lines, ind, "defer fmt.Println(\"deferred arg\", %s)" % n)
            self.emit(lines, ind, "defer func() {\n\tfmt.Println(\"deferred closure\", %s)\n}()" % n)
        elif r < 0.7:
            self.emit(lines, ind, "defer func() {\n\tif r := recover(); r != nil {\n\t\tfmt.Println(\"recover:\", r)\n"
                                  "\t}\n}()")
        elif r < 0.8 and self.on("defer_builtin"):
            self.emit(lines, ind, "defer println(\"deferred println\")")
        elif r < 0.9 and self.on("defer_iface_method"):
            ivs = self.vars_of(sc, lambda x: x.kind == "iface" and x.name.endswith("SumSetter"))
            if ivs:
                self.emit(lines, ind, "if %s != nil {\n\tdefer %s.Set(7)\n}" % (ivs[0][0], ivs[0][0]))
        else:
            self.emit(lines, ind, "for i := 0; i < 2; i++ {\n\tdefer func(k int) { fmt.Println(\"defer loop\", k) }(i)\n}")

    def go_stmt(self, lines, ind, sc):
        r = self.r.random()
        ch = self.fresh("ch")
        t = self.pick([T("int"), T("string")])
        e = self.expr(t, sc, 2)
        if e.risk or e.call:
            # A goroutine's panic ends the program at a moment of its own;
            # a call may panic inside.
            e = E(self.zero_lit(t), t, const=True)
        if r < 0.5:
            n = self.r.randint(1, 3)
            self.emit(lines, ind, "%s := make(chan %s)" % (ch, t.go()))
            self.emit(lines, ind, "go func() {\n\tdefer close(%s)\n\tfor i := 0; i < %d; i++ {\n\t\t%s <- %s\n\t}\n}()"
                      % (ch, n, ch, e.code))
            x = self.fresh("x")
            self.emit(lines, ind, "for %s := range %s {\n\tfmt.Println(\"recv\", %s)\n}" % (x, ch, x))
        else:
            wg, mu, acc = self.fresh("wg"), self.fresh("mu"), self.fresh("acc")
            n = self.r.randint(1, 5)
            self.emit(lines, ind, "var %s sync.WaitGroup\nvar %s sync.Mutex\n%s := 0" % (wg, mu, acc))
            self.emit(lines, ind, "for i := 0; i < %d; i++ {\n\t%s.Add(1)\n\tgo func(k int) {\n\t\tdefer %s.Done()\n"
                                  "\t\t%s.Lock()\n\t\t%s += k * k\n\t\t%s.Unlock()\n\t}(i)\n}" % (n, wg, wg, mu, acc, mu))
            self.emit(lines, ind, "%s.Wait()\nfmt.Println(\"acc\", %s)" % (wg, acc))
            if self.chance(0.3):
                res = self.fresh("res")
                self.emit(lines, ind, "%s := make(chan %s, 1)\ngo func() { %s <- %s }()\nselect {\ncase v := <-%s:\n"
                                      "\tfmt.Println(\"select\", v)\n}" % (res, t.go(), res, e.code, res))

    def container_stmt(self, lines, ind, sc):
        r = self.r.random()
        ss = self.vars_of(sc, lambda x: x.under().kind == "slice")
        ms = self.vars_of(sc, lambda x: x.under().kind == "map")
        if r < 0.35 and ss:
            n, t = self.pick(ss)
            e = self.expr(t.under().elem, sc, 2)
            self.emit(lines, ind, "%s = append(%s, %s)" % (n, n, e.code))
            self.emit(lines, ind, "fmt.Println(\"len/cap\", len(%s), cap(%s))" % (n, n))
        elif r < 0.5 and ss:
            n, t = self.pick(ss)
            d = self.fresh("dst")
            self.emit(lines, ind, "%s := make(%s, %d)\nfmt.Println(\"copied\", copy(%s, %s))"
                      % (d, t.go(), self.r.randint(0, 4), d, n))
            self.use(lines, ind, d)
            sc.vars.append((d, t))
        elif r < 0.65 and ms:
            n, t = self.pick(ms)
            self.emit(lines, ind, "delete(%s, %s)" % (n, self.lit(t.under().key, sc).code))
        elif r < 0.8 and ss and self.on("runtime_panics"):
            n, t = self.pick(ss)
            s2 = self.fresh("sub")
            self.emit(lines, ind, "%s := %s[%d:%d:%d]" % (s2, n, 0, self.r.randint(0, 2), self.r.randint(2, 4)))
            self.emit(lines, ind, "fmt.Println(\"sub\", len(%s), cap(%s))" % (s2, s2))
            self.use(lines, ind, s2)
            sc.vars.append((s2, t))
        else:
            # sorted keys of a map: a deterministic walk
            ms = [m for m in ms if m[1].under().key.kind in ("int", "string")]
            if not ms:
                return
            n, t = self.pick(ms)
            kt = t.under().key
            ks = self.fresh("keys")
            self.emit(lines, ind, "%s := make([]%s, 0, len(%s))\nfor k := range %s {\n\t%s = append(%s, k)\n}"
                      % (ks, kt.go(), n, n, ks, ks))
            self.emit(lines, ind, "sort.%s(%s)" % ("Ints" if kt.kind == "int" else "Strings", ks))
            pr = "%s[k]" % n if t.under().elem.top_printable() else "\"?\""
            self.emit(lines, ind, "for _, k := range %s {\n\tfmt.Println(k, %s)\n}" % (ks, pr))

    def panic_stmt(self, lines, ind, sc):
        c = self.expr(T("bool"), sc, 2)
        v = self.panic_value(sc)
        self.emit(lines, ind, "if %s {\n\tpanic(%s)\n}" % (c.code, v))

    def panic_value(self, sc):
        r = self.r.random()
        if r < 0.3:
            return self.str_lit()
        if r < 0.45:
            return "%sErr{%d, %s}" % (self.P, self.r.randint(0, 9), self.str_lit())
        if r < 0.55:
            return "fmt.Errorf(\"wrapped: %%w\", %sErr{1, \"x\"})" % self.P
        if r < 0.65:
            return str(self.r.randint(-5, 50))
        if r < 0.7 and self.on("floats"):
            return self.float_lit()
        if r < 0.8 and self.named:
            nt = self.pick(self.named)
            return "%s(%s)" % (nt.name, self.lit(nt.base, sc).code)
        if r < 0.85 and self.on("panic_nil"):
            return "nil"
        if r < 0.9:
            return "errors.New(%s)" % self.str_lit()
        return "true"

    def closure_stmt(self, lines, ind, sc, depth):
        f, n = self.fresh("fn"), self.fresh("cnt")
        a1, a2 = self.fresh("a"), self.fresh("a")
        self.emit(lines, ind, "%s := 0\n%s := func(d int) int {\n\t%s += d\n\treturn %s\n}" % (n, f, n, n))
        self.emit(lines, ind, "%s := %s(1)\n%s := %s(%d)\nfmt.Println(\"closure\", %s, %s, %s)"
                  % (a1, f, a2, f, self.r.randint(-3, 3), a1, a2, n))
        sc.vars.append((n, T("int")))

    # ---- functions -------------------------------------------------------------
    def pure_func(self, i):
        name = "%sf%d" % (self.P, i)
        params = [self.rand_type(1) for _ in range(self.r.randint(0, 3))]
        res = self.rand_type(1)
        sc = Scope()
        ps = []
        for j, p in enumerate(params):
            sc.vars.append(("a%d" % j, p))
            ps.append("a%d %s" % (j, p.go()))
        lines = []
        # A pure function only reads its parameters and its own locals; the
        # statements it runs are declarations and local arithmetic.
        saved = self.procs
        self.procs = []
        for _ in range(self.r.randint(0, 3)):
            self.decl_stmt(lines, 1, sc)
        self.procs = saved
        e = self.expr(res, sc, 0)
        lines.append("\treturn %s" % e.code)
        self.out.append("func %s(%s) %s {\n%s\n}\n" % (name, ", ".join(ps), res.go(), "\n".join(lines)))
        self.funcs.append((name, params, res))

    def proc_func(self, i):
        name = "%sg%d" % (self.P, i)
        params = [self.rand_type(1) for _ in range(self.r.randint(0, 3))]
        res = self.rand_type(1) if self.chance(0.6) else None
        sc = Scope()
        ps = []
        for j, p in enumerate(params):
            sc.vars.append(("a%d" % j, p))
            ps.append("a%d %s" % (j, p.go()))
        lines = []
        self.block(lines, 1, sc, self.r.randint(1, 6), 1)
        if res is None:
            self.out.append("func %s(%s) {\n%s\n}\n" % (name, ", ".join(ps), "\n".join(lines)))
        else:
            e = self.expr(res, sc, 1)
            c = self.expr(T("bool"), sc, 2)
            lines.append("\tif %s {\n\t\treturn %s, %sErr{%d, \"bad\"}\n\t}" % (c.code, self.zero_lit(res), self.P,
                                                                              self.r.randint(1, 9)))
            lines.append("\treturn %s, nil" % e.code)
            self.out.append("func %s(%s) (%s, error) {\n%s\n}\n" % (name, ", ".join(ps), res.go(), "\n".join(lines)))
        self.procs.append((name, params, res))

    def test_body(self):
        sc = Scope()
        lines = []
        # A few locals of interesting types to work on.
        for _ in range(self.r.randint(2, 5)):
            self.decl_stmt(lines, 2, sc)
        anyn = self.fresh("any")
        self.emit(lines, 2, "var %s any = %s" % (anyn, self.iface_val(self.ifaces[3], sc, 1).code))
        self.use(lines, 2, anyn)
        sc.vars.append((anyn, self.ifaces[3]))
        if self.chance(0.5):
            it = self.pick(self.ifaces[:3])
            n = self.fresh("iv")
            self.emit(lines, 2, "var %s %s = %s" % (n, it.go(), self.iface_val(it, sc, 1).code))
            self.use(lines, 2, n)
            sc.vars.append((n, it))
        okn = self.fresh("ok")
        self.emit(lines, 2, "%s := false\n_ = %s" % (okn, okn))
        sc.vars.append((okn, T("bool")))
        errn = self.fresh("err")
        self.emit(lines, 2, "var %s error\n_ = %s" % (errn, errn))
        sc.vars.append((errn, self.ifaces[4]))
        self.block(lines, 2, sc, self.r.randint(3, 12), 1)
        return lines

    def program(self):
        P = self.P
        self.ids = set()
        self.decl_types()
        for i in range(self.r.randint(1, 4)):
            self.pure_func(i)
        for i in range(self.r.randint(1, 3)):
            self.proc_func(i)
        main = []
        for i in range(self.r.randint(2, 5)):
            body = self.test_body()
            main.append("\t%srun(\"t%d\", func() {\n%s\n\t})" % (P, i, "\n".join(body)))
        if self.on("exit") and self.chance(0.12):
            self.has_exit = True
            r = self.r.random()
            if r < 0.3:
                main.append("\tos.Exit(%d)" % self.r.randint(0, 5))
            elif r < 0.8:
                main.append("\tpanic(%s)" % self.panic_value(Scope()))
            else:
                main.append("\tvar m map[string]int\n\tm[\"x\"] = 1")
        head = ["package main\n", "import (\n\t\"errors\"\n\t\"fmt\"\n\t\"os\"\n\t\"sort\"\n\t\"strconv\"\n\t\"strings\"\n"
                "\t\"sync\"\n)\n"]
        if P:
            head = ["package main\n", "import (\n\t\"errors\"\n\t\"fmt\"\n\t\"os\"\n\t\"sort\"\n\t\"strconv\"\n"
                    "\t\"strings\"\n\t\"sync\"\n)\n"]
        helpers = ["var _ = errors.New\nvar _ = os.Exit\nvar _ = sort.Ints\nvar _ = strconv.Itoa\n"
                   "var _ = strings.Repeat\nvar _ sync.Mutex\n",
                   "func %sat(i int) int {\n\tfmt.Println(\"at\", i)\n\treturn i\n}\n" % P,
                   "func %srun(name string, f func()) {\n\tdefer func() {\n\t\tif r := recover(); r != nil {\n"
                   "\t\t\tfmt.Println(name, \"recovered:\", r)\n\t\t}\n\t}()\n\tf()\n\tfmt.Println(name, \"done\")\n}\n" % P]
        ids = ["func %sid_%s(x %s) %s { return x }\n" % (P, self.idname_plain(t), t, t) for t in sorted(self.ids)]
        entry = ("func main() {\n%s\n}\n" if not P else "func init() { progs[\"%s\"] = %smain }\nfunc %smain() {\n%%s\n}\n"
                 % (P, P, P)) % "\n".join(main)
        return "".join(head + helpers + self.out + ids + [entry])

    def idname_plain(self, s):
        return s.replace("[", "").replace("]", "").replace(".", "_")


def generate(seed, prefix="", off=()):
    return Gen(seed, prefix, off).program()


def generate_info(seed, prefix="", off=()):
    """The program and whether it ends the process (os.Exit, a panic)."""
    g = Gen(seed, prefix, off)
    src = g.program()
    return src, g.has_exit


def main():
    args = sys.argv[1:]
    seed = int(args[0])
    prefix = ""
    off = []
    i = 1
    while i < len(args):
        if args[i] == "--prefix":
            prefix = args[i + 1]
            i += 2
            continue
        if args[i].startswith("--no-"):
            off.append(args[i][5:])
        i += 1
    sys.stdout.write(generate(seed, prefix, off))


if __name__ == "__main__":
    main()
