package atomic

func SwapInt32(addr *int32, new int32) (old int32) {
	old = *addr
	*addr = new
	return
}

func CompareAndSwapInt32(addr *int32, old, new int32) (swapped bool) {
	if *addr != old {
		return false
	}
	*addr = new
	return true
}

func AddInt32(addr *int32, delta int32) (new int32) {
	*addr += delta
	return *addr
}

func LoadInt32(addr *int32) (val int32) { return *addr }

func StoreInt32(addr *int32, val int32) { *addr = val }

func SwapInt64(addr *int64, new int64) (old int64) {
	old = *addr
	*addr = new
	return
}

func CompareAndSwapInt64(addr *int64, old, new int64) (swapped bool) {
	if *addr != old {
		return false
	}
	*addr = new
	return true
}

func AddInt64(addr *int64, delta int64) (new int64) {
	*addr += delta
	return *addr
}

func LoadInt64(addr *int64) (val int64) { return *addr }

func StoreInt64(addr *int64, val int64) { *addr = val }

func SwapUint32(addr *uint32, new uint32) (old uint32) {
	old = *addr
	*addr = new
	return
}

func CompareAndSwapUint32(addr *uint32, old, new uint32) (swapped bool) {
	if *addr != old {
		return false
	}
	*addr = new
	return true
}

func AddUint32(addr *uint32, delta uint32) (new uint32) {
	*addr += delta
	return *addr
}

func LoadUint32(addr *uint32) (val uint32) { return *addr }

func StoreUint32(addr *uint32, val uint32) { *addr = val }

func SwapUint64(addr *uint64, new uint64) (old uint64) {
	old = *addr
	*addr = new
	return
}

func CompareAndSwapUint64(addr *uint64, old, new uint64) (swapped bool) {
	if *addr != old {
		return false
	}
	*addr = new
	return true
}

func AddUint64(addr *uint64, delta uint64) (new uint64) {
	*addr += delta
	return *addr
}

func LoadUint64(addr *uint64) (val uint64) { return *addr }

func StoreUint64(addr *uint64, val uint64) { *addr = val }

func SwapUintptr(addr *uintptr, new uintptr) (old uintptr) {
	old = *addr
	*addr = new
	return
}

func CompareAndSwapUintptr(addr *uintptr, old, new uintptr) (swapped bool) {
	if *addr != old {
		return false
	}
	*addr = new
	return true
}

func AddUintptr(addr *uintptr, delta uintptr) (new uintptr) {
	*addr += delta
	return *addr
}

func LoadUintptr(addr *uintptr) (val uintptr) { return *addr }

func StoreUintptr(addr *uintptr, val uintptr) { *addr = val }

// Int32: an int32 with atomic operations.
type Int32 struct {
	v int32
}

func (x *Int32) Load() int32             { return x.v }
func (x *Int32) Store(val int32)         { x.v = val }
func (x *Int32) Swap(new int32) (old int32) { old = x.v; x.v = new; return }
func (x *Int32) Add(delta int32) (new int32) { x.v += delta; return x.v }

func (x *Int32) CompareAndSwap(old, new int32) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

// Int64: an int64 with atomic operations.
type Int64 struct {
	v int64
}

func (x *Int64) Load() int64             { return x.v }
func (x *Int64) Store(val int64)         { x.v = val }
func (x *Int64) Swap(new int64) (old int64) { old = x.v; x.v = new; return }
func (x *Int64) Add(delta int64) (new int64) { x.v += delta; return x.v }

func (x *Int64) CompareAndSwap(old, new int64) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

// Uint32: an uint32 with atomic operations.
type Uint32 struct {
	v uint32
}

func (x *Uint32) Load() uint32             { return x.v }
func (x *Uint32) Store(val uint32)         { x.v = val }
func (x *Uint32) Swap(new uint32) (old uint32) { old = x.v; x.v = new; return }
func (x *Uint32) Add(delta uint32) (new uint32) { x.v += delta; return x.v }

func (x *Uint32) CompareAndSwap(old, new uint32) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

// Uint64: an uint64 with atomic operations.
type Uint64 struct {
	v uint64
}

func (x *Uint64) Load() uint64             { return x.v }
func (x *Uint64) Store(val uint64)         { x.v = val }
func (x *Uint64) Swap(new uint64) (old uint64) { old = x.v; x.v = new; return }
func (x *Uint64) Add(delta uint64) (new uint64) { x.v += delta; return x.v }

func (x *Uint64) CompareAndSwap(old, new uint64) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

// Uintptr: an uintptr with atomic operations.
type Uintptr struct {
	v uintptr
}

func (x *Uintptr) Load() uintptr             { return x.v }
func (x *Uintptr) Store(val uintptr)         { x.v = val }
func (x *Uintptr) Swap(new uintptr) (old uintptr) { old = x.v; x.v = new; return }
func (x *Uintptr) Add(delta uintptr) (new uintptr) { x.v += delta; return x.v }

func (x *Uintptr) CompareAndSwap(old, new uintptr) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

// Bool: a bool with atomic operations.
type Bool struct {
	v bool
}

func (x *Bool) Load() bool              { return x.v }
func (x *Bool) Store(val bool)          { x.v = val }
func (x *Bool) Swap(new bool) (old bool) { old = x.v; x.v = new; return }

func (x *Bool) CompareAndSwap(old, new bool) (swapped bool) {
	if x.v != old {
		return false
	}
	x.v = new
	return true
}

type noCopy struct{}

func (*noCopy) Lock()   {}
func (*noCopy) Unlock() {}

// Pointer: a *T with atomic operations. The methods are natives, the same
// for every T.
type Pointer[T any] struct {
	_ [0]*T
	_ noCopy
	v *T
}

func (x *Pointer[T]) Load() *T
func (x *Pointer[T]) Store(val *T)
func (x *Pointer[T]) Swap(new *T) (old *T)
func (x *Pointer[T]) CompareAndSwap(old, new *T) (swapped bool)

// typeOf identifies the dynamic type of v (0 for nil).
func typeOf(v any) uintptr

// Value holds values of one dynamic type, set by the first Store.
type Value struct {
	v   any
	typ uintptr
}

func (v *Value) Load() (val any) { return v.v }

func (v *Value) Store(val any) {
	t := typeOf(val)
	if t == 0 {
		panic("sync/atomic: store of nil value into Value")
	}
	if v.typ != 0 && v.typ != t {
		panic("sync/atomic: store of inconsistently typed value into Value")
	}
	v.typ = t
	v.v = val
}

func (v *Value) Swap(new any) (old any) {
	t := typeOf(new)
	if t == 0 {
		panic("sync/atomic: swap of nil value into Value")
	}
	if v.typ != 0 && v.typ != t {
		panic("sync/atomic: swap of inconsistently typed value into Value")
	}
	old = v.v
	v.typ = t
	v.v = new
	return old
}

func (v *Value) CompareAndSwap(old, new any) (swapped bool) {
	t, ot := typeOf(new), typeOf(old)
	if t == 0 {
		panic("sync/atomic: compare and swap of nil value into Value")
	}
	if ot != 0 && ot != t {
		panic("sync/atomic: compare and swap of inconsistently typed values")
	}
	if v.typ != 0 && v.typ != t {
		panic("sync/atomic: compare and swap of inconsistently typed value into Value")
	}
	if v.typ == 0 {
		if old != nil {
			return false
		}
	} else if v.v != old {
		return false
	}
	v.typ = t
	v.v = new
	return true
}
