package sync

// fatal ends the program with "fatal error: " and s, as gc's runtime does.
func fatal(s string)

type Locker interface {
	Lock()
	Unlock()
}

// A Mutex is held by the one value in a channel with room for one.
type Mutex struct {
	ch chan struct{}
}

func (m *Mutex) init() {
	if m.ch == nil {
		m.ch = make(chan struct{}, 1)
	}
}

func (m *Mutex) Lock() {
	m.init()
	m.ch <- struct{}{}
}

func (m *Mutex) TryLock() bool {
	m.init()
	select {
	case m.ch <- struct{}{}:
		return true
	default:
		return false
	}
}

func (m *Mutex) Unlock() {
	m.init()
	select {
	case <-m.ch:
	default:
		fatal("sync: unlock of unlocked mutex")
	}
}

// RWMutex: the first reader takes the writers' mutex for all readers, the
// last one gives it back.
type RWMutex struct {
	w       Mutex
	readers int
	rmu     Mutex
}

func (rw *RWMutex) RLock() {
	rw.rmu.Lock()
	rw.readers++
	if rw.readers == 1 {
		rw.w.Lock()
	}
	rw.rmu.Unlock()
}

func (rw *RWMutex) TryRLock() bool {
	rw.rmu.Lock()
	defer rw.rmu.Unlock()
	if rw.readers == 0 && !rw.w.TryLock() {
		return false
	}
	rw.readers++
	return true
}

func (rw *RWMutex) RUnlock() {
	rw.rmu.Lock()
	if rw.readers <= 0 {
		fatal("sync: RUnlock of unlocked RWMutex")
	}
	rw.readers--
	if rw.readers == 0 {
		rw.w.Unlock()
	}
	rw.rmu.Unlock()
}

func (rw *RWMutex) Lock() {
	rw.w.Lock()
}

func (rw *RWMutex) TryLock() bool {
	return rw.w.TryLock()
}

func (rw *RWMutex) Unlock() {
	rw.w.init()
	select {
	case <-rw.w.ch:
	default:
		fatal("sync: Unlock of unlocked RWMutex")
	}
}

type rlocker RWMutex

func (r *rlocker) Lock()   { (*RWMutex)(r).RLock() }
func (r *rlocker) Unlock() { (*RWMutex)(r).RUnlock() }

func (rw *RWMutex) RLocker() Locker {
	return (*rlocker)(rw)
}

// WaitGroup: Wait blocks on a channel that the count's return to zero
// closes.
type WaitGroup struct {
	n    int
	done chan struct{}
}

func (wg *WaitGroup) Add(delta int) {
	wg.n += delta
	if wg.n < 0 {
		panic("sync: negative WaitGroup counter")
	}
	if wg.n == 0 && wg.done != nil {
		close(wg.done)
		wg.done = nil
	}
}

func (wg *WaitGroup) Done() {
	wg.Add(-1)
}

func (wg *WaitGroup) Wait() {
	if wg.n == 0 {
		return
	}
	if wg.done == nil {
		wg.done = make(chan struct{})
	}
	<-wg.done
}

type Once struct {
	done bool
	m    Mutex
}

func (o *Once) Do(f func()) {
	if o.done {
		return
	}
	o.m.Lock()
	defer o.m.Unlock()
	if !o.done {
		defer o.setDone()
		f()
	}
}

func (o *Once) setDone() {
	o.done = true
}

type Map struct {
	m map[any]any
}

func (m *Map) Load(key any) (value any, ok bool) {
	value, ok = m.m[key]
	return
}

func (m *Map) Store(key, value any) {
	if m.m == nil {
		m.m = map[any]any{}
	}
	m.m[key] = value
}

func (m *Map) LoadOrStore(key, value any) (actual any, loaded bool) {
	if v, ok := m.m[key]; ok {
		return v, true
	}
	m.Store(key, value)
	return value, false
}

func (m *Map) LoadAndDelete(key any) (value any, loaded bool) {
	value, loaded = m.m[key]
	delete(m.m, key)
	return
}

func (m *Map) Delete(key any) {
	delete(m.m, key)
}

func (m *Map) Range(f func(key, value any) bool) {
	for k, v := range m.m {
		if !f(k, v) {
			break
		}
	}
}

type Pool struct {
	New   func() any
	items []any
}

func (p *Pool) Get() any {
	if n := len(p.items); n > 0 {
		x := p.items[n-1]
		p.items[n-1] = nil
		p.items = p.items[:n-1]
		return x
	}
	if p.New != nil {
		return p.New()
	}
	return nil
}

func (p *Pool) Put(x any) {
	if x != nil {
		p.items = append(p.items, x)
	}
}

// Cond: each waiter parks on a channel of its own that Signal (the
// longest waiting first) or Broadcast closes.
type Cond struct {
	L       Locker
	waiters []chan struct{}
}

func NewCond(l Locker) *Cond {
	return &Cond{L: l}
}

func (c *Cond) Wait() {
	ch := make(chan struct{})
	c.waiters = append(c.waiters, ch)
	c.L.Unlock()
	<-ch
	c.L.Lock()
}

func (c *Cond) Signal() {
	if len(c.waiters) > 0 {
		ch := c.waiters[0]
		c.waiters[0] = nil
		c.waiters = c.waiters[1:]
		close(ch)
	}
}

func (c *Cond) Broadcast() {
	waiters := c.waiters
	c.waiters = nil
	for _, ch := range waiters {
		close(ch)
	}
}
